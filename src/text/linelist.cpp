#include "text/linelist.h"

#include <algorithm>
#include <cstring>

#include "text/text.h"

namespace Lines {

LineList split(std::string_view text) {
    const auto lineFeeds = std::count(text.begin(), text.end(), '\n');
    const auto returns = std::count(text.begin(), text.end(), '\r');
    LineList lines;
    // Exact for files that end their lines one way; a file that mixes them may grow once.
    lines.reserve(static_cast<size_t>(std::max(lineFeeds, returns)) + 1);

    // The next CR and the next LF, each found by memchr, which is much faster
    // than a loop over the bytes; text.size() when there is none.
    auto next = [text](char c, size_t from) {
        const void* at = std::memchr(text.data() + from, c, text.size() - from);
        return at ? static_cast<size_t>(static_cast<const char*>(at) - text.data()) : text.size();
    };
    size_t nextReturn = returns ? next('\r', 0) : text.size();
    size_t nextLineFeed = lineFeeds ? next('\n', 0) : text.size();
    size_t start = 0;
    while (start < text.size()) {
        if (nextReturn < start) nextReturn = next('\r', start);
        if (nextLineFeed < start) nextLineFeed = next('\n', start);
        const size_t end = std::min(nextReturn, nextLineFeed);
        lines.emplace_back(text.substr(start, end - start));
        if (end == text.size()) break;
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

std::string join(const LineList& lines) {
    size_t size = 0;
    for (const auto& line : lines) size += line.size() + 2;
    std::string out;
    out.reserve(size);
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

LineList entries(const LineList& lines) {
    LineList out;
    for (const auto& line : lines) {
        std::string entry = Text::trim(line);
        if (!entry.empty() && !entry.starts_with('#')) out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace Lines
