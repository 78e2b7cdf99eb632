#include "shell/qtext.h"

#include "text/cp1252.h"
#include "text/text.h"

namespace {

// Calls f on each code point; a surrogate without its other half stands alone.
template <class F>
bool eachCodePoint(const QString& text, F f) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        if (!f(c)) return false;
    }
    return true;
}

}  // namespace

QString toQString(const std::string& cp1252) {
    // Written in place, ASCII as it is: a whole script is shown at start.
    QString out(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
    QChar* d = out.data();
    for (unsigned char c : cp1252) *d++ = QChar(static_cast<char16_t>(c < 0x80 ? c : Cp1252::toUnicode(c)));
    return out;
}

std::string fromQString(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    eachCodePoint(text, [&out](char32_t c) {
        const auto byte = Cp1252::fromUnicode(c);
        out.push_back(static_cast<char>(byte ? *byte : '?'));
        return true;
    });
    return out;
}

bool isCp1252(const QString& text, char32_t* refused) {
    return eachCodePoint(text, [refused](char32_t c) {
        if (Cp1252::fromUnicode(c)) return true;
        if (refused) *refused = c;
        return false;
    });
}

QString escapedHtml(const QString& text) {
    return QString::fromStdString(Text::escapeHtml(text.toStdString()));
}

QString plainAsRichText(const QString& text) {
    if (text.isEmpty()) return {};  // no tip rather than an empty one
    // Escaped text alone could read as plain, showing "&lt;": the paragraph makes it rich.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + escapedHtml(text) + QStringLiteral("</p>");
}

QString elide(const QString& word, const QString& next) {
    if (word.endsWith(QLatin1Char('e')) && Text::elidesBefore(fromQString(next)))
        return word.chopped(1) + QLatin1Char('\'') + next;
    return word + QLatin1Char(' ') + next;
}
