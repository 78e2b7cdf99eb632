/*
 * Gives the program the history file and the speech engine as objects of the units linked in:
 * HistoriqueDirect ties one BaseHistorique to both the recorder and each Progrès window it makes.
 */
#include "app/greffondirect.h"

#include "history/basehistorique.h"
#include "history/enregistreur.h"
#include "history/progres.h"
#include "speech/synthese_qt.h"

namespace {

// One store for the recorder and the Progrès window.
class HistoriqueDirect : public Greffon::Historique {
public:
    // base_ is declared before enregistreur_, so it is built first and the recorder can hold it.
    // Old interviews are graded, and pending ones resumed, before any new one is kept.
    explicit HistoriqueDirect(const Greffon::AccesHistorique& acces)
        : acces_(acces),
          base_(acces.fichier, acces.maintenant, acces.avis),
          enregistreur_(base_, acces.messages, acces.parent) {
        base_.noteLesAnciensAvec(acces.evaluateur);
        base_.reprendEnAttente();
    }

    void Enregistre(const EntretienTermine& entretien) override { enregistreur_.Enregistre(entretien); }

    QDialog* progres() override {
        // The export keeps a reference to the FileDialogs itself rather than to this object.
        FileDialogs& files = acces_.files;
        return new TProgres(
            acces_.messages, acces_.modals, base_,
            [&files](QWidget* parent, const EntretienTermine& e) { ExporteBilan(files, parent, e); },
            acces_.parent());
    }

    // Expects a window made by progres(), since the cast is not checked.
    bool chargeProgres(QDialog& progres) override { return static_cast<TProgres&>(progres).Charge(); }

private:
    Greffon::AccesHistorique acces_;
    BaseHistorique base_;
    EnregistreurHistorique enregistreur_;
};

}  // namespace

std::unique_ptr<Greffon::Historique> GreffonDirect::historique(const AccesHistorique& acces) {
    return std::make_unique<HistoriqueDirect>(acces);
}

std::unique_ptr<Synthese> GreffonDirect::synthese() { return std::make_unique<SyntheseQt>(); }
