#pragma once

// The Analyse page of the dialogue window: one row per counted answer of the
// engine's analyses with the coach's note (ModeleAnalyse, a copy the window
// refreshes after each answer) and, for the selected row, the answer in full
// with its score words marked (AnalyseHtml), then the coach's criteria with
// their evidence (CoachHtml), and beside them the script's guidance on the
// question it answered (ConseilHtml), looked up by the question's text in
// what the dialogue window gives (MetConseils). F1 on the page asks for help
// context kContexteAnalyse.

#include <QAbstractTableModel>
#include <QWidget>
#include <vector>

#include "coach/evaluation.h"
#include "interview/analyse.h"
#include "interview/conseils.h"

class QPushButton;
class QTableView;
class QTextBrowser;

constexpr int kContexteAnalyse = 14;

class ModeleAnalyse : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Colonne { Numero, Question, Reponse, Longueur, Mots, Ecart, Score, NoteCoach, NbColonnes };

    using QAbstractTableModel::QAbstractTableModel;

    // Rows added at the end when the list only grew, all rows anew otherwise;
    // evaluations[i] is the coach's assessment of analyses[i], or there are
    // none (an interview of the history, assessed by no coach).
    void Met(const std::vector<AnalyseReponse>& analyses, const std::vector<Evaluation>& evaluations = {});
    const AnalyseReponse& ligne(int row) const { return analyses_[static_cast<size_t>(row)]; }
    // Null when the row has no assessment.
    const Evaluation* evaluation(int row) const {
        return static_cast<size_t>(row) < evaluations_.size() ? &evaluations_[static_cast<size_t>(row)]
                                                              : nullptr;
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<AnalyseReponse> analyses_;
    std::vector<Evaluation> evaluations_;
};

class TAnalyse : public QWidget {
    Q_OBJECT
public:
    explicit TAnalyse(QWidget* parent = nullptr);

    // Shows these analyses and their assessments; a new answer becomes the
    // selected row. Without assessments the Coach column is hidden.
    void Met(const std::vector<AnalyseReponse>& analyses, const std::vector<Evaluation>& evaluations = {});
    // For a window with no summary page: the button that asks for it goes.
    void SansBilan();
    // The guidance of the script's questions; without any, its pane is hidden.
    void MetConseils(ConseilsQuestions conseils);

signals:
    void bilanDemande();

private:
    void LigneChoisie(const QModelIndex& current);

    ModeleAnalyse* Modele;
    QTableView* TableAnalyse;
    QTextBrowser* DetailAnalyse;
    QPushButton* BoutonBilan;
    QTextBrowser* conseil_;
    ConseilsQuestions conseils_;
};
