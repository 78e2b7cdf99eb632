#pragma once

// The identity dialog: asks the candidate's name, first name and title before
// an interview, the recruiter (one of the scripts TDial lists, by the job its
// first line names) and the kind of interview. It holds no core object; TDial
// reads its answer through Result, Recruteur and Choix. Hidden between uses,
// so what was typed is offered again next time; the kind of interview chosen is kept in
// the user's settings (shell/reglages.h) when the dialog is accepted, and
// offered again at the next run.

#include <QDialog>
#include <string>
#include <vector>

#include "interview/dossierscripts.h"

class Messages;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// « Entretien classique » (the default) or « Entraînement guidé », and the
// timer of each answer.
struct ChoixEntretien {
    bool guide = false;
    int limite = 0;         // the soft limit of an answer, in seconds; 0 for none
    bool minuteur = false;  // a timer in the classic interview too

    bool chronometre() const { return guide || minuteur; }
    bool operator==(const ChoixEntretien&) const = default;
};

class TNouveau : public QDialog {
    Q_OBJECT
public:
    explicit TNouveau(Messages& messages, QWidget* parent = nullptr);

    // Empties the name; when the dialog was accepted, sets all three to the
    // trimmed texts of the boxes.
    void Result(std::string& nom, std::string& prenom, std::string& titre) const;
    ChoixEntretien Choix() const;
    // The recruiters offered, the one in use (its file) chosen; it is offered
    // first when the list does not hold it.
    void MetRecruteurs(const std::vector<ScriptMetier>& recruteurs, const ScriptMetier& actuel);
    // The file of the recruiter chosen.
    QString Recruteur() const;

    void FormActivate();
    bool Edit1KeyPress(QChar key);  // true when the key was consumed
    void Button1Click();
    void Button2Click();
    bool FormCloseQuery();

    bool Accepte = false;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void requestClose();
    void litChoix();
    void gardeChoix() const;
    void ModeChange();

    QLabel *LabelMode, *LabelLimite, *LabelRecruteur;
    QComboBox *ComboMode, *ComboLimite, *ComboRecruteur;
    QCheckBox* CaseMinuteur;

    QLabel *Label1, *Label2, *Label3;
    QLineEdit *Edit1, *Edit2;
    QComboBox* ComboBox1;
    QPushButton *Button1, *Button2;

    Messages& messages_;
    bool closeRequested_ = false;
};
