#include "text/encoding.h"

#include <cstdio>
#include <optional>

#include "text/cp1252.h"
#include "text/error.h"
#include "text/utf8.h"

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string unrepresentable(char32_t code, int line) {
    char codeText[16];
    std::snprintf(codeText, sizeof codeText, "U+%04X", static_cast<unsigned>(code));
    // The character itself cannot be written in Windows-1252: it is named by its code.
    return Cp1252::fromUtf8("Le fichier contient à la ligne " + std::to_string(line) + " le caractère " +
                            codeText +
                            ", que le codage Windows-1252 ne peut pas représenter ; "
                            "rien n'a été chargé");
}

// The line of text[at], counting CR LF, CR and LF as one line end each.
int lineAt(std::string_view text, size_t at) {
    int line = 1;
    for (size_t i = 0; i < at; ++i)
        if (text[i] == '\r' || (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))) ++line;
    return line;
}

// Well-formed UTF-8 to Windows-1252; ASCII bytes are copied as they are.
std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        char32_t code;
        size_t length = Utf8::sequenceAt(utf8, i, code);
        if (length == 0) code = 0xFFFD, length = 1;
        const auto byte = Cp1252::fromUnicode(code);
        if (!byte) throw VocarelError(unrepresentable(code, lineAt(utf8, i)));
        out.push_back(static_cast<char>(*byte));
        i += length;
    }
    return out;
}

// The text after the byte-order mark of bytes read as UTF-8; nothing for
// bytes taken as Windows-1252.
std::optional<std::string_view> utf8Body(std::string_view bytes) {
    const bool bom = bytes.substr(0, kBom.size()) == kBom;
    const std::string_view body = bom ? bytes.substr(kBom.size()) : bytes;
    if (!Utf8::isValid(body) || (!bom && !Utf8::hasNonAscii(body))) return std::nullopt;
    return body;
}

}  // namespace

std::string decodeFileText(std::string_view bytes) {
    const auto body = utf8Body(bytes);
    return body ? utf8ToCp1252(*body) : std::string(bytes);
}

std::string decodeHandedText(std::string bytes) {
    const auto body = utf8Body(bytes);
    return body ? utf8ToCp1252(*body) : std::move(bytes);
}
