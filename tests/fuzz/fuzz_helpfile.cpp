// The help file parser on any file, and everything the help window asks of
// what it accepts.

#include <cstdint>

#include "fuzz_check.h"
#include "help/helpfile.h"
#include "text/encoding.h"
#include "text/error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HelpFile help;
    try {
        help = parseHelpFile(Lines::split(decodeFileText(fuzz::bytes(data, size))));
    } catch (const VocarelError& e) {
        FUZZ_CHECK(e.what()[0] != '\0');
        return 0;
    }
    for (const auto& sujet : help.Sujets) {
        FUZZ_CHECK(help.topic(sujet.Id) != nullptr && help.topic(sujet.Id)->Id == sujet.Id);
        for (int contexte : sujet.Contextes) FUZZ_CHECK(help.byContext(contexte) != nullptr);
        FUZZ_CHECK(!help.html(sujet).empty());
    }
    FUZZ_CHECK((help.contents() == nullptr) == help.Sujets.empty());

    const auto index = help.index();
    for (const auto& entree : index) FUZZ_CHECK(help.topic(entree.Sujet) != nullptr);
    FUZZ_CHECK(help.search("") == index);
    // Typed text taken from the keywords themselves, cut anywhere.
    for (size_t i = 0; i < index.size() && i < 8; ++i) {
        const std::string& mot = index[i].MotCle;
        const auto trouvees = help.search(std::string_view(mot).substr(0, 1 + mot.size() / 2));
        FUZZ_CHECK(!trouvees.empty());
        FUZZ_CHECK(helpFold(helpFold(mot)) == helpFold(mot));
    }
    return 0;
}
