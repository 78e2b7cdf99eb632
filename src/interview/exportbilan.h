#pragma once

// Exporting and printing a summary (RapportHtml): one HTML text, written as a
// self-contained UTF-8 page, laid out on PDF pages by Qt's rich text, or sent
// to a printer chosen in the print dialog.

#include <QString>
#include <optional>
#include <utility>

#include "interview/sortiebilan.h"

class FileDialogs;
class ModalRunner;
class QWidget;
struct EntretienTermine;

enum class FormatBilan { Html, Pdf };

// The save dialog's file types.
extern const QString kFiltreBilan;

// The file and format from the save dialog's answer: a name ending in ".pdf",
// ".html" or ".htm" says what it is; any other name takes the extension of
// the type chosen there (HTML when none is known).
std::pair<QString, FormatBilan> NomEtFormat(const QString& nom, const QString& type);

// Replaces the file as every save of the program does (TextFile::writeBytesAtomic:
// the old file's mode, owner and attributes kept); throws VocarelError with
// the cause when it cannot.
void EcritBilan(const QString& fichier, FormatBilan format, const EntretienTermine& entretien);

// Asks for a file and writes it; returns the file written, nothing when the
// dialog is cancelled.
std::optional<QString> ExporteBilan(FileDialogs& files, QWidget* parent, const EntretienTermine& entretien);

// Shows the print dialog through the modal seam and prints when it is
// accepted; throws VocarelError when the printer fails.
void ImprimeBilan(ModalRunner& modals, QWidget* parent, const EntretienTermine& entretien);

// The two above, as the dialogue window reaches them.
class SortieBilanQt : public SortieBilan {
public:
    std::optional<QString> exporte(FileDialogs& files, QWidget* parent,
                                   const EntretienTermine& entretien) override {
        return ExporteBilan(files, parent, entretien);
    }
    void imprime(ModalRunner& modals, QWidget* parent, const EntretienTermine& entretien) override {
        ImprimeBilan(modals, parent, entretien);
    }
};
