/*
 * Checks the help-file parser from text to rendered page. Each test writes help lines in UTF-8,
 * `lines()` turns them into the Windows-1252 the parser reads, and `parseHelpFile` builds a
 * `HelpFile`. The test then queries that file by topic id, by context number, through the
 * contents, the sorted index, partial-key search and HTML rendering. Results go back through
 * `utf8()` so the expectations read as ordinary text. Faulty files must throw `VocarelError` with
 * a message that begins with the offending line. The last test applies the same checks to the help
 * file shipped in `VOCAREL_SOURCE_DATA`.
 */
#include "help/helpfile.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "text/cp1252.h"
#include "text/error.h"
#include "text/textfile.h"

namespace {

// Lines written in UTF-8 here, turned into the Windows-1252 the parser reads.
LineList lines(std::initializer_list<const char*> utf8) {
    LineList out;
    // Each line is converted on its own, so a list of N literals gives exactly N lines, blank ones
    // included.
    for (const char* line : utf8) out.push_back(Cp1252::fromUtf8(line));
    return out;
}

// Converts the parser's Windows-1252 output back to UTF-8, so titles and pages can be compared
// with the UTF-8 literals below.
std::string utf8(const std::string& cp1252) { return Cp1252::toUtf8(cp1252); }

// Three topics. "premier" comes before "sommaire", so the contents test shows the contents topic
// is chosen by its id and not by its place. "reponse" owns two context numbers. The keyword score
// appears in two topics with different case, and comment lines and blank lines sit before, inside
// and between topics.
const LineList Sample = lines({
    "; a comment before anything",
    "",
    "@sujet premier",
    "@titre Premier sujet",
    "@index zèbre",
    "Texte avant le sommaire.",
    "",
    "",
    "@sujet sommaire",
    "@titre Sommaire",
    "@index Score",
    "@index écoute (Je vous)",
    "Voir [[reponse]] et [[premier|le début]].",
    "; a comment inside a topic is dropped",
    "@sujet reponse",
    "@titre La zone de réponse",
    "@contexte 2",
    "@contexte 9",
    "@index réponse",
    "@index score",
    "Une ligne",
    "qui continue.",
    "",
    "- point <un> & deux",
    "  suite du point",
    "= Sous-titre",
    "    0 - a,b/Exemple [[pas un lien]]",
    "    \\*",
    "Fin.",
});

}  // namespace

TEST(HelpFile, ReadsTopicsTheirContextsAndKeywords) {
    const HelpFile file = parseHelpFile(Sample);
    // The leading comment and the blank lines create no topic of their own.
    ASSERT_EQ(file.Sujets.size(), 3u);

    const HelpTopic* reponse = file.topic("reponse");
    ASSERT_NE(reponse, nullptr);
    EXPECT_EQ(utf8(reponse->Titre), "La zone de réponse");
    EXPECT_EQ(reponse->Contextes, (std::vector<int>{2, 9}));
    // Ligne is the 1-based line of the topic's @sujet command: the 15th entry of Sample.
    EXPECT_EQ(reponse->Ligne, 15);
    // The body runs from "Une ligne" to "Fin.", nine lines in all, and the blank line inside it is
    // kept.
    EXPECT_EQ(reponse->Texte.size(), 9u) << "trailing blank lines and comments are not body";
    EXPECT_EQ(file.byContext(2), reponse);
    EXPECT_EQ(file.byContext(9), reponse);
    // Context 3 is named by no topic, so the lookup gives nullptr rather than a fallback topic.
    EXPECT_EQ(file.byContext(3), nullptr);
    EXPECT_EQ(file.topic("absent"), nullptr);

    EXPECT_EQ(file.contents(), file.topic("sommaire")) << "the contents topic wins over the first one";
    // The two blank lines before the next @sujet are dropped from the end of the body.
    EXPECT_EQ(file.topic("premier")->Texte, lines({"Texte avant le sommaire."}));
}

TEST(HelpFile, ContentsFallBackToTheFirstTopic) {
    // With no topic named sommaire, contents() falls back to the topic that comes first in the
    // file.
    const HelpFile file = parseHelpFile(lines({"@sujet a", "@titre A", "@sujet b", "@titre B"}));
    EXPECT_EQ(file.contents(), &file.Sujets.front());
}

TEST(HelpFile, IndexIsSortedWithoutRegardToCaseOrAccents) {
    const HelpFile file = parseHelpFile(Sample);
    std::vector<std::string> shown;
    // Each index entry is shown as keyword@topic, so one list compares keyword and topic at once.
    for (const auto& e : file.index()) shown.push_back(utf8(e.MotCle) + "@" + e.Sujet);
    // Folding makes é sort as e, so écoute comes first. The two score keywords fold to the same
    // text and both stay in the index.
    EXPECT_EQ(shown, (std::vector<std::string>{"écoute (Je vous)@sommaire", "réponse@reponse",
                                               "Score@sommaire", "score@reponse", "zèbre@premier"}));
}

