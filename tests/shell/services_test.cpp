#include "shell/cp1252edit.h"
#include "shell/qtext.h"
#include "shell/services.h"
#include "shell/fakes.h"
#include "text/cp1252.h"
#include "text/error.h"
#include "text/text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(QText, EveryByteCrossesTheBoundaryBothWays) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(fromQString(toQString(all)), all);
    EXPECT_EQ(toQString("\x80\xE9"), QString::fromUtf8("€é"));
    EXPECT_FALSE(isCp1252(QString::fromUtf8("中")));
}

TEST(ErrorBox, AddsAFullStopAfterLettersAndDigitsOnly) {
    struct Case {
        const char* message;
        const char* shown;
    };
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
    EXPECT_FALSE(guarded(messages, nullptr, [&] {
        throw VocarelError(Cp1252::fromUtf8("Ne peut créer le fichier x"));
        after = true;
    }));
    EXPECT_FALSE(after);
    ASSERT_EQ(messages.errors.size(), 1);
    EXPECT_EQ(messages.errors[0], QString::fromUtf8("Ne peut créer le fichier x."));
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
    EXPECT_EQ(messages.errors, (QStringList{QString::fromUtf8("Ne peut créer le fichier x."),
                                            QString::fromUtf8("''1") + QChar(0) +
                                                QString::fromUtf8("2' n'est pas une valeur "
                                                                  "entière correcte.")}));
    EXPECT_EQ(messages.details, (QStringList{QString::fromUtf8("Le disque est plein."), QString()}));
}

TEST(Cp1252Boxes, RefuseWhatWindows1252CannotHold) {
    QLineEdit line;
    auto* validator = new Cp1252Validator(&line);
    line.setValidator(validator);
    QSignalSpy lineRefusals(validator, &Cp1252Validator::refused);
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
    EXPECT_EQ(memo.toPlainText(), QString::fromUtf8("çok"));
    EXPECT_EQ(memoRefusals.count(), 2);
    EXPECT_TRUE(refusedCharacterText(QChar(0x4E2D)).contains(QStringLiteral("U+4E2D")));
}
