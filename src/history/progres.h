#pragma once

// "Progrès": the interviews of the history file as two charts against the
// date, the coach's note (one line per candidate, courbesprogres.h, with the
// criteria that moved from each one's first interview shown to the last) and
// the score (one series per script, the mean words per answer as a second
// series on demand), and as a table, all filtered by candidate, script and
// state (ended or interrupted). The window reads the file through
// BaseHistorique at each Charge; an interview opens read-only in
// TEntretienPasse.

#include <QDialog>
#include <functional>
#include <vector>

#include "history/basehistorique.h"

class Messages;
class ModalRunner;
class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QTabWidget;
class QDateTimeAxis;
class QValueAxis;
class QXYSeries;
class TEntretienPasse;
class ModeleEntretiens;
class FiltreEntretiens;

class TProgres : public QDialog {
    Q_OBJECT
public:
    // Writes one interview to a file the user chooses, as the current one is exported.
    using Exporteur = std::function<void(QWidget* parent, const EntretienTermine& entretien)>;

    // Without an exporter, the opened interview offers no export.
    TProgres(Messages& messages, ModalRunner& modals, BaseHistorique& base, Exporteur exporteur = {},
             QWidget* parent = nullptr);
    ~TProgres() override;

    // Reads the history again; false, after its message, when the file cannot be read.
    bool Charge();

    bool eventFilter(QObject* objet, QEvent* evenement) override;

    // The text shown for a point of a series the pointer rests on.
    QString texteSurvol(const QXYSeries* serie, QPointF point) const;

private:
    // One drawn series: the rows of its points, in the order of the points.
    struct Courbe {
        enum class Valeur { Score, Mots, Note };
        QXYSeries* serie = nullptr;
        Valeur valeur = Valeur::Score;
        std::vector<size_t> lignes;
    };

    void RemplitFiltres();
    void FiltreChange();
    void RemplitGraphique();
    void RemplitScores();
    void RemplitNotes();
    QXYSeries* ajouteSerie(QChart* graphique, const QString& nom, const std::vector<size_t>& rangs,
                           Courbe::Valeur valeur, QDateTimeAxis* axeDates, QValueAxis* axe);
    void Survole(const QXYSeries* serie, QPointF point, bool dessus);
    void MetAJourBoutons();
    const LigneHistorique* ligneCourante() const;
    void OuvrirClick();
    void SupprimerClick();
    void ToutSupprimerClick();
    // Runs one operation on the file; false, after its message, when it failed.
    template <class Operation>
    bool lit(Operation&& operation);

    QTabWidget* Vues;
    QChart* GraphiqueCoach;
    QChartView* GraphiqueCoachVue;
    QLabel* Evolutions;
    QChart* Graphique;
    QChartView* GraphiqueVue;
    QCheckBox* MotsBox;
    QComboBox *FiltreCandidat, *FiltreScript, *FiltreEtat;
    QTableView* Table;
    QLabel* Survol;
    QPushButton *OuvrirBtn, *SupprimerBtn, *ToutSupprimerBtn, *FermerBtn;
    TEntretienPasse* EntretienPasse;

    Messages& messages_;
    ModalRunner& modals_;
    BaseHistorique& base_;
    ModeleEntretiens* modele_;
    FiltreEntretiens* filtre_;
    std::vector<Courbe> courbes_;
};
