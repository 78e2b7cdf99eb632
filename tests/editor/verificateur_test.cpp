/*
 * Tests the script checker. VerifieScript reads a script's lines and returns Constat findings,
 * each with a line, an error or warning level, a CP1252 message, and the section and entry index
 * the editor opens. Most cases start from a base script with no finding and change a few lines
 * through avec or conseils, then compare every finding against a table. VerifieOctets checks raw
 * file bytes, decoding them first. MotsCourants adds a check of keywords against a list of common
 * words. LigneConstat formats a finding as "line: level: message".
 */
#include "editor/verificateur.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "interview/script.h"
#include "text/cp1252.h"
#include "text/encoding.h"
#include "text/error.h"
#include "text/textfile.h"

namespace {

// Messages are written in UTF-8 here, and w converts them to CP1252, the form VerifieScript
// returns.
std::string w(std::string_view utf8) { return Cp1252::fromUtf8(utf8); }

const std::string M = "\\*";
const std::string Q1 = "0 - salaire,prime/Parlons de votre salaire actuel.";
const std::string Q2 = w("1 - diplome/Quel diplôme avez-vous obtenu ?");

// A script with no finding; each case changes a few of its lines.
LineList base() {
    // Twelve lines with five markers: the title, Introduction, two Dialogue entries, Conclusion,
    // Positif and Négatif. The trailing comments give the 1-based line numbers that findings
    // report.
    return {"Recruteur",  // 1
            "0 - Bonjour [TITRE], asseyez-vous.",
            M,
            Q1,  // 4
            Q2,
            M,
            "0 - Merci, nous vous rappellerons.",  // 7
            M,
            w("0 - motivé"),  // 9
            M,
            "0 - paresse",  // 11
            M};
}

// The base with lines from `ligne` (from 1) replaced by `par`, `remplacees` of them.
LineList avec(size_t ligne, size_t remplacees, const LineList& par) {
    LineList s = base();
    // Erases `remplacees` lines from `ligne`, then inserts `par` there. With 0 erased this is a
    // plain insertion before that line, and 13 appends after the last line. The casts give the
    // signed offsets iterator arithmetic takes.
    s.erase(s.begin() + static_cast<long>(ligne - 1), s.begin() + static_cast<long>(ligne - 1 + remplacees));
    s.insert(s.begin() + static_cast<long>(ligne - 1), par.begin(), par.end());
    return s;
}

// One expected finding, written in UTF-8 and converted when compared; the section and entry are
// checked in their own tests.
struct Attendu {
    size_t ligne;
    Niveau niveau;
    const char* message;  // UTF-8
};

// Prints the findings as UTF-8 lines so a failing case shows what the checker actually said.
std::string montre(const std::vector<Constat>& constats) {
    std::string out;
    for (const auto& c : constats) out += Cp1252::toUtf8(LigneConstat(c)) + "\n";
    return out;
}

constexpr auto E = Niveau::Erreur;
constexpr auto A = Niveau::Avertissement;

// Errors mark scripts the interview cannot run or text it never reads. Warnings mark entries it
// reads in a way the author may not expect, such as ignored short questions, keywords that can
// never match, or words that count twice or cancel out.
TEST(Verificateur, EachMistakeGivesItsFinding) {
    struct Cas {
        const char* nom;
        LineList script;
        std::vector<Attendu> attendus;
    };
    const std::string court = w("Quel diplôme ?");
    const Cas cas[] = {
        {"script vide", {}, {{1, E, "Le script est vide : l'entretien ne peut pas commencer"}}},
        {"fin après l'introduction",
         {"Recruteur", "0 - Bonjour", M},
         {{3, E,
           "Sections Dialogue, Conclusion, Positif et Négatif absentes : le script se termine avant elles ; "
           "le recruteur n'a aucune question à poser"}}},
        {"Négatif absent",
         avec(11, 2, {}),
         {{10, A,
           "Section Négatif absente : le script se termine avant elle ; aucun mot d'une réponse ne fait "
           "baisser le score"}}},
        {"Introduction sans phrase",
         avec(2, 1, {}),
         {{2, E, "Section Introduction sans phrase : l'entretien ne peut pas commencer"}}},
        {"Dialogue sans question",
         avec(4, 2, {}),
         {{4, E,
           "Section Dialogue sans question de plus de 20 caractères : le recruteur n'a aucune question à "
           "poser"}}},
        {"Conclusion sans phrase",
         avec(7, 1, {}),
         {{7, E, "Section Conclusion sans phrase : l'entretien ne peut pas se terminer"}}},
        {"Positif sans mot",
         avec(9, 1, {}),
         {{9, A, "Section Positif sans mot : aucun mot d'une réponse ne fait monter le score"}}},
        {"texte après le cinquième marqueur",
         avec(13, 0, {"", "0 - oubli", "x"}),
         {{14, E, "Texte après la cinquième ligne « \\* » : il n'est jamais lu (3 ligne(s) ignorée(s))"}}},
        {"ligne vide après le cinquième marqueur",
         avec(13, 0, {" "}),
         {{13, A, "Ligne vide après la cinquième ligne « \\* » : elle n'est jamais lue"}}},
        {"marqueur suivi d'un blanc",
         avec(8, 0, {"\\* "}),
         {{8, A,
           "« \\* » entouré de blancs ne ferme pas la section : cette ligne est lue comme une entrée, et les "
           "sections suivantes commencent plus loin"}}},
        {"question trop courte",
         avec(5, 1, {"1 - diplome/" + court}),
         {{5, A,
           "Question de 14 caractère(s), « Quel diplôme ? » : il en faut plus de 20, elle est ignorée, et "
           "ses "
           "mots-clés n'appellent aucune question"}}},
        {"entrée sans question",
         avec(5, 1, {"1 - diplome/"}),
         {{5, A, "Entrée sans question : elle est ignorée, et ses mots-clés n'appellent aucune question"}}},
        {"mot-clé en majuscule accentuée",
         avec(5, 1, {w("1 - École/Quel diplôme avez-vous obtenu ?")}),
         {{5, A,
           "Le mot-clé « École » garde sa majuscule « É » : il n'est trouvé que dans les réponses écrites "
           "avec elle"}}},
        {"mot-clé avec apostrophe",
         avec(5, 1, {w("1 - aujourd'hui/Quel diplôme avez-vous obtenu ?")}),
         {{5, A,
           "Le mot-clé « aujourd'hui » contient « ' », que les réponses ne gardent pas : il n'est jamais "
           "trouvé"}}},
        {"mot-clé avec deux blancs",
         avec(5, 1, {w("1 - bac  pro/Quel diplôme avez-vous obtenu ?")}),
         {{5, A,
           "Le mot-clé « bac  pro » contient deux blancs de suite : il n'est trouvé que dans les réponses "
           "qui "
           "ont les mêmes blancs"}}},
        {"mot-clé avec une tabulation",
         avec(5, 1, {w("1 - bac\tpro/Quel diplôme avez-vous obtenu ?")}),
         {{5, A,
           "Le mot-clé « bac\tpro » contient une tabulation ou un autre caractère de contrôle : il n'est "
           "trouvé que dans les réponses qui contiennent le même"}}},
        {"mots-clés sans numéro",
         avec(5, 1, {w("- diplome/Quel diplôme avez-vous obtenu ?")}),
         {{5, A, "Entrée sans numéro devant « - » : ses mots-clés n'appellent aucune question"}}},
        {"mots-clés sans « numéro - »",
         avec(5, 1, {w("diplome/Quel diplôme avez-vous obtenu ?")}),
         {{5, A, "Entrée sans « numéro - » devant ses mots-clés : le texte avant « / » n'est pas lu"}}},
        {"mots-clés d'un numéro dont la question est ignorée",
         avec(4, 2,
              {"0 - salaire/" + court, "1 - /Parlons de votre salaire actuel.", w("0 - prime/") + court}),
         {{4, A,
           "Question de 14 caractère(s), « Quel diplôme ? » : il en faut plus de 20, elle est ignorée, et "
           "ses "
           "mots-clés n'appellent aucune question"},
          {6, A,
           "Numéro 0 déjà porté par la ligne 4 : les mots-clés de cette entrée appellent la question de la "
           "ligne 4 (l'éditeur renumérote les entrées)"},
          {6, A, "Question de 14 caractère(s), « Quel diplôme ? » : il en faut plus de 20, elle est ignorée"},
          {6, A,
           "Les mots-clés de cette entrée n'appellent aucune question : celle de la ligne 4, qui porte leur "
           "numéro, est ignorée"}}},
        {"mot-clé sur deux entrées",
         avec(5, 1, {w("1 - Salaire/Quel diplôme avez-vous obtenu ?")}),
         {{5, A,
           "Le mot-clé « salaire » est aussi sur la ligne 4 : il appelle au hasard l'une des questions des "
           "lignes 4 et 5"}}},
        {"mot-clé répété dans une entrée",
         avec(5, 1, {w("1 - diplome,diplôme/Quel diplôme avez-vous obtenu ?")}),
         {{5, A, "Le mot-clé « diplome » est répété dans cette entrée"}}},
        {"numéro hors de la suite",
         avec(5, 1, {w("3 - diplome/Quel diplôme avez-vous obtenu ?")}),
         {{5, A, "Numéro 3 hors de la suite, 1 attendu : l'éditeur renumérote les entrées"}}},
        {"numéro déjà porté",
         avec(5, 1, {w("00 - diplome/Quel diplôme avez-vous obtenu ?")}),
         {{5, A,
           "Numéro 0 déjà porté par la ligne 4 : les mots-clés de cette entrée appellent la question de la "
           "ligne 4 (l'éditeur renumérote les entrées)"}}},
        {"entrée sans numéro avec un tiret",
         avec(2, 1, {"Bonjour, asseyez-vous."}),
         {{2, A, "Entrée sans numéro : seul le texte après le premier « - » est lu, « vous. »"}}},
        {"phrase vide", avec(3, 0, {"1 - "}), {{3, A, "Phrase vide : le recruteur n'afficherait rien"}}},
        {"texte coupé",
         avec(2, 1, {"0 - " + std::string(1100, 'b')}),
         {{2, A, "Texte de plus de 1024 caractères : la suite n'est pas lue"}}},
        {"mots-clés coupés",
         avec(5, 1, {"1 - " + std::string(300, 'k') + w("/Quel diplôme avez-vous obtenu ?")}),
         {{5, A, "Mots-clés de plus de 255 caractères : la suite n'est pas lue"}}},
        {"sixième mot-clé",
         avec(5, 1, {w("1 - a1,a2,,a3,a4,a5/Quel diplôme avez-vous obtenu ?")}),
         {{5, A, "L'éditeur ne montre que 5 mots-clés : « a5 » serait perdu si l'entrée y est enregistrée"}}},
        {"mot vide", avec(10, 0, {"1 - "}), {{10, A, "Mot vide : il ne compte jamais"}}},
        {"mot avec un point",
         avec(9, 1, {w("0 - motivé.")}),
         {{9, A,
           "Le mot « motivé. » contient « . », que les réponses ne gardent pas : il ne compte jamais"}}},
        {"mot en majuscule accentuée",
         avec(9, 1, {w("0 - ÉNERGIQUE")}),
         {{9, A,
           "Le mot « Énergique » garde sa majuscule « É » : il ne compte que dans les réponses écrites avec "
           "elle"}}},
        {"mot deux fois dans une liste",
         avec(10, 0, {w("1 - Motivé")}),
         {{10, A, "« motivé » est déjà à la ligne 9 de la section Positif : il compte une fois de plus"}}},
        {"mot dans les deux listes",
         avec(12, 0, {w("1 - motivé")}),
         {{12, A, "« motivé » est aussi un mot Positif (ligne 9) : ses points s'annulent"}}},
    };
    for (const auto& c : cas) {
        std::vector<Constat> attendus;
        for (const auto& a : c.attendus) attendus.push_back({a.ligne, a.niveau, w(a.message)});
        std::vector<Constat> constats = VerifieScript(c.script);
        // Section and entry are reset to -1 and 0 so the table compares only the line, the level
        // and the message.
        for (auto& constat : constats) constat.section = -1, constat.entree = 0;  // places: tested below
        EXPECT_EQ(constats, attendus) << c.nom << "\n" << montre(constats);
    }
}

// The base with a guidance section after its fifth marker (line 13 on).
LineList conseils(const LineList& lignes) {
    // Appends a sixth section after the base's fifth marker, so its first line is 13.
    LineList s = base();
    s.insert(s.end(), lignes.begin(), lignes.end());
    return s;
}

TEST(Verificateur, GuidanceAndMissingEndMarkers) {
    struct Cas {
        const char* nom;
        LineList script;
        std::vector<Attendu> attendus;
    };
    const std::string x(1100, 'x');
    // Guidance lines are "number - what the recruiter looks for/example answer", and each number
    // must name a Dialogue entry whose question is read. A missing marker is reported where it is
    // most likely missing, and the lines after it get the findings of the section they fall into.
    const Cas cas[] = {
        {"conseils bien formés", conseils({"0 - a/b", "1 - c/d/e", M}), {}},
        {"numéro sans entrée",
         conseils({"0 - a/b", "5 - c/d", M}),
         {{14, E,
           "Conseil pour la question 5, qu'aucune entrée de Dialogue ne porte : il n'est jamais affiché"}}},
        {"sans barre",
         conseils({"0 - a/b", "1 - c", M}),
         {{14, E,
           "Conseil sans « / » entre ce que le recruteur cherche et l'exemple de réponse : il n'est jamais "
           "affiché"}}},
        {"sans numéro",
         conseils({"0 - a/b", "", M}),
         {{14, E, "Conseil sans « numéro - » de la question : il n'est jamais affiché"}}},
        {"parties vides",
         conseils({"0 - /b", "1 - c/ ", M}),
         {{13, A, "Conseil sans ce que le recruteur cherche : rien avant « / »"},
          {14, A, "Conseil sans exemple de réponse forte : rien après « / »"}}},
        {"doublon",
         conseils({"0 - a/b", "00 - c/d", M}),
         {{14, A, "Conseil déjà donné pour la question 0 à la ligne 13 : celui-ci est ignoré"}}},
        {"trop long",
         conseils({"0 - a/" + x, M}),
         {{13, A, "Texte de conseil de plus de 1024 caractères : la suite n'est pas lue"}}},
        {"question ignorée",
         [] {
             LineList s = conseils({"1 - a/b", M});
             s[4] = "1 - diplome/Trop court ?";
             return s;
         }(),
         {{5, A,
           "Question de 12 caractère(s), « Trop court ? » : il en faut plus de 20, elle est ignorée, et ses "
           "mots-clés n'appellent aucune question"},
          {13, A, "La question 1 (ligne 5) est ignorée par l'entretien : son conseil n'est jamais affiché"}}},
        {"sans sixième marqueur",
         conseils({"0 - a/b", "1 - c/d"}),
         {{14, A, "Section Conseils sans ligne « \\* » de fin : elle s'étend jusqu'à la fin du script"}}},
        {"texte après le sixième marqueur",
         conseils({"0 - a/b", M, "", "x"}),
         {{16, E, "Texte après la sixième ligne « \\* » : il n'est jamais lu (2 ligne(s) ignorée(s))"}}},
        {"ligne vide après le sixième marqueur",
         conseils({"0 - a/b", M, ""}),
         {{15, A, "Ligne vide après la sixième ligne « \\* » : elle n'est jamais lue"}}},
        // A marker left out: the checker names the line where it is missing.
        {"Introduction non fermée",
         avec(3, 1, {}),
         {{3, E,
           "Entrée de la forme « mots-clés/question » dans l'Introduction : la ligne « \\* » qui ferme "
           "l'Introduction manque sans doute avant elle"},
          {3, A, "Numéro 0 hors de la suite, 1 attendu : l'éditeur renumérote les entrées"},
          {11, A,
           "Section Négatif absente : le script se termine avant elle ; aucun mot d'une réponse ne fait "
           "baisser le score"}}},
        {"marqueur de trop dans le Dialogue",
         avec(5, 0, {M}),
         {{6, E,
           "Entrée de la forme « mots-clés/question » dans la Conclusion : une ligne « \\* » de trop, plus "
           "haut, coupe sans doute le Dialogue"},
          {6, A, "Numéro 1 hors de la suite, 0 attendu : l'éditeur renumérote les entrées"},
          {8, A,
           "Le mot « merci, nous vous rappellerons. » contient « , », que les réponses ne gardent pas : il "
           "ne "
           "compte jamais"},
          {12, E, "Texte après la cinquième ligne « \\* » : il n'est jamais lu (2 ligne(s) ignorée(s))"}}},
        {"Négatif non fermé",
         avec(12, 1, {}),
         {{11, E,
           "Le script n'a que 4 ligne(s) « \\* » sur cinq : celle qui ferme la section Négatif manque sans "
           "doute après cette ligne"}}},
        // Phrases that only look alike are not taken for Dialogue entries.
        {"phrases avec barre",
         avec(2, 1,
              {"0 - Bonjour/Bonsoir [TITRE], asseyez-vous.", "1 - et/ou : choisissez votre place.",
               "2 - 3/4 de nos candidats viennent par annonce."}),
         {{3, E,
           "Entrée de la forme « mots-clés/question » dans l'Introduction : la ligne « \\* » qui ferme "
           "l'Introduction manque sans doute avant elle"}}},
    };
    for (const auto& c : cas) {
        std::vector<Constat> attendus;
        for (const auto& a : c.attendus) attendus.push_back({a.ligne, a.niveau, w(a.message)});
        std::vector<Constat> constats = VerifieScript(c.script);
        for (auto& constat : constats) constat.section = -1, constat.entree = 0;
        EXPECT_EQ(constats, attendus) << c.nom << "\n" << montre(constats);
    }
    // A finding on a guidance line names the Dialogue entry, where the editor shows its guidance.
    const auto constats = VerifieScript(conseils({"1 - /b", M}));
    ASSERT_EQ(constats.size(), 1u) << montre(constats);
    EXPECT_EQ((std::pair{constats[0].section, constats[0].entree}), (std::pair{1, size_t{1}}));
}

TEST(Verificateur, CommonWordsAreReadAsKeywords) {
    // Lines starting with "#" and empty lines are skipped, leaving two words.
    const MotsCourants courants({"# commentaire", "", w("Très"), "pour"});
    EXPECT_EQ(courants.taille(), 2u);
    // The keyword "tres" matches the common word "Très" even though case and accent differ.
    const auto constats =
        VerifieScript(avec(5, 1, {w("1 - diplome,tres/Quel diplôme avez-vous obtenu ?")}), courants);
    ASSERT_EQ(constats.size(), 1u) << montre(constats);
    EXPECT_EQ(constats[0].ligne, 5u);
    EXPECT_EQ(
        Cp1252::toUtf8(constats[0].message),
        "Le mot-clé « tres » est l'un des mots les plus courants : il appellerait sa question à presque "
        "chaque réponse");
}

TEST(Verificateur, FindingsNameTheirEntryForTheEditor) {
    LineList script = base();
    script[4] = "1 - Salaire/Trop court";  // Dialogue entry 1
    script[10] = w("0 - motivé");          // Négatif entry 0
    // Text after the fifth marker belongs to no section, so its finding has section -1; it is the
    // only error of the four.
    script.push_back("fin");               // outside every section
    const auto constats = VerifieScript(script);
    ASSERT_EQ(constats.size(), 4u) << montre(constats);
    EXPECT_EQ((std::pair{constats[0].section, constats[0].entree}), (std::pair{1, size_t{1}}));
    EXPECT_EQ((std::pair{constats[1].section, constats[1].entree}), (std::pair{1, size_t{1}}));
    EXPECT_EQ((std::pair{constats[2].section, constats[2].entree}), (std::pair{4, size_t{0}}));
    EXPECT_EQ(constats[3].section, -1);
    EXPECT_EQ(NombreErreurs(constats), 1u);
    // LigneConstat puts the 1-based line and the level in French before the message.
    EXPECT_EQ(Cp1252::toUtf8(LigneConstat(constats[3])),
              "13: erreur: Texte après la cinquième ligne « \\* » : il n'est jamais lu (1 ligne(s) "
              "ignorée(s))");
}

TEST(Verificateur, ScriptsWithoutFinding) {
    EXPECT_EQ(VerifieScript(base()), std::vector<Constat>());
    // As the editor writes it, from entries numbered in order.
    ScriptEdition e = LitScriptEdition(base());
    // The Corps and Positifs lists of the edition are extended and written back with EcritScript;
    // the written script must still give no finding.
    e.Corps.push_back(w("mobilité,région/Accepteriez-vous de déménager ?"));
    e.Positifs.push_back("dynamique");
    EXPECT_EQ(VerifieScript(EcritScript(e)), std::vector<Constat>()) << montre(VerifieScript(EcritScript(e)));
    // Numbered from 1, the way people write lists: the sequence is checked, not the origin.
    LineList depuisUn = base();
    depuisUn[3] = "1 - salaire,prime/Parlons de votre salaire actuel.";
    depuisUn[4] = w("2 - diplome/Quel diplôme avez-vous obtenu ?");
    const auto constats = VerifieScript(depuisUn);
    ASSERT_EQ(constats.size(), 1u) << montre(constats);
    EXPECT_EQ(constats[0].ligne, 4u);
}

TEST(Verificateur, AFileTheTextLayerRefusesGivesItsLine) {
    // A CRLF script holding bytes the text layer refuses; the test itself takes the expected
    // message from decodeFileText.
    const std::string octets =
        "Recruteur\r\n0 - Bonjour\r\n0 - caf\xC3\xA9 \xE2\x86\x92 th\xC3\xA9\r\n\\*\r\n";
    std::string attendu;
    try {
        decodeFileText(octets);
    } catch (const VocarelError& e) {
        attendu = e.what();
    }
    ASSERT_FALSE(attendu.empty());
    // VerifieOctets reports the decoding failure as a single error on the line holding the bytes,
    // with the exact message of the text layer.
    const auto constats = VerifieOctets(octets);
    ASSERT_EQ(constats.size(), 1u);
    EXPECT_EQ(constats[0].ligne, 3u);
    EXPECT_EQ(constats[0].niveau, Niveau::Erreur);
    EXPECT_EQ(constats[0].message, attendu);

    // A file the text layer reads is checked as the text it holds.
    EXPECT_EQ(VerifieOctets(Lines::join(base())), std::vector<Constat>());
    // The same script in CP1252, and converted to UTF-8 behind a three-byte prefix, both decode to
    // text with no finding.
    EXPECT_EQ(VerifieOctets("\xEF\xBB\xBF" + Cp1252::toUtf8(Lines::join(base()))), std::vector<Constat>());
}

// Every script shipped with the program passes the checker, common words included.
TEST(Verificateur, ShippedScriptsHaveNoFinding) {
    const std::filesystem::path data = VOCAREL_SOURCE_DATA;
    // The shipped common-word list must hold at least 150 words for the keyword check to mean
    // something.
    const MotsCourants courants(TextFile::readLines((data / "mots-courants.txt").string()));
    EXPECT_GE(courants.taille(), 150u);
    std::vector<std::filesystem::path> scripts{data / "Recrut.scp"};
    // The scripts folder is optional; when present, each ".scp" file in it is checked along with
    // Recrut.scp.
    if (std::filesystem::is_directory(data / "scripts"))
        for (const auto& f : std::filesystem::directory_iterator(data / "scripts"))
            if (f.path().extension() == ".scp") scripts.push_back(f.path());
    for (const auto& chemin : scripts) {
        // Files are checked from their bytes, so decoding errors count as findings too.
        const auto constats = VerifieOctets(TextFile::readBytes(chemin.string()), courants);
        EXPECT_TRUE(constats.empty()) << chemin << "\n" << montre(constats);
    }
}

}  // namespace
