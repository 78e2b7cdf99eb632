#pragma once

// The frame: menu bar, tool bar and status bar around the dialogue window.
// It owns the best-scores table (Palmares) and the start directory, forwards
// the interview and file commands to TDial and opens the other windows modally.

#include <QDialog>
#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "scores/palmares.h"
#include "shell/lazywindow.h"

class DessinsSvg;
class FileDialogs;
class HelpEngine;
class IntegrityCheck;
class Messages;
class ModalRunner;
class QLabel;
class QMdiArea;
class QMenu;
class QMdiSubWindow;
class QTimer;
class QToolBar;
class QToolButton;
class Lecteur;
class TDial;
class TEditScp;
class TVerification;
class TMeilleurs;
class ClockReader;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // The windows the frame shows, made by the composition root before it:
    // the dialogue window, placed in the frame, and the others built on
    // first use as the frame's children.
    struct Fenetres {
        TDial& Dial;
        Lecteur& lecteur;  // reading aloud
        LazyWindow<QDialog>& AboutBox;
        LazyWindow<QDialog>& Calendrier;
        LazyWindow<QDialog>& Horloge;
        LazyWindow<QDialog>& Pocket;
        LazyWindow<TMeilleurs>& Meilleurs;
        LazyWindow<QDialog>& Voix;
        LazyWindow<QDialog>& Progres;
        // Reads the history again into Progres; false, after its message, when it cannot.
        std::function<bool()> ChargeProgres;
        LazyWindow<TEditScp>& EditScp;
        LazyWindow<TVerification>& Verification;
    };

    TMainForm(Messages& messages, FileDialogs& files, ModalRunner& modals, HelpEngine& help,
              ClockReader& horloge, Palmares& palmares, const Fenetres& fenetres);
    ~TMainForm() override;

    void FormShow();
    void MeilleurScore(const std::string& nom, int score);
    void Chargeini();
    void Sauveini();
    void ShowHint(const QString& hint);
    // A lasting notice where no hint stands (what the program runs without).
    void AvisDeFond(const QString& avis);
    void Timer1Timer();

    void Nouveau1Click();
    void Nouveauscriptoffre1Click();
    void OpenItemClick();
    void SaveItemClick();
    void Enregistrersous1Click();
    void ExitItemClick();
    void Commencerdialogue1Click();
    void Terminerdialogue1Click();
    void Top101Click();
    void Progres1Click();
    void Script1Click();
    void Verifierlescript1Click();
    void Lireavoixhaute1Click();
    void Voix1Click();
    void Calendrier1Click();
    void Calculatrice1Click();
    void Horloge1Click();
    void Dialogue1Click();
    void Rcapitulatif1Click();
    void Analyse1Click();
    void Exporterbilan1Click();
    void Imprimerbilan1Click();
    void HContents();
    void HSearch();
    void HowToUse();
    void About1Click();
    void Copier1Click();
    void Coller1Click();

    QString RepDepart;
    Palmares& palmares;  // the best scores, kept by the composition root for the dialogue window too

signals:
    // Once the frame has been painted: what is made then costs the start nothing.
    void premierePeinture();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void creeMenus();
    void creeOutils();
    std::unique_ptr<DessinsSvg> dessineOutils() const;
    QToolButton* outil(const char* name, const QString& hint, void (TMainForm::*handler)());
    void poseIcones();
    void montre(QDialog& fenetre);
    void placeDial();
    // The checker on the dialogue window's script: a status line when an
    // opened script has errors; the findings window's jump to an entry.
    void annonceErreurs();
    void apresPremierePeinture();
    void allerAuConstat(int index);
    TVerification& verification();
    void FormClose();
    void FormResize();
    void aideContextuelle();

    QToolBar* SpeedPanel;
    QMdiArea* ClientArea;
    QLabel* StatusPanel0;
    QLabel* StatusPanel1;
    QTimer* Timer1;

    Messages& messages_;
    FileDialogs& files_;
    ModalRunner& modals_;
    HelpEngine& help_;
    ClockReader& horloge_;
    const Fenetres fenetres_;
    std::map<QMenu*, int> helpContexts_;
    QString annonce_;  // the errors of the script, told where no hint stands
    QString note_;     // shown where there is no hint: why reading aloud is unavailable
    QString avis_;     // what the program runs without, told where no hint stands
    QString fait_;     // the last save or export, told until the next one
    bool shown_ = false;
    bool peinte_ = false;                 // the frame's first paint, after which apresPremierePeinture runs
    bool verifieAuDepart_ = false;        // the start script is checked then
    std::vector<QToolButton*> outils_;    // the tool bar's buttons with an icon of their own
    std::unique_ptr<DessinsSvg> icones_;  // theirs, drawn until the frame shows
    std::unique_ptr<IntegrityCheck> integrite_;  // last: its worker is joined before the rest goes
};
