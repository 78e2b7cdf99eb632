#pragma once

#include <random>

// Random draws: a uniform whole number from 0 to n - 1.
class Hasard {
public:
    virtual ~Hasard() = default;
    virtual int Tirage(int n) = 0;
};

// The application's generator, seeded once from the clock; or from a fixed
// seed, for a run that must draw the same each time (vocarel --essayer).
class HasardHorloge : public Hasard {
public:
    HasardHorloge();
    explicit HasardHorloge(unsigned graine) : generateur_(graine) {}
    int Tirage(int n) override;

private:
    std::mt19937 generateur_;
};
