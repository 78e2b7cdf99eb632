// The script editor's checker and its "Essayer" pane: both work on the script
// as the pages hold it, written as "OK" would write it.

#include <QBoxLayout>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <algorithm>

#include "coach/coach.h"
#include "editor/editscp.h"
#include "editor/essai.h"
#include "editor/pages.h"
#include "editor/verificateurwindow.h"
#include "interview/conseils.h"
#include "shell/cp1252edit.h"
#include "shell/guard.h"
#include "shell/qtext.h"

namespace {

// The test pane is fixed to this height, and Button8Click adds it to or removes it from the
// dialog's fixed height. Both uses share this constant, so hiding the pane gives the dialog back
// its former height.
constexpr int kHauteurEssai = 200;

}  // namespace

void TEditScp::CreeVerification() {
    Button7 = new QPushButton(QStringLiteral("Vérifier"), this);
    Button7->setObjectName(QStringLiteral("Button7"));
    Button7->setToolTip(QStringLiteral("Vérifier le script"));
    Button7->setStatusTip(Button7->toolTip());
    Button8 = new QPushButton(QStringLiteral("Essayer"), this);
    Button8->setObjectName(QStringLiteral("Button8"));
    Button8->setToolTip(QStringLiteral("Essayer une réponse"));
    Button8->setStatusTip(Button8->toolTip());
    // Checkable so that Button8Click can read from isChecked whether the pane should be shown.
    Button8->setCheckable(true);
    // Neither button acts as a default button, so pressing Enter in the answer field neither
    // clicks Vérifier nor toggles the pane.
    for (QPushButton* bouton : {Button7, Button8}) {
        bouton->setAutoDefault(false);
        bouton->setDefault(false);
    }

    PanneauEssai = new QWidget(this);
    PanneauEssai->setObjectName(QStringLiteral("PanneauEssai"));
    // The pane takes the dialog's width at creation and a fixed height. It starts hidden, so the
    // dialog's height leaves it out until Button8 is checked.
    PanneauEssai->setFixedSize(width(), kHauteurEssai);
    PanneauEssai->hide();
    Edit9 = Ligne("Edit9", PanneauEssai);
    Edit9->setPlaceholderText(QStringLiteral("Tapez une réponse de candidat"));
    Memo4 = new QPlainTextEdit(PanneauEssai);
    Memo4->setObjectName(QStringLiteral("Memo4"));
    Memo4->setReadOnly(true);
    Memo4->setTabChangesFocus(true);
    auto* colonne = new QVBoxLayout(PanneauEssai);
    auto* saisie = new QHBoxLayout;
    saisie->addWidget(new QLabel(QStringLiteral("Essayer une réponse"), PanneauEssai));
    saisie->addWidget(Edit9, 1);
    colonne->addLayout(saisie);
    colonne->addWidget(Memo4, 1);

    Verification = new TVerification(messages_, this);

    connectGuarded(messages_, Button7, &QPushButton::clicked, this, &TEditScp::Button7Click);
    connectGuarded(messages_, Button8, &QPushButton::clicked, this, &TEditScp::Button8Click);
    connectGuarded(messages_, Edit9, &QLineEdit::textChanged, this, &TEditScp::Edit9Change);
    connectGuarded(messages_, Verification, &TVerification::constatChoisi, this,
                   &TEditScp::VerificationChoisie);
}

// The checker window is closed whenever the editor is hidden, before the base class handles the
// event.
void TEditScp::hideEvent(QHideEvent* e) {
    Verification->close();
    QDialog::hideEvent(e);
}

void TEditScp::Button7Click() {
    // StockeSaisies runs before EcritScript so the written script holds what the widgets hold.
    // origines receives, for each written line in order, the section and entry it came from.
    StockeSaisies();
    std::vector<OrigineLigne> origines;
    const LineList script = EcritScript(Edition(), &origines);
    // When motsCourants_ is set, it supplies the common words; otherwise they are loaded from the
    // current directory. When none are available, an empty MotsCourants is used.
    const auto courants = motsCourants_ ? motsCourants_() : ChargeMotsCourants(QDir::currentPath());
    std::vector<Constat> constats = VerifieScript(script, courants.value_or(MotsCourants()));
    // Findings name the entries as the pages count them, a text of several
    // lines being one entry.
    for (Constat& constat : constats) {
        // Finding lines are 1-based, so line n maps to origines[n - 1]; a line past the written
        // ones keeps a default origin.
        const OrigineLigne origine =
            constat.ligne <= origines.size() ? origines[constat.ligne - 1] : OrigineLigne();
        constat.section = origine.section;
        constat.entree = origine.entree;
    }
    Verification->Montre(constats);
    // Beside the editor, so that both can be seen while the entries are mended.
    if (!Verification->isVisible() && screen()) {
        const QRect ecran = screen()->availableGeometry(), editeur = frameGeometry();
        const QSize taille = Verification->frameGeometry().size();
        const QPoint places[] = {{editeur.left(), editeur.bottom() + 8},
                                 {editeur.right() + 8, editeur.top()},
                                 {editeur.left(), editeur.top() - taille.height() - 8},
                                 {editeur.left() - taille.width() - 8, editeur.top()}};
        QPoint coin = ecran.bottomRight() - QPoint(taille.width(), taille.height());
        for (const QPoint& place : places)
            if (ecran.contains(QRect(place, taille))) {
                coin = place;
                break;
            }
        Verification->move(coin);
    }
    // Show, raise and activate run even when the window is already open, bringing it to the front
    // after each check.
    Verification->show();
    Verification->raise();
    Verification->activateWindow();
}

