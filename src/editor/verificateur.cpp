/*
 * Checks a script held as lines and returns findings, each with a 1-based line, a level (error or
 * warning), a Windows-1252 message and the section and entry it concerns. Verificateur parses the
 * script once in its constructor into section bounds, section entries, Dialogue entries and the
 * guidance section. Verifie then runs the checks in a fixed order: structure and markers,
 * guidance, each section's entries, each Dialogue question, keywords, then score words. It finally
 * sorts the findings by line. VerifieOctets first decodes raw file bytes and reports an
 * undecodable file as a single error on the first line that fails on its own.
 */
#include "editor/verificateur.h"

#include <algorithm>
#include <unordered_map>

#include "editor/pages.h"
#include "interview/answer.h"
#include "interview/conseils.h"
#include "interview/script.h"
#include "text/cp1252.h"
#include "text/encoding.h"
#include "text/error.h"
#include "text/text.h"

namespace {

// These values index sections_, plan_'s arrays and kSections. Positif is also the offset that maps
// Positif and Negatif to 0 and 1 in MotsDuScore.
enum Section { Introduction, Dialogue, Conclusion, Positif, Negatif };
constexpr const char* kSections[] = {"Introduction", "Dialogue", "Conclusion", "Positif", "Négatif"};
// Only a line equal to exactly these two characters closes a section; Entrees flags the
// look-alikes that differ only by blanks.
constexpr std::string_view kMarqueur = "\\*";

// A program text in Windows-1252, converted once: a large script repeats the
// same few texts in thousands of findings.
const std::string& w(const char* utf8) {
    // The cache is keyed by the pointer, not the text, so it relies on callers passing literals or
    // kSections entries whose address stays fixed. References into an unordered_map stay valid as
    // it grows, so returned references remain usable. thread_local gives each thread its own
    // cache.
    thread_local std::unordered_map<const char*, std::string> convertis;
    const auto [texte, nouveau] = convertis.try_emplace(utf8);
    if (nouveau) texte->second = Cp1252::fromUtf8(utf8);
    return texte->second;
}

// A message from a UTF-8 pattern whose %1 to %9 take Windows-1252 texts.
std::string Message(const char* motif, std::initializer_list<std::string> valeurs) {
    const std::string& m = w(motif);
    std::string out;
    for (size_t i = 0; i < m.size(); ++i) {
        // "%" followed by a digit from 1 to 9 takes the value at that position. A digit past the
        // values given drops the placeholder, and any other "%" is copied as is. Values are copied
        // in and not scanned again.
        if (m[i] == '%' && i + 1 < m.size() && m[i + 1] >= '1' && m[i + 1] <= '9') {
            const size_t n = static_cast<size_t>(m[++i] - '1');
            if (n < valeurs.size()) out += valeurs.begin()[n];
            continue;
        }
        out += m[i];
    }
    return out;
}

std::string N(size_t n) { return Text::toString(static_cast<long long>(n)); }

// A text quoted in a message: at most 40 characters, "…" after a cut.
std::string Cite(std::string_view texte) {
    constexpr size_t kMax = 40;
    const std::string cite =
        texte.size() <= kMax ? std::string(texte) : std::string(texte.substr(0, kMax - 1)) + '\x85';
    return w("« ") + cite + w(" »");
}

// The capitals of Windows-1252 that the lowering of A-Z leaves as they are.
bool CapitaleGardee(unsigned char c) {
    return c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9F || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

// Why a keyword or score word, as the interview looks for it, can (almost)
// never be found in a prepared answer; empty when it can.
std::string Introuvable(const std::string& mot, bool motCle) {
    // Reasons are tried in order: a sign that SignesEnBlancs changes, a kept capital, a control
    // byte, then two blanks in a row. The first found wins, and fautif holds the offending byte
    // for the first two.
    enum Raison { Aucune, Signe, Capitale, Controle, Blancs } raison = Aucune;
    char fautif = 0;
    // Answers are prepared with their signs turned to blanks.
    const std::string prepare = SignesEnBlancs(mot);
    // The prepared text is compared with the word byte by byte at the same index.
    for (size_t i = 0; i < mot.size() && raison == Aucune; ++i)
        if (prepare[i] != mot[i]) raison = Signe, fautif = mot[i];
    for (size_t i = 0; i < mot.size() && raison == Aucune; ++i)
        if (CapitaleGardee(static_cast<unsigned char>(mot[i]))) raison = Capitale, fautif = mot[i];
    for (size_t i = 0; i < mot.size() && raison == Aucune; ++i)
        if (static_cast<unsigned char>(mot[i]) < 32) raison = Controle;
    if (raison == Aucune && Text::contains(mot, "  ")) raison = Blancs;

    const std::string quoi = motCle ? w("Le mot-clé ") : w("Le mot ");
    const std::string sauf =
        motCle ? w("il n'est trouvé que dans les réponses ") : w("il ne compte que dans les réponses ");
    switch (raison) {
        case Aucune:
            return {};
        case Signe:
            return quoi +
                   Message("%1 contient %2, que les réponses ne gardent pas : ",
                           {Cite(mot), Cite(std::string(1, fautif))}) +
                   (motCle ? w("il n'est jamais trouvé") : w("il ne compte jamais"));
        case Capitale:
            return quoi + Message("%1 garde sa majuscule %2 : ", {Cite(mot), Cite(std::string(1, fautif))}) +
                   sauf + w("écrites avec elle");
        case Controle:
            return quoi +
                   Message("%1 contient une tabulation ou un autre caractère de contrôle : ", {Cite(mot)}) +
                   sauf + w("qui contiennent le même");
        case Blancs:
            return quoi + Message("%1 contient deux blancs de suite : ", {Cite(mot)}) + sauf +
                   w("qui ont les mêmes blancs");
    }
    return {};
}

// A letter a keyword is written with: lower case, accented or not.
bool LettreMotCle(unsigned char c) {
    return (c >= 'a' && c <= 'z') || c == 0x9A || c == 0x9C || c == 0x9E || (c >= 0xDF && c != 0xF7);
}

// An entry written as a Dialogue entry: a "/" with, between the "-" and it,
// comma-separated words in lower case, as keywords are written.
bool FormeDialogue(std::string_view entree) {
    // Only the first "-" and the first "/" count, and a "/" before the "-" fails. Example: "3 -
    // emploi,salaire/Parlez-moi de vous" passes, while "1 - Bonjour/…" fails on its capital.
    // Hyphens and blanks may appear among the words.
    const size_t tiret = entree.find('-');
    const size_t barre = entree.find('/');
    if (tiret == std::string_view::npos || barre == std::string_view::npos || barre < tiret) return false;
    const std::string_view mots = Text::trimView(entree.substr(tiret + 1, barre - tiret - 1));
    if (mots.empty()) return false;
    bool lettre = false;
    for (const char c : mots) {
        const auto u = static_cast<unsigned char>(c);
        if (LettreMotCle(u)) {
            lettre = true;
            continue;
        }
        if (c != ',' && c != ' ' && c != '-') return false;
    }
    // At least one letter is needed, and no empty piece between, before or after commas.
    return lettre && !Text::contains(mots, ",,") && mots.front() != ',' && mots.back() != ',';
}

class Verificateur {
public:
    // Members are built in declaration order, so plan_ exists before DecoupeSections fills it, and
    // conseils_ is built only after plan_ has been filled. The checker holds references to script
    // and courants, which must outlive it.
    Verificateur(const LineList& script, const MotsCourants& courants)
        : script_(script),
          courants_(courants),
          sections_(DecoupeSections(script, &plan_)),
          dialogue_(LitDialogue(sections_[Dialogue])),
          conseils_(TrouveConseils(script, plan_)) {}

    std::vector<Constat> Verifie() {
        if (script_.empty()) {
            ajoute(0, Niveau::Erreur, w("Le script est vide : l'entretien ne peut pas commencer"));
            return std::move(constats_);
        }
        Structure();
        Conseils();
        for (int s = 0; s < 5; ++s) Entrees(s);
        for (size_t k = 0; k < dialogue_.size(); ++k) Question(k);
        MotsClesDialogue();
        MotsDuScore();
        // The stable sort keeps findings on the same line in the order the checks added them.
        // constats_ is moved out, and VerifieScript builds a new checker for each call.
        std::stable_sort(constats_.begin(), constats_.end(),
                         [](const Constat& a, const Constat& b) { return a.ligne < b.ligne; });
        return std::move(constats_);
    }

private:
    // Lines are indexes from 0 here, numbers from 1 in findings.
    size_t ligne(int s, size_t k) const { return plan_.debut[s] + k; }
    size_t numeroLigne(int s, size_t k) const { return ligne(s, k) + 1; }

    // index is 0-based and stored 1-based. s stays -1 for findings tied to no entry.
    void ajoute(size_t index, Niveau niveau, std::string message, int s = -1, size_t k = 0) {
        constats_.push_back({index + 1, niveau, std::move(message), s, k});
    }
    void signale(int s, size_t k, std::string message, Niveau niveau = Niveau::Avertissement) {
        ajoute(ligne(s, k), niveau, std::move(message), s, k);
    }

    // The line that closes a reached section: its marker, or the script's last line.
    size_t fin(int s) const {
        const size_t n = sections_[s].size();
        // Example: a closed Conclusion starting at index 10 with 3 entries gives 13, its marker;
        // unclosed, it gives 12, its last entry.
        return plan_.fermee[s] ? ligne(s, n) : ligne(s, n - 1);
    }

    void Structure() {
        std::vector<std::string> absentes;
        int premiere = -1;
        // Every unreached section is listed, but the first one picks the level and the
        // consequence. Example: a script ending inside Dialogue misses Conclusion, Positif and
        // Négatif, and gets an error with the Conclusion suffix. Only Positif or Negatif missing
        // gives a warning.
        for (int s = 0; s < 5; ++s) {
            if (plan_.atteinte[s]) continue;
            if (premiere < 0) premiere = s;
            absentes.push_back(w(kSections[s]));
        }
        if (premiere >= 0) {
            static const char* const suites[] = {
                " ; l'entretien ne peut pas commencer", " ; le recruteur n'a aucune question à poser",
                " ; l'entretien ne peut pas se terminer", " ; aucun mot d'une réponse ne change le score",
                " ; aucun mot d'une réponse ne fait baisser le score"};
            const bool une = absentes.size() == 1;
            ajoute(script_.size() - 1, premiere <= Conclusion ? Niveau::Erreur : Niveau::Avertissement,
                   Message(une ? "Section %1 absente : le script se termine avant elle"
                               : "Sections %1 absentes : le script se termine avant elles",
                           {Text::enumerate(absentes)}) +
                       w(suites[premiere]));
        }

        if (plan_.atteinte[Introduction] && sections_[Introduction].empty())
            ajoute(fin(Introduction), Niveau::Erreur,
                   w("Section Introduction sans phrase : l'entretien ne peut pas commencer"));
        // place 0 marks an entry the interview ignores, so a Dialogue with only such entries, or
        // none at all, has nothing to ask.
        if (plan_.atteinte[Dialogue] && std::none_of(dialogue_.begin(), dialogue_.end(),
                                                     [](const LigneDialogue& l) { return l.place != 0; }))
            ajoute(fin(Dialogue), Niveau::Erreur,
                   w("Section Dialogue sans question de plus de 20 caractères : le recruteur n'a aucune "
                     "question à poser"));
        if (plan_.atteinte[Conclusion] && sections_[Conclusion].empty())
            ajoute(fin(Conclusion), Niveau::Erreur,
                   w("Section Conclusion sans phrase : l'entretien ne peut pas se terminer"));
        if (plan_.atteinte[Positif] && sections_[Positif].empty())
            ajoute(fin(Positif), Niveau::Avertissement,
                   w("Section Positif sans mot : aucun mot d'une réponse ne fait monter le score"));
        if (plan_.atteinte[Negatif] && sections_[Negatif].empty())
            ajoute(fin(Negatif), Niveau::Avertissement,
                   w("Section Négatif sans mot : aucun mot d'une réponse ne fait baisser le score"));

        MarqueursManquants();
        Apres();
    }

    // Past the last section nothing is read, and the editor does not write it back.
    void Apres() {
        const bool conseils = conseils_.presente;
        if (conseils && !conseils_.fermee)
            ajoute(script_.size() - 1, Niveau::Avertissement,
                   w("Section Conseils sans ligne « \\* » de fin : elle s'étend jusqu'à la fin du script"));
        const size_t suite = conseils_.suite;
        size_t texte = suite;
        while (texte < script_.size() && Text::trim(script_[texte]).empty()) ++texte;
        if (texte < script_.size())
            ajoute(
                texte, Niveau::Erreur,
                Message(conseils ? "Texte après la sixième ligne « \\* » : il n'est jamais lu (%1 ligne(s) "
                                   "ignorée(s))"
                                 : "Texte après la cinquième ligne « \\* » : il n'est jamais lu (%1 ligne(s) "
                                   "ignorée(s))",
                        {N(script_.size() - suite)}));
        else if (suite < script_.size())
            ajoute(suite, Niveau::Avertissement,
                   conseils ? w("Ligne vide après la sixième ligne « \\* » : elle n'est jamais lue")
                            : w("Ligne vide après la cinquième ligne « \\* » : elle n'est jamais lue"));
    }

    // A marker left out shifts every later section: Dialogue entries then
    // read as Introduction phrases, and the last section runs to the end.
    void MarqueursManquants() {
        // Returns the index of the first entry shaped like a Dialogue entry, or the section size
        // when there is none.
        const auto premiere = [this](int s) {
            for (size_t k = 0; k < sections_[s].size(); ++k)
                if (FormeDialogue(sections_[s][k])) return k;
            return sections_[s].size();
        };
        if (const size_t k = premiere(Introduction); k < sections_[Introduction].size())
            signale(Introduction, k,
                    w("Entrée de la forme « mots-clés/question » dans l'Introduction : la ligne « \\* » qui "
                      "ferme l'Introduction manque sans doute avant elle"),
                    Niveau::Erreur);
        if (const size_t k = premiere(Conclusion); k < sections_[Conclusion].size())
            signale(Conclusion, k,
                    w("Entrée de la forme « mots-clés/question » dans la Conclusion : une ligne « \\* » de "
                      "trop, plus haut, coupe sans doute le Dialogue"),
                    Niveau::Erreur);
        // Negatif is the last section, so when it is reached but not closed, the closing marker is
        // missing; the marker count is the number of closed sections.
        if (plan_.atteinte[Negatif] && !plan_.fermee[Negatif]) {
            const auto marqueurs = std::count(plan_.fermee.begin(), plan_.fermee.end(), true);
            ajoute(script_.size() - 1, Niveau::Erreur,
                   Message("Le script n'a que %1 ligne(s) « \\* » sur cinq : celle qui ferme la section "
                           "Négatif manque sans doute après cette ligne",
                           {N(static_cast<size_t>(marqueurs))}));
        }
    }

    // The guidance section: each line must name a Dialogue entry and part its
    // two texts with "/", or it is never shown.
    void Conseils() {
        std::unordered_map<std::string, size_t> entrees, donnes;  // by number: Dialogue entry, guidance line
        // try_emplace keeps the first entry for each number, which is the one its keywords call.
        for (size_t k = 0; k < dialogue_.size(); ++k)
            if (!dialogue_[k].numero.empty()) entrees.try_emplace(dialogue_[k].numero, k);
        // Guidance lines are checked in script order, so donnes keeps the first line given for
        // each number and later ones are reported as duplicates.
        for (size_t i = conseils_.debut; i < conseils_.debut + conseils_.nombre; ++i) {
            const EntreeConseil lu = LitEntreeConseil(script_[i]);
            if (lu.numero.empty()) {
                ajoute(i, Niveau::Erreur,
                       w("Conseil sans « numéro - » de la question : il n'est jamais affiché"));
                continue;
            }
            const auto entree = entrees.find(lu.numero);
            if (entree == entrees.end()) {
                ajoute(i, Niveau::Erreur,
                       Message("Conseil pour la question %1, qu'aucune entrée de Dialogue ne porte : "
                               "il n'est jamais affiché",
                               {lu.numero}));
                continue;
            }
            VerifieConseil(i, lu, entree->second, donnes);
        }
    }

    void VerifieConseil(size_t i, const EntreeConseil& lu, size_t k,
                        std::unordered_map<std::string, size_t>& donnes) {
        // Findings are stored on the guidance line but carry Dialogue entry k, so choosing one
        // opens that question.
        const auto ici = [&](std::string message, Niveau niveau = Niveau::Avertissement) {
            ajoute(i, niveau, std::move(message), Dialogue, k);
        };
        if (!lu.barre) {
            ici(w("Conseil sans « / » entre ce que le recruteur cherche et l'exemple de réponse : "
                  "il n'est jamais affiché"),
                Niveau::Erreur);
            return;
        }
        // A line without "/" returns before this point, so donnes records only lines with "/". A
        // duplicate stops the remaining checks, since that line is ignored anyway.
        if (const auto [premier, nouveau] = donnes.try_emplace(lu.numero, i); !nouveau) {
            ici(Message("Conseil déjà donné pour la question %1 à la ligne %2 : celui-ci est ignoré",
                        {lu.numero, N(premier->second + 1)}));
            return;
        }
        if (dialogue_[k].place == 0)
            ici(
                Message("La question %1 (ligne %2) est ignorée par l'entretien : son conseil n'est jamais "
                        "affiché",
                        {lu.numero, N(numeroLigne(Dialogue, k))}));
        if (lu.conseil.cherche.empty()) ici(w("Conseil sans ce que le recruteur cherche : rien avant « / »"));
        if (lu.conseil.exemple.empty()) ici(w("Conseil sans exemple de réponse forte : rien après « / »"));
        if (lu.coupe) ici(w("Texte de conseil de plus de 1024 caractères : la suite n'est pas lue"));
    }

    // What every entry of a section shares: its marker look-alikes, numbers and cuts.
    void Entrees(int s) {
        long long attendu = 0;  // the number the editor will give; -1 when unknown
        // attendu += attendu >= 0 adds 1 only while the number is known; -1 stays -1. An entry
        // without a number still uses up one number through this step.
        for (size_t k = 0; k < sections_[s].size(); ++k, attendu += attendu >= 0) {
            const std::string_view texte = sections_[s][k];
            // Matches a line that equals the marker only after trimming, such as " \* ".
            if (texte != kMarqueur && Text::trim(texte) == kMarqueur)
                signale(s, k,
                        w("« \\* » entouré de blancs ne ferme pas la section : cette ligne est lue comme une "
                          "entrée, et les sections suivantes commencent plus loin"));

            // Dialogue entries use the flags LitDialogue set; other sections test the raw text.
            if (s == Dialogue ? dialogue_[k].phraseCoupee : TexteEntreeCoupe(texte))
                signale(s, k, w("Texte de plus de 1024 caractères : la suite n'est pas lue"));
            if (s == Dialogue && dialogue_[k].motsClesCoupes)
                signale(s, k, w("Mots-clés de plus de 255 caractères : la suite n'est pas lue"));
            if ((s == Introduction || s == Conclusion) && TexteEntree(texte).empty())
                signale(s, k, w("Phrase vide : le recruteur n'afficherait rien"));

            const std::string numero = s == Dialogue ? dialogue_[k].numero : NumeroEntree(texte);
            if (numero.empty()) {
                SansNumero(s, k);
                continue;
            }
            // An earlier entry holds this number. The message says whose question these keywords
            // call, when there are any.
            if (s == Dialogue && dialogue_[k].titulaire != k) {
                const size_t titulaire = numeroLigne(Dialogue, dialogue_[k].titulaire);
                signale(
                    s, k,
                    dialogue_[k].motsCles.empty()
                        ? Message("Numéro %1 déjà porté par la ligne %2 : l'éditeur renumérote les entrées",
                                  {numero, N(titulaire)})
                        : Message("Numéro %1 déjà porté par la ligne %2 : les mots-clés de cette entrée "
                                  "appellent la question de la ligne %2 (l'éditeur renumérote les entrées)",
                                  {numero, N(titulaire)}));
            } else if (attendu >= 0 && numero != N(static_cast<size_t>(attendu))) {
                signale(s, k,
                        Message("Numéro %1 hors de la suite, %2 attendu : l'éditeur renumérote les entrées",
                                {numero, N(static_cast<size_t>(attendu))}));
            }
            // The sequence continues from the number found, so only a break is reported, not every
            // later entry. Example: 0, 1, 5, 6 flags only 5. Numbers longer than 15 digits stop
            // the check for the rest of the section, keeping std::stoll within range.
            attendu = numero.size() <= 15 ? std::stoll(numero) : -1;
        }
    }

    void SansNumero(int s, size_t k) {
        const std::string_view texte = sections_[s][k];
        const size_t barre = texte.find('/');
        const size_t tiret = texte.find('-');
        // Dialogue entries with "/" are judged by their parsed keywords and number; all other
        // entries are judged by their first hyphen.
        if (s == Dialogue && dialogue_[k].barre) {
            const LigneDialogue& lu = dialogue_[k];
            if (!lu.tiret && !Text::trim(texte.substr(0, barre)).empty())
                signale(
                    s, k,
                    w("Entrée sans « numéro - » devant ses mots-clés : le texte avant « / » n'est pas lu"));
            else if (lu.tiret && !lu.motsCles.empty())
                signale(s, k,
                        w("Entrée sans numéro devant « - » : ses mots-clés n'appellent aucune question"));
            return;
        }
        // Without a number, the text still starts after the first hyphen.
        if (tiret != std::string_view::npos && !Text::trim(texte.substr(0, tiret)).empty())
            signale(s, k,
                    Message("Entrée sans numéro : seul le texte après le premier « - » est lu, %1",
                            {Cite(TexteEntree(texte))}));
    }

    void Question(size_t k) {
        const LigneDialogue& lu = dialogue_[k];
        const bool siens = lu.titulaire == k && !lu.motsCles.empty();
        // siens adds that the entry's own keywords also call nothing, but only when the entry
        // holds its own number.
        if (lu.place == 0) {
            const std::string suite =
                siens ? w(", et ses mots-clés n'appellent aucune question") : std::string();
            signale(Dialogue, k,
                    lu.phrase.empty()
                        ? w("Entrée sans question : elle est ignorée") + suite
                        : Message("Question de %1 caractère(s), %2 : il en faut plus de 20, elle est ignorée",
                                  {N(lu.phrase.size()), Cite(lu.phrase)}) +
                              suite);
        }
        // The first test skips entries with no holder of their number. The finding is for keywords
        // whose number belongs to an ignored question.
        if (lu.titulaire < dialogue_.size() && lu.titulaire != k && !lu.motsCles.empty() &&
            lu.appel(dialogue_) == 0)
            signale(
                Dialogue, k,
                Message("Les mots-clés de cette entrée n'appellent aucune question : celle de la ligne %1, "
                        "qui porte leur numéro, est ignorée",
                        {N(numeroLigne(Dialogue, lu.titulaire))}));
    }

    void MotsClesDialogue() {
        std::vector<Occurrence> occurrences;  // every keyword, in script order
        for (size_t k = 0; k < dialogue_.size(); ++k) {
            const LigneDialogue& lu = dialogue_[k];
            for (const auto& mot : lu.motsCles) {
                if (const std::string raison = Introuvable(mot, true); !raison.empty())
                    signale(Dialogue, k, raison);
                if (courants_.contient(mot))
                    signale(
                        Dialogue, k,
                        Message(
                            "Le mot-clé %1 est l'un des mots les plus courants : il appellerait sa question "
                            "à presque chaque réponse",
                            {Cite(mot)}));
                occurrences.push_back({mot, Dialogue, k});
            }
            // Editeur runs once per entry, after that entry's keywords are checked.
            Editeur(k);
        }
        // Equal keywords side by side, each run in script order.
        ParMot(occurrences, [this](const Occurrence* debut, const Occurrence* fin) {
            size_t derniere = debut->entree;
            std::vector<size_t> questions;
            AppelDe(derniere, questions);
            for (const Occurrence* o = debut + 1; o != fin; ++o) {
                if (o->entree == derniere) {
                    signale(Dialogue, o->entree,
                            Message("Le mot-clé %1 est répété dans cette entrée", {Cite(o->mot)}));
                    continue;
                }
                derniere = o->entree;
                AppelDe(derniere, questions);
                signale(Dialogue, o->entree, Double(o->mot, debut->entree, questions));
            }
        });
    }

    // A keyword of several entries calls up one of their questions at random:
    // the lines of those questions, gathered as the entries come.
    void AppelDe(size_t entree, std::vector<size_t>& questions) const {
        // An entry whose appel is 0 calls no question; a question line already gathered is not
        // added twice.
        if (dialogue_[entree].appel(dialogue_) == 0) return;
        const size_t q = numeroLigne(Dialogue, dialogue_[entree].titulaire);
        if (std::find(questions.begin(), questions.end(), q) == questions.end()) questions.push_back(q);
    }

    std::string Double(std::string_view mot, size_t premiere, const std::vector<size_t>& questions) const {
        std::vector<std::string> lignes;
        for (size_t q : questions) lignes.push_back(N(q));
        const std::string debut = Message("Le mot-clé %1 est aussi sur la ligne %2 : ",
                                          {Cite(mot), N(numeroLigne(Dialogue, premiere))});
        if (questions.empty()) return debut + w("il n'appelle aucune question");
        if (questions.size() == 1)
            return debut + Message("il n'appelle que la question de la ligne %1", {lignes[0]});
        return debut +
               Message("il appelle au hasard l'une des questions des lignes %1", {Text::enumerate(lignes)});
    }

    // The editor shows five keyword boxes; what it cannot show is lost when
    // the entry is stored again.
    void Editeur(size_t k) {
        const LigneDialogue& lu = dialogue_[k];
        // Only entries with at least kMotsClesAffiches keywords, a "/" and a "-" can lose keywords
        // through the five boxes.
        if (lu.motsCles.size() < kMotsClesAffiches || !lu.barre || !lu.tiret) return;
        const std::string_view texte = sections_[Dialogue][k];
        const EntreeDialogue montree = DecoupeDialogue(TexteEntree(texte));
        // Simulates saving through the Dialogue page: split, join, then read back with a "0 - "
        // prefix so LitLigneDialogue finds keywords. Each keyword read back matches one original,
        // so duplicates count separately. Example: 7 keywords, 2 lost.
        const LigneDialogue apres = LitLigneDialogue("0 - " + AssembleDialogue(montree.Mots, montree.Phrase));
        std::vector<std::string> restes = apres.motsCles, perdus;
        for (const auto& mot : lu.motsCles) {
            const auto reste = std::find(restes.begin(), restes.end(), mot);
            if (reste != restes.end())
                restes.erase(reste);
            else
                perdus.push_back(Cite(mot));
        }
        if (perdus.empty()) return;
        signale(Dialogue, k,
                Message(perdus.size() == 1
                            ? "L'éditeur ne montre que %1 mots-clés : %2 serait perdu si l'entrée y "
                              "est enregistrée"
                            : "L'éditeur ne montre que %1 mots-clés : %2 seraient perdus si l'entrée "
                              "y est enregistrée",
                        {N(kMotsClesAffiches), Text::enumerate(perdus)}));
    }

    void MotsDuScore() {
        std::vector<std::string> mots[2];  // as the interview looks for them, by list
        std::vector<Occurrence> occurrences;
        for (int s : {Positif, Negatif}) {
            auto& liste = mots[s - Positif];
            liste.reserve(sections_[s].size());
            // MotScore gives each entry as the interview looks for it; the views in occurrences
            // point into mots, which outlives ParMot.
            for (size_t k = 0; k < sections_[s].size(); ++k) liste.push_back(MotScore(sections_[s][k]));
            for (size_t k = 0; k < liste.size(); ++k) {
                if (liste[k].empty()) {
                    signale(s, k, w("Mot vide : il ne compte jamais"));
                    continue;
                }
                if (const std::string raison = Introuvable(liste[k], false); !raison.empty())
                    signale(s, k, raison);
                occurrences.push_back({liste[k], s, k});
            }
        }
        // A word counts as often as it is written, in each list.
        ParMot(occurrences, [this](const Occurrence* debut, const Occurrence* fin) {
            const Occurrence* premiers[2] = {};
            // Positif occurrences are pushed first, and the sort is stable, so in each run every
            // Positif one comes before any Negatif one. premiers[0] is therefore already set when
            // the first Negatif one is checked. Within one list, only the first occurrence is the
            // reference; later ones are reported.
            for (const Occurrence* o = debut; o != fin; ++o) {
                const Occurrence*& premier = premiers[o->section - Positif];
                if (premier) {
                    signale(o->section, o->entree,
                            Message("%1 est déjà à la ligne %2 de la section %3 : il compte une fois de plus",
                                    {Cite(o->mot), N(numeroLigne(o->section, premier->entree)),
                                     w(kSections[o->section])}));
                    continue;
                }
                premier = o;
                if (o->section == Negatif && premiers[0])
                    signale(o->section, o->entree,
                            Message("%1 est aussi un mot Positif (ligne %2) : ses points s'annulent",
                                    {Cite(o->mot), N(numeroLigne(Positif, premiers[0]->entree))}));
            }
        });
    }

    // A word where it is written: its section and entry.
    struct Occurrence {
        // A view into a keyword list held by dialogue_ or into MotsDuScore's local lists, valid
        // only while those live.
        std::string_view mot;
        int section;
        size_t entree;
    };

    // Calls f on each run of equal words, a run in script order; sorting
    // costs less here than hashing every word.
    template <class F>
    static void ParMot(std::vector<Occurrence>& occurrences, F&& f) {
        std::stable_sort(occurrences.begin(), occurrences.end(),
                         [](const Occurrence& a, const Occurrence& b) { return a.mot < b.mot; });
        // Words are compared byte by byte as views. Runs of a single occurrence are skipped, so f
        // sees only duplicates.
        for (size_t debut = 0, fin = 0; debut < occurrences.size(); debut = fin) {
            while (fin < occurrences.size() && occurrences[fin].mot == occurrences[debut].mot) ++fin;
            if (fin - debut > 1) f(occurrences.data() + debut, occurrences.data() + fin);
        }
    }

    const LineList& script_;
    const MotsCourants& courants_;
    PlanSections plan_;
    SectionsScript sections_;
    std::vector<LigneDialogue> dialogue_;
    PlanConseils conseils_;
    std::vector<Constat> constats_;
};

// The line a refused file fails on: each line is tried alone as UTF-8, as the
// text layer reads a file that is UTF-8.
size_t LigneRefusee(std::string_view octets) {
    // A leading byte order mark is removed. Each line is then decoded on its own with the mark put
    // back in front, so it is read as UTF-8. Returns the 0-based index of the first line that
    // fails, or 0 when each line decodes on its own.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (octets.substr(0, kBom.size()) == kBom) octets.remove_prefix(kBom.size());
    const LineList lignes = Lines::split(octets);
    for (size_t i = 0; i < lignes.size(); ++i) {
        try {
            decodeFileText(std::string(kBom) + lignes[i]);
        } catch (const VocarelError&) {
            return i;
        }
    }
    return 0;
}

}  // namespace

MotsCourants::MotsCourants(const LineList& lignes) {
    for (const auto& ligne : lignes) {
        // Blank lines and lines starting with "#" are skipped; every other line is read as
        // keywords, and each one goes into mots_.
        if (Text::trim(ligne).empty() || ligne.starts_with('#')) continue;
        for (auto& mot : LitMotsCles(ligne)) mots_.insert(std::move(mot));
    }
}

std::vector<Constat> VerifieScript(const LineList& script, const MotsCourants& courants) {
    return Verificateur(script, courants).Verifie();
}

std::vector<Constat> VerifieOctets(std::string_view octets, const MotsCourants& courants) {
    std::string texte;
    try {
        texte = decodeFileText(octets);
    } catch (const VocarelError& e) {
        // A file that cannot be decoded gives this one error and no other check.
        return {{LigneRefusee(octets) + 1, Niveau::Erreur, e.what()}};
    }
    return VerifieScript(Lines::split(texte), courants);
}

size_t NombreErreurs(const std::vector<Constat>& constats) {
    return static_cast<size_t>(std::count_if(constats.begin(), constats.end(),
                                             [](const Constat& c) { return c.niveau == Niveau::Erreur; }));
}

// Any level other than Erreur is named "avertissement".
std::string NomNiveau(Niveau niveau) { return niveau == Niveau::Erreur ? "erreur" : "avertissement"; }

std::string LigneConstat(const Constat& constat) {
    // Reads as the 1-based line, the level name and the message, each separated by ": ".
    return N(constat.ligne) + ": " + NomNiveau(constat.niveau) + ": " + constat.message;
}
