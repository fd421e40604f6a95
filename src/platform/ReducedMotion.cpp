/*
 * Keeps one flag saying whether animations should be reduced and signals when it flips. The first
 * use of the shared object reads the GTK files synchronously, then subscribes to the settings
 * portal and asks it for the current value. Files, portal reply and later portal signals all end
 * in setReduced, so the latest source to answer wins. The reply arrives through the event loop,
 * and until then the files' value stands.
 */
#include "platform/ReducedMotion.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFile>
#include <QPointer>
#include <QStandardPaths>

namespace {
const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.gnome.desktop.interface");
const QString kKey = QStringLiteral("enable-animations");
constexpr int kPortalTimeoutMs = 2000;

// The portal wraps the value in one or two variants, by version.
QVariant unwrap(QVariant v)
{
    // Looping handles either depth: a bool inside two variants takes two passes, a bare bool none.
    while (v.userType() == qMetaTypeId<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    return v;
}
}  // namespace

ReducedMotion &ReducedMotion::shared()
{
    // Owned by the application: its pending read of the portal and its signal
    // hook end with it, before the bus connection is torn down at exit.
    static QPointer<ReducedMotion> instance;
    // The QPointer turns null when the application deletes the object, so it never dangles.
    if (!instance) {
        instance = new ReducedMotion;
        instance->setParent(QCoreApplication::instance());
        instance->followDesktop();
    }
    return *instance;
}

ReducedMotion::ReducedMotion() = default;

void ReducedMotion::setReduced(bool reduced)
{
    // Repeated reports of the same value stop here, so changed fires only on a real flip.
    if (reduced == reduced_)
        return;
    reduced_ = reduced;
    Q_EMIT changed(reduced);
}

std::optional<bool> ReducedMotion::animationsInGtkSettings(const QString &iniText)
{
    std::optional<bool> result;
    bool inSettings = false;
    for (QString line : iniText.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Each section header sets the flag anew, so the key counts only under [Settings].
            inSettings = line == QLatin1String("[Settings]");
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!inSettings || eq < 0 || line.left(eq).trimmed() != QLatin1String("gtk-enable-animations"))
            continue;
        const QString value = line.mid(eq + 1).trimmed().toLower();
        // Any other value leaves an earlier result standing; among several valid lines the last
        // wins.
        if (value == QLatin1String("false") || value == QLatin1String("0"))
            result = false;
        else if (value == QLatin1String("true") || value == QLatin1String("1"))
            result = true;
    }
    return result;
}

void ReducedMotion::followDesktop()
{
    // GTK 4 settings win over GTK 3 ones; both are small local files.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (const char *folder : {"gtk-3.0", "gtk-4.0"}) {
        QFile file(config + QLatin1Char('/') + QLatin1String(folder) + QStringLiteral("/settings.ini"));
        // A missing file reports size 0 and then fails to open, so it changes nothing.
        if (file.size() > 256 * 1024 || !file.open(QIODevice::ReadOnly))
            continue;
        if (const auto animations = animationsInGtkSettings(QString::fromUtf8(file.readAll())))
            setReduced(!*animations);
    }

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Subscribed before the read is sent, so a change made in between is not missed.
    bus.connect(kPortal, kPath, kSettings, QStringLiteral("SettingChanged"), this,
                SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read = QDBusMessage::createMethodCall(kPortal, kPath, kSettings, QStringLiteral("Read"));
    read << kGroup << kKey;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, kPortalTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusMessage reply = w->reply();
        // No portal, or no such setting: keep what the files said.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return;
        const QVariant v = unwrap(reply.arguments().constFirst());
        // The setting says whether animations are on, the opposite of reduced, hence the negation;
        // a value of another type is ignored.
        if (v.metaType().id() == QMetaType::Bool)
            setReduced(!v.toBool());
    });
}

void ReducedMotion::onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    // The portal emits this signal for other settings too.
    if (group != kGroup || key != kKey)
        return;
    const QVariant v = unwrap(value.variant());
    if (v.metaType().id() == QMetaType::Bool)
        setReduced(!v.toBool());
}
