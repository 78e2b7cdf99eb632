// The reader every text file goes through: bytes decoded to Windows-1252,
// then cut into lines.

#include <cstdint>

#include "fuzz_check.h"
#include "text/cp1252.h"
#include "text/encoding.h"
#include "text/error.h"
#include "text/linelist.h"
#include "text/utf8.h"

namespace {

// Every line end made CR LF, and one added after a last line that lacks it:
// what joining the split lines must give.
std::string normalised(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += "\r\n";
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    if (!text.empty() && text.back() != '\r' && text.back() != '\n') out += "\r\n";
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = fuzz::bytes(data, size);
    const bool bom = input.substr(0, 3) == "\xEF\xBB\xBF";
    const std::string_view body = bom ? input.substr(3) : input;
    const bool asUtf8 = Utf8::isValid(body) && (bom || Utf8::hasNonAscii(body));

    std::string text;
    try {
        text = decodeFileText(input);
    } catch (const VocarelError& e) {
        // Only UTF-8 text can hold a character the code page lacks.
        FUZZ_CHECK(asUtf8);
        FUZZ_CHECK(std::string_view(e.what()).find("U+") != std::string_view::npos);
        return 0;
    }
    // Reading a file hands its bytes over, which must decode the same.
    FUZZ_CHECK(decodeHandedText(std::string(input)) == text);
    if (asUtf8) {
        // Decoded one character to one byte, and nothing lost.
        FUZZ_CHECK(Cp1252::toUtf8(text) == body);
    } else {
        FUZZ_CHECK(text == input);
    }

    const LineList lines = Lines::split(text);
    for (const auto& line : lines) FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
    const std::string joined = Lines::join(lines);
    FUZZ_CHECK(joined == normalised(text));
    FUZZ_CHECK(Lines::split(joined) == lines);
    return 0;
}
