#pragma once

// What the program loads the first time it is wanted, from a module of its own
// (ChargeurGreffon), so that start-up does not load the Qt libraries that only
// these use: the history file on Qt Sql with its recorder and the Progrès
// window on Qt Charts, the export and printing of a summary on Qt
// PrintSupport, the speech engine on Qt TextToSpeech. Tests give the same
// units linked in (GreffonDirect).

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <string_view>

#include "coach/evaluation.h"
#include "interview/historique.h"
#include "interview/sortiebilan.h"

class FileDialogs;
class Messages;
class ModalRunner;
class QDialog;
class QWidget;
class Synthese;

class Greffon {
public:
    // What the history file needs from the program.
    struct AccesHistorique {
        QString fichier;
        std::function<QDateTime()> maintenant;  // dates the interviews kept
        // Tells, once, that a damaged file was moved aside and a new one begun.
        std::function<void(const QString& texte)> avis;
        // Assesses the answers of a file kept before the coach, as it is brought up to date.
        std::function<Evaluation(std::string_view question, std::string_view reponse)> evaluateur;
        Messages& messages;
        FileDialogs& files;  // an interview of Progrès is exported as the current one
        ModalRunner& modals;
        std::function<QWidget*()> parent;  // the window message boxes and Progrès stand over
    };

    // The history file, opened on first use, and what works on it: it keeps
    // each ended interview as the dialogue window's recorder (a file that
    // cannot be used costs one information box), and makes the Progrès window.
    class Historique : public HistoriqueEntretiens {
    public:
        virtual QDialog* progres() = 0;
        // Reads the file again into the window progres() made; false, after
        // its message, when the file cannot be read.
        virtual bool chargeProgres(QDialog& progres) = 0;
    };

    virtual ~Greffon() = default;

    virtual std::unique_ptr<Historique> historique(const AccesHistorique& acces) = 0;
    virtual SortieBilan& bilan() = 0;
    // The speech engine, not started yet.
    virtual std::unique_ptr<Synthese> synthese() = 0;
};
