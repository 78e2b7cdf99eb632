#pragma once

// The calculator window. It owns one Calculatrice: a button, or a typed
// character through the key map, runs one of its steps under the standard
// error guard, and Label1 then shows the core's display text.

#include <QDialog>
#include <array>
#include <functional>

#include "utilities/calculator.h"

class Messages;
class QLabel;
class QPushButton;

class TPocket : public QDialog {
    Q_OBJECT
public:
    explicit TPocket(Messages& messages, QWidget* parent = nullptr);

    void FormActivate();
    // A typed character, in Windows-1252; Escape is 27.
    void FormKeyPress(char key);
    void Button0Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Button12Click();
    void Button13Click();
    void Button14Click();
    void Button15Click();
    void Button16Click();
    void Button17Click();
    void Button18Click();
    void Button19Click();
    void Button11KeyDown(int key);

    const Calculatrice& calculatrice() const { return Calcul; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs a step of the core; the display follows whatever state it left,
    // before an error box appears.
    void Pas(const std::function<void()>& step);
    void Efface();

    Messages& messages_;
    Calculatrice Calcul;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QPushButton*, 20> Button{};  // Button0 to Button19
};
