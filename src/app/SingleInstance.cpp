#include "app/SingleInstance.h"

#include "launcher/HandOff.h"
#include "model/AppIdentity.h"
#include "model/Log.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
const QByteArray showRequest = QByteArray(HandOff::request);
constexpr int connectDeadlineMs = 3000;
// What a peer may send without ending its line.
constexpr qsizetype kMaxLine = 64;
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
}

SingleInstance::~SingleInstance()
{
    while (!peers_.empty())
        close(peers_.back().fd);
    if (listener_ >= 0) {
        listening_->setEnabled(false);
        ::close(listener_);
        // Gone before the lock is: the next instance finds no socket that answers nobody.
        ::unlink(QFile::encodeName(socketPath_).constData());
    }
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
    if (const QString why = instance->listen(); !why.isEmpty())
        Log::line(QStringLiteral("[Mivora] app: cannot listen for other launches: %1").arg(why));
    *outcome = Outcome::primary;
    return instance;
}

QString SingleInstance::listen()
{
    const QByteArray path = QFile::encodeName(socketPath_);
    // We hold the lock, so a socket file left there belongs to a crashed instance.
    ::unlink(path.constData());
    // Bound in a folder of our own and made owner-only there, then moved into
    // place: nobody else can connect in between.
    QByteArray folder = path + ".XXXXXX";
    if (!::mkdtemp(folder.data()))
        return QString::fromLocal8Bit(std::strerror(errno));
    const QByteArray bound = folder + "/s";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(bound.size()) >= sizeof address.sun_path) {
        ::rmdir(folder.constData());
        return QString::fromLocal8Bit(std::strerror(ENAMETOOLONG));
    }
    std::memcpy(address.sun_path, bound.constData(), size_t(bound.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const bool ok = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
                    ::chmod(bound.constData(), S_IRWXU) == 0 && ::listen(fd, SOMAXCONN) == 0 &&
                    ::rename(bound.constData(), path.constData()) == 0;
    const int error = errno;
    ::unlink(bound.constData());
    ::rmdir(folder.constData());
    if (!ok) {
        if (fd >= 0)
            ::close(fd);
        return QString::fromLocal8Bit(std::strerror(error));
    }
    listener_ = fd;
    listening_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(listening_, &QSocketNotifier::activated, this, &SingleInstance::accept);
    return {};
}

void SingleInstance::accept()
{
    for (;;) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;  // none left (or no descriptor to spare: the launch asks again)
        }
        auto *notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this, fd] { read(fd); });
        peers_.push_back({fd, notifier, {}});
    }
}

void SingleInstance::read(int fd)
{
    const auto peer = std::find_if(peers_.begin(), peers_.end(), [fd](const Peer &p) { return p.fd == fd; });
    if (peer == peers_.end())
        return;
    int asked = 0;
    bool ended = false;
    char buffer[256];
    while (!ended) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ended = n == 0 || errno != EAGAIN;
            break;
        }
        QByteArray &pending = peer->pending;
        pending.append(buffer, n);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1))
            asked += QByteArrayView(pending).first(end + 1) == QByteArrayView(showRequest);
        // Anything longer than our line ends the conversation.
        ended = pending.size() > kMaxLine;
    }
    if (ended)
        close(fd);
    for (; asked > 0; --asked)
        Q_EMIT showRequested();
}

void SingleInstance::close(int fd)
{
    const auto peer = std::find_if(peers_.begin(), peers_.end(), [fd](const Peer &p) { return p.fd == fd; });
    if (peer == peers_.end())
        return;
    // It may be the notifier whose signal runs now.
    peer->notifier->setEnabled(false);
    peer->notifier->deleteLater();
    ::close(fd);
    peers_.erase(peer);
}

bool SingleInstance::askRunningInstance(const QString &socketPath)
{
    const QByteArray path = QFile::encodeName(socketPath);
    // The running instance may be between taking the lock and listening.
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < connectDeadlineMs) {
        if (HandOff::sendRequest(path.constData()))
            return true;
        QThread::msleep(50);
    }
    return false;
}
