/*
 * Parses the help file's lines into topics, checks them as a whole, and answers lookups, keyword
 * searches and HTML rendering on the result. parseHelpFile walks the lines once, filling each
 * topic from its @ commands and body and recording every link's line and target. Only after the
 * last line does it check that every topic has a title and that each link leads to a known topic.
 * The private map places_ ties topic ids to their index in Sujets, and topic() trusts an entry
 * only after checking it. index and search rebuild a folded, sorted keyword list on each call, and
 * html turns a topic's body into paragraphs, lists, sub-headings and preformatted blocks.
 */
#include "help/helpfile.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

#include "text/cp1252.h"
#include "text/error.h"
#include "text/letters.h"
#include "text/text.h"
#include "text/textfile.h"

namespace {

// Every parse error goes through here, so its message always names the line; the prefix is
// converted with Cp1252::fromUtf8 so that it matches the rest of the message.
[[noreturn]] void fault(int line, const std::string& what) {
    throw VocarelError(Cp1252::fromUtf8("Fichier d'aide, ligne ") + Text::toString(line) + " : " + what);
}

std::string quoted(std::string_view text) {
    // French quotation marks, in Windows-1252.
    return "\xAB " + std::string(text) + " \xBB";
}

bool validId(std::string_view id) {
    // At least one character is needed, and only lowercase ASCII letters, digits and '-'; accented
    // letters fail because their bytes lie outside these ranges.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

bool isBlankLine(std::string_view line) { return Text::trim(line).empty(); }

// A body line that starts with a blank is shown exactly as written.
bool isVerbatim(std::string_view line) {
    // A line of only blanks is not verbatim: it counts as a blank line, which ends the block.
    return !line.empty() && (line[0] == ' ' || line[0] == '\t') && !isBlankLine(line);
}

struct Link {
    std::string Target;
    std::string Text;  // empty: the target's title
};

// Calls piece(text) for plain text and link(Link) for each [[...]] in order;
// returns false for a "[[" that is never closed.
template <typename Piece, typename OnLink>
bool walkLinks(std::string_view line, Piece piece, OnLink link) {
    // from is where the next plain piece starts; each pass emits the text before the next [[ and
    // the link it opens, then resumes after its ]].
    size_t from = 0;
    for (;;) {
        const size_t open = line.find("[[", from);
        if (open == std::string_view::npos) {
            piece(line.substr(from));
            return true;
        }
        const size_t close = line.find("]]", open + 2);
        // Pieces before the unclosed [[ have already been passed on, so a false return can follow
        // some calls to piece and link.
        if (close == std::string_view::npos) return false;
        piece(line.substr(from, open - from));
        const std::string_view inside = line.substr(open + 2, close - open - 2);
        // Without '|', substr(0, npos) keeps the whole inside as the target and Text stays empty;
        // [[score|les scores]] gives target "score" and text "les scores".
        const size_t bar = inside.find('|');
        Link l;
        l.Target = Text::trim(inside.substr(0, bar));
        if (bar != std::string_view::npos) l.Text = Text::trim(inside.substr(bar + 1));
        link(l);
        from = close + 2;
    }
}

// Whether the folded typed text begins the keyword or one of its words.
bool matchesPartialKey(const std::string& keyword, const std::string& typed) {
    // Every position that begins a word is tried: the keyword "meilleurs scores" matches the typed
    // "sco" at position 10, just after the space. An empty typed text matches at position 0 of any
    // non-empty keyword.
    for (size_t at = 0; at < keyword.size(); ++at) {
        const bool wordStart = at == 0 || keyword[at - 1] == ' ' || keyword[at - 1] == '\'' ||
                               keyword[at - 1] == '-' || keyword[at - 1] == '(';
        if (wordStart && keyword.compare(at, typed.size(), typed) == 0) return true;
    }
    return false;
}

}  // namespace

std::string helpFold(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // The typographic apostrophe is byte 0x92 in Windows-1252; it is mapped before folding, and
    // every other byte goes through Letters::fold.
    for (char c : text) {
        // A typed ' finds a keyword written with the typographic apostrophe.
        if (c == '\x92')
            out += '\'';
        else
            out += Letters::fold(static_cast<unsigned char>(c));
    }
    return out;
}

HelpFile parseHelpFile(const LineList& lines) {
    HelpFile file;
    // contextOwner maps each context number to the topic that claimed it, so a number given twice
    // is refused. Links are only collected here and checked after all topics are known, so a link
    // may point to a later topic.
    std::map<int, std::string> contextOwner;
    std::vector<std::pair<int, std::string>> links;  // line, target

    // A topic's title is checked when the next @sujet starts and again after the last line, since
    // its @titre may come anywhere among its lines.
    auto closeTopic = [&] {
        if (!file.Sujets.empty() && file.Sujets.back().Titre.empty())
            fault(file.Sujets.back().Ligne, Cp1252::fromUtf8("le sujet ") + quoted(file.Sujets.back().Id) +
                                                Cp1252::fromUtf8(" n'a pas de titre"));
    };

    for (size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const std::string& line = lines[i];
        // Only a ';' in the first column makes a comment; an indented one is verbatim body text.
        if (!line.empty() && line[0] == ';') continue;

        if (!line.empty() && line[0] == '@') {
            // The command runs from after '@' to the first space, so "@contexte 2" gives command
            // "contexte" and value "2". A line with no space has an empty value.
            const size_t space = line.find(' ');
            const std::string command =
                line.substr(1, space == std::string::npos ? std::string::npos : space - 1);
            const std::string value =
                space == std::string::npos ? std::string() : Text::trim(line.substr(space));
            if (command == "sujet") {
                closeTopic();
                if (!validId(value))
                    fault(number, Cp1252::fromUtf8("nom de sujet incorrect ") + quoted(value) +
                                      Cp1252::fromUtf8(" (lettres a-z, chiffres et tirets)"));
                // places_ is filled as topics open, so it also serves to find duplicate ids.
                if (file.places_.contains(value))
                    fault(number,
                          Cp1252::fromUtf8("le sujet ") + quoted(value) + Cp1252::fromUtf8(" existe déjà"));
                HelpTopic topic;
                topic.Id = value;
                topic.Ligne = number;
                // The index is taken before push_back, so it is the new topic's place.
                file.places_.emplace(value, file.Sujets.size());
                file.Sujets.push_back(std::move(topic));
                continue;
            }
            // Unknown commands are refused before the check for an open topic, so "@foo" on the
            // first line reports the command rather than the missing topic.
            if (command != "titre" && command != "contexte" && command != "index")
                fault(number, Cp1252::fromUtf8("commande inconnue ") + quoted("@" + command));
            if (file.Sujets.empty()) fault(number, Cp1252::fromUtf8("texte avant le premier @sujet"));
            HelpTopic& topic = file.Sujets.back();
            if (value.empty()) fault(number, quoted("@" + command) + Cp1252::fromUtf8(" sans valeur"));
            if (command == "titre") {
                if (!topic.Titre.empty())
                    fault(number, Cp1252::fromUtf8("deuxième titre pour le même sujet"));
                topic.Titre = value;
            } else if (command == "contexte") {
                int n = -1;
                // from_chars must consume the whole value: "2a" stops early and is refused.
                // from_chars accepts a sign, so "-1" parses, and is then refused by the n < 0
                // test.
                const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
                if (error != std::errc() || end != value.data() + value.size() || n < 0)
                    fault(number, Cp1252::fromUtf8("numéro de contexte incorrect ") + quoted(value));
                if (auto owner = contextOwner.find(n); owner != contextOwner.end())
                    fault(number, Cp1252::fromUtf8("le contexte ") + value +
                                      Cp1252::fromUtf8(" appartient déjà au sujet ") + quoted(owner->second));
                contextOwner[n] = topic.Id;
                topic.Contextes.push_back(n);
            } else {
                // @index values are kept as written; they are folded only when the index is built.
                topic.MotsCles.push_back(value);
            }
            continue;
        }

        // Blank lines before the first topic are allowed; anything else there is an error.
        if (file.Sujets.empty()) {
            if (isBlankLine(line)) continue;
            fault(number, Cp1252::fromUtf8("texte avant le premier @sujet"));
        }
        // Verbatim lines are not scanned, so a [[ inside an example is neither a link nor an
        // error; html does not scan them either.
        if (!isVerbatim(line)) {
            const bool closed = walkLinks(
                line, [](std::string_view) {}, [&](const Link& l) { links.emplace_back(number, l.Target); });
            if (!closed) fault(number, Cp1252::fromUtf8("lien sans ]]"));
        }
        // Blank lines are kept, because html uses them to end paragraphs and lists.
        file.Sujets.back().Texte.push_back(line);
    }
    closeTopic();
    if (file.Sujets.empty())
        throw VocarelError(Cp1252::fromUtf8("Le fichier d'aide ne contient aucun sujet"));
    // Links are checked in file order, so the unknown target reported is the earliest one in the
    // file.
    for (const auto& [number, target] : links)
        if (!file.topic(target))
            fault(number, Cp1252::fromUtf8("lien vers un sujet inconnu ") + quoted(target));
    // Trailing blank lines of a topic are only the gap before the next one.
    for (auto& topic : file.Sujets)
        while (!topic.Texte.empty() && isBlankLine(topic.Texte.back())) topic.Texte.pop_back();
    return file;
}

HelpFile loadHelpFile(const std::string& path) { return parseHelpFile(TextFile::readLines(path)); }

const HelpTopic* HelpFile::topic(std::string_view id) const {
    // The stored place is used only if it is still in range and holds the same id, because Sujets
    // is public and can be reordered or shrunk after parsing.
    if (const auto at = places_.find(id);
        at != places_.end() && at->second < Sujets.size() && Sujets[at->second].Id == id)
        return &Sujets[at->second];
    // A topic put in Sujets by other means than parseHelpFile.
    for (const auto& t : Sujets)
        if (t.Id == id) return &t;
    return nullptr;
}

const HelpTopic* HelpFile::byContext(int number) const {
    // Returns the first topic in file order that lists the number; because parseHelpFile refuses a
    // number given twice, at most one topic of a parsed file lists it.
    for (const auto& t : Sujets)
        if (std::find(t.Contextes.begin(), t.Contextes.end(), number) != t.Contextes.end()) return &t;
    return nullptr;
}

const HelpTopic* HelpFile::contents() const {
    if (const auto* t = topic(ContentsId)) return t;
    // Null only when Sujets is empty, which parseHelpFile never returns.
    return Sujets.empty() ? nullptr : &Sujets.front();
}

namespace {

struct FoldedEntry {
    std::string Folded;  // helpFold of the keyword, worked out once
    HelpIndexEntry Entry;
};

std::vector<FoldedEntry> foldedIndex(const std::vector<HelpTopic>& topics) {
    std::vector<FoldedEntry> entries;
    for (const auto& t : topics)
        for (const auto& k : t.MotsCles) entries.push_back({helpFold(k), {k, t.Id}});
    // Entries sort by folded keyword, then by the keyword as written, so "Score" and "score" keep
    // a fixed order. stable_sort keeps file order among identical keywords of different topics.
    std::stable_sort(entries.begin(), entries.end(), [](const FoldedEntry& a, const FoldedEntry& b) {
        return a.Folded != b.Folded ? a.Folded < b.Folded : a.Entry.MotCle < b.Entry.MotCle;
    });
    return entries;
}

}  // namespace

std::vector<HelpIndexEntry> HelpFile::index() const {
    std::vector<HelpIndexEntry> entries;
    for (auto& e : foldedIndex(Sujets)) entries.push_back(std::move(e.Entry));
    return entries;
}

std::vector<HelpIndexEntry> HelpFile::search(std::string_view typed) const {
    // A blank typed text folds to an empty key, which every non-empty keyword matches, so the
    // whole index comes back.
    const std::string key = helpFold(Text::trim(typed));
    std::vector<FoldedEntry> found;
    for (auto& e : foldedIndex(Sujets))
        if (matchesPartialKey(e.Folded, key)) found.push_back(std::move(e));
    // Keywords that begin with the typed text come before those where only an
    // inner word does: "sco" lists "score" before "meilleurs scores".
    std::stable_partition(found.begin(), found.end(),
                          [&](const FoldedEntry& e) { return e.Folded.starts_with(key); });
    std::vector<HelpIndexEntry> entries;
    entries.reserve(found.size());
    for (auto& e : found) entries.push_back(std::move(e.Entry));
    return entries;
}

std::string HelpFile::html(const HelpTopic& topic) const {
    std::string out = "<h2>" + Text::escapeHtml(topic.Titre) + "</h2>\n";
    // open tracks the one block still unclosed, so each line either extends that block or closes
    // it before starting its own.
    enum class Open { None, Paragraph, Item, Verbatim } open = Open::None;

    auto inlineText = [&](std::string_view line) {
        std::string text;
        walkLinks(
            line, [&](std::string_view piece) { text += Text::escapeHtml(piece); },
            [&](const Link& l) {
                const HelpTopic* target = this->topic(l.Target);
                // The label is the link's own text, else the target topic's title, else the raw id
                // when no such topic exists.
                const std::string label = !l.Text.empty() ? l.Text : target ? target->Titre : l.Target;
                text += "<a href=\"sujet:" + Text::escapeHtml(l.Target) + "\">" + Text::escapeHtml(label) +
                        "</a>";
            });
        return text;
    };
    auto close = [&] {
        switch (open) {
            case Open::Paragraph:
                out += "</p>\n";
                break;
            case Open::Item:
                // An open list is closed together with its last item, so a list ends at a blank
                // line, a verbatim line or a sub-heading.
                out += "</li>\n</ul>\n";
                break;
            case Open::Verbatim:
                out += "</pre>\n";
                break;
            case Open::None:
                break;
        }
        open = Open::None;
    };

    for (const auto& line : topic.Texte) {
        if (isBlankLine(line)) {
            close();
        } else if (isVerbatim(line)) {
            if (open != Open::Verbatim) {
                close();
                out += "<pre>";
                open = Open::Verbatim;
            } else {
                // Consecutive verbatim lines share one <pre>, joined by newlines, with their
                // leading blanks kept.
                out += "\n";
            }
            out += Text::escapeHtml(line);
        } else if (line.rfind("- ", 0) == 0) {
            if (open == Open::Item)
                out += "</li>\n";
            else {
                close();
                out += "<ul>\n";
            }
            out += "<li>" + inlineText(Text::trim(line.substr(2)));
            open = Open::Item;
        } else if (line.rfind("= ", 0) == 0) {
            close();
            out += "<h3>" + inlineText(Text::trim(line.substr(2))) + "</h3>\n";
        } else if (open == Open::Paragraph || open == Open::Item) {
            out += " " + inlineText(Text::trim(line));
        } else {
            close();
            out += "<p>" + inlineText(Text::trim(line));
            open = Open::Paragraph;
        }
    }
    // The last block is closed even though the body ends without a blank line; parseHelpFile
    // strips trailing blank lines.
    close();
    return out;
}
