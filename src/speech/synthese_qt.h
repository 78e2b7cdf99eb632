#pragma once

// The speech engine of the program: Qt TextToSpeech on speech-dispatcher
// ("speechd"), which starts the speech-dispatcher service itself when it is
// not running. Everything that talks to the engine runs in a thread of its
// own: the first connection may take seconds, and a service that has stopped
// answering would otherwise freeze the windows.

#include <atomic>
#include <chrono>
#include <memory>

#include "speech/synthese.h"

class MoteurQt;
class QThread;
class QTimer;

class SyntheseQt : public Synthese {
    Q_OBJECT
public:
    // What is missing for speech that can be seen without starting the
    // engine is told at once; the rest when demarre() has run.
    explicit SyntheseQt(QObject* parent = nullptr) : SyntheseQt(DelaiDemarrage, parent) {}
    SyntheseQt(std::chrono::milliseconds delaiDemarrage, QObject* parent);
    ~SyntheseQt() override;

    Etat etat() const override { return etat_; }
    QString panne() const override { return panne_; }
    QList<Voix> voix() const override { return voix_; }
    bool parle() const override { return parle_; }
    QString sansSon() const override { return sansSon_; }

    void demarre() override;
    void regle(const Reglages& reglages) override;
    void dit(const QString& texte) override;
    void tais() override;

    // How long the engine may take to list its voices before it is said not
    // to answer (a late answer is still taken).
    static constexpr std::chrono::seconds DelaiDemarrage{30};
    // How long the end of the program waits for the engine thread.
    static constexpr std::chrono::seconds DelaiArret{3};

private:
    void enPanne(const QString& panne);

    Etat etat_ = Etat::Arretee;
    QString panne_;
    QList<Voix> voix_;
    bool parle_ = false;
    QString sansSon_;
    Reglages reglages_;  // given to the engine when it starts
    QThread* thread_ = nullptr;
    MoteurQt* moteur_ = nullptr;
    QTimer* delai_ = nullptr;
    // Bumped by every dit() and tais(): a phrase still queued for the engine
    // thread when a newer request comes is dropped, not said late.
    std::shared_ptr<std::atomic<int>> tour_ = std::make_shared<std::atomic<int>>(0);
};
