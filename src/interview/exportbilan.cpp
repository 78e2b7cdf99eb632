#include "interview/exportbilan.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>

#include "interview/rapport.h"
#include "shell/qtext.h"
#include "shell/services.h"
#include "text/error.h"
#include "text/textfile.h"

const QString kFiltreBilan = QStringLiteral("Page web (*.html *.htm);;Document PDF (*.pdf)");

namespace {

void document(QTextDocument& doc, const Rapport& rapport) {
    doc.setHtml(QString::fromUtf8(RapportHtml(rapport)));
}

[[noreturn]] void echec(const QString& fichier) {
    throw VocarelError(TextFile::cannotCreate(QFile::encodeName(fichier).toStdString()));
}

}  // namespace

QString DateBilan(const QDateTime& date) {
    if (!date.isValid()) return {};
    return QLocale(QLocale::French, QLocale::France).toString(date, QStringLiteral("d MMMM yyyy, HH:mm"));
}

std::pair<QString, FormatBilan> NomEtFormat(const QString& nom, const QString& type) {
    const auto finit = [&nom](const char* extension) {
        return nom.endsWith(QLatin1String(extension), Qt::CaseInsensitive);
    };
    if (finit(".pdf")) return {nom, FormatBilan::Pdf};
    if (finit(".html") || finit(".htm")) return {nom, FormatBilan::Html};
    if (type.contains(QLatin1String("*.pdf"))) return {nom + QStringLiteral(".pdf"), FormatBilan::Pdf};
    return {nom + QStringLiteral(".html"), FormatBilan::Html};
}

void EcritBilan(const QString& fichier, FormatBilan format, const Rapport& rapport) {
    QSaveFile file(fichier);
    if (!file.open(QIODevice::WriteOnly)) echec(fichier);
    if (format == FormatBilan::Html) {
        const std::string html = RapportHtml(rapport);
        if (file.write(html.data(), static_cast<qint64>(html.size())) != static_cast<qint64>(html.size()))
            echec(fichier);
    } else {
        QTextDocument doc;
        document(doc, rapport);
        QPdfWriter pdf(&file);
        pdf.setTitle(QStringLiteral("Bilan d'entretien – ") + toQString(rapport.candidat));
        pdf.setCreator(QStringLiteral("Vocarel"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        doc.print(&pdf);
    }
    if (!file.commit()) echec(fichier);
}

std::optional<QString> ExporteBilan(FileDialogs& files, QWidget* parent, const Rapport& rapport) {
    QString type;
    const auto nom = files.saveFileOfType(parent, kFiltreBilan, &type);
    if (!nom) return std::nullopt;
    const auto [fichier, format] = NomEtFormat(*nom, type);
    EcritBilan(fichier, format, rapport);
    return fichier;
}

void ImprimeBilan(ModalRunner& modals, QWidget* parent, const Rapport& rapport) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Bilan d'entretien"));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Imprimer le bilan"));
    if (modals.run(dialog) != QDialog::Accepted) return;
    QTextDocument doc;
    document(doc, rapport);
    doc.print(&printer);
    if (printer.printerState() == QPrinter::Error)
        throw VocarelError(fromQString(QStringLiteral("L'impression du bilan a échoué")));
}
