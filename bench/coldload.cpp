// The load of a script as a user meets it: once per process, cold. A load is
// what BM_Commence times (bench/interview.cpp): read the file, decode, split
// into lines, then start an interview on it (lists, keyword index, score words).
// The first load of a process pays for every page of memory it touches; later
// loads in the same process find the memory already there, as a benchmark loop
// does.
//   bench_coldload genere N FICHIER    writes the generated N-keyword script of jeu.h
//   bench_coldload charge FICHIER [K]  loads it K times (1 by default) and prints a line
//                                      for each: milliseconds in all, of which reading the
//                                      file into lines, the CPU milliseconds (user and
//                                      system) and the minor page faults
// bench/coldload.sh runs it in fresh processes and gives the medians.
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "interview/entretien.h"
#include "interview/muted.h"
#include "jeu.h"
#include "text/error.h"
#include "text/textfile.h"

namespace {

long FautesMineures() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

double Millisecondes(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// On a shared machine the wall time grows with the load; the CPU time much less.
double MillisecondesCpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void Charge(const std::string& chemin) {
    HasardZero hasard;
    VueMuette vue;
    OffreMuette offre;
    const long fautes = FautesMineures();
    const double cpu = MillisecondesCpu();
    const auto debut = std::chrono::steady_clock::now();
    const LineList script = TextFile::readLines(chemin);
    const auto lu = std::chrono::steady_clock::now();
    Entretien entretien(hasard, vue, offre);
    entretien.Prepare(script);
    entretien.Commence("Dupont", "Jean", "Monsieur", script);
    const auto fin = std::chrono::steady_clock::now();
    std::printf("%.3f %.3f %.3f %ld\n", Millisecondes(fin - debut), Millisecondes(lu - debut),
                MillisecondesCpu() - cpu, FautesMineures() - fautes);
    if (entretien.listes().IndexMotsCles.empty()) std::fprintf(stderr, "aucun mot-clé lu\n");
}

int Usage() {
    std::fprintf(stderr, "usage: bench_coldload genere N FICHIER | charge FICHIER [K]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string quoi = argv[1];
    try {
        if (quoi == "genere" && argc == 4) {
            TextFile::writeBytesAtomic(argv[3], OctetsScript(genere(std::atoi(argv[2])).script, false));
            return 0;
        }
        if (quoi == "charge" && argc <= 4) {
            for (int k = argc == 4 ? std::atoi(argv[3]) : 1; k > 0; --k) Charge(argv[2]);
            return 0;
        }
    } catch (const VocarelError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return Usage();
}
