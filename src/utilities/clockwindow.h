#pragma once

// The clock window. It shows the time and date read through a ClockReader as
// the core's fixed-position texts (Clock::timeText, Clock::dateText); Adjust
// steps one field of those texts with Clock::stepField, and Set reads them back
// with Clock::shownTime, converts them to UTC and hands them to a ClockSetter.

#include <QDialog>
#include <QPointer>

#include "utilities/clock.h"

class Messages;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class SpinButton;

class THorloge : public QDialog {
    Q_OBJECT
public:
    THorloge(Messages& messages, ClockReader& reader, ClockSetter& setter, QWidget* parent = nullptr);

    void FormActivate();
    void FormDeactivate();
    void Timer1Timer();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void Button2Click();
    void Button1Click();
    void FormKeyPress(char key);
    // Writes the shown date and time to the computer's clock; a refusal is
    // told in an information box. Raises VocarelError for unreadable fields.
    // The system may ask for a password first: "Set" stays disabled until it
    // answers, and the window goes on meanwhile.
    void Modifie();

    // True while the display is frozen for adjustment.
    bool reglage() const { return Reglage; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Ajuste(int direction);
    // The computer's clock answered.
    void FinModifie(const std::optional<std::string>& refusal);
    void Refus(const std::string& pourquoi);

    Messages& messages_;
    ClockReader& reader_;
    ClockSetter& setter_;
    bool Reglage = false;
    // Set until the computer's clock answers.
    bool EnAttente = false;
    QPointer<QWidget> FocusPendantAttente;

    QFrame* Panel1;
    QLabel* Label1;  // time
    QLabel* Label2;  // date
    QLabel* Label3;  // logo
    QLabel* Label4;  // white line
    QGroupBox* RadioGroup1;
    QButtonGroup* items_;
    SpinButton* SpinButton1;
    QPushButton* Button2;
    QPushButton* Button1;
    QTimer* Timer1;
};
