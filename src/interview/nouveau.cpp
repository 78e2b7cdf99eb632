#include "interview/nouveau.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/cp1252edit.h"
#include "shell/qtext.h"
#include "shell/services.h"
#include "text/text.h"

namespace {

QLineEdit* cp1252Line(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    filterCp1252(edit);
    return edit;
}

std::string trimmed(const QString& text) { return Text::trim(fromQString(text)); }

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
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems(
        {QStringLiteral("Monsieur"), QStringLiteral("Madame"), QStringLiteral("Mademoiselle")});
    filterCp1252(ComboBox1->lineEdit());
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    Label3->setBuddy(ComboBox1);

    Button1 = new QPushButton(QStringLiteral("Annuler"), this);
    Button2 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName("Button1");
    Button2->setObjectName("Button2");
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(ComboBox1, 2, 1);
    grid->setColumnMinimumWidth(1, 220);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Keys typed in the title box reach the combo box, which hands them to its
    // line edit without passing its filters.
    for (QWidget* box :
         {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2), static_cast<QWidget*>(ComboBox1)})
        box->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, &TNouveau::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TNouveau::Button2Click);
}

void TNouveau::Result(std::string& nom, std::string& prenom, std::string& titre) const {
    nom.clear();
    if (!Accepte) return;
    nom = trimmed(Edit1->text());
    prenom = trimmed(Edit2->text());
    titre = trimmed(ComboBox1->currentText());
}

void TNouveau::FormActivate() {
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setEditText(ComboBox1->itemText(0));
    Edit1->setFocus();
}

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

bool TNouveau::FormCloseQuery() {
    if (Accepte && Edit1->text().isEmpty()) {
        messages_.information(this, QStringLiteral("Il manque le nom"));
        // The dialog becomes active again once the box is gone.
        FormActivate();
        return false;
    }
    return true;
}

void TNouveau::requestClose() {
    closeRequested_ = true;
    close();
    closeRequested_ = false;
}

void TNouveau::closeEvent(QCloseEvent* e) {
    // The title bar's close box means "Annuler".
    if (!closeRequested_) Accepte = false;
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    e->accept();
    done(Accepte ? Accepted : Rejected);
}

void TNouveau::reject() { Button1Click(); }

bool TNouveau::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(e);
}

bool TNouveau::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return Edit1KeyPress(QChar('\r'));
    }
    return QDialog::eventFilter(watched, e);
}
