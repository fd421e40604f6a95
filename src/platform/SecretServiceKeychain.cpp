#include "platform/SecretServiceKeychain.h"

#include "keyring/KeyringModule.h"
#include "model/Log.h"
#include "model/OwnModules.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDeadlineTimer>
#include <QFileInfo>

#include <atomic>

namespace {
const QString kSecretsName = QStringLiteral("org.freedesktop.secrets");

// Without a session bus libdbus would try to autolaunch one (dbus-launch on
// X11): never do that from here.
bool sessionBusConfigured()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

// A private connection for one question, so a call before the application
// object exists (the read at start) leaves Qt's shared connections alone.
class Bus {
public:
    explicit Bus(std::chrono::milliseconds deadline) : deadline_(deadline)
    {
        static std::atomic<int> serial{0};
        name_ = QStringLiteral("mivora-keyring-%1").arg(serial.fetch_add(1));
        if (sessionBusConfigured())
            connection_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name_);
    }
    ~Bus()
    {
        connection_ = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(name_);
    }
    Bus(const Bus &) = delete;
    Bus &operator=(const Bus &) = delete;

    // The reply's arguments, or none when the call failed or the deadline passed.
    std::optional<QList<QVariant>> call(const QString &service, const QString &path, const QString &interface,
                                        const QString &method, const QList<QVariant> &arguments)
    {
        if (!connection_.isConnected() || deadline_.hasExpired())
            return std::nullopt;
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
        message.setArguments(arguments);
        message.setAutoStartService(false);
        const QDBusMessage reply =
            connection_.call(message, QDBus::Block, int(std::max<qint64>(1, deadline_.remainingTime())));
        if (reply.type() != QDBusMessage::ReplyMessage)
            return std::nullopt;
        return reply.arguments();
    }

    // Only a service that is already running: bus activation could start a
    // keyring daemon that then waits for a password.
    bool secretsRunning()
    {
        const auto reply = call(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"),
                                {kSecretsName});
        return reply && !reply->isEmpty() && reply->first().toBool();
    }

private:
    QDeadlineTimer deadline_;
    QString name_;
    QDBusConnection connection_{QString()};
};

struct Items {
    qsizetype unlocked = 0;
    qsizetype locked = 0;
};

// The items of service and account, by attributes alone (items other tools
// wrote count too). No secret crosses the bus here. None when the service
// could not answer.
std::optional<Items> findItems(std::chrono::milliseconds deadline, const QString &service, const QString &account)
{
    Bus bus(deadline);
    if (!bus.secretsRunning())
        return std::nullopt;
    using Attributes = QMap<QString, QString>;
    static const QMetaType attributesType = qDBusRegisterMetaType<Attributes>();
    (void)attributesType;
    const Attributes attributes{{QStringLiteral("service"), service}, {QStringLiteral("account"), account}};
    const auto reply = bus.call(kSecretsName, QStringLiteral("/org/freedesktop/secrets"),
                                QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("SearchItems"),
                                {QVariant::fromValue(attributes)});
    if (!reply || reply->size() != 2)
        return std::nullopt;
    const auto count = [](const QVariant &paths) {
        return qdbus_cast<QList<QDBusObjectPath>>(paths).size();
    };
    return Items{count(reply->at(0)), count(reply->at(1))};
}
}  // namespace

SecretServiceKeychain::SecretServiceKeychain(std::chrono::milliseconds deadline) : deadline_(deadline) {}

SecretServiceKeychain::~SecretServiceKeychain() = default;

bool SecretServiceKeychain::serviceRunning(std::chrono::milliseconds deadline)
{
    return Bus(deadline).secretsRunning();
}

Keychain *SecretServiceKeychain::secrets()
{
    std::lock_guard lock(mutex_);
    if (!std::exchange(loadTried_, true)) {
        QString error;
        const auto create = reinterpret_cast<KeyringModule::Create>(
            OwnModules::resolve(KeyringModule::fileName, KeyringModule::createSymbol, &error));
        if (create)
            secrets_.reset(create(deadline_.count()));
        else
            Log::line(QStringLiteral("[Mivora] keychain: the keyring module could not be loaded, so keychain "
                                     "items cannot be read or removed: %1").arg(error));
    }
    return secrets_.get();
}

std::optional<QString> SecretServiceKeychain::readPassword(const QString &service, const QString &account)
{
    const std::optional<Items> items = findItems(deadline_, service, account);
    // A locked item reads as absent: nothing to load libsecret for.
    if (!items || items->unlocked == 0)
        return std::nullopt;
    Keychain *keychain = secrets();
    return keychain ? keychain->readPassword(service, account) : std::nullopt;
}

bool SecretServiceKeychain::deletePassword(const QString &service, const QString &account)
{
    const std::optional<Items> items = findItems(deadline_, service, account);
    if (!items)
        return false;  // unknown: the item may still be there
    if (items->unlocked == 0)
        return items->locked == 0;  // deleting a locked item would need an unlock prompt
    Keychain *keychain = secrets();
    return keychain && keychain->deletePassword(service, account);
}
