#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

// The sound server that the test script starts (null sink, null microphone).
// Tests that change a device's state use a sink of their own, so parallel
// tests never see each other's mute or volume.
namespace SoundServer {

inline bool reachable()
{
    QProcess p;
    p.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    return p.waitForFinished(3000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

inline QString pactl(const QStringList &args, bool *ok = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("pactl"), args);
    const bool done = p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok)
        *ok = done;
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// A null sink that exists while the object lives.
class PrivateSink {
public:
    PrivateSink()
        : name_(QStringLiteral("mivora_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter()))
    {
        module_ = pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"), QStringLiteral("sink_name=") + name_});
    }
    ~PrivateSink()
    {
        if (!module_.isEmpty())
            pactl({QStringLiteral("unload-module"), module_});
    }
    bool valid() const { return !module_.isEmpty(); }
    QString name() const { return name_; }
    bool setMute(bool muted)
    {
        bool ok = false;
        pactl({QStringLiteral("set-sink-mute"), name_, muted ? QStringLiteral("1") : QStringLiteral("0")}, &ok);
        return ok;
    }
    bool setVolume(const QString &volume)
    {
        bool ok = false;
        pactl({QStringLiteral("set-sink-volume"), name_, volume}, &ok);
        return ok;
    }

private:
    static int &counter()
    {
        static int n = 0;
        return n;
    }
    QString name_;
    QString module_;
};

// Polls until f() holds (the server sees clients a moment after they start).
template <typename F>
bool eventually(F f, int timeoutMs = 5000)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        if (f())
            return true;
        QThread::msleep(20);
    }
    return f();
}

}  // namespace SoundServer
