/*
 * Checks spell checking in the answer box. The dictionary is loaded in the background with the
 * user's own words, which are kept in a file in a temporary folder. Words are underlined through
 * the layout's formats. The context menu offers suggestions that replace the word, and an entry
 * that adds the word to the user's file. ouvre builds the loader and checker again, so a later
 * call behaves like a new run of the program.
 */
#include "interview/orthographe.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "coach/chargementlexique.h"
#include "coach/dictionnairepersonnel.h"
#include "coach/lexique.h"
#include "shell/fakes.h"

namespace {

// The answer box with its spelling, on the system's dictionary and a user's
// own words kept in a temporary folder.
class OrthographeTest : public ::testing::Test {
protected:
    void SetUp() override { ouvre(); }

    // A new run of the program: the dictionary loaded again with the user's words.
    void ouvre() {
        // The old checker is destroyed first: its source reads chargement through this, so it must
        // be gone before a new loader replaces the old one.
        orthographe.reset();
        // The path is captured when the loader is made, and the user's words are read from it when
        // the load runs.
        chargement = std::make_unique<ChargementLexique>(
            [chemin = chemin()] { return ChargeLexiqueUtilisateur(chemin); });
        // The first callback waits for the loaded dictionary. The second opens the personal file
        // anew for each word it adds.
        orthographe = std::make_unique<Orthographe>(
            boite.document(), SourceOrthographe{[this] { return chargement->attend(); },
                                                [this](const std::string& mot) {
                                                    DictionnairePersonnel(chemin()).ajoute(mot);
                                                }});
    }
    // The file lies in the QTemporaryDir, which is removed with the test, so no test sees
    // another's words.
    std::string chemin() const { return (dossier.path() + "/dictionnaire-personnel.txt").toStdString(); }

    // The words underlined once every word has its answer, joined by "|".
    QString souligne(const QString& texte) {
        boite.setPlainText(texte);
        return soulignes();
    }
    QString soulignes() {
        // Waits up to 60 seconds for the checker to finish. EXPECT lets the test go on and report
        // what is underlined even on a timeout.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !orthographe->enAttente(); }, 60000));
        QStringList mots;
        // Underlines are layout formats, not document text, so each block's layout is read and
        // every range styled as a spell-check underline is kept.
        for (QTextBlock b = boite.document()->begin(); b.isValid(); b = b.next())
            for (const QTextLayout::FormatRange& r : b.layout()->formats())
                if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                    mots << b.text().mid(r.start, r.length);
        return mots.join('|');
    }
    // The context menu's entries on the first occurrence of the word.
    std::unique_ptr<QMenu> menuSur(const QString& mot) {
        QTextCursor c(boite.document());
        // The point is one character inside the word, so it falls on the word and not before it.
        c.setPosition(static_cast<int>(boite.toPlainText().indexOf(mot)) + 1);
        auto menu = std::make_unique<QMenu>();
        // "Copier" stands in for the box's own menu, so the test can check that the spelling
        // entries go before it.
        menu->addAction(QStringLiteral("Copier"));
        AjouteMenuOrthographe(*menu, boite, *orthographe, boite.cursorRect(c).center(), messages);
        return menu;
    }

    QTemporaryDir dossier;
    FakeMessages messages;
    QPlainTextEdit boite;
    std::unique_ptr<ChargementLexique> chargement;
    std::unique_ptr<Orthographe> orthographe;
};

TEST_F(OrthographeTest, UnderlinesTheMisspeltWordsOnly) {
    boite.resize(900, 200);
    const struct {
        const char* texte;
        const char* soulignes;
    } cas[] = {
        {"J'ai rangé les dosiers dans l'armoire fermée.", "dosiers"},
        {"Sans accents ce n'est pas une faute : equipe, deja, reussi, developpe.", ""},
        {"Chez Carrefour, la DRH a validé mon projjet en 2023 avec Mme Durand.", "projjet"},
        {"Ensuite j'ai apellé le clientt.\nPuis tout allait bien.", "apellé|clientt"},
    };
    // Missing accents, names, acronyms and numbers are not underlined. Words from both lines are
    // joined into one result.
    for (const auto& c : cas)
        EXPECT_EQ(souligne(QString::fromUtf8(c.texte)), QString::fromUtf8(c.soulignes)) << c.texte;
}

TEST_F(OrthographeTest, ASuggestionReplacesTheWord) {
    boite.resize(900, 200);
    ASSERT_EQ(souligne(QStringLiteral("Je travaile en équipe.")), QStringLiteral("travaile"));
    const auto menu = menuSur(QStringLiteral("travaile"));
    QAction* travaille = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == QStringLiteral("travaille")) travaille = a;
    ASSERT_TRUE(travaille);
    // At most 5 suggestions, plus "Ajouter", a separator and "Copier".
    EXPECT_LE(menu->actions().size(), 5 + 3);  // suggestions, Ajouter, separator, Copier
    EXPECT_EQ(menu->actions().back()->text(), QStringLiteral("Copier"));
    travaille->trigger();
    EXPECT_EQ(boite.toPlainText(), QStringLiteral("Je travaille en équipe."));
    EXPECT_EQ(soulignes(), QString());
    // On a correctly spelt word, nothing is added to the menu.
    EXPECT_EQ(menuSur(QStringLiteral("travaille"))->actions().size(),
              1);  // a right word: the box's menu alone
}

TEST_F(OrthographeTest, AWordAddedStaysKnownAfterARestart) {
    boite.resize(900, 200);
    const QString texte = QStringLiteral("Nous utilisons Vocarel et le vocarélisme.");
    ASSERT_EQ(souligne(texte), QStringLiteral("vocarélisme"));
    const auto menu = menuSur(QStringLiteral("vocarélisme"));
    // The entry is found by its object name, not by its text.
    QAction* ajouter = menu->findChild<QAction*>("AjouterAuDictionnaire");
    ASSERT_TRUE(ajouter);
    ajouter->trigger();
    EXPECT_EQ(soulignes(), QString());
    // The personal file holds exactly the one word added.
    EXPECT_EQ(DictionnairePersonnel(chemin()).mots(), std::vector<std::string>{"vocar\xE9lisme"});

    // A new load reads the word back from the file, so the same text comes back with nothing
    // underlined.
    ouvre();
    EXPECT_EQ(souligne(texte), QString());
}

}  // namespace
