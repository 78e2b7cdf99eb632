#pragma once

// Generated interview scripts for the benchmarks: n keywords, one per
// Dialogue entry, and answers that hold some of them.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "text/cp1252.h"
#include "text/linelist.h"
#include "text/text.h"
#include "text/textfile.h"

class Generateur {
public:
    explicit Generateur(unsigned graine) : alea_(graine) {}

    int entier(int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea_); }

    // Pronounceable words of 4 to 12 letters, a few with accents.
    std::string mot() {
        static const char* syllabes[] = {"ba", "ce", "di", "fo", "gu",  "la",  "me",  "ni",    "po", "ru",
                                         "sa", "te", "vi", "zo", "tra", "pro", "con", "\xE9t", "qu", "an"};
        std::string m;
        for (int n = entier(2, 6); n > 0; --n) m += syllabes[entier(0, 19)];
        return m;
    }

private:
    std::mt19937 alea_;
};

struct Jeu {
    LineList script;
    std::vector<std::string> reponses;
};

// n Dialogue keywords, one per entry, n / 10 Positif and n / 10 Négatif words,
// and answers of about 30 words holding a few keywords and scoring words.
inline Jeu genere(int n) {
    Generateur g(static_cast<unsigned>(n));
    Jeu jeu;
    std::vector<std::string> motsCles, motsScore, courants;
    for (int i = 0; i < 200; ++i) courants.push_back(g.mot());
    LineList& s = jeu.script;
    s = {"Directeur commercial", "0 - Bonjour [TITRE], asseyez-vous.", "1 - Entrez, [TITRE].", "\\*"};
    for (int e = 0; e < n; ++e) {
        motsCles.push_back(g.mot());
        s.push_back(Text::toString(e) + " - " + motsCles.back() + "/Que pensez-vous du sujet " +
                    Text::toString(e) + " ?");
    }
    s.insert(s.end(), {"\\*", "0 - Nous vous rappellerons.", "\\*"});
    for (int section = 0; section < 2; ++section) {
        for (int i = 0; i < std::max(1, n / 10); ++i) {
            motsScore.push_back(g.mot());
            s.push_back(Text::toString(i) + " - " + motsScore.back());
        }
        s.push_back("\\*");
    }

    for (int r = 0; r < 64; ++r) {
        std::string reponse;
        for (int m = 0; m < 30; ++m) {
            const int choix = g.entier(0, 9);
            const auto& source = choix == 0 ? motsCles : choix == 1 ? motsScore : courants;
            reponse += (m ? (g.entier(0, 7) == 0 ? ", " : " ") : "") +
                       source[static_cast<size_t>(g.entier(0, static_cast<int>(source.size()) - 1))];
        }
        jeu.reponses.push_back(reponse + ".");
    }
    return jeu;
}

// A script's file as the editor saves it (Windows-1252, CR LF) or, with utf8,
// as UTF-8 text the reader converts.
inline std::string OctetsScript(const LineList& script, bool utf8) {
    std::string octets = Lines::join(script);
    return utf8 ? Cp1252::toUtf8(octets) : octets;
}

// The generated script written once to a temporary file.
class FichierScript {
public:
    FichierScript(const LineList& script, bool utf8) {
        std::string modele = (std::filesystem::temp_directory_path() / "bench_interview_XXXXXX").string();
        const int fd = ::mkstemp(modele.data());
        if (fd < 0) throw std::runtime_error("mkstemp");
        ::close(fd);
        chemin_ = modele;
        const std::string octets = OctetsScript(script, utf8);
        TextFile::writeBytesAtomic(chemin_, octets);
        taille_ = octets.size();
    }
    ~FichierScript() { std::remove(chemin_.c_str()); }
    const std::string& chemin() const { return chemin_; }
    size_t taille() const { return taille_; }

private:
    std::string chemin_;
    size_t taille_ = 0;
};
