#include "history/axedates.h"

#include <algorithm>

namespace {

constexpr long long kSeconde = 1000, kMinute = 60 * kSeconde, kHeure = 60 * kMinute;
// Longer than any local day, month or year, so that graduations that far
// apart always fall in different ones.
constexpr long long kJour = 25 * kHeure, kMois = 31 * 24 * kHeure + kHeure, kAn = 366 * 24 * kHeure + kHeure;

}  // namespace

GraduationDates GraduationsPour(long long de, long long a, int auPlus, bool memeJour) {
    const long long duree = std::max(0LL, a - de);
    auPlus = std::max(2, auPlus);
    struct Unite {
        long long duree;
        const char* format;
    };
    const Unite unites[] = {{kAn, "yyyy"},
                            {kMois, "MM/yyyy"},
                            {kJour, "dd/MM/yy"},
                            {kMinute, memeJour ? "HH:mm" : "dd/MM HH:mm"},
                            {kSeconde, "HH:mm:ss"}};
    // Coarsest first: a unit is taken as soon as it gives three graduations
    // (or all of them when fewer fit), one unit apart at least.
    for (const Unite& u : unites) {
        const long long n = duree / u.duree + 1;
        if (n >= std::min(auPlus, 3)) return {static_cast<int>(std::min<long long>(auPlus, n)), u.format};
    }
    return {2, "HH:mm:ss.zzz"};  // under a second from end to end
}
