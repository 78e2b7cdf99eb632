/*
 * Delays making the real engine until prepare() or demarre() and answers as a stopped engine until
 * then. Once the engine is made, it forwards every query, request and signal to it. Settings given
 * earlier are kept and passed on when the engine is made. A VocarelError from the factory is kept
 * as panne_, which leaves the engine EnPanne for the rest of the run.
 */
#include "speech/synthesedifferee.h"

#include "shell/qtext.h"
#include "text/error.h"

SyntheseDifferee::SyntheseDifferee(Fabrique fabrique, QObject* parent)
    : Synthese(parent), fabrique_(std::move(fabrique)) {}

SyntheseDifferee::~SyntheseDifferee() = default;

Synthese::Etat SyntheseDifferee::etat() const {
    if (moteur_) return moteur_->etat();
    // Without an engine it is Arretee, unless making one failed.
    return panne_.isEmpty() ? Etat::Arretee : Etat::EnPanne;
}

QString SyntheseDifferee::panne() const { return moteur_ ? moteur_->panne() : panne_; }

QList<Synthese::Voix> SyntheseDifferee::voix() const { return moteur_ ? moteur_->voix() : QList<Voix>{}; }

bool SyntheseDifferee::parle() const { return moteur_ && moteur_->parle(); }

QString SyntheseDifferee::sansSon() const { return moteur_ ? moteur_->sansSon() : QString(); }

// Returns whether an engine exists. A failed attempt is never repeated, because panne_ stays set.
bool SyntheseDifferee::fabrique() {
    if (moteur_) return true;
    if (!panne_.isEmpty()) return false;
    try {
        moteur_ = fabrique_();
    } catch (const VocarelError& e) {
        panne_ = toQString(e.message());
        emit etatChange();
        return false;
    }
    // Relayed so that users connected to this object hear from the real engine.
    connect(moteur_.get(), &Synthese::etatChange, this, &Synthese::etatChange);
    connect(moteur_.get(), &Synthese::paroleChange, this, &Synthese::paroleChange);
    // Settings kept before the engine existed are given to it now.
    moteur_->regle(reglages_);
    // An engine may know at once that it cannot speak, and then says nothing
    // more when started.
    if (moteur_->etat() != Etat::Arretee) emit etatChange();
    return true;
}

void SyntheseDifferee::prepare() { fabrique(); }

void SyntheseDifferee::demarre() {
    if (fabrique()) moteur_->demarre();
}

void SyntheseDifferee::regle(const Reglages& reglages) {
    reglages_ = reglages;
    if (moteur_) moteur_->regle(reglages);
}

void SyntheseDifferee::dit(const QString& texte) {
    if (moteur_) moteur_->dit(texte);
}

void SyntheseDifferee::tais() {
    if (moteur_) moteur_->tais();
}
