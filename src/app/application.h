#pragma once

// Every window of the program, created once in the start-up order and wired
// to one another; the services they use are given from outside, so a test
// builds the whole program with its own doubles.

#include <QString>
#include <memory>

class BaseHistorique;
class ClockReader;
class ClockSetter;
class FileDialogs;
class Hasard;
class HelpEngine;
class Lecteur;
class EnregistreurHistorique;
class Messages;
class ModalRunner;
class Synthese;
class TAboutBox;
class TCalendrier;
class TDial;
class TEditScp;
class THorloge;
class TMainForm;
class TMeilleurs;
class TNouveau;
class TPocket;
class TVoix;
class TProgres;
class TVerification;

struct Services {
    Messages& messages;
    FileDialogs& files;
    ModalRunner& modals;
    HelpEngine& help;
    Hasard& hasard;
    ClockReader& clock;
    ClockSetter& clockSetter;
    Synthese& synthese;
    QString historique = {};  // the history file; none is kept when empty
};

class Application {
public:
    explicit Application(const Services& services);
    ~Application();

    // Before MainForm: the windows it owns use them until they go.
    std::unique_ptr<BaseHistorique> Historique;
    std::unique_ptr<EnregistreurHistorique> Enregistreur;
    std::unique_ptr<TMainForm> MainForm;
    // Owned by MainForm, as Qt children.
    TAboutBox* AboutBox;
    TDial* Dial;
    TNouveau* Nouveau;
    TEditScp* EditScp;
    TCalendrier* Calendrier;
    THorloge* Horloge;
    TPocket* Pocket;
    TMeilleurs* Meilleurs;
    Lecteur* lecteur;
    TVoix* Voix;
    TProgres* Progres = nullptr;
    TVerification* Verification;
};
