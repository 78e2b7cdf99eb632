/*
 * Builds the modal identity dialog and decides how it closes. The constructor lays out the name,
 * first name and title boxes, the recruiter, mode and limit combo boxes and the timer box, then
 * loads the saved interview choice from the settings file through litChoix. OK, Annuler, Entrée in
 * a name or title box, Escape (through reject) and the title bar's close box all end in
 * closeEvent. requestClose marks the closes the dialog asks for itself, so only the title bar's
 * box is read as a refusal. FormCloseQuery keeps an accepted dialog open while the name is empty,
 * and an accepted close writes the choice back before done. The caller then reads Result,
 * Recruteur and Choix.
 */
#include "interview/nouveau.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include "shell/cp1252edit.h"
#include "shell/qtext.h"
#include "shell/reglages.h"
#include "shell/services.h"
#include "text/text.h"

namespace {

// A line edit whose typing goes through filterCp1252, with an object name so that it can be looked
// up by name.
QLineEdit* cp1252Line(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    filterCp1252(edit);
    return edit;
}

// Converts with fromQString first, then trims with Text::trim, so Result hands back std::string
// without surrounding blanks.
std::string trimmed(const QString& text) { return Text::trim(fromQString(text)); }

const QString kGuide = QStringLiteral("Entretien/guide");
const QString kLimite = QStringLiteral("Entretien/limite");
const QString kMinuteur = QStringLiteral("Entretien/minuteur");
// An index of ComboLimite is also an index here, so both must keep the same order and count. For
// example, « 2 minutes » is index 2, which gives 120.
constexpr int kLimites[] = {0, 60, 120, 180};  // the entries of ComboLimite, in seconds

QLabel* label(const QString& text, const char* name, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

}  // namespace

TNouveau::TNouveau(Messages& messages, QWidget* parent) : QDialog(parent), messages_(messages) {
    setObjectName("Nouveau");
    setWindowTitle(QStringLiteral("Nouveau dialogue"));
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Nom"), this);
    Label2 = new QLabel(QStringLiteral("Prénom"), this);
    Label3 = new QLabel(QStringLiteral("Titre"), this);
    Label1->setObjectName("Label1");
    Label2->setObjectName("Label2");
    Label3->setObjectName("Label3");
    Edit1 = cp1252Line(this, "Edit1");
    Edit2 = cp1252Line(this, "Edit2");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    // Editable, and with NoInsert a typed title is never added to the list, while currentText
    // still returns it for Result.
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    // « Mademoiselle » left the forms of the French administration in 2012.
    ComboBox1->addItems({QStringLiteral("Monsieur"), QStringLiteral("Madame")});
    // The combo box's own line edit gets the same Windows-1252 filter as the two name boxes.
    filterCp1252(ComboBox1->lineEdit());
    LabelRecruteur = label(QStringLiteral("&Recruteur"), "LabelRecruteur", this);
    // Left empty here; MetRecruteurs fills it with each script's job and file.
    ComboRecruteur = new QComboBox(this);
    ComboRecruteur->setObjectName("ComboRecruteur");
    ComboRecruteur->setToolTip(
        QStringLiteral("Le métier du recruteur, tel que la première ligne de son "
                       "script le nomme."));
    LabelMode = label(QStringLiteral("&Entretien"), "LabelMode", this);
    ComboMode = new QComboBox(this);
    ComboMode->setObjectName("ComboMode");
    ComboMode->addItems({QStringLiteral("Entretien classique"), QStringLiteral("Entraînement guidé")});
    ComboMode->setToolTip(QStringLiteral(
        "Entraînement guidé : le recruteur ne pose pas deux fois la même question, relance une réponse "
        "sans exemple ou sans résultat, annonce « Question 4 sur 12 » et conclut toujours."));
    LabelLimite = label(QStringLiteral("&Limite par réponse"), "LabelLimite", this);
    ComboLimite = new QComboBox(this);
    ComboLimite->setObjectName("ComboLimite");
    ComboLimite->addItems({QStringLiteral("Aucune"), QStringLiteral("1 minute"), QStringLiteral("2 minutes"),
                           QStringLiteral("3 minutes")});
    ComboLimite->setToolTip(QStringLiteral("Affichée à côté du minuteur, jamais imposée."));
    // Enabled only in the classic mode; ModeChange switches it when the mode changes.
    CaseMinuteur = new QCheckBox(QStringLiteral("&Minuteur dans l'entretien classique"), this);
    CaseMinuteur->setObjectName("CaseMinuteur");
    // Each buddy receives the focus when its label's & shortcut is pressed, for example Alt+R for
    // the recruiter.
    LabelRecruteur->setBuddy(ComboRecruteur);
    LabelMode->setBuddy(ComboMode);
    LabelLimite->setBuddy(ComboLimite);
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    Label3->setBuddy(ComboBox1);

    Button1 = new QPushButton(QStringLiteral("Annuler"), this);
    Button2 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName("Button1");
    Button2->setObjectName("Button2");
    // Entrée presses the button that has the focus, OK elsewhere.
    Button2->setDefault(true);

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(ComboBox1, 2, 1);
    grid->addWidget(LabelRecruteur, 3, 0);
    grid->addWidget(ComboRecruteur, 3, 1);
    grid->addWidget(LabelMode, 4, 0);
    grid->addWidget(ComboMode, 4, 1);
    grid->addWidget(LabelLimite, 5, 0);
    grid->addWidget(ComboLimite, 5, 1);
    grid->addWidget(CaseMinuteur, 6, 1);
    grid->setColumnMinimumWidth(1, 220);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // The dialog takes the size its layout asks for, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Tab follows the reading order, OK before Annuler as they stand.
    QWidget* const ordre[] = {Edit1,       Edit2,        ComboBox1, ComboRecruteur, ComboMode,
                              ComboLimite, CaseMinuteur, Button2,   Button1};
    // Each pair links one widget to the next, so the nine entries give eight links in reading
    // order.
    for (size_t i = 1; i < std::size(ordre); ++i) setTabOrder(ordre[i - 1], ordre[i]);

    // Keys typed in the title box reach the combo box, which hands them to its
    // line edit without passing its filters.
    for (QWidget* box :
         {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2), static_cast<QWidget*>(ComboBox1)})
        box->installEventFilter(this);
    // Both buttons go through requestClose, so every close reaches closeEvent with Accepte already
    // set.
    connect(Button1, &QPushButton::clicked, this, &TNouveau::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TNouveau::Button2Click);
    // Switching the mode enables or disables the timer box.
    connect(ComboMode, &QComboBox::currentIndexChanged, this, &TNouveau::ModeChange);
    // Runs after the connections, so setting ComboMode from the settings also reaches ModeChange.
    litChoix();
}

