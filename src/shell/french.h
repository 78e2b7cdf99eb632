#pragma once

class QTranslator;

// Qt's own words (the standard buttons, the file dialogs, the context menus of
// text boxes) in French, from the translations installed with Qt. False when
// they are missing: Qt's words then stay in English.
bool loadQtFrench(QTranslator& translator);
