/*
 * Tests the Qt shell services. These are conversion between QString and Windows-1252 bytes, the
 * wording of error boxes, guarded's handling of exceptions, the edit boxes that refuse characters
 * outside Windows-1252, the real message boxes and file dialogs, the memory of the save folder and
 * the French translation of Qt's own words. Real modal windows are driven by zero-delay timers
 * that fire inside their event loops. The fakes and scoped folders from fakes.h keep each test's
 * settings, home and current folder temporary.
 */
#include "shell/services.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "shell/cp1252edit.h"
#include "shell/dossierenregistrement.h"
#include "shell/fakes.h"
#include "shell/french.h"
#include "shell/qtext.h"
#include "text/cp1252.h"
#include "text/error.h"
#include "text/text.h"

TEST(QText, EveryByteCrossesTheBoundaryBothWays) {
    std::string all;
    // All 256 byte values in order: the round trip through QString must give back every byte
    // unchanged.
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(fromQString(toQString(all)), all);
    EXPECT_EQ(toQString("\x80\xE9"), QString::fromUtf8("€é"));
    EXPECT_FALSE(isCp1252(QString::fromUtf8("中")));
}

TEST(QText, CharactersAreWholeCodePoints) {
    char32_t refused = 0;
    EXPECT_FALSE(isCp1252(QString::fromUtf8("ok 😀"), &refused));
    EXPECT_EQ(refused, U'\U0001F600');
    EXPECT_EQ(fromQString(QString::fromUtf8("a😀b")), "a?b");
    // Half an emoji stands for itself.
    const QString half = QStringLiteral("a") + QChar(0xD83D);
    EXPECT_FALSE(isCp1252(half, &refused));
    EXPECT_EQ(refused, char32_t{0xD83D});
    EXPECT_EQ(refusedCharacterText(U'\U0001F600'),
              QString::fromUtf8(
                  "Le caractère « 😀 » (U+1F600) ne peut pas être enregistré dans un fichier Vocarel."));
}