void TEditScp::VerificationChoisie(int index) {
    // index is a position in the checker's own list of findings; at() throws when it is out of
    // range.
    const Constat& constat = Verification->constats().at(static_cast<size_t>(index));
    AllerA(constat.section, constat.entree);
    // Focus returns to the editor so the entry can be edited at once.
    activateWindow();
}

// Sections are numbered with the phrase pages first, 0 to NbPages - 1, then the word lists from
// NbPages on. A negative section, or an entry past the end of its list, leaves the view unchanged.
void TEditScp::AllerA(int section, size_t entree) {
    if (section < 0) return;
    if (section < NbPages) {
        const auto page = static_cast<Page>(section);
        PagePhrases& p = phrases_[page];
        // Entries are stored before pos changes, so the entry shown now keeps its edits.
        StockeSaisies();
        if (entree >= p.liste.size()) return;
        p.pos = static_cast<int32_t>(entree);
        // parProgramme_ is true only while this code switches the tab.
        parProgramme_ = true;
        PageControl1->setCurrentWidget(p.feuille);
        parProgramme_ = false;
        Montre(page);
        MetCompteur(page);
        p.memo->setFocus();
        return;
    }
    const auto liste = static_cast<Liste>(section - NbPages);
    if (liste >= NbListes) return;
    PageMots& m = mots_[liste];
    if (entree >= static_cast<size_t>(m.liste->count())) return;
    parProgramme_ = true;
    PageControl1->setCurrentWidget(m.feuille);
    m.liste->setCurrentRow(static_cast<int>(entree));
    parProgramme_ = false;
    SelectionMot(liste);
    m.liste->setFocus();
}

// The target is kept until AllerAuPrevu uses it, once.
void TEditScp::AuProchainAffichage(int section, size_t entree) { prevu_ = {section, entree}; }

void TEditScp::AllerAuPrevu() {
    if (!prevu_) return;
    auto [section, entree] = *prevu_;
    prevu_.reset();
    // The word lists are shown sorted: the entry's row is where the sorting
    // places it among the script's words, added one by one in their order.
    if (section >= NbPages && section < static_cast<int>(NbPages) + static_cast<int>(NbListes)) {
        const LineList mots = LitScriptEdition(Lignes).*mots_[section - NbPages].section;
        if (entree >= mots.size()) return;
        LineList tries;
        std::vector<size_t> rangs;
        for (size_t i = 0; i < mots.size(); ++i) {
            const size_t place = PlaceMot(tries, mots[i]);
            tries.insert(tries.begin() + static_cast<long>(place), mots[i]);
            rangs.insert(rangs.begin() + static_cast<long>(place), i);
        }
        entree = static_cast<size_t>(std::find(rangs.begin(), rangs.end(), entree) - rangs.begin());
    }
    AllerA(section, entree);
}

void TEditScp::Button8Click() {
    const bool montre = Button8->isChecked();
    // isVisibleTo(this) tests the pane itself even while the dialog is hidden. When the pane
    // already matches the button, nothing changes, so the height is never adjusted twice.
    if (montre == PanneauEssai->isVisibleTo(this)) return;
    PanneauEssai->setVisible(montre);
    setFixedSize(width(), height() + (montre ? kHauteurEssai : -kHauteurEssai));
    FormResize();
    if (!montre) return;
    Edit9->setFocus();
    // The essay runs at once for the text already in the field.
    Edit9Change();
}

void TEditScp::Edit9Change() {
    // Each change to the answer writes the whole script again and runs a fresh one-answer
    // interview on it.
    StockeSaisies();
    const LineList script = EcritScript(Edition());
    const Essai essai = EssaieReponse(script, fromQString(Edit9->text()));
    // The coach judges the answer to the phrase it answers, as in an interview, with the guidance as edited.
    std::optional<Evaluation> note;
    // The coach is asked only when a callback is set, an interview has started (numero above 0)
    // and the recruiter could reply. Its guidance is looked up by the question asked.
    if (coach_ && essai.analyse.numero > 0 && essai.erreur.empty())
        note = coach_().evalue(essai.analyse.question, essai.preparee,
                               Cherche(ConseilsParQuestion(script), essai.analyse.question));
    QStringList lignes;
    for (const auto& ligne : LignesEssai(essai, note ? &*note : nullptr)) lignes << toQString(ligne);
    Memo4->setPlainText(lignes.join(QLatin1Char('\n')));
}
