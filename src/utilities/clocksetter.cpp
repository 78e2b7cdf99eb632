/*
 * Sets the system clock for SystemClockSetter. setUtc refuses impossible dates and moments before
 * 1970, then calls systemd-timedated's SetTime over the system bus without blocking. refusalOf
 * turns the bus reply into nothing, a French refusal, or the empty string that means the service
 * is absent, and in that case the completion lambda sets the clock with clock_settime instead. The
 * caller's answer is called only from that lambda or from setUtc's two early refusals.
 */
#include "utilities/clocksetter.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <cerrno>
#include <ctime>

#include "shell/qtext.h"
#include "text/cp1252.h"

namespace {

// A password prompt may stay open for a while; the answer waits for the person.
constexpr int kAnswerTimeoutMs = 5 * 60 * 1000;

// Every refusal is built from UTF-8 literals and converted here, since ClockSetter's answer
// carries Windows-1252.
std::string text(const char* utf8) { return Cp1252::fromUtf8(utf8); }

std::string noRight() { return text("vous n'avez pas le droit de régler l'horloge de l'ordinateur"); }

using Refusal = std::optional<std::string>;

// Nothing when timedated took the time; otherwise the refusal, or "" when
// timedated cannot be reached and the direct way should be tried.
Refusal refusalOf(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ErrorMessage) return std::nullopt;

    const QString name = reply.errorName();
    // These names mean nothing serves timedated on this bus; they map to "", which setUtc takes as
    // the signal to set the clock directly.
    if (name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
        name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
        name == QLatin1String("org.freedesktop.DBus.Error.Spawn.ChildExited") ||
        name == QLatin1String("org.freedesktop.DBus.Error.Spawn.ExecFailed") ||
        name == QLatin1String("org.freedesktop.systemd1.NoSuchUnit") ||
        name == QLatin1String("org.freedesktop.DBus.Error.Disconnected"))
        return std::string();
    if (name == QLatin1String("org.freedesktop.timedate1.AutomaticTimeSyncEnabled"))
        return text("la synchronisation automatique de l'heure est activée");
    // A denied polkit check, or one that needs a password but may not ask, reads as a lack of the
    // right, the same text that EPERM from clock_settime gives.
    if (name == QLatin1String("org.freedesktop.DBus.Error.AccessDenied") ||
        name == QLatin1String("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired") ||
        name.startsWith(QLatin1String("org.freedesktop.PolicyKit1.Error")))
        return noRight();
    if (name == QLatin1String("org.freedesktop.DBus.Error.NoReply"))
        return text("le service de l'heure n'a pas répondu");
    // Any other error quotes the service's own message, or its error name when that message is
    // empty.
    const QString message = reply.errorMessage().isEmpty() ? name : reply.errorMessage();
    return text("le service de l'heure a répondu : ") + fromQString(message);
}

// Asks timedated without waiting: `then` gets its refusal from the event loop,
// or at once when there is no system bus.
void askTimedated(long long seconds, std::function<void(const Refusal&)> then) {
    QDBusConnection bus = QDBusConnection::systemBus();
    // With no system bus the fallback runs at once, so the answer comes before setUtc returns.
    if (!bus.isConnected()) return then(std::string());
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("/org/freedesktop/timedate1"),
        QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("SetTime"));
    // SetTime takes microseconds since the epoch, then relative = false for an absolute time and
    // interactive = true so polkit may ask for a password.
    call << static_cast<qlonglong>(seconds * 1000000LL) << false << true;
    call.setInteractiveAuthorizationAllowed(true);
    // Owned by the application, so a call still waiting at exit is let go.
    auto* watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(call, kAnswerTimeoutMs), QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [then = std::move(then)](QDBusPendingCallWatcher* finished) {
                         // deleteLater rather than delete, because the watcher is still emitting
                         // finished when this runs.
                         finished->deleteLater();
                         then(refusalOf(finished->reply()));
                     });
}

Refusal setDirectly(long long seconds) {
    timespec moment{};
    moment.tv_sec = static_cast<time_t>(seconds);
    // Only whole seconds are set; tv_nsec stays 0.
    if (clock_settime(CLOCK_REALTIME, &moment) == 0) return std::nullopt;
    if (errno == EPERM) return noRight();
    return text("l'horloge de l'ordinateur refuse cette date");
}

}  // namespace

void SystemClockSetter::setUtc(const ClockTime& utc, Answer answer) {
    if (!Clock::isPossible(utc))
        return answer(text("la date du ") + Clock::dateText(utc) + text(" n'existe pas"));
    const long long seconds = Clock::utcSeconds(utc);
    if (seconds < 0) return answer(text("l'horloge de l'ordinateur ne remonte pas avant 1970"));
    askTimedated(seconds, [seconds, answer = std::move(answer)](const Refusal& refusal) {
        // Only the empty refusal falls back; nothing, or a real reason, reaches the answer
        // unchanged.
        answer(refusal && refusal->empty() ? setDirectly(seconds) : refusal);
    });
}
