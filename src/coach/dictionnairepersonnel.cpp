/*
 * Stores the user's words in a UTF-8 file, one per line, converting to and from Windows-1252 at
 * the edge. Nothing is cached: ajoute rereads the list, stops on an exact duplicate, then rewrites
 * every word plus the new one atomically.
 */
#include "coach/dictionnairepersonnel.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "text/cp1252.h"
#include "text/error.h"
#include "text/linelist.h"
#include "text/textfile.h"

DictionnairePersonnel::DictionnairePersonnel(std::string chemin) : chemin_(std::move(chemin)) {}

std::vector<std::string> DictionnairePersonnel::mots() const {
    std::error_code e;
    // A failed existence check counts as no file.
    if (!std::filesystem::exists(chemin_, e)) return {};
    std::vector<std::string> mots;
    for (const std::string& ligne : Lines::entries(Lines::split(TextFile::readBytes(chemin_))))
        if (!ligne.empty()) mots.push_back(Cp1252::fromUtf8(ligne));
    return mots;
}

void DictionnairePersonnel::ajoute(std::string_view mot) const {
    std::vector<std::string> mots = this->mots();
    // The comparison is byte for byte, so a change of case or accent counts as a new word.
    if (std::find(mots.begin(), mots.end(), mot) != mots.end()) return;
    std::string octets;
    for (const std::string& m : mots) octets += Cp1252::toUtf8(m) + '\n';
    octets += Cp1252::toUtf8(mot) + '\n';
    std::error_code e;
    // Errors creating the folder are ignored.
    std::filesystem::create_directories(std::filesystem::path(chemin_).parent_path(), e);
    // Made private first: the atomic write keeps the mode of the file it replaces.
    if (const int fd = ::open(chemin_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); fd >= 0)
        ::close(fd);
    TextFile::writeBytesAtomic(chemin_, octets);
}
