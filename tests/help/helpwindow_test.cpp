/*
 * Drives `HelpWindow` and `LazyHelp` through their public commands: contents, context, search,
 * helpOnHelp and setHelpFile. The help files come from the fixture's temporary folder. Each result
 * is read back from named child widgets that `enfant` finds: the plain text of the "Page" browser
 * and the entries of the "Index" list. The constructor's second argument is a list of folders the
 * window falls back to when the named file is absent. TearDown fails any top-level window left
 * visible, so every test closes the windows it showed.
 */
#include "help/helpwindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "help/lazyhelp.h"
#include "shell/enfant.h"
#include "shell/fakes.h"

namespace {

// Written in UTF-8, which the help file accepts as well as Windows-1252.
const char* const SampleFile =
    "@sujet sommaire\n"
    "@titre Sommaire de test\n"
    "@index score\n"
    "Voir [[reponse]].\n"
    "@sujet reponse\n"
    "@titre La zone de réponse\n"
    "@contexte 2\n"
    "@index réponse\n"
    "@index score\n"
    "Tapez ici.\n"
    "@sujet fichier\n"
    "@titre Le menu Fichier\n"
    "@contexte 3\n"
    "@index ouvrir\n"
    "Ouvre un fichier.\n";

// Fixture: a temporary folder for help files, plus readers for the page and the keyword list.
class HelpWindowTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Any window still visible at the end counts as a failure. All are then closed, so one
        // test's window does not fail the next test.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString() << " left open";
            w->close();
        }
    }

    // WriteOnly truncates, so writing the same name again replaces the whole file. The file closes
    // when `file` goes out of scope, before the window reads it.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The plain text starts with the topic title, which is why the tests check the page with
    // startsWith.
    static QString page(HelpWindow& w) { return enfant<QTextBrowser>(w, "Page").toPlainText(); }
    static QStringList keywords(HelpWindow& w) {
        QStringList out;
        const auto* index = &enfant<QListWidget>(w, "Index");
        for (int i = 0; i < index->count(); ++i) out << index->item(i)->text();
        return out;
    }

    // The folder and every file written in it are removed when the fixture is destroyed.
    QTemporaryDir dir;
};

}  // namespace

