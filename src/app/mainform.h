#pragma once

// The frame: menu bar, tool bar and status bar around the dialogue window.
// It owns the best-scores table (Palmares) and the start directory, forwards
// the interview and file commands to TDial and opens the other windows modally.

#include "scores/palmares.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>

class FileDialogs;
class HelpEngine;
class IntegrityCheck;
class Messages;
class ModalRunner;
class QDialog;
class QLabel;
class QMdiArea;
class QMenu;
class QMdiSubWindow;
class QTimer;
class QToolBar;
class QToolButton;
class TDial;
class TMeilleurs;
class ClockReader;

class TMainForm : public QMainWindow, public OffreScore {
    Q_OBJECT
public:
    // The windows the frame opens; set once they exist.
    struct Fenetres {
        TDial* Dial = nullptr;
        QDialog* AboutBox = nullptr;
        QDialog* Calendrier = nullptr;
        QDialog* Horloge = nullptr;
        QDialog* Pocket = nullptr;
        TMeilleurs* Meilleurs = nullptr;
    };

    TMainForm(Messages& messages, FileDialogs& files, ModalRunner& modals, HelpEngine& help,
              ClockReader& horloge, QWidget* parent = nullptr);
    ~TMainForm() override;

    void setFenetres(const Fenetres& fenetres);

    void FormShow();
    void MeilleurScore(const std::string& nom, int score) override;
    void Chargeini();
    void Sauveini();
    void ShowHint(const QString& hint);
    void Timer1Timer();

    void Nouveau1Click();
    void OpenItemClick();
    void SaveItemClick();
    void Enregistrersous1Click();
    void ExitItemClick();
    void Commencerdialogue1Click();
    void Terminerdialogue1Click();
    void Top101Click();
    void Script1Click();
    void Calendrier1Click();
    void Calculatrice1Click();
    void Horloge1Click();
    void Dialogue1Click();
    void Rcapitulatif1Click();
    void HContents();
    void HSearch();
    void HowToUse();
    void About1Click();
    void Copier1Click();
    void Coller1Click();

    QString RepDepart;
    Palmares palmares;

    QToolBar* SpeedPanel;
    QMdiArea* ClientArea;
    QLabel* StatusPanel0;
    QLabel* StatusPanel1;
    QTimer* Timer1;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void creeMenus();
    void creeOutils();
    QToolButton* outil(const char* name, const QString& hint, const QString& icon, void (TMainForm::*handler)());
    void runGuarded(const std::function<void()>& handler);
    void montre(QDialog* fenetre);
    void FormClose();
    void FormResize();
    void aideContextuelle();

    Messages& messages_;
    FileDialogs& files_;
    ModalRunner& modals_;
    HelpEngine& help_;
    ClockReader& horloge_;
    Fenetres fenetres_;
    QMdiSubWindow* dialWindow_ = nullptr;
    std::map<QMenu*, int> helpContexts_;
    bool shown_ = false;
    std::unique_ptr<IntegrityCheck> integrite_;  // last: its worker is joined before the rest goes
};
