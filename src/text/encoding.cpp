#include "text/encoding.h"

#include "text/cp1252.h"
#include "text/error.h"
#include "text/utf8.h"

#include <cstdio>

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string unrepresentable(char32_t code, int line) {
    char codeText[16];
    std::snprintf(codeText, sizeof codeText, "U+%04X", static_cast<unsigned>(code));
    // The character itself cannot be written in Windows-1252: it is named by its code.
    return Cp1252::fromUtf8("Le fichier contient à la ligne " + std::to_string(line) +
                            " le caractère " + codeText +
                            ", que le codage Windows-1252 ne peut pas représenter ; "
                            "rien n'a été chargé");
}

}  // namespace

std::string decodeFileText(std::string_view bytes) {
    const bool bom = bytes.substr(0, kBom.size()) == kBom;
    std::string_view body = bom ? bytes.substr(kBom.size()) : bytes;
    if (!Utf8::isValid(body) || (!bom && !Utf8::hasNonAscii(body))) return std::string(bytes);

    std::string out;
    out.reserve(body.size());
    int line = 1;
    char32_t previous = 0;
    Utf8::decode(body, [&](char32_t code) {
        const auto byte = Cp1252::fromUnicode(code);
        if (!byte) throw VocarelError(unrepresentable(code, line));
        if (code == '\n' && previous != '\r') ++line;
        if (code == '\r') ++line;
        previous = code;
        out.push_back(static_cast<char>(*byte));
    });
    return out;
}
