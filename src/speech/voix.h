#pragma once

// The voice dialog ("Voix..."): the French voices the engine found, grouped
// by country and sorted, its variants (effects on a voice) only on demand,
// the rate and the volume, with "Tester" to hear a sample while the dialog
// says that it is being read and whether a sound can come out. It edits the reader's
// settings (Lecteur): OK keeps the choices, Annuler goes back to those kept.
// The engine starts when the dialog opens; the list fills when it answers.

#include <QDialog>

#include "speech/synthese.h"

class Lecteur;
class Messages;
class QCheckBox;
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

    void Button1Click();  // Tester; Arrêter while a phrase is being said

    static const QString PhraseTest;

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void remplitVoix(const QString& choisie);
    void montreValeurs();
    void montreEtat();

    QComboBox* ComboBox1;            // voices
    QCheckBox* CheckBox1;            // the engine's variants too
    QSlider *TrackBar1, *TrackBar2;  // rate, volume
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    QPushButton *Button1, *Button2, *Button3;  // Tester, OK, Annuler

    Messages& messages_;
    Lecteur& lecteur_;
    int nombreVoix_ = 0;  // in the list, variants left out
};