TEST(ErrorBox, AddsAFullStopAfterLettersAndDigitsOnly) {
    struct Case {
        const char* message;
        const char* shown;
    };
    // A full stop is added only when the last character is a letter or a digit. So "Index (0)"
    // ending in ')' and "Fin." are left as they are, "Nombre 12" gains one, and an empty message
    // stays empty.
    const Case cases[] = {{"Division flottante par zéro", "Division flottante par zéro."},
                          {"Index (0)", "Index (0)"},
                          {"Fin.", "Fin."},
                          {"Nombre 12", "Nombre 12."},
                          {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(errorBoxText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown)) << c.message;
}

TEST(Guard, AnExceptionIsShownAndStopsThere) {
    FakeMessages messages;
    bool after = false;
    // guarded returns false when the action throws, and the lambda stops at the throw, so after
    // stays false. The message shown gains its full stop from the error box rule.
    EXPECT_FALSE(guarded(messages, nullptr, [&] {
        throw VocarelError(Cp1252::fromUtf8("Ne peut créer le fichier x"));
        after = true;
    }));
    EXPECT_FALSE(after);
    ASSERT_EQ(messages.errors().size(), 1);
    EXPECT_EQ(messages.errors()[0], QString::fromUtf8("Ne peut créer le fichier x."));
    // An action that throws nothing makes guarded return true.
    EXPECT_TRUE(guarded(messages, nullptr, [] {}));
}

TEST(Guard, TheCauseGoesBesideTheMessageAndNothingIsCut) {
    FakeMessages messages;
    EXPECT_FALSE(guarded(messages, nullptr, [] {
        throw VocarelError(Cp1252::fromUtf8("Ne peut créer le fichier x"),
                           Cp1252::fromUtf8("Le disque est plein."));
    }));
    // A stored score holding a NUL byte is quoted whole.
    EXPECT_FALSE(guarded(messages, nullptr, [] { Text::toInteger(std::string("'1") + '\0' + "2"); }));
    EXPECT_EQ(messages.errors(), (QStringList{QString::fromUtf8("Ne peut créer le fichier x."),
                                              QString::fromUtf8("''1") + QChar(0) +
                                                  QString::fromUtf8("2' n'est pas une valeur "
                                                                    "entière correcte.")}));
    // details holds one entry per error: the error's second text for the first, and an empty
    // string for the conversion error, which had none.
    EXPECT_EQ(messages.details, (QStringList{QString::fromUtf8("Le disque est plein."), QString()}));
}

TEST(Cp1252Boxes, RefuseWhatWindows1252CannotHold) {
    QLineEdit line;
    // The validator is parented to the line box, so it is destroyed with it.
    auto* validator = new Cp1252Validator(&line);
    line.setValidator(validator);
    QSignalSpy lineRefusals(validator, &Cp1252Validator::refused);
    // Of the four characters only the CJK one is refused, which gives one refusal signal and
    // leaves three characters.
    typeText(&line, QString::fromUtf8("é€中a"));
    EXPECT_EQ(line.text(), QString::fromUtf8("é€a"));
    EXPECT_EQ(lineRefusals.count(), 1);

    Cp1252PlainTextEdit memo;
    QSignalSpy memoRefusals(&memo, &Cp1252PlainTextEdit::refused);
    typeText(&memo, QString::fromUtf8("ç中"));
    QGuiApplication::clipboard()->setText(QString::fromUtf8("x中y"));
    memo.paste();
    QGuiApplication::clipboard()->setText(QStringLiteral("ok"));
    memo.paste();
    // The paste of "x中y" inserts nothing at all, not just the good letters, and counts one
    // refusal. With the typed CJK character that makes two.
    EXPECT_EQ(memo.toPlainText(), QString::fromUtf8("çok"));
    EXPECT_EQ(memoRefusals.count(), 2);
    EXPECT_TRUE(refusedCharacterText(0x4E2D).contains(QStringLiteral("U+4E2D")));
}

namespace {

// A clipboard whose owner answers the first request for its text and then
// leaves (a paste-once tool), or changes it: any later request gets `ensuite`.
class PresseUneFois : public QMimeData {
public:
    // ensuite is what every read after the first returns: an empty QVariant, another text or a
    // refused character, as the test loops over them.
    explicit PresseUneFois(QVariant ensuite) : ensuite_(std::move(ensuite)) {}
    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    bool hasFormat(const QString& type) const override { return formats().contains(type); }
    mutable int lectures = 0;

protected:
    // retrieveData is const, hence lectures is mutable. Only the first call returns the real text.
    QVariant retrieveData(const QString& type, QMetaType) const override {
        if (type != QStringLiteral("text/plain")) return {};
        return ++lectures == 1 ? QVariant(QStringLiteral("lu une fois")) : ensuite_;
    }

private:
    QVariant ensuite_;
};

}  // namespace

TEST(Cp1252Boxes, APasteInsertsTheTextReadOnce) {
    // Whatever later reads would return, the box must insert the first read's text, read exactly
    // once and with no refusal.
    for (const QVariant& ensuite :
         {QVariant(), QVariant(QStringLiteral("autre texte")), QVariant(QString::fromUtf8("中"))}) {
        Cp1252PlainTextEdit memo;
        QSignalSpy refus(&memo, &Cp1252PlainTextEdit::refused);
        auto* presse = new PresseUneFois(ensuite);
        QGuiApplication::clipboard()->setMimeData(presse);  // the clipboard owns it
        memo.paste();
        EXPECT_EQ(plainText(memo), QStringLiteral("lu une fois")) << ensuite.toString().toStdString();
        EXPECT_EQ(presse->lectures, 1);
        EXPECT_EQ(refus.count(), 0);
        // Clearing the clipboard before the next pass releases this pass's mime data.
        QGuiApplication::clipboard()->clear();
    }
}

namespace {

// What an input method hands a box when the user has composed a character.
void commit(QWidget* box, const QString& text) {
    // No preedit text and no attributes: the event carries only a commit string, as when a
    // composed character is finished.
    QInputMethodEvent event(QString(), {});
    event.setCommitString(text);
    QApplication::sendEvent(box, &event);
}

}  // namespace

TEST(Cp1252Boxes, TextIsReadBackAsItIs) {
    Cp1252PlainTextEdit memo;
    // Non-breaking spaces, guillemets and an empty line must all come back from plainText as they
    // went in.
    const QString text =
        QString::fromUtf8("Pourquoi\u00A0? Parce que\u00A0!\n\u00AB\u00A0oui\u00A0\u00BB\n\nfin\n");
    memo.setPlainText(text);
    EXPECT_EQ(plainText(memo), text);
    // The same text, converted to bytes, must equal the Windows-1252 encoding built from the
    // literal directly.
    EXPECT_EQ(fromQString(plainText(memo)),
              Cp1252::fromUtf8("Pourquoi\u00A0? Parce que\u00A0!\n\u00AB\u00A0oui\u00A0\u00BB\n\nfin\n"));
    // Shift+Enter puts a line separator in the document: it reads as a line break.
    memo.clear();
    typeText(&memo, QStringLiteral("a"));
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier);
    typeText(&memo, QStringLiteral("b"));
    EXPECT_EQ(plainText(memo), QStringLiteral("a\nb"));
}

