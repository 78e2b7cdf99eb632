/*
 * Holds the read-aloud state between the settings file, the speech engine and the menu commands.
 * The constructor loads the kept settings unless the file is refused, hands them to the Synthese,
 * and starts it when reading was on. setActive and setReglages save at once and pass the change
 * on. Each change, and each engine state change, emits changed, which relieCommandes turns into
 * enabled states, hints, the check mark and a note.
 */
#include "speech/lecteur.h"

#include <QAction>
#include <QSettings>
#include <algorithm>
#include <memory>

#include "shell/reglages.h"

namespace {

const QString kActive = QStringLiteral("LectureAVoixHaute/active");
const QString kVoix = QStringLiteral("LectureAVoixHaute/voix");
const QString kDebit = QStringLiteral("LectureAVoixHaute/debit");
const QString kVolume = QStringLiteral("LectureAVoixHaute/volume");

// A value edited by hand out of its range is brought back into it.
int entier(const QSettings& settings, const QString& key, int defaut, int min, int max) {
    bool ok = false;
    // A value that is not a number, such as "vite", gives the default; a rate of 25 is clamped to
    // 10.
    const int value = settings.value(key, defaut).toInt(&ok);
    return ok ? std::clamp(value, min, max) : defaut;
}

}  // namespace

Lecteur::Lecteur(Synthese& synthese, QObject* parent) : QObject(parent), synthese_(synthese) {
    // A refused file leaves the defaults in place, with the reason in avertissement_; nothing is
    // read from it.
    if (const QString refuse = RefusReglages(FichierReglages()); !refuse.isEmpty()) {
        avertissement_ = refuse + QStringLiteral(" La lecture à voix haute garde ses réglages par défaut.");
    } else {
        const QSettings settings(FichierReglages(), QSettings::NativeFormat);
        const Synthese::Reglages defaut;
        reglages_.voix = settings.value(kVoix).toString();
        reglages_.debit = entier(settings, kDebit, defaut.debit, -10, 10);
        reglages_.volume = entier(settings, kVolume, defaut.volume, 0, 100);
        // Off when the engine is not available, whatever choice was kept.
        active_ = settings.value(kActive, false).toBool() && disponible();
    }

    connect(&synthese_, &Synthese::etatChange, this, [this] {
        // Off for this run only: the kept choice stands for the next one.
        if (!disponible()) active_ = false;
        emit changed();
    });
    // The settings are given before demarre, so the engine starts with them.
    synthese_.regle(reglages_);
    if (active_) synthese_.demarre();
}

void Lecteur::setActive(bool active) {
    // Asking for "on" while unavailable stores false, and sauve then keeps that false.
    active_ = active && disponible();
    sauve();
    if (active_)
        synthese_.demarre();
    else
        tais();
    emit changed();
}

void Lecteur::setReglages(const Synthese::Reglages& reglages) {
    reglages_ = reglages;
    sauve();
    synthese_.regle(reglages_);
    emit changed();
}

// Tries settings not yet chosen; the engine is started even when reading is off, and retablit puts
// the kept settings back.
void Lecteur::essaie(const Synthese::Reglages& reglages, const QString& phrase) {
    if (!disponible()) return;
    synthese_.demarre();
    synthese_.regle(reglages);
    synthese_.dit(phrase);
}

void Lecteur::retablit() {
    tais();
    // Returns the engine to reglages_ after a trial.
    synthese_.regle(reglages_);
}

void Lecteur::dit(const QString& phrase) {
    if (active_ && disponible()) synthese_.dit(phrase);
}

void Lecteur::tais() {
    const auto etat = synthese_.etat();
    // Silence is asked for only in Demarrage or Prete; the engine is left alone in any other
    // state.
    if (etat == Synthese::Etat::Demarrage || etat == Synthese::Etat::Prete) synthese_.tais();
}

void Lecteur::sauve() {
    const QString fichier = FichierReglages();
    if (PrepareReglages(fichier)) {
        QSettings settings(fichier, QSettings::NativeFormat);
        settings.setValue(kActive, active_);
        settings.setValue(kVoix, reglages_.voix);
        settings.setValue(kDebit, reglages_.debit);
        settings.setValue(kVolume, reglages_.volume);
        settings.sync();
        // A successful write clears any earlier warning, the constructor's refusal included.
        if (settings.status() == QSettings::NoError) {
            avertissement_.clear();
            return;
        }
    }
    // Reached when the file is refused or the write fails; the settings still hold in memory for
    // this run.
    avertissement_ = QStringLiteral(
                         "Les réglages de la lecture à voix haute n'ont pas pu être enregistrés "
                         "dans %1 : ils valent pour cette séance seulement.")
                         .arg(fichier);
}

void relieCommandes(Lecteur& lecteur, QAction* lire, QAction* voix,
                    const std::function<void(const QString&)>& note) {
    struct Commande {
        QAction* action;
        QString toolTip, statusTip;  // the hints it had while speech works
    };
    // Each action's hints as they stand before this call, put back whenever raison is empty.
    const QList<Commande> commandes{{lire, lire->toolTip(), lire->statusTip()},
                                    {voix, voix->toolTip(), voix->statusTip()}};
    lire->setCheckable(true);
    // Shared by every copy of the lambda so the last text noted survives between calls: note is
    // called only when the text changes, so the same warning twice is noted once.
    auto dite = std::make_shared<QString>();
    const auto suit = [&lecteur, lire, commandes, note, dite] {
        const QString raison = lecteur.raison();
        for (const Commande& c : commandes) {
            c.action->setEnabled(lecteur.disponible());
            c.action->setToolTip(raison.isEmpty() ? c.toolTip : raison);
            c.action->setStatusTip(raison.isEmpty() ? c.statusTip : raison);
        }
        lire->setChecked(lecteur.active());
        const QString texte = raison.isEmpty() ? lecteur.avertissement() : raison;
        if (texte != *dite) note(texte);
        *dite = texte;
    };
    // lire is the context object, so the connection ends when that action is deleted.
    QObject::connect(&lecteur, &Lecteur::changed, lire, suit);
    // Called once now so the commands match the current state before any change.
    suit();
}
