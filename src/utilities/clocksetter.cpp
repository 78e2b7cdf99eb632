#include "utilities/clocksetter.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <cerrno>
#include <ctime>

#include "shell/qtext.h"
#include "text/cp1252.h"

namespace {

// A password prompt may stay open for a while; the call waits for the person.
constexpr int kAnswerTimeoutMs = 5 * 60 * 1000;

std::string text(const char* utf8) { return Cp1252::fromUtf8(utf8); }

std::string noRight() { return text("vous n'avez pas le droit de régler l'horloge de l'ordinateur"); }

// Nothing when timedated answered; otherwise the refusal, or "" when
// timedated cannot be reached and the direct way should be tried.
std::optional<std::string> askTimedated(long long seconds) {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) return std::string();
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("/org/freedesktop/timedate1"),
        QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("SetTime"));
    call << static_cast<qlonglong>(seconds * 1000000LL) << false << true;
    call.setInteractiveAuthorizationAllowed(true);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kAnswerTimeoutMs);
    if (reply.type() != QDBusMessage::ErrorMessage) return std::nullopt;

    const QString name = reply.errorName();
    if (name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
        name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
        name == QLatin1String("org.freedesktop.DBus.Error.Spawn.ChildExited") ||
        name == QLatin1String("org.freedesktop.DBus.Error.Spawn.ExecFailed") ||
        name == QLatin1String("org.freedesktop.systemd1.NoSuchUnit") ||
        name == QLatin1String("org.freedesktop.DBus.Error.Disconnected"))
        return std::string();
    if (name == QLatin1String("org.freedesktop.timedate1.AutomaticTimeSyncEnabled"))
        return text("la synchronisation automatique de l'heure est activée");
    if (name == QLatin1String("org.freedesktop.DBus.Error.AccessDenied") ||
        name == QLatin1String("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired") ||
        name.startsWith(QLatin1String("org.freedesktop.PolicyKit1.Error")))
        return noRight();
    if (name == QLatin1String("org.freedesktop.DBus.Error.NoReply"))
        return text("le service de l'heure n'a pas répondu");
    const QString message = reply.errorMessage().isEmpty() ? name : reply.errorMessage();
    return text("le service de l'heure a répondu : ") + fromQString(message);
}

std::optional<std::string> setDirectly(long long seconds) {
    timespec moment{};
    moment.tv_sec = static_cast<time_t>(seconds);
    if (clock_settime(CLOCK_REALTIME, &moment) == 0) return std::nullopt;
    if (errno == EPERM) return noRight();
    return text("l'horloge de l'ordinateur refuse cette date");
}

}  // namespace

std::optional<std::string> SystemClockSetter::setUtc(const ClockTime& utc) {
    if (!Clock::isPossible(utc)) return text("la date du ") + Clock::dateText(utc) + text(" n'existe pas");
    const long long seconds = Clock::utcSeconds(utc);
    if (seconds < 0) return text("l'horloge de l'ordinateur ne remonte pas avant 1970");
    auto refusal = askTimedated(seconds);
    if (refusal && refusal->empty()) return setDirectly(seconds);
    return refusal;
}
