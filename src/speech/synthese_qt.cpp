/*
 * Drives Qt TextToSpeech's speechd engine from a thread of its own. SyntheseQt stays in the
 * windows' thread and holds the state, voices, settings and speaking flag; it hands each request
 * to a MoteurQt moved into a QThread, always through queued calls. MoteurQt makes the
 * QTextToSpeech, collects the French voices and answers once through demarre_, which SyntheseQt
 * turns into Prete or EnPanne; parle_ carries the speaking state back. A shared counter lets dit
 * and tais drop phrases still waiting in the queue. A single-shot timer declares the engine silent
 * if no answer comes in time, and the constructor reports a missing plugin or service before any
 * thread exists.
 */
#include "speech/synthese_qt.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>
#include <QVoice>
#include <algorithm>

namespace {

// The name given to QTextToSpeech and looked for among availableEngines(); the messages below
// depend on it.
const QString kEngine = QStringLiteral("speechd");

QString indisponible(const QString& raison) {
    return QStringLiteral("Lecture à voix haute indisponible : ") + raison;
}

// Each message is the common prefix plus the cause and the packages that supply what is missing;
// it becomes panne() and is shown to the user as it stands.
const QString kSansModule = indisponible(QStringLiteral(
    "le module speechd de Qt TextToSpeech est absent. Installez le paquet qt6-speech-speechd-plugin."));
const QString kSansService = indisponible(
    QStringLiteral("speech-dispatcher n'est pas installé. Installez les paquets speech-dispatcher, "
                   "speech-dispatcher-espeak-ng et espeak-ng."));
const QString kServiceMuet = indisponible(QStringLiteral(
    "speech-dispatcher ne démarre pas. Installez (ou réinstallez) les paquets speech-dispatcher et "
    "speech-dispatcher-espeak-ng."));
const QString kSansVoix =
    indisponible(QStringLiteral("aucune voix française n'est installée. Installez les paquets "
                                "speech-dispatcher-espeak-ng et espeak-ng."));
const QString kSansReponse = indisponible(
    QStringLiteral("speech-dispatcher ne répond pas. Fermez puis rouvrez votre session pour le redémarrer."));

// Where a sound can come out: a sound server of the session, or a sound card.
bool sortieSon() {
    // A sound server reached through this variable counts as an output, even with no local socket
    // or card.
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // Looks for the session socket of each of the two sound servers under the runtime folder; when
    // XDG_RUNTIME_DIR is unset, only /dev/snd is tried.
    if (!runtime.isEmpty())
        for (const char* serveur : {"/pulse/native", "/pipewire-0"})
            if (QFileInfo::exists(runtime + QLatin1String(serveur))) return true;
    return QFileInfo::exists(QStringLiteral("/dev/snd"));
}

// "Français (Belgique)", then the engine's variant: "Français (France) — Adam".
QString libelle(const QVoice& voix, const QStringList& dejaVus) {
    const QLocale lieu = voix.locale();
    // The language alone ("français", not "français suisse"): the country follows.
    QString langue = QLocale(lieu.language()).nativeLanguageName();
    // nativeLanguageName() gives "français" in lower case, so its first letter is raised to start
    // the label.
    if (!langue.isEmpty()) langue[0] = langue[0].toUpper();
    const QString base = QStringLiteral("%1 (%2)").arg(langue, lieu.nativeTerritoryName());
    // Whatever follows the first '+' in the engine's name is the variant: a name ending in
    // "+whisper" gives "Français (France) — whisper".
    QString variante = voix.name().section(QLatin1Char('+'), 1);
    // With no variant, a second voice of the same language and country would repeat a label
    // already listed, so its full name is added. The first such voice keeps the bare label.
    if (variante.isEmpty() && dejaVus.contains(base)) variante = voix.name();
    return variante.isEmpty() ? base : base + QStringLiteral(" — ") + variante;
}

}  // namespace

// The engine's side, living in the engine thread.
class MoteurQt : public QObject {
    Q_OBJECT
public:
    explicit MoteurQt(std::shared_ptr<std::atomic<int>> tour) : tour_(std::move(tour)) {}

