#pragma once

#include <QList>
#include <QObject>
#include <QString>

// A speech engine with French voices. It starts when first asked to, looks
// for its voices without holding up the windows, and then tells whether it
// can speak (etatChange). Tests give a recording double; the program gives
// SyntheseQt.
class Synthese : public QObject {
    Q_OBJECT
public:
    enum class Etat {
        Arretee,    // not started yet
        Demarrage,  // looking for its voices
        Prete,
        EnPanne,  // cannot speak: panne() says why
    };

    struct Voix {
        QString nom;      // the engine's name for it, kept in the settings
        QString libelle;  // what the voice dialog shows
        // One of the engine's effects on a voice ("croak", "whisper"...), not a
        // voice of its own: the dialog lists them apart, on demand.
        bool variante = false;
    };

    struct Reglages {
        QString voix;      // a Voix::nom; empty or unknown: the first voice
        int debit = 0;     // -10 (slowest) to 10 (fastest)
        int volume = 100;  // 0 to 100
        bool operator==(const Reglages&) const = default;
    };

    using QObject::QObject;

    virtual Etat etat() const = 0;
    // Why the engine cannot speak and what to install, in French; empty
    // unless EnPanne.
    virtual QString panne() const = 0;
    // The French voices found, the engine's preferred one first; empty until Prete.
    virtual QList<Voix> voix() const = 0;
    // Whether a phrase is being said; paroleChange tells when that changes.
    virtual bool parle() const = 0;
    // Why nothing can be heard though the engine may speak (no sound card, no
    // sound server), in French; empty when a sound can come out.
    virtual QString sansSon() const = 0;

    // Starts the engine; nothing when it has already started or failed.
    virtual void demarre() = 0;
    virtual void regle(const Reglages& reglages) = 0;
    // Says a text, cutting short the one being said.
    virtual void dit(const QString& texte) = 0;
    virtual void tais() = 0;

signals:
    void etatChange();
    void paroleChange();
};
