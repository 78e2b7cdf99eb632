#pragma once

// Every window of the program, each with its services, built before the frame
// and given to it complete: the dialogue window at once, the others on first
// use (a LazyWindow), then kept. The services are given from outside, so a test
// builds the whole program with its own doubles.

#include <QDialog>
#include <QString>
#include <QThread>
#include <memory>

#include "app/greffon.h"
#include "coach/chargementlexique.h"
#include "scores/palmares.h"
#include "shell/lazywindow.h"

class Coach;
class ClockReader;
class ClockSetter;
class FileDialogs;
class Hasard;
class HelpEngine;
class Lecteur;
class Messages;
class ModalRunner;
class Synthese;
class TDial;
class TEditScp;
class TMainForm;
class TMeilleurs;
class TNouveau;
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
    QString historique;         // the history file
    Greffon& greffon;           // what is loaded on first use
    QString dictionnaire = {};  // the user's own words (« Ajouter au dictionnaire »); empty: none kept
    // Loads the French dictionary; none given: the system's, with the user's words.
    ChargementLexique::Chargeur lexique = {};
};

class Application {
public:
    explicit Application(const Services& services);
    ~Application();

private:
    const Services s_;  // kept: the windows built on first use take theirs then
    const QString dossierDepart_;
    // The French dictionary, loaded beside the main thread once the frame shows
    // (prepareLexique), waited for by the coach and the answer box's spelling.
    ChargementLexique lexique_;
    std::unique_ptr<QThread> attenteLexique_;  // tells the frame when it is missing
    std::unique_ptr<const Coach> coach_;
    std::unique_ptr<Greffon::Historique> historique_;

public:
    // Declared before the windows that use them, so that they outlive them.
    Palmares palmares;  // the best scores, shown by the frame and offered each final score
    // The history file with its recorder and Progrès, made from the module
    // at the first interview kept or the first opening of Progrès.
    Greffon::Historique& historique();
    std::unique_ptr<HistoriqueEntretiens> Enregistreur;  // the dialogue window's, which reaches historique()
    std::unique_ptr<Lecteur> lecteur;                    // reading aloud
    // Its lists are read once, from the folder the program starts in first,
    // when it is first asked for (the first answer assessed): start-up does not
    // pay for them.
    const Coach& coach();
    // Starts loading the dictionary; the frame's status bar says so when there is none.
    void prepareLexique();

    // Built on first use, as the frame's children.
    LazyWindow<QDialog> AboutBox;
    LazyWindow<TNouveau> Nouveau;
    LazyWindow<TEditScp> EditScp;
    LazyWindow<QDialog> Calendrier;
    LazyWindow<QDialog> Horloge;
    LazyWindow<QDialog> Pocket;
    LazyWindow<TMeilleurs> Meilleurs;
    LazyWindow<QDialog> Voix;
    LazyWindow<QDialog> Progres;
    LazyWindow<TVerification> Verification;

    TDial* Dial;  // placed in the frame, which owns it
    std::unique_ptr<TMainForm> MainForm;
};
