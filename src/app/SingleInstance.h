#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <vector>

class QSocketNotifier;

// One running instance per user session: a lock file in XDG_RUNTIME_DIR,
// taken in main() before the settings store exists, so a second instance never
// touches the preferences. The first instance listens on a local socket (only
// its user may connect); a second launch asks it to show its popover and quits.
// Plain sockets of the system: no network library is loaded for this.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        primary,      // this process runs the application
        handedOff,    // another instance runs and was asked to show its popover
        stillRunning  // a relaunch gave up waiting for the old instance
    };

    struct Options {
        bool relaunch = false;  // "--relaunch": wait for the old instance to go
        int maxWaits = 50;
        std::chrono::milliseconds waitStep{100};
        QString runtimeDir;  // empty: XDG_RUNTIME_DIR, else Qt's runtime location
    };

    // Holds the lock (and, once listening, the socket) while it lives.
    static std::unique_ptr<SingleInstance> acquire(const Options &options, Outcome *outcome);

    static QString defaultRuntimeDir();
    QString socketPath() const { return socketPath_; }

    ~SingleInstance() override;

Q_SIGNALS:
    // Another launch asked for the popover.
    void showRequested();

private:
    struct Peer {
        int fd = -1;
        QSocketNotifier *notifier = nullptr;
        QByteArray pending;  // the start of a line not ended yet
    };
    SingleInstance(std::unique_ptr<QLockFile> lock, QString socketPath);
    QString listen();  // empty, or why not
    void accept();
    void read(int fd);
    void close(int fd);
    static bool askRunningInstance(const QString &socketPath);

    std::unique_ptr<QLockFile> lock_;
    QString socketPath_;
    int listener_ = -1;
    QSocketNotifier *listening_ = nullptr;
    std::vector<Peer> peers_;
};
