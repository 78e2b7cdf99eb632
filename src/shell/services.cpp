/*
 * Real implementations of the message and file-dialog seams built on QMessageBox and QFileDialog,
 * plus guarded. guarded runs a handler, turns whatever it throws into a text and a detail, and
 * shows them through the Messages seam. Each box is titled "Vocarel" and sets its text to plain
 * text. saveFileOfType reads the remembered save folder and records the new one.
 */
#include "shell/services.h"

#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "shell/dossierenregistrement.h"
#include "shell/qtext.h"
#include "text/error.h"
#include "text/filetype.h"

namespace {

const QString kTitle = QStringLiteral("Vocarel");

// exec returns the standard button chosen.
int montre(QWidget* parent, QMessageBox::Icon icon, const QString& text,
           QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, kTitle, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

}  // namespace

void BoxMessages::information(QWidget* parent, const QString& text) {
    montre(parent, QMessageBox::Information, text, QMessageBox::Ok);
}

void BoxMessages::error(QWidget* parent, const QString& text, const QString& detail) {
    // Not built through montre, because the informative text needs its own label set to plain
    // text.
    QMessageBox box(QMessageBox::Critical, kTitle, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(detail);
    // The cause beside the message is a text too (setTextFormat leaves it out).
    if (auto* cause = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        cause->setTextFormat(Qt::PlainText);
    box.exec();
}

int BoxMessages::question(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(QMessageBox::Question, kTitle, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // Named here, so they are French whatever translation is loaded.
    const std::pair<QMessageBox::StandardButton, QString> noms[] = {
        {QMessageBox::Yes, QStringLiteral("&Oui")},
        {QMessageBox::No, QStringLiteral("&Non")},
        {QMessageBox::Cancel, QStringLiteral("Annuler")}};
    // box.button gives null for a button not in `buttons`, so only the buttons asked for are
    // renamed.
    for (const auto& [bouton, nom] : noms)
        if (QAbstractButton* b = box.button(bouton)) b->setText(nom);
    return box.exec();
}

bool BoxMessages::offer(QWidget* parent, const QString& text, const QString& action) {
    QMessageBox box(QMessageBox::Information, kTitle, text, QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    // Cancel was given to the constructor, so button() finds it here.
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annuler"));
    QPushButton* prendre = box.addButton(action, QMessageBox::AcceptRole);
    box.setDefaultButton(prendre);
    box.exec();
    // Any other way out, Cancel or closing the box, returns false.
    return box.clickedButton() == prendre;
}

std::optional<QString> QtFileDialogs::openFile(QWidget* parent, const QString& filter) {
    return openFileIn(parent, filter, QString());
}

std::optional<QString> QtFileDialogs::openFileIn(QWidget* parent, const QString& filter,
                                                 const QString& folder) {
    // An empty name means the user cancelled.
    const QString name = QFileDialog::getOpenFileName(parent, QStringLiteral("Ouvrir"), folder, filter);
    if (name.isEmpty()) return std::nullopt;
    return name;
}

std::optional<QString> QtFileDialogs::saveFileOfType(QWidget* parent, const QString& filter,
                                                     QString* chosenType, const QString& proposed) {
    QFileDialog dialog(parent, QStringLiteral("Enregistrer sous"), DossierEnregistrement(), filter);
    if (!proposed.isEmpty()) dialog.selectFile(proposed);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension takes the chosen type's before the box
    // asks whether to replace a file: the one asked about is the one written.
    const auto suffixe = [&dialog](const QString& type) {
        // mid(1) drops the first character of the extension, the dot: ".dia" gives "dia".
        dialog.setDefaultSuffix(toQString(FileType::extension(fromQString(type))).mid(1));
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, suffixe);
    // Called once by hand, because filterSelected fires only when the user changes the filter, and
    // the filter first shown also needs its suffix.
    suffixe(dialog.selectedNameFilter());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    if (chosenType) *chosenType = dialog.selectedNameFilter();
    // The folder is remembered only for a save that was accepted with a file.
    RetientDossierEnregistrement(dialog.selectedFiles().constFirst());
    return dialog.selectedFiles().constFirst();
}

int ExecModalRunner::run(QDialog& dialog) { return dialog.exec(); }

QString errorBoxText(const QString& message) {
    // "Fichier introuvable" gets a full stop; "Fini." and "Erreur !" stay as they are, since '.'
    // and '!' do not sort after '.'. An empty message stays empty.
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

bool guarded(Messages& messages, QWidget* parent, const std::function<void()>& handler,
             const std::function<void()>& settle) {
    QString text, detail;
    try {
        handler();
        // settle runs exactly once on each path: after the handler on success, or after the catch
        // and before the box on failure.
        if (settle) settle();
        return true;
    } catch (const VocarelError& e) {
        text = toQString(e.message());
        detail = toQString(e.detail());
    } catch (const std::exception& e) {
        // A standard exception carries no detail; what() is read in the local 8-bit encoding.
        text = QString::fromLocal8Bit(e.what());
    } catch (...) {
        text = QStringLiteral("Erreur inattendue");
    }
    if (settle) settle();
    messages.error(parent, errorBoxText(text), detail);
    return false;
}
