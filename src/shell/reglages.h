#pragma once

// The user's settings file: the choices a user makes once and finds again at
// the next run (reading aloud, the kind of interview), never in the working
// folder. ~/.config/Vocarel/Vocarel.conf on Linux, or under XDG_CONFIG_HOME.

#include <QString>

QString FichierReglages();

// Why the settings file is not opened, as every file the program reads is
// checked: a pipe would hold the program for ever, a huge file fill its
// memory. Empty when it can be read, or is not there yet.
QString RefusReglages(const QString& fichier);

// Before writing: its folder made and, when new, the file made the user's alone
// (Qt's save keeps its mode). False when it is not to be written.
bool PrepareReglages(const QString& fichier);
