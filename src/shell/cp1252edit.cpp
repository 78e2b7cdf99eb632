/*
 * Keeps text boxes to what Windows-1252 can hold. The validator checks each proposed one-line text
 * whole, and the plain-text box checks each way text enters it (keys, input-method commits, pastes
 * and drops) before handing it to QPlainTextEdit. Each refusal emits refused with the first code
 * point that isCp1252 could not hold. filterCp1252 connects the validator's refusal to
 * explainRefusal, which shows refusedCharacterText as a tip at the cursor.
 */
#include "shell/cp1252edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QToolTip>

#include "shell/qtext.h"

// Invalid rather than Intermediate: the line edit keeps its previous text, so a paste holding a
// single refused character is dropped whole.
QValidator::State Cp1252Validator::validate(QString& input, int&) const {
    char32_t bad = 0;
    if (!isCp1252(input, &bad)) {
        emit refused(bad);
        return Invalid;
    }
    // Replaced in place after the check, so a pasted "a\tb" becomes "a b" and is Acceptable.
    for (QChar& c : input)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
    return Acceptable;
}

void Cp1252PlainTextEdit::keyPressEvent(QKeyEvent* event) {
    char32_t bad = 0;
    // Keys that carry no text (arrows, shortcuts) and keys in read-only boxes pass through
    // unchecked.
    if (!isReadOnly() && !event->text().isEmpty() && !isCp1252(event->text(), &bad)) {
        emit refused(bad);
        // Accepted so that the refused key is not passed up to the parent widget.
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void Cp1252PlainTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    char32_t bad = 0;
    if (isReadOnly() || isCp1252(event->commitString(), &bad)) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    emit refused(bad);
    // The composition goes on; only the refused commit is dropped, and with it
    // the replacement of the text around the cursor that it asked for.
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    QPlainTextEdit::inputMethodEvent(&kept);
    event->accept();
}

void Cp1252PlainTextEdit::insertFromMimeData(const QMimeData* source) {
    // The text is read once and that text inserted: asked a second time, a
    // clipboard owner that answered once and left has nothing, or another text.
    if (isReadOnly() || !source) return;
    const QString text = source->text();
    // A source with no text, such as an image alone, inserts nothing.
    if (text.isNull()) return;
    char32_t bad = 0;
    if (!isCp1252(text, &bad)) {
        emit refused(bad);
        return;
    }
    insertPlainText(text);
    ensureCursorVisible();
}

QString plainText(const QPlainTextEdit& box) {
    // toRawText keeps U+00A0 as it is; the document's paragraph and line breaks come out as U+2029
    // or U+2028 and are turned into '\n' here.
    QString text = box.document()->toRawText();
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = QLatin1Char('\n');
    return text;
}

QString refusedCharacterText(char32_t character) {
    // At least four upper-case hex digits: é (0xE9) gives "00E9", and 0x1F600 gives "1F600".
    const QString code = QString::number(character, 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QStringLiteral("Le caractère « %1 » (U+%2) ne peut pas être enregistré dans un fichier Vocarel.")
        .arg(QString::fromUcs4(&character, 1), code);
}

void explainRefusal(QWidget* box, char32_t character) {
    // The tip goes at the bottom-left corner of the cursor rectangle, mapped to screen
    // coordinates.
    const QRect cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QToolTip::showText(box->mapToGlobal(cursor.bottomLeft()), refusedCharacterText(character), box);
}

void filterCp1252(QLineEdit* box) {
    // The validator is a child of the box, so it is deleted with it.
    auto* validator = new Cp1252Validator(box);
    box->setValidator(validator);
    QObject::connect(validator, &Cp1252Validator::refused, box,
                     [box](char32_t character) { explainRefusal(box, character); });
}
