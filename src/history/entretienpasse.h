#pragma once

// One interview of the history, read-only: its transcript and, answer by
// answer, what each one did to the score. It holds a copy of what it shows.

#include <QDialog>
#include <functional>

#include "history/basehistorique.h"

class Messages;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class ModeleReponses;

class TEntretienPasse : public QDialog {
    Q_OBJECT
public:
    using Exporteur = std::function<void(QWidget* parent, const EntretienGarde& entretien)>;

    // The export button shows only when there is a way to export.
    explicit TEntretienPasse(Messages& messages, Exporteur exporteur = {}, QWidget* parent = nullptr);

    void Montre(const EntretienGarde& entretien);

    QLabel* Entete;
    QTabWidget* Onglets;
    QPlainTextEdit* Transcript;
    QTableView* Analyse;
    QPlainTextEdit* Detail;
    QPushButton *ExporterBtn, *FermerBtn;

private:
    void AnalyseSelection();
    void ExporterClick();

    Messages& messages_;
    ModeleReponses* modele_;
    EntretienGarde entretien_;
    const Exporteur exporteur_;
};