// Guided means index 1. std::max guards the -1 that currentIndex returns when no item is current.
// For example, « 3 minutes » (index 3) gives a limite of 180. minuteur reports the box's state
// even while the box is disabled in guided mode.
ChoixEntretien TNouveau::Choix() const {
    return {ComboMode->currentIndex() == 1, kLimites[std::max(0, ComboLimite->currentIndex())],
            CaseMinuteur->isChecked()};
}

// Rebuilds the list each time. The current script is looked up by MemeFichier. If it is missing
// from the list but has a file, it is added first and selected as index 0. If it is found, nothing
// is added ahead of the list, so its place in recruteurs is its combo index: a match at the second
// script selects index 1.
void TNouveau::MetRecruteurs(const std::vector<ScriptMetier>& recruteurs, const ScriptMetier& actuel) {
    ComboRecruteur->clear();
    const auto place = std::find_if(recruteurs.begin(), recruteurs.end(), [&](const ScriptMetier& s) {
        return MemeFichier(s.fichier, actuel.fichier);
    });
    if (place == recruteurs.end() && !actuel.fichier.isEmpty())
        ComboRecruteur->addItem(actuel.qualite, actuel.fichier);
    for (const ScriptMetier& s : recruteurs) ComboRecruteur->addItem(s.qualite, s.fichier);
    ComboRecruteur->setCurrentIndex(place == recruteurs.end() ? 0
                                                              : static_cast<int>(place - recruteurs.begin()));
}

// Each item's data is its file, stored by MetRecruteurs; the text shown is only the job.
QString TNouveau::Recruteur() const { return ComboRecruteur->currentData().toString(); }

// The checked state is kept while the box is disabled, so returning to the classic mode restores
// it.
void TNouveau::ModeChange() {
    // A guided interview always has its timer.
    CaseMinuteur->setEnabled(ComboMode->currentIndex() == 0);
}

