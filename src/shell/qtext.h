#pragma once

#include <QString>
#include <string>

// The one crossing between the core's Windows-1252 strings and Qt's text.
QString toQString(const std::string& cp1252);
// Characters Windows-1252 cannot hold become '?', one for each code point;
// text boxes that reach a file refuse them before they get here.
std::string fromQString(const QString& text);
// Whether Windows-1252 can hold every character of the text; the first code
// point it cannot hold (a whole emoji, not half of it) goes to *refused.
bool isCp1252(const QString& text, char32_t* refused = nullptr);

// A text from the user or a file, for a place that always reads HTML (a
// chart's legend): &, <, > and " as entities.
QString escapedHtml(const QString& text);
// A text from the user or a file, for a place where Qt reads rich text
// (tooltips, an AutoText label): escaped and marked rich, so that markup in it
// shows as typed and its line breaks stay.
QString plainAsRichText(const QString& text);
// Text::elide on Qt's text: "de" + "entretien.dia" gives "d'entretien.dia".
// `next` is kept whole, whatever characters it holds.
QString elide(const QString& word, const QString& next);
