#include "shell/cp1252edit.h"

#include "shell/qtext.h"

#include <QKeyEvent>
#include <QMimeData>

QValidator::State Cp1252Validator::validate(QString& input, int&) const {
    QChar bad;
    if (isCp1252(input, &bad)) return Acceptable;
    emit refused(bad);
    return Invalid;
}

void Cp1252PlainTextEdit::keyPressEvent(QKeyEvent* event) {
    QChar bad;
    if (!isReadOnly() && !event->text().isEmpty() && !isCp1252(event->text(), &bad)) {
        emit refused(bad);
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void Cp1252PlainTextEdit::insertFromMimeData(const QMimeData* source) {
    QChar bad;
    if (source->hasText() && !isCp1252(source->text(), &bad)) {
        emit refused(bad);
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

QString refusedCharacterText(QChar character) {
    const QString code = QString::number(character.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QStringLiteral("Le caractère « %1 » (U+%2) ne peut pas être enregistré dans un fichier Vocarel.")
        .arg(character, code);
}