TEST(Cp1252Boxes, InputMethodsEmojiAndPastesGoThroughTheSameFilter) {
    Cp1252PlainTextEdit memo;
    QSignalSpy memoRefusals(&memo, &Cp1252PlainTextEdit::refused);
    commit(&memo, QString::fromUtf8("ő"));
    commit(&memo, QString::fromUtf8("é"));
    typeText(&memo, QString::fromUtf8("😀"));
    QGuiApplication::clipboard()->setText(QString::fromUtf8("x😀"));
    memo.paste();
    EXPECT_EQ(plainText(memo), QString::fromUtf8("é"));
    // The refusals are ő from the input method, the typed emoji once (not once per UTF-16 unit),
    // and the pasted "x😀" once, in that order.
    ASSERT_EQ(memoRefusals.count(), 3);  // the emoji typed is one character, refused once
    EXPECT_EQ(memoRefusals[0][0].value<char32_t>(), char32_t{0x151});
    EXPECT_EQ(memoRefusals[1][0].value<char32_t>(), U'\U0001F600');
    EXPECT_EQ(memoRefusals[2][0].value<char32_t>(), U'\U0001F600');

    QLineEdit line;
    auto* validator = new Cp1252Validator(&line);
    line.setValidator(validator);
    QSignalSpy lineRefusals(validator, &Cp1252Validator::refused);
    commit(&line, QString::fromUtf8("ő"));
    commit(&line, QString::fromUtf8("é"));
    typeText(&line, QString::fromUtf8("😀"));
    EXPECT_EQ(line.text(), QString::fromUtf8("é"));
    // The line box gets no paste here, so only the composed ő and the typed emoji are refused.
    ASSERT_EQ(lineRefusals.count(), 2);
    EXPECT_EQ(lineRefusals[0][0].value<char32_t>(), char32_t{0x151});
    EXPECT_EQ(lineRefusals[1][0].value<char32_t>(), U'\U0001F600');
}

TEST(Cp1252Boxes, AOneLineBoxHoldsNoTabNorLineBreak) {
    QLineEdit line;
    // filterCp1252 sets up the line box itself, with no validator made by the test.
    filterCp1252(&line);
    QGuiApplication::clipboard()->setText(QStringLiteral("Jean\tDupont\r\nfils"));
    line.paste();
    // The tab becomes one space, and the CR LF pair becomes two spaces, one per character.
    EXPECT_EQ(line.text(), QStringLiteral("Jean Dupont  fils"));
}

TEST(Cp1252Boxes, AFilteredLineBoxSaysWhyACharacterIsRefused) {
    QWidget window;
    auto* line = new QLineEdit(&window);
    filterCp1252(line);
    // The window is shown and focused so the refusal tip can appear on screen. takeToolTip then
    // reads and hides it.
    window.show();
    line->setFocus();
    typeText(line, QString::fromUtf8("Dvořák"));
    // ř (U+0159) is dropped and the letters around it are kept.
    EXPECT_EQ(line->text(), QString::fromUtf8("Dvoák"));
    EXPECT_EQ(takeToolTip(), refusedCharacterText(0x159));
    window.hide();
}

namespace {

// Answers the next real message box from the event loop it runs.
void answerNextBox(const std::function<void(QMessageBox&)>& person) {
    // The zero-delay timer fires inside the modal loop of the box opened by the next blocking
    // call, so the active modal widget is that box. It must be scheduled before that call.
    // ASSERT_TRUE here only leaves the lambda.
    QTimer::singleShot(0, qApp, [person] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        person(*box);
        // A box the person left open is rejected so the blocking call returns and no window is
        // left.
        if (box->isVisible()) box->reject();
    });
}

}  // namespace

