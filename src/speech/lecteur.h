#pragma once

// Reading aloud: whether the recruiter's phrases are heard, and in which
// voice, rate and volume. The dialogue window speaks through it (Parole); the
// frame's commands and the voice dialog change it. The choices are kept in the
// user's settings (QSettings, in the user's configuration folder), never in
// the scores file of the working folder. That file is checked as every file
// the program reads; one that is refused leaves the defaults and a warning. The engine is started the first
// time speech is wanted, so that a user who never asks for it starts nothing.

#include <QObject>
#include <functional>

#include "shell/parole.h"
#include "speech/synthese.h"

class QAction;

class Lecteur : public QObject, public Parole {
    Q_OBJECT
public:
    explicit Lecteur(Synthese& synthese, QObject* parent = nullptr);

    // "Lire à voix haute": off by default, kept between runs.
    bool active() const { return active_; }
    void setActive(bool active);

    // The commands can be used unless the engine cannot speak; raison() then
    // says why and what to install.
    bool disponible() const { return synthese_.etat() != Synthese::Etat::EnPanne; }
    QString raison() const { return synthese_.panne(); }
    // Set when the choices could not be written to the settings file: they
    // hold for this run only.
    QString avertissement() const { return avertissement_; }

    const Synthese& synthese() const { return synthese_; }
    Synthese::Reglages reglages() const { return reglages_; }
    // Kept and used from now on.
    void setReglages(const Synthese::Reglages& reglages);
    // The voice dialog: starts the engine so that its voices are listed,
    // tries settings not kept yet, and goes back to the kept ones.
    void prepare() { synthese_.demarre(); }
    void essaie(const Synthese::Reglages& reglages, const QString& phrase);
    void retablit();

    void dit(const QString& phrase) override;
    void tais() override;

signals:
    void changed();

private:
    void sauve();

    Synthese& synthese_;
    bool active_ = false;
    Synthese::Reglages reglages_;
    QString avertissement_;
};

// Keeps the frame's two commands in step with the reader: "Lire à voix haute"
// checked when on; both disabled, with a tooltip and status text saying why,
// when speech cannot work. note is given that reason, or the warning, or
// nothing, each time it changes: the frame keeps it in its status bar.
void relieCommandes(Lecteur& lecteur, QAction* lire, QAction* voix,
                    const std::function<void(const QString&)>& note);
