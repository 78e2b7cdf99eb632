#pragma once

// The voice dialog ("Voix..."): the French voices the engine found, the rate
// and the volume, with "Tester" to hear a sample. It edits the reader's
// settings (Lecteur): OK keeps the choices, Annuler goes back to those kept.
// The engine starts when the dialog opens; the list fills when it answers.

#include <QDialog>

#include "speech/synthese.h"

class Lecteur;
class Messages;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

class TVoix : public QDialog {
    Q_OBJECT
public:
    TVoix(Messages& messages, Lecteur& lecteur, QWidget* parent = nullptr);

    // What the boxes hold now.
    Synthese::Reglages choix() const;

    void Button1Click();  // Tester

    static const QString PhraseTest;

    QComboBox* ComboBox1;            // voices
    QSlider *TrackBar1, *TrackBar2;  // rate, volume
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    QPushButton *Button1, *Button2, *Button3;  // Tester, OK, Annuler

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void remplitVoix(const QString& choisie);
    void montreValeurs();

    Messages& messages_;
    Lecteur& lecteur_;
};
