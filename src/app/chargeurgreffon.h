#pragma once

// The program's side of the module (greffon.h): loaded the first time one of
// its units is wanted (the first interview kept, Progrès opened, a summary
// exported or printed, speech started), once, then kept for the whole run. A
// module that cannot be loaded is told at each use by a VocarelError naming
// its file: that feature does not work, the rest of the program goes on.
// Before it is loaded, the module is read as every file (a regular file of a
// sane size) and checked against the SHA-256 recorded beside it
// ("<module>.sha256", written when it is built or installed).

#include <QString>
#include <memory>

#include "app/greffon.h"

class ChargeurGreffon : public Greffon {
public:
    explicit ChargeurGreffon(QString fichier);
    ~ChargeurGreffon() override;

    // The program's module: beside the program in the build tree, otherwise
    // where the install puts it, found from the program's own folder.
    static QString Fichier();

    std::unique_ptr<Historique> historique(const AccesHistorique& acces) override;
    // Loads the module at the first export or print, not when it is asked for.
    SortieBilan& bilan() override { return bilan_; }
    std::unique_ptr<Synthese> synthese() override;

private:
    class BilanDiffere : public SortieBilan {
    public:
        explicit BilanDiffere(ChargeurGreffon& chargeur) : chargeur_(chargeur) {}
        std::optional<QString> exporte(FileDialogs& files, QWidget* parent,
                                       const EntretienTermine& entretien) override;
        void imprime(ModalRunner& modals, QWidget* parent, const EntretienTermine& entretien) override;

    private:
        ChargeurGreffon& chargeur_;
    };

    Greffon& charge();

    const QString fichier_;
    std::unique_ptr<Greffon> greffon_;
    BilanDiffere bilan_{*this};
};
