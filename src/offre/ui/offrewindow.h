#pragma once

// « Nouveau script depuis une offre » : the job seeker pastes the text of an
// offer into Memo1 (or opens a text file with Button1); Apercu says at each
// change what Vocarel reads from it (offre/apercu.h). OKButton builds the
// script (offre/constructeur.h) and closes the window, which then holds it for
// the frame to save and open in the editor; an offer that cannot be read keeps
// the window open with the reason.

#include <QDialog>
#include <optional>

#include "offre/constructeur.h"

class Cp1252PlainTextEdit;
class FileDialogs;
class Messages;
class QLabel;
class QPushButton;

class TOffre : public QDialog {
    Q_OBJECT
public:
    TOffre(Messages& messages, FileDialogs& files, const Referentiel& referentiel, QWidget* parent = nullptr);

    // The script built, once the window was closed by OKButton.
    const std::optional<ScriptOffre>& construit() const { return construit_; }

    void Memo1Change();
    void Button1Click();
    void OKButtonClick();

private:
    void creeWidgets();
    void relie();

    Messages& messages_;
    FileDialogs& files_;
    const Referentiel& referentiel_;
    std::optional<ScriptOffre> construit_;

    QLabel* Label1;
    Cp1252PlainTextEdit* Memo1;
    QLabel* Apercu;
    QPushButton* Button1;
    QPushButton* OKButton;
    QPushButton* CancelButton;
};
