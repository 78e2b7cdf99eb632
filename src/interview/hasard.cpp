/*
 * Seeds the clock generator from the system clock's tick count and draws uniformly from 0 to n -
 * 1, refusing an empty range.
 */
#include "interview/hasard.h"

#include <chrono>

#include "text/error.h"

HasardHorloge::HasardHorloge()
    : generateur_(static_cast<std::mt19937::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())) {}

int HasardHorloge::Tirage(int n) {
    if (n <= 0) throw VocarelError("Tirage dans une liste vide");
    return std::uniform_int_distribution<int>(0, n - 1)(generateur_);
}
