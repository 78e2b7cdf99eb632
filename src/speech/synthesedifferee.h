#pragma once

// The program's speech engine as the windows hold it from the start: the real
// one is made when it is first started (demarre), so that a user who never
// asks for speech loads nothing of it. Until then it answers as an engine not
// started yet; then it relays the engine's answers and signals. An engine that
// cannot be made leaves it EnPanne, the reason as its panne().

#include <functional>
#include <memory>

#include "speech/synthese.h"

class SyntheseDifferee : public Synthese {
    Q_OBJECT
public:
    // Makes the engine, not started; throws VocarelError when it cannot.
    using Fabrique = std::function<std::unique_ptr<Synthese>()>;

    explicit SyntheseDifferee(Fabrique fabrique, QObject* parent = nullptr);
    ~SyntheseDifferee() override;

    Etat etat() const override;
    QString panne() const override;
    QList<Voix> voix() const override;
    bool parle() const override;
    QString sansSon() const override;

    void demarre() override;
    void regle(const Reglages& reglages) override;
    void dit(const QString& texte) override;
    void tais() override;

private:
    Fabrique fabrique_;
    std::unique_ptr<Synthese> moteur_;
    Reglages reglages_;  // given to the engine when it is made
    QString panne_;      // why it could not be made
};
