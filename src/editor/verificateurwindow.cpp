/*
 * Loads the common-words list, turns a check's findings into a status-bar line, and shows them in
 * a dialog. Montre copies the findings into constats_ and adds one row for each, storing the
 * finding's place in constats_ under Qt::UserRole on the Ligne column. Activating a row reads that
 * place back and emits constatChoisi only when it names a finding about an entry. Making a row
 * current puts its whole message in Detail. Rows and constats_ change together only in Montre, so
 * an index read from a row always points into the findings on show.
 */
#include "editor/verificateurwindow.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "help/helpwindow.h"
#include "shell/donnees.h"
#include "shell/guard.h"
#include "shell/qtext.h"

namespace {

// Indexed by Constat::section, 0 to 4, so its order must follow the section numbering given in
// verificateur.h.
const char* const kSections[] = {"Introduction", "Dialogue", "Conclusion", "Positif", "Négatif"};

// The tree's columns, in the order of the header labels set in the constructor; ColLigne also
// carries each row's finding index.
enum Colonne { ColLigne, ColEntree, ColNiveau, ColMessage };

}  // namespace

// A missing list yields nothing rather than an empty MotsCourants, so callers can tell no list
// from a list without words.
std::optional<MotsCourants> ChargeMotsCourants(const QString& dossierTravail,
                                               const QStringList& dossiersDonnees) {
    const auto lignes = LitDonnees(FichierMotsCourants, dossierTravail, dossiersDonnees);
    if (!lignes) return std::nullopt;
    return MotsCourants(*lignes);
}

std::optional<MotsCourants> ChargeMotsCourants(const QString& dossierTravail) {
    return ChargeMotsCourants(dossierTravail, HelpWindow::defaultDataFolders());
}

// Only errors count: 0 errors and 3 warnings give an empty string, while 2 errors give the plural
// sentence with "2 erreurs".
QString AnnonceErreurs(const std::vector<Constat>& constats) {
    const size_t erreurs = NombreErreurs(constats);
    if (erreurs == 0) return {};
    return erreurs == 1
               ? QStringLiteral("Le script contient 1 erreur : Dialogue > Vérifier le script la montre.")
               : QStringLiteral("Le script contient %1 erreurs : Dialogue > Vérifier le script les montre.")
                     .arg(erreurs);
}

TVerification::TVerification(Messages& messages, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Verification"));
    setWindowTitle(QStringLiteral("Vérification du script"));
    resize(720, 300);

    Bilan = new QLabel(this);
    Bilan->setObjectName(QStringLiteral("Bilan"));
    Bilan->setWordWrap(true);

    Constats = new QTreeWidget(this);
    Constats->setObjectName(QStringLiteral("Constats"));
    Constats->setHeaderLabels({QStringLiteral("Ligne"), QStringLiteral("Entrée"), QStringLiteral("Niveau"),
                               QStringLiteral("Message")});
    Constats->setRootIsDecorated(false);
    Constats->setUniformRowHeights(true);
    Constats->setAlternatingRowColors(true);
    Constats->header()->setStretchLastSection(true);
    Constats->setColumnWidth(ColLigne, 50);
    Constats->setColumnWidth(ColEntree, 110);
    Constats->setColumnWidth(ColNiveau, 100);

    Detail = new QLabel(this);
    Detail->setObjectName(QStringLiteral("Detail"));
    Detail->setWordWrap(true);
    Detail->setTextFormat(Qt::PlainText);
    Detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Detail->setMinimumHeight(3 * fontMetrics().height());
    Detail->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    BoutonFermer = new QPushButton(QStringLiteral("Fermer"), this);
    BoutonFermer->setObjectName(QStringLiteral("BoutonFermer"));
    // Keeps Fermer from becoming the dialog's default button, which Enter would press, so Enter on
    // a row activates it without closing the dialog.
    BoutonFermer->setAutoDefault(false);

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(Bilan);
    colonne->addWidget(Constats, 1);
    colonne->addWidget(Detail);
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(BoutonFermer);
    colonne->addLayout(bas);

    connect(BoutonFermer, &QPushButton::clicked, this, &QDialog::close);
    connectGuarded(messages, Constats, &QTreeWidget::itemActivated, this, &TVerification::ConstatsActivated);
    connectGuarded(messages, Constats, &QTreeWidget::currentItemChanged, this,
                   [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
                       // currentItemChanged passes a null item when the tree is cleared, and
                       // Detail is then emptied.
                       Detail->setText(item ? item->text(ColMessage) : QString());
                   });
}

