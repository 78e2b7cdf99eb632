#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "text/linelist.h"

// The help file "Vocarel.hlp": plain Windows-1252 text (UTF-8 accepted) cut
// into topics. The help window shows them; everything about the format lives
// here, without Qt, so that it can be checked line by line.
//
//   ; a comment (a line beginning with ";")
//   @sujet reponse          starts the topic "reponse" (a-z, 0-9, "-")
//   @titre La zone de réponse
//   @contexte 2             topic asked for by this number (may repeat)
//   @index réponse          one index keyword per line (may repeat)
//   Body text. A blank line ends a paragraph; "- " starts a list item,
//   "= " a sub-heading; a line beginning with a blank is shown as written
//   (examples). [[id]] links to a topic by its title, [[id|text]] with text.
//
// The topic "sommaire" is the contents (else the first topic); the topic
// "utiliser-aide" is the help on using help.

struct HelpTopic {
    std::string Id;
    std::string Titre;
    std::vector<int> Contextes;
    std::vector<std::string> MotsCles;
    LineList Texte;  // body lines as written, comments removed
    int Ligne = 0;   // line of its "@sujet", counted from 1
};

struct HelpIndexEntry {
    std::string MotCle;
    std::string Sujet;  // topic id

    bool operator==(const HelpIndexEntry&) const = default;
};

class HelpFile {
public:
    static constexpr std::string_view ContentsId = "sommaire";
    static constexpr std::string_view HelpOnHelpId = "utiliser-aide";

    std::vector<HelpTopic> Sujets;

    const HelpTopic* topic(std::string_view id) const;
    const HelpTopic* byContext(int number) const;
    // "sommaire", else the first topic; null for an empty file.
    const HelpTopic* contents() const;

    // Every keyword of every topic, sorted without regard to case or accents.
    std::vector<HelpIndexEntry> index() const;
    // Partial-key search: the entries whose keyword, or one of its words,
    // begins with the typed text (case and accents ignored), whole-keyword
    // matches first. Empty: all.
    std::vector<HelpIndexEntry> search(std::string_view typed) const;

    // The topic as a small HTML page (Windows-1252); links read "sujet:id".
    std::string html(const HelpTopic& topic) const;

private:
    friend HelpFile parseHelpFile(const LineList& lines);
    // Topic ids to their place in Sujets, filled by parseHelpFile, so that a
    // lookup does not walk every topic; topic() checks what it finds there,
    // as Sujets may have changed since.
    std::map<std::string, size_t, std::less<>> places_;
};

// Throws VocarelError "Fichier d'aide, ligne %d : ..." at the first fault, so a
// broken file is noticed as a whole rather than shown half right.
HelpFile parseHelpFile(const LineList& lines);
// TextFile::readLines, then parseHelpFile.
HelpFile loadHelpFile(const std::string& path);

// Letters folded as text/letters.h does, and the typographic apostrophe read
// as "'", for comparing keywords as a reader would.
std::string helpFold(std::string_view text);
