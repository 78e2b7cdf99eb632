/*
 * Checks the user's personal dictionary and the background loading of the lexicon. The dictionary
 * takes words in Windows-1252 and stores each word once, in UTF-8, in a file only its owner can
 * read. A folder at the file's path makes adding a word throw, but loading still yields the French
 * dictionary without the user's words. The loader runs its function at most once, however often it
 * is started, and hands back the same result to every wait.
 */
#include "coach/dictionnairepersonnel.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "coach/chargementlexique.h"
#include "text/cp1252.h"
#include "text/error.h"
#include "text/textfile.h"

namespace {

// Each test gets its own temporary folder, named from the process id and the test name, so
// parallel runs do not collide.
class DictionnairePersonnelTest : public ::testing::Test {
protected:
    void SetUp() override {
        dossier = std::filesystem::temp_directory_path() /
                  ("vocarel-dico-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removed before use as well as after, so leftovers from an interrupted run cannot change
        // a result.
        std::filesystem::remove_all(dossier);
    }
    void TearDown() override { std::filesystem::remove_all(dossier); }
    std::filesystem::path dossier;
};

TEST_F(DictionnairePersonnelTest, KeepsEachWordOnceInAPrivateUtf8File) {
    // The "sous" folder does not exist yet, so adding a word must create the parent folders.
    const std::string chemin = (dossier / "sous" / "dictionnaire-personnel.txt").string();
    const DictionnairePersonnel dico(chemin);
    EXPECT_TRUE(dico.mots().empty());  // no file yet
    dico.ajoute(Cp1252::fromUtf8("Vocarélien"));
    dico.ajoute("kanban");
    dico.ajoute("kanban");
    // The accented word was added in Windows-1252 but is stored in UTF-8, one word per line, and
    // the repeated "kanban" is written once.
    EXPECT_EQ(TextFile::readBytes(chemin), "Vocarélien\nkanban\n");
    // A fresh instance rereads the file and gives the words back in Windows-1252.
    EXPECT_EQ(DictionnairePersonnel(chemin).mots(),
              (std::vector<std::string>{Cp1252::fromUtf8("Vocarélien"), "kanban"}));
    struct stat info {};
    ASSERT_EQ(::stat(chemin.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(DictionnairePersonnelTest, AFolderInTheWayIsAFrenchError) {
    std::filesystem::create_directories(dossier / "dico.txt");
    // The failure appears when a word is added, not when the object is built.
    EXPECT_THROW(DictionnairePersonnel((dossier / "dico.txt").string()).ajoute("mot"), VocarelError);
}

TEST(ChargementLexique, LoadsOnceAndTellsWhenMissing) {
    int chargements = 0;
    ChargementLexique chargement([&] {
        ++chargements;
        return std::shared_ptr<Lexique>();
    });
    // Before the start nothing is ready, and a null return means "not ready" here.
    EXPECT_EQ(chargement.siPret(), nullptr);  // not started
    // Starting twice and waiting twice must still call the loading function only once.
    chargement.demarre();
    chargement.demarre();
    EXPECT_EQ(chargement.attend(), nullptr);
    EXPECT_EQ(chargement.attend(), nullptr);
    EXPECT_EQ(chargements, 1);
}

TEST_F(DictionnairePersonnelTest, TheUsersWordsAreKnownOnceLoaded) {
    const std::string chemin = (dossier / "dictionnaire-personnel.txt").string();
    const std::string mot = Cp1252::fromUtf8("vocarélisme");
    const auto sans = ChargeLexiqueUtilisateur(chemin);
    // Needs the French dictionary installed on the machine; without it the rest of the test cannot
    // run.
    ASSERT_TRUE(sans) << "the French dictionary (hunspell-fr) is missing";
    EXPECT_FALSE(sans->connu(mot));
    DictionnairePersonnel(chemin).ajoute(mot);
    // A new load is needed: the word added to the file is known only to a lexicon loaded
    // afterwards.
    EXPECT_TRUE(ChargeLexiqueUtilisateur(chemin)->connu(mot));
}

// A folder where the file should be: the dictionary still loads, without the user's words.
TEST_F(DictionnairePersonnelTest, AnUnreadableListStillLoadsTheDictionary) {
    std::filesystem::create_directories(dossier / "dico.txt");
    const auto lexique = ChargeLexiqueUtilisateur((dossier / "dico.txt").string());
    ASSERT_TRUE(lexique);
    EXPECT_TRUE(lexique->connu("maison"));
}

}  // namespace
