#pragma once

#include <QStringList>

#include "speech/synthese.h"

// A speech engine that records, in order, what it was asked, and models a
// phrase being said: from dit() until the next dit(), tais() or finit(). The start answers at once,
// unless the test holds it back (repondAuDemarrage = false) to answer later.
class FakeSynthese : public Synthese {
public:
    Etat etat() const override { return etat_; }
    QString panne() const override { return panne_; }
    QList<Voix> voix() const override { return etat_ == Etat::Prete ? voixTrouvees : QList<Voix>{}; }
    bool parle() const override { return !enCours.isEmpty(); }
    QString sansSon() const override { return sortieAbsente; }

    void demarre() override {
        if (etat_ != Etat::Arretee) return;
        ++demarrages;
        etat_ = Etat::Demarrage;
        emit etatChange();
        if (repondAuDemarrage) repond();
    }
    // The engine has looked for its voices.
    void repond() {
        etat_ = panneAuDemarrage.isEmpty() ? Etat::Prete : Etat::EnPanne;
        panne_ = panneAuDemarrage;
        emit etatChange();
    }
    void regle(const Reglages& r) override {
        reglages = r;
        journal << QStringLiteral("regle %1 %2 %3").arg(r.voix).arg(r.debit).arg(r.volume);
    }
    void dit(const QString& texte) override {
        const bool avant = parle();
        if (avant) interrompues << enCours;
        enCours = texte;
        dits << texte;
        journal << QStringLiteral("dit ") + texte;
        if (parle() != avant) emit paroleChange();
    }
    void tais() override {
        const bool avant = parle();
        enCours.clear();
        journal << QStringLiteral("tais");
        if (avant) emit paroleChange();
    }
    // The phrase being said comes to its end.
    void finit() {
        if (!parle()) return;
        enCours.clear();
        emit paroleChange();
    }
    // Cannot speak any more, or from the start when called before the
    // program is built (what SyntheseQt says without its plugin).
    void casse(const QString& panne) {
        etat_ = Etat::EnPanne;
        panne_ = panne;
        emit etatChange();
    }

    QList<Voix> voixTrouvees{
        {QStringLiteral("French (France)"), QStringLiteral("Français (France)")},
        {QStringLiteral("French (France)+Annie"), QStringLiteral("Français (France) — Annie"), true},
        {QStringLiteral("French (Belgium)"), QStringLiteral("Français (Belgique)")}};
    QString panneAuDemarrage;  // empty: the voices are found
    QString sortieAbsente;     // what sansSon() says: empty, a sound can come out
    bool repondAuDemarrage = true;

    int demarrages = 0;
    Reglages reglages;
    QStringList dits;          // every text it was asked to say
    QString enCours;           // being said now
    QStringList interrompues;  // cut short by the next text
    QStringList journal;       // regle, dit and tais in order

private:
    Etat etat_ = Etat::Arretee;
    QString panne_;
};
