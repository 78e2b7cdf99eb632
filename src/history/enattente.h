#pragma once

// The interviews that the history could not take when they ended (another
// program held it, the disk was full...), kept beside it until it can:
// "<history>-en-attente", the user's alone (0600), one interview a line with
// the date it ended. Every change of the file is made under its lock, so that
// two programs neither lose nor record twice what waits there.

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interview/entretientermine.h"

struct EntretienEnAttente {
    EntretienTermine entretien;
    QDateTime fin;  // when it ended, the date the history gives it
};

namespace EnAttente {

// Inline: the program looks for it at start without loading the module.
inline QString fichier(const QString& historique) { return historique + QStringLiteral("-en-attente"); }

// Adds the interview at the end of the file; false when it cannot be written,
// in which case the file is as it was.
bool ajoute(const QString& historique, const EntretienEnAttente& attente);

// Hands what waits to `enregistre`; once it returns, those interviews leave
// the file. When it throws, the file is left as it was. A line that cannot be
// read stays in the file: nothing is ever dropped.
void reprend(const QString& historique,
             const std::function<void(const std::vector<EntretienEnAttente>&)>& enregistre);

// The line of one interview, and the interview read back from it.
std::string ligne(const EntretienEnAttente& attente);
std::optional<EntretienEnAttente> litLigne(std::string_view ligne);

}  // namespace EnAttente