    // Runs in the engine thread, through the single queued call in SyntheseQt::demarre. Each of
    // its three returns emits demarre_ once, with either the voices or a reason.
    void demarre(const Synthese::Reglages& reglages) {
        // Parented to the engine object, so it goes when that object is deleted at the end of the
        // thread.
        tts_ = new QTextToSpeech(kEngine, this);
        // The state right after construction tells whether the plugin could reach
        // speech-dispatcher at all.
        if (tts_->state() == QTextToSpeech::Error) {
            emit demarre_({}, {}, kServiceMuet);
            return;
        }
        // France first: it is the voice most candidates will want.
        QList<QLocale> lieux;
        for (const QLocale& lieu : tts_->availableLocales())
            if (lieu.language() == QLocale::French) lieux << lieu;
        // stable_partition keeps the engine's order on each side: the France locales come first,
        // then the other French ones in the order they were listed.
        std::stable_partition(lieux.begin(), lieux.end(),
                              [](const QLocale& lieu) { return lieu.territory() == QLocale::France; });
        QStringList noms, libelles;
        for (const QLocale& lieu : lieux) {
            // availableVoices() lists only the current locale's voices, so the locale is switched
            // for each one in turn.
            tts_->setLocale(lieu);
            for (const QVoice& voix : tts_->availableVoices()) {
                // A voice listed under several locales is kept only once, by name. This keeps
                // voix_, noms and libelles index for index.
                if (voix.locale().language() != QLocale::French || noms.contains(voix.name())) continue;
                voix_ << voix;
                noms << voix.name();
                // Passing the labels made so far lets libelle() tell apart two voices with the
                // same language and country.
                libelles << libelle(voix, libelles);
            }
        }
        if (voix_.isEmpty()) {
            emit demarre_({}, {}, kSansVoix);
            return;
        }
        // Applies the settings that came with the start request before the voices are reported, so
        // the first phrase already uses them.
        regle(reglages);
        // Connected only once voices exist, so an engine in panne never reports speaking.
        connect(tts_, &QTextToSpeech::stateChanged, this,
                [this](QTextToSpeech::State etat) { emit parle_(etat == QTextToSpeech::Speaking); });
        emit demarre_(noms, libelles, QString());
    }

    // Does nothing until demarre has found voices. Settings sent before that still apply, because
    // the start request carries a copy of them.
    void regle(const Synthese::Reglages& reglages) {
        if (!tts_ || voix_.isEmpty()) return;
        const auto choisie = std::find_if(voix_.begin(), voix_.end(),
                                          [&](const QVoice& voix) { return voix.name() == reglages.voix; });
        // An empty or unknown name falls back to the first voice, which is a France one whenever
        // the engine has one.
        const QVoice& voix = choisie == voix_.end() ? voix_.front() : *choisie;
        // A voice is looked for among those of the current locale.
        tts_->setLocale(voix.locale());
        tts_->setVoice(voix);
        // Maps the rate from -10..10 to Qt's -1.0..1.0 (5 gives 0.5), and the volume from 0..100
        // to 0.0..1.0 (80 gives 0.8).
        tts_->setRate(reglages.debit / 10.0);
        tts_->setVolume(reglages.volume / 100.0);
    }

    void dit(const QString& texte, int tour) {
        // tour is the counter's value when dit was called. Example: dit("A") takes 1, then
        // dit("B") takes 2 before A is delivered; A finds 2, not 1, and is dropped.
        if (!tts_ || voix_.isEmpty() || tour != *tour_) return;
        // Stopping first makes a new phrase cut short the one being said.
        tts_->stop();
        tts_->say(texte);
    }

    void tais() {
        if (tts_) tts_->stop();
    }

signals:
    // Voices by name and label, or why there are none.
    void demarre_(const QStringList& noms, const QStringList& libelles, const QString& panne);
    void parle_(bool parle);

private:
    // Shared, so the counter stays alive for this object even when its thread outlives SyntheseQt.
    std::shared_ptr<std::atomic<int>> tour_;
    QTextToSpeech* tts_ = nullptr;
    QList<QVoice> voix_;
};

// Checks what can be seen without starting the engine: a sound output, the speechd plugin and the
// speech-dispatcher program. Only a missing plugin or program puts the engine EnPanne here.
SyntheseQt::SyntheseQt(std::chrono::milliseconds delaiDemarrage, QObject* parent) : Synthese(parent) {
    if (!sortieSon())
        sansSon_ = QStringLiteral(
            "Aucune sortie son n'a été trouvée (ni carte son, ni serveur de son) : la lecture ne "
            "s'entendra pas.");
    delai_ = new QTimer(this);
    delai_->setSingleShot(true);
    delai_->setInterval(delaiDemarrage);
    // The timeout counts only while the engine is still starting. A demarre_ that comes later is
    // still handled and moves the engine to Prete.
    connect(delai_, &QTimer::timeout, this, [this] {
        if (etat_ == Etat::Demarrage) enPanne(kSansReponse);
    });
    // The plugin starts speech-dispatcher itself, from its usual place, unless
    // the user points it at a running one.
    if (!QTextToSpeech::availableEngines().contains(kEngine))
        enPanne(kSansModule);
    else if (qEnvironmentVariableIsEmpty("SPEECHD_ADDRESS") &&
             QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty() &&
             QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"), {QStringLiteral("/usr/bin")})
                 .isEmpty())
        enPanne(kSansService);
}

