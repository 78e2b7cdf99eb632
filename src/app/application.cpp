#include "app/application.h"

#include <QDir>

#include "app/mainform.h"
#include "app/produit.h"
#include "editor/editscp.h"
#include "editor/verification.h"
#include "history/basehistorique.h"
#include "history/enregistreur.h"
#include "history/progres.h"
#include "interview/dial.h"
#include "interview/exportbilan.h"
#include "interview/nouveau.h"
#include "scores/meilleurs.h"
#include "shell/services.h"
#include "speech/lecteur.h"
#include "speech/voix.h"
#include "utilities/calendrier.h"
#include "utilities/clock.h"
#include "utilities/horloge.h"
#include "utilities/pocket.h"

Application::Application(const Services& s) {
    initResources();
    // Every window once, in the start-up order, each with its services.
    MainForm = std::make_unique<TMainForm>(
        s.messages, s.files, s.modals, s.help, s.clock, [this, &s](TMainForm& frame) -> TMainForm::Fenetres {
            AboutBox = new TAboutBox(&frame);
            Nouveau = new TNouveau(s.messages, &frame);
            lecteur = new Lecteur(s.synthese, &frame);
            Voix = new TVoix(s.messages, *lecteur, &frame);
            ClockReader& clock = s.clock;
            const auto maintenant = [&clock] {
                const ClockTime t = clock.now();
                return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
            };
            EditScp = new TEditScp(
                s.messages,
                [&frame] {
                    return ChargeMotsCourants(frame.RepDepart.isEmpty() ? QDir::currentPath()
                                                                        : frame.RepDepart);
                },
                &frame);
            if (!s.historique.isEmpty()) {
                Messages& messages = s.messages;
                Historique = std::make_unique<BaseHistorique>(
                    s.historique, maintenant,
                    [&messages, fenetre = static_cast<QWidget*>(&frame)](const QString& avis) {
                        messages.information(fenetre, avis);
                    });
                Enregistreur = std::make_unique<EnregistreurHistorique>(
                    *Historique, s.messages, [fenetre = static_cast<QWidget*>(&frame)] { return fenetre; });
                FileDialogs& files = s.files;
                Progres = new TProgres(
                    s.messages, s.modals, *Historique,
                    [&files](QWidget* parent, const EntretienTermine& e) { ExporteBilan(files, parent, e); },
                    &frame);
            }
            ModalRunner& modals = s.modals;
            TEditScp* editeur = EditScp;
            Dial = new TDial(
                s.messages, s.files, s.modals, s.hasard, frame, *Nouveau, *lecteur, maintenant,
                [&modals, editeur](LineList& script) {
                    editeur->Init(script);
                    modals.run(*editeur);
                    return editeur->Result(script);
                },
                Enregistreur.get(), &frame);
            Calendrier = new TCalendrier(s.clock, &frame);
            Horloge = new THorloge(s.messages, s.clock, s.clockSetter, &frame);
            Pocket = new TPocket(s.messages, &frame);
            Meilleurs = new TMeilleurs(&frame);
            Verification = new TVerification(s.messages, &frame);
            return {*Dial, *AboutBox, *Calendrier, *Horloge, *Pocket,      *Meilleurs,
                    *Voix, *lecteur,  Progres,     *EditScp, *Verification};
        });
}

Application::~Application() = default;