TEST(BoxMessagesTest, ShowTextAsTextAndAskWithOuiNonAnnuler) {
    BoxMessages boxes;
    const QString text = QStringLiteral("Dupont <b>Jean</b>\t<h1>120</h1>");
    // Markup in the text must show literally: the label keeps the raw text and is set to plain
    // format, not rich text.
    const auto shownAsText = [&](QMessageBox& box) {
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), text);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    };
    answerNextBox(shownAsText);
    boxes.information(nullptr, text);
    answerNextBox([&](QMessageBox& box) {
        shownAsText(box);
        // The second text of error goes to the informative label, also as plain text.
        auto* cause = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
        ASSERT_TRUE(cause);
        EXPECT_EQ(cause->text(), QStringLiteral("<i>cause</i>"));
        EXPECT_EQ(cause->textFormat(), Qt::PlainText);
    });
    boxes.error(nullptr, text, QStringLiteral("<i>cause</i>"));

    const auto ouiNonAnnuler = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    const std::pair<QMessageBox::StandardButton, const char*> cases[] = {
        {QMessageBox::Yes, "&Oui"}, {QMessageBox::No, "&Non"}, {QMessageBox::Cancel, "Annuler"}};
    for (const auto& [pressed, caption] : cases) {
        // cases is captured by reference. That is sound because the lambda runs during
        // boxes.question, while cases is still alive.
        answerNextBox([&](QMessageBox& box) {
            shownAsText(box);
            for (const auto& [button, name] : cases) {
                ASSERT_TRUE(box.button(button));
                EXPECT_EQ(box.button(button)->text(), QString::fromUtf8(name));
            }
            box.button(pressed)->click();
        });
        EXPECT_EQ(boxes.question(nullptr, text, ouiNonAnnuler), pressed) << caption;
    }
    answerNextBox([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    // Escape closes a Oui/Non/Annuler box as Annuler.
    EXPECT_EQ(boxes.question(nullptr, text, ouiNonAnnuler), QMessageBox::Cancel);
    expectNoWindowLeftOpen();
}

// The real save box: a name typed without an extension takes the chosen
// type's before the box asks about replacing a file, so the file it asks
// about is the one that will be written.
TEST(QtFileDialogsTest, ANameWithoutExtensionTakesTheChosenTypesBeforeReplacingIsAsked) {
    ScopedCurrentFolder dir;
    ASSERT_TRUE(dir.isValid());
    ScopedSettingsFolder settings;
    // Recording a file in the temporary folder makes it the last save folder, so the dialog opens
    // there.
    RetientDossierEnregistrement(dir.filePath(QStringLiteral("x")));  // the box opens here
    const QString filtre = QStringLiteral("Fichiers dialogue (*.dia);;Fichiers script (*.scp)");
    QtFileDialogs files;
    // The same timer scheme as answerNextBox, for the modal file dialog. A dialog still open
    // afterwards is rejected, so saveFileOfType returns nullopt.
    const auto answerNextDialog = [](const std::function<void(QFileDialog&)>& person) {
        QTimer::singleShot(0, qApp, [person] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            person(*dialog);
            if (dialog->isVisible()) dialog->reject();
        });
    };
    const auto typeName = [](QFileDialog& dialog, const QString& name) {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(edit);
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    };

    // The person picks the script type in the list, then types a bare name.
    answerNextDialog([&](QFileDialog& dialog) {
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_TRUE(types);
        // Down moves the type list from the first filter to the second, the .scp one.
        QTest::keyClick(types, Qt::Key_Down);
        typeName(dialog, QStringLiteral("recruteur"));
    });
    QString type;
    EXPECT_EQ(files.saveFileOfType(nullptr, filtre, &type, QString()),
              dir.filePath(QStringLiteral("recruteur.scp")));
    EXPECT_EQ(type, QStringLiteral("Fichiers script (*.scp)"));

    // A transcript of that name exists: the box asks about it, and Non keeps it.
    QFile existant(dir.filePath(QStringLiteral("entretien.dia")));
    // An empty file is enough for the replace question to be asked.
    ASSERT_TRUE(existant.open(QIODevice::WriteOnly));
    existant.close();
    QString asked;
    answerNextDialog([&](QFileDialog& dialog) {
        // This timer is scheduled before the name is typed. Return then opens the replace box, and
        // the timer fires inside that box's loop.
        answerNextBox([&](QMessageBox& box) {
            asked = box.text();
            box.button(QMessageBox::No)->click();
        });
        typeName(dialog, QStringLiteral("entretien"));
    });
    // Non leaves the dialog open, and the outer helper then rejects it, so the call returns
    // nullopt.
    EXPECT_EQ(files.saveFileOfType(nullptr, filtre, &type, QString()), std::nullopt);
    EXPECT_TRUE(asked.contains(QStringLiteral("entretien.dia"))) << asked.toStdString();
    expectNoWindowLeftOpen();
}

