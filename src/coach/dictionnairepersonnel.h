#pragma once

#include <string>
#include <string_view>
#include <vector>

// The words a user added to the dictionary (« Ajouter au dictionnaire »), one
// a line in a UTF-8 file of the user's data folder, readable by the user alone.
// Words in and out are Windows-1252.
class DictionnairePersonnel {
public:
    explicit DictionnairePersonnel(std::string chemin);

    // The words of the file; none when there is no file. Throws VocarelError when it cannot be read.
    std::vector<std::string> mots() const;
    // Adds the word to the file (made 0600 when new), replaced atomically; a
    // word already there is not written twice. Throws VocarelError on failure.
    void ajoute(std::string_view mot) const;

private:
    std::string chemin_;
};
