#include "app/SingleInstance.h"

#include "launcher/HandOff.h"
#include "model/AppIdentity.h"
#include "model/Log.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {
const QByteArray showRequest = QByteArray(HandOff::request);
constexpr int connectDeadlineMs = 3000;
}  // namespace

QString SingleInstance::defaultRuntimeDir()
{
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && QDir(xdg).exists())
        return xdg;
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

SingleInstance::SingleInstance(std::unique_ptr<QLockFile> lock, QString socketPath)
    : lock_(std::move(lock)), socketPath_(std::move(socketPath))
{
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *peer = server_.nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                while (peer->canReadLine()) {
                    if (peer->readLine(64) == showRequest)
                        Q_EMIT showRequested();
                }
                // Anything else, or a line longer than ours, ends the conversation.
                if (peer->bytesAvailable() > 64)
                    peer->abort();
            });
        }
    });
}

std::unique_ptr<SingleInstance> SingleInstance::acquire(const Options &options, Outcome *outcome)
{
    const QString dir = options.runtimeDir.isEmpty() ? defaultRuntimeDir() : options.runtimeDir;
    QDir().mkpath(dir);
    const QString base = dir + QLatin1Char('/') + QLatin1String(AppIdentity::applicationId);
    auto lock = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    // Only a lock whose process has gone counts as stale, however old it is.
    lock->setStaleLockTime(0);

    bool locked = lock->tryLock(0);
    for (int waits = 0; !locked && options.relaunch && waits < options.maxWaits; ++waits) {
        // Nothing else runs yet in this process: the old instance is quitting.
        QThread::msleep(std::max<qint64>(1, options.waitStep.count()));
        locked = lock->tryLock(0);
    }
    const QString socketPath = base + QStringLiteral(".socket");
    if (!locked) {
        if (options.relaunch) {
            Log::line(QStringLiteral("[Mivora] app: the previous instance is still running; quitting"));
            *outcome = Outcome::stillRunning;
            return nullptr;
        }
        *outcome = Outcome::handedOff;
        if (!askRunningInstance(socketPath))
            Log::line(QStringLiteral("[Mivora] app: another instance is running but did not answer"));
        return nullptr;
    }

    std::unique_ptr<SingleInstance> instance(new SingleInstance(std::move(lock), socketPath));
    if (!instance->listen())
        Log::line(QStringLiteral("[Mivora] app: cannot listen for other launches: %1")
                      .arg(instance->server_.errorString()));
    *outcome = Outcome::primary;
    return instance;
}

bool SingleInstance::listen()
{
    // We hold the lock, so a socket file left there belongs to a crashed instance.
    QLocalServer::removeServer(socketPath_);
    return server_.listen(socketPath_);
}

bool SingleInstance::askRunningInstance(const QString &socketPath)
{
    // The running instance may be between taking the lock and listening.
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < connectDeadlineMs) {
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        if (socket.waitForConnected(500)) {
            socket.write(showRequest);
            const bool sent = socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(500);
            return sent;
        }
        QThread::msleep(50);
    }
    return false;
}
