/*
 * Builds the whole program from the given services: the dialogue window and the frame at once,
 * every other window as a factory run on first use. The history, the coach and the dictionary are
 * made only when first wanted, through historique(), coach() and lexique_. Many lambdas capture
 * this and look up MainForm only when they run, since the frame is built last in the constructor.
 * prepareLexique() must be called after construction, because it connects to the frame.
 */
#include "app/application.h"

#include <QDir>
#include <QFile>

#include "app/aboutbox.h"
#include "app/listescoach.h"
#include "app/mainform.h"
#include "app/produit.h"
#include "coach/coach.h"
#include "coach/dictionnairepersonnel.h"
#include "editor/editscp.h"
#include "editor/verificateurwindow.h"
#include "interview/dial.h"
#include "interview/nouveau.h"
#include "scores/palmareswindow.h"
#include "shell/services.h"
#include "speech/lecteur.h"
#include "speech/voix.h"
#include "text/cp1252.h"
#include "text/error.h"
#include "utilities/calculatorwindow.h"
#include "utilities/calendarwindow.h"
#include "utilities/clock.h"
#include "utilities/clockwindow.h"

namespace {

// The lambda keeps a reference to the clock, so the clock must outlive every copy of the function
// it returns.
std::function<QDateTime()> maintenantDe(ClockReader& clock) {
    return [&clock] {
        const ClockTime t = clock.now();
        return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
    };
}

// The dialogue window's recorder, there from the start: the history is
// reached at the first interview kept. A history that cannot be reached is
// told in the standard error box, and the interview goes on without it.
class EnregistreurDiffere : public HistoriqueEntretiens {
public:
    // The history and the parent are functions, so the module is loaded, and the frame looked up,
    // only when an interview is recorded.
    EnregistreurDiffere(Messages& messages, std::function<Greffon::Historique&()> historique,
                        std::function<QWidget*()> parent)
        : messages_(messages), historique_(std::move(historique)), parent_(std::move(parent)) {}

    void Enregistre(const EntretienTermine& entretien) override {
        // guarded reports a failure through the messages, parented to the frame, instead of
        // letting it end the interview.
        guarded(messages_, parent_(), [&] { historique_().Enregistre(entretien); });
    }

private:
    Messages& messages_;
    std::function<Greffon::Historique&()> historique_;
    std::function<QWidget*()> parent_;
};

}  // namespace

// When no dictionary loader is given, the default loader captures the user's word file as
// file-system bytes, copied now.
Application::Application(const Services& services)
    : s_(services),
      dossierDepart_(QDir::currentPath()),
      lexique_(s_.lexique ? s_.lexique
                          : [chemin = QFile::encodeName(s_.dictionnaire)
                                          .toStdString()] { return ChargeLexiqueUtilisateur(chemin); }),
      Enregistreur(std::make_unique<EnregistreurDiffere>(
          s_.messages, [this]() -> Greffon::Historique& { return historique(); },
          [this]() -> QWidget* { return MainForm.get(); })),
      lecteur(std::make_unique<Lecteur>(s_.synthese)),
      AboutBox([this] { return new TAboutBox(MainForm.get()); }),
      Nouveau([this] { return new TNouveau(s_.messages, MainForm.get()); }),
      EditScp([this] {
          return new TEditScp(
              s_.messages,
              [this] {
                  // An empty start folder falls back to the current folder at the moment the
                  // editor is built, not to the one saved at start-up.
                  const QString& depart = MainForm->RepDepart;
                  return ChargeMotsCourants(depart.isEmpty() ? QDir::currentPath() : depart);
              },
              [this]() -> const Coach& { return coach(); }, MainForm.get());
      }),
      Calendrier([this] { return new TCalendrier(s_.clock, MainForm.get()); }),
      Horloge([this] { return new THorloge(s_.messages, s_.clock, s_.clockSetter, MainForm.get()); }),
      Pocket([this] { return new TPocket(s_.messages, MainForm.get()); }),
      Meilleurs([this] { return new TMeilleurs(MainForm.get()); }),
      Voix([this] { return new TVoix(s_.messages, *lecteur, MainForm.get()); }),
      Progres([this] { return historique().progres(); }),
      Verification([this] { return new TVerification(s_.messages, MainForm.get()); }) {
    initResources();
    // The script editor callback fills the editor, runs it modally, then lets Result write back
    // into the script and give the outcome.
    Dial = new TDial(
        s_.messages, s_.files, s_.modals, s_.hasard, palmares, Nouveau, *lecteur, maintenantDe(s_.clock),
        [this](LineList& script) {
            EditScp->Init(script);
            s_.modals.run(*EditScp);
            return EditScp->Result(script);
        },
        *Enregistreur, s_.greffon.bilan(), [this]() -> const Coach& { return coach(); });
    Dial->VerifieOrthographe(
        {[this] { return lexique_.attend(); },
         [this](const std::string& mot) {
             // Without a word file there is nowhere to keep the word, so it is refused with an
             // error.
             if (s_.dictionnaire.isEmpty())
                 throw VocarelError(Cp1252::fromUtf8("Ce mot ne peut pas être gardé."));
             DictionnairePersonnel(QFile::encodeName(s_.dictionnaire).toStdString()).ajoute(mot);
         }});
    // The frame is built last and takes the Dial built above.
    MainForm = std::make_unique<TMainForm>(
        s_.messages, s_.files, s_.modals, s_.help, s_.clock, palmares,
        TMainForm::Fenetres{*Dial, *lecteur, AboutBox, Calendrier, Horloge, Pocket, Meilleurs, Voix, Progres,
                            [this] { return historique().chargeProgres(*Progres); }, EditScp, Verification});
}

Application::~Application() {
    // The waiting thread reads lexique_, so it must end before the members are destroyed.
    if (attenteLexique_) attenteLexique_->wait();
}

Greffon::Historique& Application::historique() {
    // If the module throws, historique_ stays empty and the next call tries again.
    if (!historique_)
        historique_ = s_.greffon.historique(
            {s_.historique, maintenantDe(s_.clock),
             [this](const QString& avis) { s_.messages.information(MainForm.get(), avis); },
             [this](std::string_view question, std::string_view reponse) {
                 return coach().evalue(question, reponse);
             },
             s_.messages, s_.files, s_.modals, [this]() -> QWidget* { return MainForm.get(); }});
    return *historique_;
}

const Coach& Application::coach() {
    // The first call blocks until the dictionary has finished loading.
    if (!coach_) coach_ = std::make_unique<const Coach>(ChargeListesCoach(dossierDepart_), lexique_.attend());
    return *coach_;
}

void Application::prepareLexique() {
    // A second call does nothing, so the dictionary loads only once.
    if (attenteLexique_) return;
    lexique_.demarre();
    // The thread only waits. Its finished signal, connected before start so it cannot be missed,
    // runs the check on the frame's thread.
    attenteLexique_.reset(QThread::create([this] { lexique_.attend(); }));
    QObject::connect(attenteLexique_.get(), &QThread::finished, MainForm.get(), [this] {
        // siPret false after the wait means the dictionary could not be loaded.
        if (!lexique_.siPret())
            MainForm->AvisDeFond(QStringLiteral(
                "Dictionnaire français introuvable (paquet hunspell-fr) : le coach juge moins finement et "
                "l'orthographe n'est pas vérifiée."));
    });
    attenteLexique_->start();
}
