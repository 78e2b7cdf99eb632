#pragma once

// One interview of the history, read-only: its transcript, its summary with the
// coach's advice as the summary page showed it (BilanCompletHtml) and the
// Analyse page of the dialogue window (TAnalyse) over its answers. It holds a
// copy of the ended interview it shows; the export takes that same value.

#include <QDialog>
#include <functional>

#include "interview/entretientermine.h"

class Messages;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class TAnalyse;

class TEntretienPasse : public QDialog {
    Q_OBJECT
public:
    using Exporteur = std::function<void(QWidget* parent, const EntretienTermine& entretien)>;

    // The export button shows only when there is a way to export.
    explicit TEntretienPasse(Messages& messages, Exporteur exporteur = {}, QWidget* parent = nullptr);

    void Montre(const EntretienTermine& entretien);

private:
    void ExporterClick();

    QLabel* Entete;
    QTabWidget* Onglets;
    QPlainTextEdit* Transcript;
    QTextBrowser* TexteBilan;
    TAnalyse* PageAnalyse;
    QPushButton *ExporterBtn, *FermerBtn;

    Messages& messages_;
    EntretienTermine entretien_;
    const Exporteur exporteur_;
};
