#pragma once

// The units the program loads on first use, as they are: what the module
// hands to the program, and what the tests build the program with.

#include "app/greffon.h"
#include "interview/exportbilan.h"

class GreffonDirect : public Greffon {
public:
    std::unique_ptr<Historique> historique(const AccesHistorique& acces) override;
    SortieBilan& bilan() override { return bilan_; }
    std::unique_ptr<Synthese> synthese() override;

private:
    SortieBilanQt bilan_;
};
