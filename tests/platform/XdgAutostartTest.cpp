#include "model/SettingsStore.h"
#include "platform/XdgAutostart.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>

namespace {
// Undoes the file's string escapes, then the Exec quoting, as a launcher does.
QString unquoteExec(const QString &value)
{
    QString unescaped;
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar n = value[++i];
            unescaped += n == QLatin1Char('n') ? QChar('\n') : n;
        } else {
            unescaped += value[i];
        }
    }
    QString out;
    bool quoted = false;
    for (int i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (quoted && c == QLatin1Char('\\') && i + 1 < unescaped.size()) {
            out += unescaped[++i];
        } else if (c == QLatin1Char('%') && i + 1 < unescaped.size() && unescaped[i + 1] == QLatin1Char('%')) {
            out += c;
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

QString execLine()
{
    QFile f(XdgAutostart::entryPath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("Exec="))
            return QString::fromUtf8(line.mid(5));
    return {};
}
}  // namespace

TEST(XdgAutostart, EntryLivesUnderTheTestConfigHome)
{
    EXPECT_TRUE(XdgAutostart::entryPath().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/"));
}

TEST(XdgAutostart, ExecSurvivesAwkwardPaths)
{
    const QString paths[] = {QStringLiteral("/usr/bin/mivora"), QStringLiteral("/opt/My Apps/mivora"),
                             QStringLiteral("/home/u/$HOME/bin/mivora"), QStringLiteral("/tmp/a\"b`c\\d/mivora"),
                             QStringLiteral("/tmp/100%/mivora")};
    for (const QString &path : paths) {
        XdgAutostart item(path);
        QString error;
        ASSERT_TRUE(item.registerItem(&error)) << error.toStdString();
        EXPECT_EQ(unquoteExec(execLine()), path) << execLine().toStdString();
    }
    EXPECT_EQ(XdgAutostart::quoteExecArgument(QStringLiteral("/opt/a b")), QStringLiteral("\"/opt/a b\""));
    EXPECT_EQ(XdgAutostart::quoteExecArgument(QStringLiteral("/x/$y")), QStringLiteral("\"/x/\\\\$y\""));
}

TEST(XdgAutostart, StatusRegisterAndUnregister)
{
    XdgAutostart item(QStringLiteral("/usr/bin/mivora"));
    QString error;
    ASSERT_TRUE(item.unregisterItem(&error));
    EXPECT_EQ(item.status(), LoginItemStatus::notRegistered);
    ASSERT_TRUE(item.registerItem(&error));
    EXPECT_EQ(item.status(), LoginItemStatus::enabled);

    QFile f(XdgAutostart::entryPath());
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("Hidden=true\n");
    f.close();
    EXPECT_EQ(item.status(), LoginItemStatus::notRegistered);

    ASSERT_TRUE(item.unregisterItem(&error));
    EXPECT_FALSE(QFile::exists(XdgAutostart::entryPath()));
    EXPECT_TRUE(item.unregisterItem(&error));  // already gone is fine
}

TEST(XdgAutostart, FirstLaunchRegistersAndSwitchingOffRemoves)
{
    XdgAutostart probe;
    QString error;
    probe.unregisterItem(&error);
    SettingsStore::Dependencies deps;
    deps.preferences = std::make_shared<Preferences>();
    deps.loginItem = std::make_shared<XdgAutostart>(QStringLiteral("/usr/bin/mivora"));
    SettingsStore store(deps);
    applyLoginItemRule(*store.loginItemService(), store.launchAtLogin());
    EXPECT_TRUE(QFile::exists(XdgAutostart::entryPath()));
    store.setLaunchAtLogin(false);
    EXPECT_FALSE(QFile::exists(XdgAutostart::entryPath()));
}
