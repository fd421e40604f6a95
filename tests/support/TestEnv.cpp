/*
 * Runs a named piece of test code in a fresh process by starting the current executable again with
 * a marker argument and the name. The parent side builds the environment, waits and turns the
 * outcome into one number; the child side looks the name up in a registry and calls the entry.
 * Both sides run the same binary, so an entry must be registered before the child's lookup.
 */
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <map>

namespace {
std::map<QString, TestEnv::ChildEntry> &children()
{
    // Built on the first call, so registering from another file's static initialiser works in any
    // order.
    static std::map<QString, TestEnv::ChildEntry> entries;
    return entries;
}
QString &rootSlot()
{
    static QString r;
    return r;
}
}  // namespace

namespace TestEnv {
QString root() { return rootSlot(); }
void setRoot(const QString &r) { rootSlot() = r; }

// A second entry under the same name replaces the first.
void registerChild(const QString &name, ChildEntry entry) { children()[name] = std::move(entry); }

QString childProgram() { return QCoreApplication::applicationFilePath(); }

QStringList childArguments(const QString &name, const QStringList &args)
{
    return QStringList{QStringLiteral("--mivora-child"), name} + args;
}

int runChild(const QString &name, const QProcessEnvironment &env, QByteArray *output, const QStringList &args)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(childProgram(), childArguments(name, args));
    // Also false when the program could not start, so -1 covers that as well as a run over 60
    // seconds; output is then left untouched.
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished(5000);
        return -1;
    }
    if (output)
        *output = child.readAll();
    // A crash gives -2, apart from any exit code the child returns itself.
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -2;
}

int runChildOnScreens(const QString &name, const QList<OffscreenScreen> &screens, QByteArray *output,
                      const QStringList &args)
{
    // Must outlive the child, which reads the file in it; the folder goes when this function
    // returns.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QStringList entries;
    for (const OffscreenScreen &s : screens)
        entries << QStringLiteral(R"({"name": "%1", "x": %2, "y": %3, "width": %4, "height": %5, )"
                                  R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": %6})")
                       .arg(QLatin1String(s.name))
                       .arg(s.x)
                       .arg(s.y)
                       .arg(s.width)
                       .arg(s.height)
                       .arg(s.dpr);
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return -3;
    f.write(QStringLiteral(R"({"screens": [%1]})").arg(entries.join(QLatin1Char(','))).toUtf8());
    // Flushes the text to disk before the child opens it.
    f.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    return runChild(name, env, output, args);
}

int runChild(const QString &name, const QStringList &args)
{
    const auto it = children().find(name);
    if (it == children().end())
        return 127;
    return it->second(args);
}
}  // namespace TestEnv
