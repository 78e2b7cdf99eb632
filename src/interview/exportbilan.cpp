/*
 * Writes an interview summary as an HTML page or a PDF, or prints it. ExporteBilan asks the save
 * dialog for a name and type, NomEtFormat settles the final name and format, and EcritBilan
 * produces the bytes and replaces the file. The PDF and the printout both come from ImprimePages
 * drawing on a Qt paint device.
 */
#include "interview/exportbilan.h"

#include <QBuffer>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include "interview/entretientermine.h"
#include "interview/miseenpage.h"
#include "interview/nomfichier.h"
#include "interview/rapport.h"
#include "shell/qtext.h"
#include "shell/services.h"
#include "text/error.h"
#include "text/textfile.h"

// The PDF first: the document a job seeker keeps or sends.
const QString kFiltreBilan = QStringLiteral("Document PDF (*.pdf);;Page web (*.html *.htm)");

namespace {

std::string pdf(const EntretienTermine& entretien) {
    // The PDF is drawn into memory so that EcritBilan can write it in one atomic replacement, the
    // same way as the HTML text.
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&tampon);
        pdf.setTitle(QStringLiteral("Bilan d'entretien – ") + toQString(entretien.candidat()));
        pdf.setCreator(QStringLiteral("Vocarel"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        ImprimePages(entretien, pdf);
    }  // the writer ends the document when it goes
    return tampon.data().toStdString();
}

}  // namespace

std::pair<QString, FormatBilan> NomEtFormat(const QString& nom, const QString& type) {
    const auto finit = [&nom](const char* extension) {
        return nom.endsWith(QLatin1String(extension), Qt::CaseInsensitive);
    };
    // The extension tests ignore case, so "Bilan.PDF" stays as typed and is a PDF. Without a known
    // extension the chosen type decides: "bilan" under the PDF filter becomes "bilan.pdf", and
    // "notes.txt" under the web filter becomes "notes.txt.html".
    if (finit(".pdf")) return {nom, FormatBilan::Pdf};
    if (finit(".html") || finit(".htm")) return {nom, FormatBilan::Html};
    if (type.contains(QLatin1String("*.pdf"))) return {nom + QStringLiteral(".pdf"), FormatBilan::Pdf};
    return {nom + QStringLiteral(".html"), FormatBilan::Html};
}

void EcritBilan(const QString& fichier, FormatBilan format, const EntretienTermine& entretien) {
    // encodeName gives the name in the local file system's encoding; only the requested format is
    // generated.
    TextFile::writeBytesAtomic(QFile::encodeName(fichier).toStdString(),
                               format == FormatBilan::Html ? RapportHtml(entretien) : pdf(entretien));
}

std::optional<QString> ExporteBilan(FileDialogs& files, QWidget* parent, const EntretienTermine& entretien) {
    QString type;
    const auto nom = files.saveFileOfType(
        parent, kFiltreBilan, &type,
        toQString(NomFichierEntretien("bilan", entretien.candidat(), entretien.date, "")));
    if (!nom) return std::nullopt;
    const auto [fichier, format] = NomEtFormat(*nom, type);
    EcritBilan(fichier, format, entretien);
    return fichier;
}

void ImprimeBilan(ModalRunner& modals, QWidget* parent, const EntretienTermine& entretien) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Bilan d'entretien"));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Imprimer le bilan"));
    // A cancelled dialog prints nothing and is not an error.
    if (modals.run(dialog) != QDialog::Accepted) return;
    ImprimePages(entretien, printer);
    if (printer.printerState() == QPrinter::Error)
        throw VocarelError(fromQString(QStringLiteral("L'impression du bilan a échoué")));
}