// The save boxes open in the Documents folder the first time, then where the
// last file was saved; never in the program's hidden working folder.
TEST(DossierEnregistrementTest, DocumentsFirstThenTheLastFolderUsed) {
    ScopedHome home;
    ScopedSettingsFolder settings;
    ASSERT_TRUE(home.isValid() && settings.isValid());
    // With no Documents folder in the temporary home, the home folder itself is used.
    EXPECT_EQ(DossierEnregistrement(), home.path());  // no Documents folder: the home folder
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    EXPECT_EQ(DossierEnregistrement(), home.filePath(QStringLiteral("Documents")));
    // The folder the user's desktop names (xdg-user-dirs), in the user's language.
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Mes documents")));
    // user-dirs.dirs is read from the temporary XDG_CONFIG_HOME that ScopedSettingsFolder set, and
    // its entry takes precedence over the plain Documents folder.
    QFile dirs(QDir(settings.path()).filePath(QStringLiteral("user-dirs.dirs")));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Mes documents\"\n");
    dirs.close();
    EXPECT_EQ(DossierEnregistrement(), home.filePath(QStringLiteral("Mes documents")));

    const QString ailleurs = home.filePath(QStringLiteral("Candidatures"));
    ASSERT_TRUE(QDir().mkpath(ailleurs));
    // Only the folder of the saved file is remembered, not the file name.
    RetientDossierEnregistrement(QDir(ailleurs).filePath(QStringLiteral("bilan.pdf")));
    EXPECT_EQ(DossierEnregistrement(), ailleurs);
    // A remembered folder that no longer exists is skipped, and the lookup falls back to the
    // Documents folder named in user-dirs.dirs.
    ASSERT_TRUE(QDir(ailleurs).removeRecursively());  // gone since: Documents again
    EXPECT_EQ(DossierEnregistrement(), home.filePath(QStringLiteral("Mes documents")));
}

TEST(QtFileDialogsTest, TheSaveBoxOffersTheProposedNameWhereTheLastFileWent) {
    ScopedHome home;
    ScopedSettingsFolder settings;
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    const QString autre = home.filePath(QStringLiteral("Candidatures"));
    ASSERT_TRUE(QDir().mkpath(autre));
    const QString filtre = QStringLiteral("Document PDF (*.pdf)");
    QtFileDialogs files;
    QString dossier, nom;
    // The dialog's folder and offered name are recorded. Then, when choisitAutre is set, the name
    // is accepted in the other folder, or else the dialog is cancelled.
    const auto regarde = [&](bool choisitAutre) {
        QTimer::singleShot(0, qApp, [&, choisitAutre] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            dossier = dialog->directory().absolutePath();
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(edit);
            nom = edit->text();
            if (!choisitAutre) return dialog->reject();
            dialog->setDirectory(autre);
            edit->setText(nom);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    };
    regarde(true);
    // First save: the dialog opens in Documents and offers the proposed name without an extension.
    // The file chosen elsewhere gains .pdf.
    EXPECT_EQ(
        files.saveFileOfType(nullptr, filtre, nullptr, QStringLiteral("bilan-sophie-lefevre-2026-12-18")),
        QDir(autre).filePath(QStringLiteral("bilan-sophie-lefevre-2026-12-18.pdf")));
    EXPECT_EQ(dossier, home.filePath(QStringLiteral("Documents")));
    EXPECT_EQ(nom, QStringLiteral("bilan-sophie-lefevre-2026-12-18"));
    regarde(false);
    // Second save: the dialog opens in the folder of the last file, and cancelling it gives
    // nullopt.
    EXPECT_EQ(files.saveFileOfType(nullptr, filtre, nullptr, QString()), std::nullopt);
    EXPECT_EQ(dossier, autre);
    expectNoWindowLeftOpen();
}

TEST(QtFrench, QtsOwnWordsAreFrench) {
    QTranslator french;
    // Each context checked below comes from a different part of Qt: standard buttons, the file
    // dialog and the text edit menu.
    ASSERT_TRUE(loadQtFrench(french));
    EXPECT_EQ(french.translate("QPlatformTheme", "&Yes"), QStringLiteral("&Oui"));
    EXPECT_EQ(french.translate("QFileDialog", "Look in:"), QStringLiteral("Voir dans :"));
    EXPECT_EQ(french.translate("QWidgetTextControl", "&Paste"), QStringLiteral("Co&ller"));

    // Installed only while the buttons get their captions and removed before the checks, so later
    // tests see Qt's untranslated words.
    QApplication::installTranslator(&french);
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    const QString cancel = buttons.button(QDialogButtonBox::Cancel)->text();
    const QString save = buttons.button(QDialogButtonBox::Save)->text();
    QApplication::removeTranslator(&french);
    EXPECT_EQ(cancel, QStringLiteral("Annuler"));
    EXPECT_EQ(save, QStringLiteral("Enregistrer"));
}
