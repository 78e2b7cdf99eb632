#include "interview/coachhtml.h"

#include <gtest/gtest.h>

#include "text/cp1252.h"

// The coach's advice keeps a figure with its « % » and guillemets with their
// words, so a narrow window never starts a line with « % » or « ».
TEST(CoachHtml, AdviceKeepsFiguresAndGuillemetsTogether) {
    Evaluation e;
    e.note = 12;
    e.conseils = {Cp1252::fromUtf8("Un chiffre (« trois clients », « 20 % », « en six mois »).")};
    const std::string ligne = LigneCoachHtml(e);
    EXPECT_NE(ligne.find("Coach : <b>12/100</b>"), std::string::npos) << ligne;
    EXPECT_NE(ligne.find("(\xC2\xAB\xC2\xA0trois clients\xC2\xA0\xC2\xBB, \xC2\xAB\xC2\xA0"
                         "20\xC2\xA0%\xC2\xA0\xC2\xBB"),
              std::string::npos)
        << ligne;
    for (const char* coupure : {"\xC2\xAB ", " \xC2\xBB", " %"})
        EXPECT_EQ(ligne.find(coupure), std::string::npos);
}