void TVerification::Montre(const std::vector<Constat>& constats) {
    constats_ = constats;
    Constats->clear();
    Detail->clear();
    // Warnings are whatever is not an error, since Niveau has just two values.
    const size_t erreurs = NombreErreurs(constats_), avertissements = constats_.size() - erreurs;
    if (constats_.empty()) {
        Bilan->setText(QStringLiteral("Aucune remarque : le script est prêt pour un entretien."));
        return;
    }
    // Plural by adding "s": n=3 with "erreur" gives "3 erreurs", n=1 gives "1 erreur", n=0 gives
    // the aucun text.
    const auto compte = [](size_t n, const QString& singulier, const QString& aucun) {
        return n == 0   ? aucun
               : n == 1 ? QStringLiteral("1 ") + singulier
                        : QStringLiteral("%1 %2s").arg(n).arg(singulier);
    };
    // The error count opens the sentence, so its zero form is capitalised and the warnings' is
    // not.
    Bilan->setText(QStringLiteral("%1, %2. Une erreur empêche l'entretien de se dérouler ; un avertissement "
                                  "signale ce que l'entretien ignorera ou lira autrement que prévu. "
                                  "Double-cliquez sur une remarque pour aller à son entrée.")
                       .arg(compte(erreurs, QStringLiteral("erreur"), QStringLiteral("Aucune erreur")),
                            compte(avertissements, QStringLiteral("avertissement"),
                                   QStringLiteral("aucun avertissement"))));
    for (size_t i = 0; i < constats_.size(); ++i) {
        const Constat& c = constats_[i];
        auto* item = new QTreeWidgetItem(Constats);
        item->setText(ColLigne, QString::number(c.ligne));
        // A finding with section -1 leaves Entrée blank; otherwise the entry is shown from 1, so
        // section 1 entry 0 reads "Dialogue 1".
        if (c.section >= 0)
            item->setText(
                ColEntree,
                QStringLiteral("%1 %2").arg(QString::fromUtf8(kSections[c.section])).arg(c.entree + 1));
        item->setText(ColNiveau, toQString(NomNiveau(c.niveau)));
        item->setText(ColMessage, toQString(c.message));
        item->setToolTip(ColMessage, plainAsRichText(toQString(c.message)));
        // The row keeps its finding's place in constats_, which ConstatsActivated reads back.
        item->setData(ColLigne, Qt::UserRole, static_cast<int>(i));
        if (c.niveau == Niveau::Erreur)
            for (int col = ColLigne; col <= ColMessage; ++col)
                item->setForeground(col, QColor(0xb0, 0x10, 0x10));
    }
    // Making the first row current fires currentItemChanged, which fills Detail with that
    // finding's message.
    Constats->setCurrentItem(Constats->topLevelItem(0));
}

void TVerification::ConstatsActivated(QTreeWidgetItem* item, int) {
    if (!item) return;
    const int index = item->data(ColLigne, Qt::UserRole).toInt();
    // Rejects an index outside constats_ and a finding about no entry, so constatChoisi only ever
    // names a finding with an entry to go to.
    if (index < 0 || static_cast<size_t>(index) >= constats_.size() || constats_[index].section < 0) return;
    emit constatChoisi(index);
}
