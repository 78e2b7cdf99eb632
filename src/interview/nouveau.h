#pragma once

// The identity dialog: asks the candidate's name, first name and title before
// an interview. It holds no core object; TDial reads its answer through Result.
// Hidden between uses, so what was typed is offered again next time.

#include <QDialog>
#include <string>

class Messages;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TNouveau : public QDialog {
    Q_OBJECT
public:
    explicit TNouveau(Messages& messages, QWidget* parent = nullptr);

    // Empties the name; when the dialog was accepted, sets all three to the
    // trimmed texts of the boxes.
    void Result(std::string& nom, std::string& prenom, std::string& titre) const;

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

    QLabel *Label1, *Label2, *Label3;
    QLineEdit *Edit1, *Edit2;
    QComboBox* ComboBox1;
    QPushButton *Button1, *Button2;

    Messages& messages_;
    bool closeRequested_ = false;
};
