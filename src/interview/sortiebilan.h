#pragma once

// Where a summary goes besides the screen: a file the user chooses (HTML or
// PDF) or a printer. The dialogue window reaches them through this, so that
// the program loads what prints only when it is first asked to.

#include <QString>
#include <optional>

class FileDialogs;
class ModalRunner;
class QWidget;
struct EntretienTermine;

class SortieBilan {
public:
    virtual ~SortieBilan() = default;
    // Asks for a file and writes it; the file written, nothing when the dialog
    // is cancelled. Throws VocarelError when it cannot be written.
    virtual std::optional<QString> exporte(FileDialogs& files, QWidget* parent,
                                           const EntretienTermine& entretien) = 0;
    // Shows the print dialog and prints when it is accepted; throws
    // VocarelError when the printer fails.
    virtual void imprime(ModalRunner& modals, QWidget* parent, const EntretienTermine& entretien) = 0;
};
