#pragma once

#include <QPlainTextEdit>
#include <QValidator>

// Text boxes whose text can reach a file take only what Windows-1252 can hold,
// typed or pasted, so nothing is changed or lost when it is written.

class Cp1252Validator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
signals:
    void refused(QChar character) const;
};

class Cp1252PlainTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;
signals:
    void refused(QChar character);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

// The short French explanation shown for a refused character.
QString refusedCharacterText(QChar character);
