/*
 * Loads Qt's French translation from Qt's installed translations folder.
 */
#include "shell/french.h"

#include <QLibraryInfo>
#include <QTranslator>

bool loadQtFrench(QTranslator& translator) {
    return translator.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
