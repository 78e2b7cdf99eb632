#include "shell/qtext.h"

#include "text/cp1252.h"

QString toQString(const std::string& cp1252) {
    QString out;
    out.reserve(static_cast<qsizetype>(cp1252.size()));
    for (unsigned char c : cp1252) out.append(QChar(static_cast<char16_t>(Cp1252::toUnicode(c))));
    return out;
}

std::string fromQString(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (QChar c : text) {
        const auto byte = Cp1252::fromUnicode(c.unicode());
        out.push_back(static_cast<char>(byte ? *byte : '?'));
    }
    return out;
}

bool isCp1252(const QString& text, QChar* refused) {
    for (QChar c : text) {
        if (!Cp1252::fromUnicode(c.unicode())) {
            if (refused) *refused = c;
            return false;
        }
    }
    return true;
}
