#include "text/filetype.h"

#include <gtest/gtest.h>

namespace {

TEST(FileType, ANameWithoutExtensionTakesTheChosenTypes) {
    struct Case {
        const char* name;
        const char* type;
        const char* expected;
    };
    const Case cases[] = {
        {"/tmp/entretien-helene", "Fichiers dialogue (*.dia)", "/tmp/entretien-helene.dia"},
        {"/tmp/recruteur", "Fichiers script (*.scp)", "/tmp/recruteur.scp"},
        {"/tmp/bilan", "Page web (*.html *.htm)", "/tmp/bilan.html"},
        {"recruteur", "*.scp", "recruteur.scp"},
        // The folder's dots are not the file's.
        {"/tmp/v1.2/entretien", "Fichiers dialogue (*.dia)", "/tmp/v1.2/entretien.dia"},
        // A name with an extension, even another one, is the user's.
        {"/tmp/entretien.dia", "Fichiers script (*.scp)", "/tmp/entretien.dia"},
        {"/tmp/notes.txt", "Fichiers dialogue (*.dia)", "/tmp/notes.txt"},
        {"/tmp/.cache", "Fichiers dialogue (*.dia)", "/tmp/.cache"},
        // No type known, one without an extension, or a folder: nothing to add.
        {"/tmp/entretien", "", "/tmp/entretien"},
        {"/tmp/entretien", "Tous les fichiers (*)", "/tmp/entretien"},
        {"/tmp/", "Fichiers dialogue (*.dia)", "/tmp/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileType::completeName(c.name, c.type), c.expected) << c.name << " " << c.type;
}

}  // namespace
