/*
 * Builds the French causes shown when a file cannot be read or written, and checks that loaded
 * bytes are text. Each message is written in UTF-8 and converted to Windows-1252 by french(). The
 * errno causes share commonCause, with readFailureCause and writeFailureCause first claiming the
 * codes whose meaning differs between reading and writing, such as ENOENT. textFault reports the
 * first NUL, or the first line that is not UTF-8 after a UTF-8 mark, counting lines with lineAt or
 * firstInvalidUtf8Line.
 */
#include "text/filecheck.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "text/cp1252.h"
#include "text/utf8.h"

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// A message of the program, written here in UTF-8 and handed out in Windows-1252.
std::string french(const std::string& utf8) { return Cp1252::fromUtf8(utf8); }

// The line of the byte at `offset`, with the line ends the line reader knows.
int lineAt(std::string_view text, size_t offset) {
    int line = 1;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') ++line;
        if (text[i] == '\r') {
            ++line;
            if (i + 1 < offset && text[i + 1] == '\n') ++i;
        }
    }
    return line;
}

// Line ends are ASCII and never part of a multi-byte sequence, so the first
// line that is not UTF-8 on its own holds the first fault.
int firstInvalidUtf8Line(std::string_view text) {
    int line = 1;
    size_t start = 0;
    // The loop runs one past the end so the last line, which has no line end, is checked too; if
    // every line were valid the result would be one past the last line.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
        if (!Utf8::isValid(text.substr(start, i - start))) return line;
        ++line;
        // The LF of a CR LF is stepped over so that it does not close an empty line of its own.
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    return line;
}

std::string commonCause(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return french("Accès refusé.");
        case ELOOP:
            return french("Le chemin tourne en rond : un lien symbolique renvoie à lui-même.");
        case ENOTDIR:
            return french("Un élément du chemin n'est pas un dossier.");
        case ENAMETOOLONG:
            return french("Le nom du fichier est trop long.");
        case EISDIR:
            return french("C'est un dossier, pas un fichier.");
        case EIO:
            return french("Erreur de lecture ou d'écriture sur le disque.");
        case EMFILE:
        case ENFILE:
            return french("Trop de fichiers sont ouverts.");
        case ENOMEM:
            return french("La mémoire manque.");
        case EROFS:
            return french("Le système de fichiers est en lecture seule.");
        default:
            return french("Erreur du système numéro " + std::to_string(error) + ".");
    }
}

}  // namespace

namespace TextFile {

std::string readFailureCause(int error) {
    // ENOENT is handled here rather than in commonCause because, when reading, a missing name
    // means the file, while writeFailureCause blames the folder.
    if (error == ENOENT) return french("Le fichier n'existe pas.");
    return commonCause(error);
}

std::string writeFailureCause(int error) {
    switch (error) {
        case ENOENT:
            return french("Le dossier n'existe pas.");
        case ENOSPC:
        case EDQUOT:
            return french("Le disque est plein.");
        case EFBIG:
            return french("Le fichier dépasse la taille que le système permet d'écrire.");
        default:
            return commonCause(error);
    }
}

std::string notRegularCause(mode_t mode) {
    // A folder reuses the EISDIR wording, so a stat check and a failed open give the same message.
    if (S_ISDIR(mode)) return commonCause(EISDIR);
    if (S_ISFIFO(mode)) return french("C'est un tube nommé, pas un fichier ordinaire.");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return french("C'est un périphérique, pas un fichier ordinaire.");
    if (S_ISSOCK(mode)) return french("C'est une prise de communication, pas un fichier ordinaire.");
    return french("Ce n'est pas un fichier ordinaire.");
}

std::string tooLargeCause() {
    // The integer division gives whole mebibytes: a MaxSize of 16 * 1024 * 1024 bytes is shown as
    // 16.
    return french("Le fichier est trop grand : Vocarel ne lit pas de fichier de plus de " +
                  std::to_string(MaxSize / (1024 * 1024)) + " Mio.");
}

std::optional<std::string> textFault(std::string_view bytes) {
    // The NUL check comes first, so a file with both faults is reported for its NUL; its line is
    // counted over all the bytes, the mark included.
    if (const size_t nul = bytes.find('\0'); nul != std::string_view::npos)
        return french("Le fichier contient un caractère nul à la ligne " +
                      std::to_string(lineAt(bytes, nul)) + " : ce n'est pas un fichier texte.");
    if (bytes.substr(0, kBom.size()) == kBom) {
        const std::string_view body = bytes.substr(kBom.size());
        if (!Utf8::isValid(body))
            return french("Le fichier commence par la marque du codage UTF-8, mais sa ligne " +
                          std::to_string(firstInvalidUtf8Line(body)) + " n'est pas en UTF-8.");
    }
    return std::nullopt;
}

}  // namespace TextFile
