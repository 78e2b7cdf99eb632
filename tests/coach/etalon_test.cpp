#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>

#include "coach/coach_fixture.h"
#include "text/linelist.h"

// The answers graded by hand as a recruiter would (bands 1 to 5), against the
// coach's notes: Spearman's rank correlation. etalon-avant.tsv was graded
// before the weights were set, etalon-apres.tsv after, and only the second says
// how well the coach generalises; neither is tuned on afterwards.

namespace {

struct Exemple {
    int bande;
    std::string question, reponse;  // Windows-1252
};

std::vector<Exemple> Lit(const char* nom) {
    std::vector<Exemple> exemples;
    const LineList lignes = TextFile::readLines((std::filesystem::path(VOCAREL_COACH_TESTS) / nom).string());
    for (size_t i = 1; i < lignes.size(); ++i) {  // the first line names the columns
        const std::string& l = lignes[i];
        const size_t a = l.find('\t'), b = l.find('\t', a + 1);
        if (a == std::string::npos || b == std::string::npos) {
            ADD_FAILURE() << nom << ": line " << i + 1 << " has not three columns";
            continue;
        }
        exemples.push_back({std::stoi(l.substr(0, a)), l.substr(a + 1, b - a - 1), l.substr(b + 1)});
    }
    return exemples;
}

// Ranks from 1, ties sharing the mean of their ranks.
std::vector<double> Rangs(const std::vector<double>& v) {
    std::vector<size_t> ordre(v.size());
    std::iota(ordre.begin(), ordre.end(), 0);
    std::sort(ordre.begin(), ordre.end(), [&v](size_t a, size_t b) { return v[a] < v[b]; });
    std::vector<double> rangs(v.size());
    for (size_t i = 0; i < ordre.size();) {
        size_t j = i;
        while (j < ordre.size() && v[ordre[j]] == v[ordre[i]]) ++j;
        for (size_t k = i; k < j; ++k) rangs[ordre[k]] = (i + j + 1) / 2.0;
        i = j;
    }
    return rangs;
}

double Pearson(const std::vector<double>& x, const std::vector<double>& y) {
    const double mx = std::accumulate(x.begin(), x.end(), 0.0) / x.size();
    const double my = std::accumulate(y.begin(), y.end(), 0.0) / y.size();
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    return sxy / std::sqrt(sxx * syy);
}

double Spearman(const char* nom, size_t auMoins) {
    const auto exemples = Lit(nom);
    EXPECT_GE(exemples.size(), auMoins) << nom;
    std::vector<double> bandes, notes;
    for (const auto& e : exemples) {
        bandes.push_back(e.bande);
        const Evaluation evaluation = CoachDuDepot().evalue(e.question, e.reponse);
        notes.push_back(evaluation.note);
        // VOCAREL_ETALON_DETAIL=1: each answer's band, note and points by criterion.
        if (std::getenv("VOCAREL_ETALON_DETAIL")) {
            std::string points;
            for (const auto& k : evaluation.criteres)
                points += k.id.substr(0, 3) + std::to_string(k.points) + " ";
            std::printf("%d\t%d\t%s\t%s\n", e.bande, evaluation.note, points.c_str(),
                        Cp1252::toUtf8(e.reponse.substr(0, 50)).c_str());
        }
    }
    const double rho = Pearson(Rangs(bandes), Rangs(notes));
    std::printf("%s: %zu answers, Spearman rho = %.3f\n", nom, exemples.size(), rho);
    return rho;
}

// The floor is modest and holds on the first set only: the weights were set
// after it was graded. The second set's figure is printed, never asserted, so
// that nothing is tuned on it.
TEST(Etalon, RanksLikeARecruiter) {
    EXPECT_GE(Spearman("etalon-avant.tsv", 60), 0.6);
    Spearman("etalon-apres.tsv", 40);
}

TEST(Rangs, TiesShareTheirMeanRank) {
    EXPECT_EQ(Rangs({10, 30, 20, 30}), (std::vector<double>{1, 3.5, 2, 3.5}));
    EXPECT_DOUBLE_EQ(Pearson(Rangs({1, 2, 3}), Rangs({5, 9, 40})), 1.0);
    EXPECT_DOUBLE_EQ(Pearson(Rangs({1, 2, 3}), Rangs({3, 2, 1})), -1.0);
}

}  // namespace