// A settings file that cannot be read leaves the defaults: the classic interview, no timer.
void TNouveau::litChoix() {
    // The settings are read only when RefusReglages gives no reason against the file.
    if (RefusReglages(FichierReglages()).isEmpty()) {
        const QSettings settings(FichierReglages(), QSettings::NativeFormat);
        ComboMode->setCurrentIndex(settings.value(kGuide, false).toBool() ? 1 : 0);
        const int limite = settings.value(kLimite, 0).toInt();
        // A stored limit that ComboLimite does not offer, such as 90, falls back to « Aucune ».
        const auto place = std::find(std::begin(kLimites), std::end(kLimites), limite);
        ComboLimite->setCurrentIndex(place == std::end(kLimites) ? 0 : static_cast<int>(place - kLimites));
        CaseMinuteur->setChecked(settings.value(kMinuteur, false).toBool());
    }
    // Called again because setCurrentIndex(0) on a combo box already at 0 emits no signal, so the
    // timer box would not be updated otherwise.
    ModeChange();
}

// Kept for the next run; when it cannot be, the choice holds for this one.
void TNouveau::gardeChoix() const {
    const QString fichier = FichierReglages();
    // When the file cannot be prepared, nothing is written and nothing is reported.
    if (!PrepareReglages(fichier)) return;
    const ChoixEntretien choix = Choix();
    // QSettings writes the values back at the latest when settings goes out of scope, at the end
    // of this method.
    QSettings settings(fichier, QSettings::NativeFormat);
    settings.setValue(kGuide, choix.guide);
    settings.setValue(kLimite, choix.limite);
    settings.setValue(kMinuteur, choix.minuteur);
}

// When the dialog was refused, only nom is cleared and prenom and titre keep what they held, so
// callers test nom.
void TNouveau::Result(std::string& nom, std::string& prenom, std::string& titre) const {
    nom.clear();
    if (!Accepte) return;
    nom = trimmed(Edit1->text());
    prenom = trimmed(Edit2->text());
    titre = trimmed(ComboBox1->currentText());
}

// The title stays as it was typed or chosen, like the names.
void TNouveau::FormActivate() { Edit1->setFocus(); }

// Only '\r' is consumed. It accepts the dialog, although FormCloseQuery can still refuse the close
// when the name is empty. Returning true stops the key in eventFilter, so neither the box nor the
// default button sees it.
bool TNouveau::Edit1KeyPress(QChar key) {
    if (key != QChar('\r')) return false;
    Accepte = true;
    requestClose();
    return true;
}

void TNouveau::Button1Click() {
    Accepte = false;
    requestClose();
}

void TNouveau::Button2Click() {
    Accepte = true;
    requestClose();
}

// Only an accepted close with an empty Edit1 is refused. The test uses the untrimmed text.
bool TNouveau::FormCloseQuery() {
    if (Accepte && Edit1->text().isEmpty()) {
        messages_.information(this, QStringLiteral("Il manque le nom"));
        // The dialog becomes active again once the box is gone.
        FormActivate();
        return false;
    }
    return true;
}

// close() delivers closeEvent before it returns, so the flag is set only for that call. Clearing
// it afterwards makes a later title-bar close count as Annuler.
void TNouveau::requestClose() {
    closeRequested_ = true;
    close();
    closeRequested_ = false;
}

void TNouveau::closeEvent(QCloseEvent* e) {
    // The title bar's close box means "Annuler".
    if (!closeRequested_) Accepte = false;
    // Ignoring the event keeps the dialog shown, with Accepte still true, until the next attempt.
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    e->accept();
    // The choice is saved before done, and only for an accepted close.
    if (Accepte) gardeChoix();
    done(Accepte ? Accepted : Rejected);
}

// Escape takes the same path as Annuler, through closeEvent, instead of closing the dialog
// directly.
void TNouveau::reject() { Button1Click(); }

bool TNouveau::event(QEvent* e) {
    // Each activation, including the return from the « Il manque le nom » box, puts the focus back
    // in Edit1.
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(e);
}

// Installed on Edit1, Edit2 and ComboBox1. The main Return key and the keypad's Enter both accept,
// and every other key goes on to QDialog.
bool TNouveau::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return Edit1KeyPress(QChar('\r'));
    }
    return QDialog::eventFilter(watched, e);
}
