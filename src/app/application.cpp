#include "app/application.h"

#include "app/mainform.h"
#include "app/produit.h"
#include "shell/services.h"
#include "editor/editscp.h"
#include "history/basehistorique.h"
#include "history/enregistreur.h"
#include "history/progres.h"
#include "interview/dial.h"
#include "interview/nouveau.h"
#include "scores/meilleurs.h"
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
            Dial = new TDial(s.messages, s.files, s.modals, s.hasard, frame, *Nouveau, *lecteur);
            EditScp = new TEditScp(s.messages, &frame);
            Calendrier = new TCalendrier(s.clock, &frame);
            Horloge = new THorloge(s.messages, s.clock, s.clockSetter, &frame);
            Pocket = new TPocket(s.messages, &frame);
            Meilleurs = new TMeilleurs(&frame);

            ModalRunner& modals = s.modals;
            TEditScp* editeur = EditScp;
            Dial->setEditeur([&modals, editeur](LineList& script) {
                editeur->Init(script);
                modals.run(*editeur);
                return editeur->Result(script);
            });
            if (!s.historique.isEmpty()) {
                ClockReader& clock = s.clock;
                Historique = std::make_unique<BaseHistorique>(s.historique, [&clock] {
                    const ClockTime t = clock.now();
                    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
                });
                Enregistreur = std::make_unique<EnregistreurHistorique>(
                    *Historique, s.messages, [fenetre = static_cast<QWidget*>(&frame)] { return fenetre; });
                Dial->setHistorique(Enregistreur.get());
                Progres = new TProgres(s.messages, s.modals, *Historique, &frame);
            }
            return {*Dial, *AboutBox, *Calendrier, *Horloge, *Pocket, *Meilleurs, *Voix, *lecteur, Progres};
        });
}

Application::~Application() = default;