TEST(HelpFile, PartialKeySearchMatchesTheStartOfAKeywordOrOfOneOfItsWords) {
    const HelpFile file = parseHelpFile(Sample);
    struct Case {
        const char* typed;
        std::vector<std::string> found;  // "keyword@topic"
    };
    // An empty or blank key lists the whole index. SCO matches without regard to case, and Répon
    // matches without regard to accents. je matches a word inside the parentheses. core fails
    // because it starts mid-word, and zebres fails because it is longer than the keyword.
    const Case cases[] = {
        {"",
         {"écoute (Je vous)@sommaire", "réponse@reponse", "Score@sommaire", "score@reponse",
          "zèbre@premier"}},
        {"  ",
         {"écoute (Je vous)@sommaire", "réponse@reponse", "Score@sommaire", "score@reponse",
          "zèbre@premier"}},
        {"SCO", {"Score@sommaire", "score@reponse"}},
        {"repon", {"réponse@reponse"}},
        {"Répon", {"réponse@reponse"}},
        {"ecou", {"écoute (Je vous)@sommaire"}},
        {"je", {"écoute (Je vous)@sommaire"}},  // a word inside the keyword
        {"core", {}},                           // not at a word start
        {"zebres", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> found;
        // The typed text is converted to Windows-1252 as the parser's own strings are, so accented
        // keys compare byte for byte.
        for (const auto& e : file.search(Cp1252::fromUtf8(c.typed)))
            found.push_back(utf8(e.MotCle) + "@" + e.Sujet);
        EXPECT_EQ(found, c.found) << "typed: '" << c.typed << "'";
    }
}

TEST(HelpFile, PartialKeySearchListsWholeKeywordMatchesFirst) {
    // With sco, score and Scores match from the first character of the keyword and come first, in
    // folded order. meilleurs scores matches only at its second word, so it comes last. sommaire
    // does not match.
    const HelpFile file = parseHelpFile(lines({"@sujet a", "@titre A", "@index meilleurs scores",
                                               "@index Scores", "@index sommaire", "@index score"}));
    std::vector<std::string> found;
    for (const auto& e : file.search("sco")) found.push_back(e.MotCle);
    EXPECT_EQ(found, (std::vector<std::string>{"score", "Scores", "meilleurs scores"}));
}

TEST(HelpFile, FoldsCaseAccentsAndLigatures) {
    // Œ folds to the two letters oe, and ÿ and Ñ lose their accents as well as their case.
    EXPECT_EQ(helpFold(Cp1252::fromUtf8("ÉlÈve À l'ŒUVRE, ça ÿ Ñ")), "eleve a l'oeuvre, ca y n");
    // A typographic apostrophe folds to the ASCII one, so either kind in a keyword matches either
    // kind typed.
    EXPECT_EQ(helpFold(Cp1252::fromUtf8("l’aide")), "l'aide");
}

TEST(HelpFile, RendersParagraphsListsHeadingsExamplesAndLinks) {
    const HelpFile file = parseHelpFile(Sample);
    // Consecutive text lines join into one paragraph. A "- " line becomes a list item. The
    // indented line after it becomes a <pre> block and does not continue the item. "= " makes an
    // <h3>. Adjacent indented lines share one <pre>, where [[...]] stays literal text. <, > and &
    // are escaped.
    EXPECT_EQ(utf8(file.html(*file.topic("reponse"))),
              "<h2>La zone de réponse</h2>\n"
              "<p>Une ligne qui continue.</p>\n"
              "<ul>\n<li>point &lt;un&gt; &amp; deux</li>\n</ul>\n"
              "<pre>  suite du point</pre>\n"
              "<h3>Sous-titre</h3>\n"
              "<pre>    0 - a,b/Exemple [[pas un lien]]\n    \\*</pre>\n"
              "<p>Fin.</p>\n");
    // [[id]] takes the target topic's title as the link text, [[id|text]] uses the text given, and
    // the href is sujet: followed by the id.
    EXPECT_EQ(utf8(file.html(*file.topic("sommaire"))),
              "<h2>Sommaire</h2>\n"
              "<p>Voir <a href=\"sujet:reponse\">La zone de réponse</a> et "
              "<a href=\"sujet:premier\">le début</a>.</p>\n");
}

TEST(HelpFile, AFaultyFileIsRefusedWithItsLine) {
    struct Case {
        LineList file;
        const char* message;
    };
    const Case cases[] = {
        {lines({"", "Texte perdu", "@sujet a", "@titre A"}),
         "Fichier d'aide, ligne 2 : texte avant le premier @sujet"},
        {lines({"@titre A"}), "Fichier d'aide, ligne 1 : texte avant le premier @sujet"},
        {lines({"@sujet a", "@titre A", "@voir b"}), "Fichier d'aide, ligne 3 : commande inconnue « @voir »"},
        {lines({"@sujet Majuscule", "@titre A"}),
         "Fichier d'aide, ligne 1 : nom de sujet incorrect « Majuscule »"},
        {lines({"@sujet", "@titre A"}), "Fichier d'aide, ligne 1 : nom de sujet incorrect"},
        {lines({"@sujet a", "@titre A", "@sujet a", "@titre B"}),
         "Fichier d'aide, ligne 3 : le sujet « a » existe déjà"},
        {lines({"@sujet a", "@index x"}), "Fichier d'aide, ligne 1 : le sujet « a » n'a pas de titre"},
        {lines({"@sujet a", "@titre A", "@sujet b"}),
         "Fichier d'aide, ligne 3 : le sujet « b » n'a pas de titre"},
        {lines({"@sujet a", "@titre A", "@titre B"}), "Fichier d'aide, ligne 3 : deuxième titre"},
        {lines({"@sujet a", "@titre A", "@contexte 2a"}),
         "Fichier d'aide, ligne 3 : numéro de contexte incorrect « 2a »"},
        {lines({"@sujet a", "@titre A", "@contexte -1"}),
         "Fichier d'aide, ligne 3 : numéro de contexte incorrect « -1 »"},
        {lines({"@sujet a", "@titre A", "@contexte 2", "@sujet b", "@titre B", "@contexte 2"}),
         "Fichier d'aide, ligne 6 : le contexte 2 appartient déjà au sujet « a »"},
        {lines({"@sujet a", "@titre A", "@index"}), "Fichier d'aide, ligne 3 : « @index » sans valeur"},
        {lines({"@sujet a", "@titre A", "Voir [[b]]."}),
         "Fichier d'aide, ligne 3 : lien vers un sujet inconnu « b »"},
        {lines({"@sujet a", "@titre A", "Voir [[a."}), "Fichier d'aide, ligne 3 : lien sans ]]"},
        {lines({}), "Le fichier d'aide ne contient aucun sujet"},
        {lines({"; rien", ""}), "Le fichier d'aide ne contient aucun sujet"},
    };
    for (const auto& c : cases) {
        try {
            parseHelpFile(c.file);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const VocarelError& e) {
            // rfind(message, 0) is 0 only when the error text starts with the expected message, so
            // the error may add more after it.
            EXPECT_EQ(utf8(e.what()).rfind(c.message, 0), 0u) << utf8(e.what());
        }
    }
}

// The help file the program ships with.
TEST(HelpFile, TheShippedFileAnswersEveryHelpCommand) {
    const std::string path = std::string(VOCAREL_SOURCE_DATA) + "/Vocarel.hlp";
    const std::string bytes = TextFile::readBytes(path);
    // Every LF must follow a CR. The at > 0 test keeps a file that starts with LF from reading
    // before its first byte.
    for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && bytes[at - 1] == '\r') << "every line ends with CR LF, byte " << at;
    ASSERT_TRUE(bytes.ends_with("\r\n"));

    const HelpFile file = loadHelpFile(path);
    // The contents topic and the help-on-help topic must both exist under their fixed ids.
    ASSERT_NE(file.topic(HelpFile::ContentsId), nullptr);
    ASSERT_NE(file.topic(HelpFile::HelpOnHelpId), nullptr);
    // Each context number from 2 to 8 must lead to a topic whose title contains the given word.
    const std::pair<int, const char*> contexts[] = {{2, "réponse"},  {3, "Fichier"},     {4, "Edition"},
                                                    {5, "Dialogue"}, {6, "Utilitaires"}, {7, "Fenêtre"},
                                                    {8, "Aide"}};
    for (const auto& [number, word] : contexts) {
        const HelpTopic* topic = file.byContext(number);
        ASSERT_NE(topic, nullptr) << number;
        EXPECT_NE(utf8(topic->Titre).find(word), std::string::npos) << number << ": " << utf8(topic->Titre);
    }
    EXPECT_FALSE(file.search("").empty());
    EXPECT_FALSE(file.search("score").empty());

    // Every topic can be reached from the contents by following links, and
    // has at least one index keyword, so none is lost to the reader.
    std::set<std::string> reached{std::string(HelpFile::ContentsId)};
    // A depth-first walk of the links, starting from the contents topic.
    std::vector<std::string> todo{std::string(HelpFile::ContentsId)};
    while (!todo.empty()) {
        const std::string html = file.html(*file.topic(todo.back()));
        todo.pop_back();
        for (size_t at = html.find("sujet:"); at != std::string::npos; at = html.find("sujet:", at + 1)) {
            // The id starts right after the six characters of "sujet:" and runs to the closing
            // quote of the href.
            const std::string id = html.substr(at + 6, html.find('"', at) - at - 6);
            // insert().second is false for an id already seen, so each topic is rendered once and
            // link cycles end the walk.
            if (reached.insert(id).second) todo.push_back(id);
        }
    }
    // Any topic the walk never reached, or any topic without a keyword, fails here by name.
    for (const auto& topic : file.Sujets) {
        EXPECT_TRUE(reached.count(topic.Id)) << topic.Id << " cannot be reached from the contents";
        EXPECT_FALSE(topic.MotsCles.empty()) << topic.Id << " has no index keyword";
    }
}
