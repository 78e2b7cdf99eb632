#pragma once

// The program's speech engine as the windows hold it from the start: the real
// one is made once the frame is painted (prepare) or when it is first started
// (demarre), so that start-up loads nothing of it. Until then it answers as an
// engine not started yet; then it relays the engine's answers and signals. An
// engine that cannot be made leaves it EnPanne, the reason as its panne().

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

    // Makes the engine without starting it, so that what it tells before
    // starting (no plugin, no service, no sound) is told at once.
    void prepare();
    void demarre() override;
    void regle(const Reglages& reglages) override;
    void dit(const QString& texte) override;
    void tais() override;

private:
    bool fabrique();  // whether there is an engine

    Fabrique fabrique_;
    std::unique_ptr<Synthese> moteur_;
    Reglages reglages_;  // given to the engine when it is made
    QString panne_;      // why it could not be made
};
