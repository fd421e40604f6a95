#include "app/SingleInstance.h"

#include "model/AppIdentity.h"
#include "model/Log.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
const QByteArray showRequest = QByteArrayLiteral("show-popover\n");
constexpr int connectDeadlineMs = 3000;
}  // namespace

QString SingleInstance::defaultRuntimeDir()
{
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && QDir(xdg).exists())
        return xdg;
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

bool SingleInstance::handOffBeforeStart(int argc, char **argv, const QString &runtimeDir)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--relaunch") == 0)
            return false;
    const QString dir = runtimeDir.isEmpty() ? defaultRuntimeDir() : runtimeDir;
    const QByteArray path = QFile::encodeName(dir + QLatin1Char('/') + QLatin1String(AppIdentity::applicationId) +
                                              QStringLiteral(".socket"));
    sockaddr_un address{};
    if (dir.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A socket left by a crashed instance refuses at once; then this process starts in full.
    bool sent = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    for (qsizetype done = 0; sent && done < showRequest.size();) {
        const ssize_t n = ::send(fd, showRequest.constData() + done, size_t(showRequest.size() - done), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        sent = n > 0;
        done += n > 0 ? n : 0;
    }
    ::close(fd);
    return sent;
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
