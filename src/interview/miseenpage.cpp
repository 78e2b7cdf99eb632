#include "interview/miseenpage.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextOption>
#include <QTextTable>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "interview/rapport.h"

namespace {

// Device units for one unit of a table's format (padding, borders), which
// Qt gives in screen pixels: the ratio of the device's resolution to the one
// Qt lays text out at when it has no device.
qreal echelleFormat(const QPaintDevice& device) {
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi)) return device.logicalDpiY() / 96.0;
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return device.logicalDpiY() / (ecran ? std::round(ecran->logicalDotsPerInchY()) : 100.0);
}

// The width a cell's text takes on one line, and that of its widest word.
std::pair<qreal, qreal> largeursCellule(const QTextTableCell& cellule, QTextDocument& doc) {
    QTextCursor selection = cellule.firstCursorPosition();
    selection.setPosition(cellule.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    QTextDocument texte;
    texte.documentLayout()->setPaintDevice(doc.documentLayout()->paintDevice());
    texte.setDefaultFont(doc.defaultFont());
    texte.setDocumentMargin(0);
    QTextOption option = texte.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    texte.setDefaultTextOption(option);
    QTextCursor(&texte).insertFragment(selection.selection());
    const qreal ligne = texte.idealWidth();
    texte.setTextWidth(0);  // one word a line: the widest word sets the width
    return {ligne, texte.idealWidth()};
}

// Columns as wide as their content asks within the width: each at least its
// widest word, which Qt's own table layout does not ensure when a word holds
// two formats (a marked score word), the room left shared out in proportion
// to what each column would need to hold its text on one line.
void largeursColonnes(QTextTable& table, QTextDocument& doc) {
    QTextTableFormat format = table.format();
    const qreal echelle = echelleFormat(*doc.documentLayout()->paintDevice());
    const qreal bords = 2 * (format.cellPadding() + format.border()) * echelle;
    std::vector<qreal> lignes(static_cast<size_t>(table.columns()), 0), mots(lignes.size(), 0);
    for (int r = 0; r < table.rows(); ++r)
        for (int c = 0; c < table.columns(); ++c) {
            const auto [ligne, mot] = largeursCellule(table.cellAt(r, c), doc);
            lignes[static_cast<size_t>(c)] = std::max(lignes[static_cast<size_t>(c)], ligne + bords);
            mots[static_cast<size_t>(c)] = std::max(mots[static_cast<size_t>(c)], mot + bords);
        }
    const qreal place = doc.pageSize().width() -
                        (format.border() * 2 + format.cellSpacing() * (table.columns() + 1)) * echelle;
    const qreal minimum = std::accumulate(mots.begin(), mots.end(), 0.0);
    const qreal souhait = std::accumulate(lignes.begin(), lignes.end(), 0.0) - minimum;
    QList<QTextLength> largeurs;
    for (size_t c = 0; c < mots.size(); ++c) {
        const qreal part = souhait > 0 ? (lignes[c] - mots[c]) / souhait : 1.0 / mots.size();
        // A share of the table: Qt scales fixed lengths from screen to printer units.
        largeurs << QTextLength(QTextLength::PercentageLength,
                                100 * (mots[c] + std::max(0.0, place - minimum) * part) / place);
    }
    format.setColumnWidthConstraints(largeurs);
    table.setFormat(format);
}

// Room under each page for its number, in device units.
qreal hauteurPied(const QTextDocument& doc, QPaintDevice& device) {
    return 2 * QFontMetricsF(doc.defaultFont(), &device).height();
}

// Where the text of a table row starts and ends, in the document's units.
std::pair<qreal, qreal> etendueRang(const QTextTable& table, int rang, const QTextDocument& doc) {
    qreal haut = std::numeric_limits<qreal>::max(), bas = 0;
    for (int c = 0; c < table.columns(); ++c) {
        const QTextTableCell cellule = table.cellAt(rang, c);
        haut = std::min(haut,
                        doc.documentLayout()->blockBoundingRect(cellule.firstCursorPosition().block()).top());
        bas = std::max(
            bas, doc.documentLayout()->blockBoundingRect(cellule.lastCursorPosition().block()).bottom());
    }
    return {haut, bas};
}

// Qt cuts a table row between two lines of its text, and moves a row whole to
// the next page only when no cell's first line fits on this one. A row that
// would be cut, and fits on a page, is so pushed: the row above it reaches
// down to the page's foot.
void rangsEntiers(QTextTable& table, QTextDocument& doc) {
    const qreal page = doc.pageSize().height();
    const qreal echelle = echelleFormat(*doc.documentLayout()->paintDevice());
    for (int r = 1; r < table.rows(); ++r) {
        const auto [haut, bas] = etendueRang(table, r, doc);
        const qreal pageHaut = std::floor(haut / page);
        if (bas - haut >= page || pageHaut == std::floor(bas / page)) continue;
        const qreal manque = (pageHaut + 1) * page - haut + 1;
        for (int c = 0; c < table.columns(); ++c) {
            QTextTableCell dessus = table.cellAt(r - 1, c);
            QTextTableCellFormat format = dessus.format().toTableCellFormat();
            // A cell without a padding of its own has the table's.
            const qreal avant = format.hasProperty(QTextFormat::TableCellBottomPadding)
                                    ? format.bottomPadding()
                                    : table.format().cellPadding();
            format.setBottomPadding(avant + manque / echelle);
            dessus.setFormat(format);
        }
    }
}

}  // namespace

void MetEnPage(QTextDocument& doc, const EntretienTermine& entretien, QPagedPaintDevice& device) {
    // Laid out in the device's own units: what is measured is what is painted.
    doc.documentLayout()->setPaintDevice(&device);
    QTextOption option = doc.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    doc.setDefaultTextOption(option);
    doc.setDocumentMargin(0);  // the page has its margins
    doc.setHtml(QString::fromUtf8(RapportHtml(entretien)));
    doc.setPageSize(QSizeF(device.width(), device.height() - hauteurPied(doc, device)));
    for (QTextFrame* cadre : doc.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(cadre)) {
            largeursColonnes(*table, doc);
            rangsEntiers(*table, doc);
        }
    // The changes of format above leave the text after the table laid out
    // lazily, its lines not yet made: it is laid out again, whole, now.
    doc.markContentsDirty(0, doc.characterCount());
    doc.pageCount();
}

void ImprimePages(const EntretienTermine& entretien, QPagedPaintDevice& device) {
    QTextDocument doc;
    MetEnPage(doc, entretien, device);
    QPainter painter(&device);
    if (!painter.isActive()) return;  // the caller sees the device's own failure
    painter.setFont(doc.defaultFont());
    const QSizeF page = doc.pageSize();
    const int pages = doc.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0) device.newPage();
        painter.save();
        painter.translate(0, -i * page.height());
        doc.drawContents(&painter, QRectF(0, i * page.height(), page.width(), page.height()));
        painter.restore();
        painter.drawText(QRectF(0, page.height(), page.width(), hauteurPied(doc, device)),
                         Qt::AlignRight | Qt::AlignBottom, QString::number(i + 1));
    }
}
