#pragma once

// The script checker seen from the program: where its list of common words is
// found, and the findings window. TVerification shows the findings of one
// check (editor/verificateur.h) as rows; choosing a row that names an entry
// asks, through constatChoisi, to be taken to that entry.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "editor/verificateur.h"

class Messages;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The list of common words, "mots-courants.txt", looked for as the help file
// is: in the working folder, then in the data folders (the installed one, and
// the sources' when the program runs from its build tree). Nothing when no
// folder holds a readable list.
inline constexpr const char* FichierMotsCourants = "mots-courants.txt";
std::optional<MotsCourants> ChargeMotsCourants(const QString& dossierTravail,
                                               const QStringList& dossiersDonnees);
std::optional<MotsCourants> ChargeMotsCourants(const QString& dossierTravail);

// The status bar's line after a script was opened: empty when it has no error.
QString AnnonceErreurs(const std::vector<Constat>& constats);

class TVerification : public QDialog {
    Q_OBJECT
public:
    explicit TVerification(Messages& messages, QWidget* parent = nullptr);

    void Montre(const std::vector<Constat>& constats);
    const std::vector<Constat>& constats() const { return constats_; }

signals:
    // A finding about an entry was double-clicked (or Enter pressed on it):
    // its place in constats().
    void constatChoisi(int index);

private:
    void ConstatsActivated(QTreeWidgetItem* item, int colonne);

    QLabel* Bilan;
    QTreeWidget* Constats;
    QLabel* Detail;  // the chosen finding's whole message
    QPushButton* BoutonFermer;

    std::vector<Constat> constats_;
};
