#pragma once

// The summary page of the dialogue window, shown when an interview ends: the
// header and the summary of an ended interview with the coach's advice over
// its answers (EnTeteHtml, BilanCompletHtml), and the buttons
// that ask the dialogue window to enter the score, export, print or go back
// to the interview page (also Escape).

#include <QWidget>

class QPushButton;
class QTextBrowser;
struct EntretienTermine;

class TBilan : public QWidget {
    Q_OBJECT
public:
    explicit TBilan(QWidget* parent = nullptr);

    // inscription: the score can still be offered to the best-scores table.
    void Met(const EntretienTermine& entretien, bool inscription);

signals:
    void inscrire();
    void exporter();
    void imprimer();
    void fermer();

private:
    QTextBrowser* TexteBilan;
    QPushButton* BoutonPalmares;
    QPushButton* BoutonExporter;
    QPushButton* BoutonImprimer;
    QPushButton* BoutonFermer;
};
