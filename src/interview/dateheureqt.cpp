/*
 * Converts between DateHeure and QDateTime, keeping the UTC offset when there is one.
 */
#include "interview/dateheureqt.h"

DateHeure VersDateHeure(const QDateTime& date) {
    if (!date.isValid()) return {};
    const QDate d = date.date();
    const QTime t = date.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), date.offsetFromUtc()};
}

QDateTime VersQDateTime(const DateHeure& d) {
    if (!d.valide()) return {};
    const QDate jour(d.annee, d.mois, d.jour);
    const QTime heure(d.heure, d.minute, d.seconde);
    // Without an offset, the result is built in local time.
    if (!d.decalage) return QDateTime(jour, heure);
    return QDateTime(jour, heure, Qt::OffsetFromUTC, *d.decalage);
}
