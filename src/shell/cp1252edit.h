#pragma once

#include <QPlainTextEdit>
#include <QValidator>

class QLineEdit;

// Text boxes whose text can reach a file take only what Windows-1252 can hold,
// typed, pasted or composed by an input method, so nothing is changed or lost
// when it is written. A refused character is named whole: an emoji is one
// character, not two halves.

// For one-line boxes. Their text is written as one line of a file (a name in
// the score file, a line of a script): a pasted tab, CR or LF becomes a blank.
class Cp1252Validator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
signals:
    void refused(char32_t character) const;
};

class Cp1252PlainTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;
signals:
    void refused(char32_t character);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

// The text of a box as it is: unlike toPlainText(), a no-break space stays one;
// only the paragraph and line separators become line breaks.
QString plainText(const QPlainTextEdit& box);

// The short French explanation shown for a refused character.
QString refusedCharacterText(char32_t character);

// Says why a character was refused, in a tip at the box's cursor: for boxes of
// windows that stand over the frame and its status bar.
void explainRefusal(QWidget* box, char32_t character);
// Filters a one-line box through a Cp1252Validator whose refusals are explained
// at the box.
void filterCp1252(QLineEdit* box);