SyntheseQt::~SyntheseQt() {
    if (!thread_) return;
    // Bumping the counter makes any phrase still queued be dropped rather than said during
    // shutdown.
    ++*tour_;
    // Queued before quit(), so the engine stops speaking before the thread's event loop ends.
    QMetaObject::invokeMethod(moteur_, &MoteurQt::tais, Qt::QueuedConnection);
    thread_->quit();
    // The engine object is deleted through its deleteLater on finished, not here.
    if (thread_->wait(QDeadlineTimer(DelaiArret))) delete thread_;
    // Otherwise the engine thread is stuck in a call to a service that never
    // answers: destroying a running QThread would abort the program, so the
    // thread is left to end with the process.
}

void SyntheseQt::demarre() {
    // Only the first call, from Arretee, does anything. A failed engine is therefore never retried
    // in the same run.
    if (etat_ != Etat::Arretee) return;
    etat_ = Etat::Demarrage;
    thread_ = new QThread;  // no parent: see the destructor
    thread_->setObjectName(QStringLiteral("Synthese"));
    moteur_ = new MoteurQt(tour_);
    // Moved before the thread starts, so its slots and its QTextToSpeech belong to the engine
    // thread from the start.
    moteur_->moveToThread(thread_);
    connect(thread_, &QThread::finished, moteur_, &QObject::deleteLater);
    connect(moteur_, &MoteurQt::demarre_, this,
            [this](const QStringList& noms, const QStringList& libelles, const QString& panne) {
                delai_->stop();
                // A reason means failure: the state becomes EnPanne and the voices stay empty.
                if (!panne.isEmpty()) return enPanne(panne);
                voix_.clear();
                // espeak-ng's variants are its voices with an effect after a "+".
                for (qsizetype i = 0; i < noms.size(); ++i)
                    voix_.push_back({noms[i], libelles[i], noms[i].contains(QLatin1Char('+'))});
                etat_ = Etat::Prete;
                // Clears the timer's "ne répond pas" when the answer comes after the delay.
                panne_.clear();
                emit etatChange();
            });
    connect(moteur_, &MoteurQt::parle_, this, [this](bool parle) {
        // Repeated states from the engine are ignored, so paroleChange fires only on a real
        // change.
        if (parle == parle_) return;
        parle_ = parle;
        emit paroleChange();
    });
    thread_->start();
    // The settings are copied at this point; any later regle() is queued after this call and
    // applies in turn.
    QMetaObject::invokeMethod(
        moteur_, [moteur = moteur_, reglages = reglages_] { moteur->demarre(reglages); },
        Qt::QueuedConnection);
    // Started after the start request is queued; the first connection may take seconds.
    delai_->start();
    emit etatChange();
}

void SyntheseQt::enPanne(const QString& panne) {
    etat_ = Etat::EnPanne;
    panne_ = panne;
    // Clearing the voices keeps voix() empty whenever the engine is not Prete.
    voix_.clear();
    emit etatChange();
}

void SyntheseQt::regle(const Reglages& reglages) {
    // Kept so that a later demarre() hands them to the engine, which may not exist yet.
    reglages_ = reglages;
    if (moteur_)
        QMetaObject::invokeMethod(
            moteur_, [moteur = moteur_, reglages] { moteur->regle(reglages); }, Qt::QueuedConnection);
}

void SyntheseQt::dit(const QString& texte) {
    // The new value marks this phrase as the latest, so any phrase still queued is dropped. The
    // counter is bumped even when there is no engine yet.
    const int tour = ++*tour_;
    if (moteur_)
        QMetaObject::invokeMethod(
            moteur_, [moteur = moteur_, texte, tour] { moteur->dit(texte, tour); }, Qt::QueuedConnection);
}

void SyntheseQt::tais() {
    // Also makes any queued phrase stale, so a phrase asked for before tais() is never heard after
    // it.
    ++*tour_;
    if (moteur_) QMetaObject::invokeMethod(moteur_, &MoteurQt::tais, Qt::QueuedConnection);
}

#include "synthese_qt.moc"
