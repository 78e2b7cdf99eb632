#pragma once

// Exporting and printing a summary (RapportHtml): one HTML text, written as a
// self-contained UTF-8 page, laid out on PDF pages by Qt's rich text, or sent
// to a printer chosen in the print dialog.

#include <QString>
#include <optional>
#include <utility>

class FileDialogs;
class QDateTime;
class ModalRunner;
class QWidget;
struct Rapport;

enum class FormatBilan { Html, Pdf };

// The save dialog's file types.
extern const QString kFiltreBilan;

// The date of an interview as the summary writes it, in French.
QString DateBilan(const QDateTime& date);

// The file and format from the save dialog's answer: a name ending in ".pdf",
// ".html" or ".htm" says what it is; any other name takes the extension of
// the type chosen there (HTML when none is known).
std::pair<QString, FormatBilan> NomEtFormat(const QString& nom, const QString& type);

// Replaces the file atomically; throws VocarelError when it cannot.
void EcritBilan(const QString& fichier, FormatBilan format, const Rapport& rapport);

// Asks for a file and writes it; returns the file written, nothing when the
// dialog is cancelled.
std::optional<QString> ExporteBilan(FileDialogs& files, QWidget* parent, const Rapport& rapport);

// Shows the print dialog through the modal seam and prints when it is
// accepted; throws VocarelError when the printer fails.
void ImprimeBilan(ModalRunner& modals, QWidget* parent, const Rapport& rapport);