TEST_F(HelpWindowTest, ShowsTheContentsAndTheTopicOfEachContextNumber) {
    // No fallback folders, so only the file named by setHelpFile is read.
    HelpWindow window(nullptr, {});
    window.setHelpFile(write("Vocarel.hlp", SampleFile));

    window.contents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModal());
    EXPECT_TRUE(page(window).startsWith("Sommaire de test"));
    EXPECT_EQ(window.fileInUse(), dir.filePath("Vocarel.hlp"));

    window.context(2);
    EXPECT_TRUE(page(window).startsWith(QString::fromUtf8("La zone de réponse\nTapez ici.")));
    window.context(3);
    EXPECT_TRUE(page(window).startsWith("Le menu Fichier"));
    // An unknown context number shows a French message page and does not throw.
    window.context(42);
    EXPECT_TRUE(page(window).contains(
        QString::fromUtf8("Aucun sujet de l'aide ne correspond au numéro de contexte 42")));

    // A link, then back twice through the topics shown.
    window.contents();
    // Emitting anchorClicked acts as a click on the link to reponse in the contents page.
    emit enfant<QTextBrowser>(window, "Page").anchorClicked(QUrl("sujet:reponse"));
    EXPECT_TRUE(page(window).startsWith(QString::fromUtf8("La zone de réponse")));
    auto* back = &enfant<QPushButton>(window, "BoutonPrecedent");
    // Back goes from reponse to the contents shown before it, then to the Fichier topic. The
    // message page for context 42 is passed over.
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_TRUE(page(window).startsWith("Sommaire de test"));
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_TRUE(page(window).startsWith("Le menu Fichier"));

    QTest::mouseClick(&enfant<QPushButton>(window, "BoutonFermer"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

// The program's help is built on its first command, once, with the file named before.
TEST_F(HelpWindowTest, TheLazyHelpBuildsItsWindowOnTheFirstCommandOnly) {
    int built = 0;
    HelpWindow* window = nullptr;
    // The factory counts its calls, so the test can see when LazyHelp builds the window.
    LazyHelp help([&] {
        ++built;
        return window = new HelpWindow(nullptr, {});
    });
    help.setHelpFile(write("Vocarel.hlp", SampleFile));
    // Naming the file does not build the window.
    EXPECT_EQ(built, 0);

    help.context(3);
    ASSERT_EQ(built, 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(page(*window).startsWith("Le menu Fichier"));

    // Once the window is built, a new file name reaches that same window. built stays 1, and the
    // next command shows the other file's contents.
    help.setHelpFile(write("Autre.hlp", "@sujet sommaire\n@titre Autre sommaire\nAilleurs.\n"));
    help.contents();
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(page(*window).startsWith("Autre sommaire"));
    window->close();
}

TEST_F(HelpWindowTest, SearchOpensWithAnEmptyKeywordAndFiltersAsYouType) {
    HelpWindow window(nullptr, {});
    window.setHelpFile(write("Vocarel.hlp", SampleFile));
    window.search("");

    auto* cle = &enfant<QLineEdit>(window, "Cle");
    EXPECT_TRUE(cle->text().isEmpty());
    // A keyword found in one topic is shown alone. score, found in two topics, appears twice with
    // each topic's title in parentheses.
    EXPECT_EQ(keywords(window),
              (QStringList{"ouvrir", QString::fromUtf8("réponse"), "score (Sommaire de test)",
                           QString::fromUtf8("score (La zone de réponse)")}));
    EXPECT_TRUE(page(window).startsWith("Sommaire de test")) << "the contents stand beside an empty search";

    // SC keeps only the two score entries.
    typeText(cle, "SC");
    EXPECT_EQ(keywords(window).size(), 2);
    // Down then Return opens the second score entry, the answer-box topic.
    QTest::keyClick(cle, Qt::Key_Down);
    QTest::keyClick(cle, Qt::Key_Return);
    EXPECT_TRUE(page(window).startsWith(QString::fromUtf8("La zone de réponse")));

    cle->clear();
    typeText(cle, QString::fromUtf8("rép"));
    EXPECT_EQ(keywords(window), QStringList{QString::fromUtf8("réponse")});
    // The field now reads répx, which matches nothing. Return then leaves the current page in
    // place.
    typeText(cle, "x");
    EXPECT_TRUE(keywords(window).isEmpty());
    QTest::keyClick(cle, Qt::Key_Return);  // nothing to show: the page stays
    EXPECT_TRUE(page(window).startsWith(QString::fromUtf8("La zone de réponse")));

    // search with a key puts that key in the field and filters the list at once.
    window.search("ouv");
    EXPECT_EQ(cle->text(), "ouv");
    EXPECT_EQ(keywords(window), QStringList{"ouvrir"});
    window.close();
}

TEST_F(HelpWindowTest, AMissingFileIsSaidInFrenchAndHelpOnHelpStillWorks) {
    // The fallback folder does not exist, so the missing file cannot be found anywhere.
    HelpWindow window(nullptr, {dir.filePath("nowhere")});
    const QString path = dir.filePath("Vocarel.hlp");
    window.setHelpFile(path);

    window.contents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(
        page(window).contains(QString::fromUtf8("Le fichier d'aide « %1 » est introuvable.").arg(path)))
        << page(window).toStdString();
    // Every command shows the not-found message, the index stays empty and no file is reported in
    // use.
    window.context(2);
    EXPECT_TRUE(page(window).contains("est introuvable"));
    window.search("");
    EXPECT_TRUE(keywords(window).isEmpty());
    EXPECT_TRUE(window.fileInUse().isEmpty());

    // The help-on-help page still shows when no help file could be read.
    window.helpOnHelp();
    EXPECT_TRUE(page(window).startsWith("Utiliser l'aide"));
    window.close();
}

TEST_F(HelpWindowTest, AFaultyFileIsSaidWithItsLine) {
    HelpWindow window(nullptr, {});
    // The context number on the third line is not a number, so the page reports the file as
    // unreadable and gives that line.
    window.setHelpFile(write("Vocarel.hlp", "@sujet a\n@titre A\n@contexte deux\n"));
    window.context(2);
    EXPECT_TRUE(page(window).contains(QString::fromUtf8("ne peut pas être lu")));
    EXPECT_TRUE(page(window).contains(QString::fromUtf8("ligne 3 : numéro de contexte incorrect « deux »")));
    window.close();
}

TEST_F(HelpWindowTest, FallsBackToTheDataFolderAndReadsTheFileAgainAtEachCommand) {
    QDir(dir.path()).mkdir("data");
    const QString installed = write("data/Vocarel.hlp", SampleFile);
    // The fallback folders are tried in order. empty does not exist, so data is used.
    HelpWindow window(nullptr, {dir.filePath("empty"), dir.filePath("data")});
    const QString own = dir.filePath("Vocarel.hlp");
    window.setHelpFile(own);

    // The named file does not exist yet, so the copy in the data folder is read and reported in
    // use.
    window.context(3);
    EXPECT_EQ(window.fileInUse(), installed);
    EXPECT_TRUE(page(window).startsWith("Le menu Fichier"));

    // The user's own copy, once there, is the one read.
    write("Vocarel.hlp", "@sujet propre\n@titre Ma propre aide\n@contexte 3\n");
    // The file is looked up again at each command, so the copy just written now takes over from
    // the fallback.
    window.context(3);
    EXPECT_EQ(window.fileInUse(), own);
    EXPECT_TRUE(page(window).startsWith("Ma propre aide"));
    window.close();
}

TEST_F(HelpWindowTest, TheShippedFileOpensOnTheAnswerBoxTopic) {
    // The own path lies in the empty temporary folder, so the shipped file is reached only through
    // the source data folder.
    HelpWindow window(nullptr, {QStringLiteral(VOCAREL_SOURCE_DATA)});
    window.setHelpFile(dir.filePath("Vocarel.hlp"));
    window.context(2);
    EXPECT_TRUE(page(window).startsWith(QString::fromUtf8("La zone de réponse")))
        << page(window).toStdString();
    window.helpOnHelp();
    EXPECT_TRUE(page(window).startsWith("Utiliser l'aide"));
    window.search("");
    // The shipped index must hold more than 50 keywords.
    EXPECT_GT(keywords(window).size(), 50);
    window.close();
}
