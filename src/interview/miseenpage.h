#pragma once

// The summary on paper: the page of RapportHtml laid out for the pages of a
// PDF file or a printer. QTextDocument::print would lay the table out in a
// frame narrower than the page and cut words to fit its columns.

class QPagedPaintDevice;
class QTextDocument;
struct EntretienTermine;

// The text takes the page's width, a table's columns are as wide as their
// content asks, and no word is cut.
void MetEnPage(QTextDocument& doc, const EntretienTermine& entretien, QPagedPaintDevice& device);

// Paints the summary so laid out, page by page, each with its number.
void ImprimePages(const EntretienTermine& entretien, QPagedPaintDevice& device);
