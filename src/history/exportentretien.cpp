/*
 * Builds a Rapport from an interview kept in the history, with the summary made again from its
 * analyses, and hands it to ExporteBilan, which asks for the file.
 */
#include "history/exportentretien.h"

#include "history/basehistorique.h"
#include "interview/exportbilan.h"
#include "shell/qtext.h"

Rapport RapportDe(const EntretienGarde& entretien) {
    const LigneHistorique& l = entretien.ligne;
    std::string script = fromQString(l.qualite);
    // The script is written as "quality (file name)".
    script += " (" + fromQString(l.nomScript()) + ")";
    LineList transcript;
    for (const QString& ligne : entretien.transcript) transcript.push_back(fromQString(ligne));
    // FaitBilan receives an empty second argument because the history does not keep the script's
    // score words.
    return {fromQString(l.candidat()),
            fromQString(DateBilan(l.date)),
            script,
            FaitBilan(entretien.analyses, {}, l.score, l.mots),
            entretien.analyses,
            transcript};
}

void ExporteEntretien(FileDialogs& files, QWidget* parent, const EntretienGarde& entretien) {
    ExporteBilan(files, parent, RapportDe(entretien));
}
