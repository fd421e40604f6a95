/*
 * Checks how the program's autostart entry is written, read back and removed, and how Exec values
 * are quoted and parsed. The tests go through the real file below the test configuration home:
 * XdgAutostart writes it, execLine fetches its Exec value and DesktopEntry turns that into a
 * program path. This one file is shared by the tests and may be left over from an earlier one, so
 * those that depend on its absence unregister first.
 */
#include "model/SettingsStore.h"
#include "platform/DesktopEntry.h"
#include "platform/XdgAutostart.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QStandardPaths>

namespace {
// What a launcher would start: checked against hand-written values below.
QString unquoteExec(const QString &value)
{
    return DesktopEntry::execProgram(value);
}

// Gives the raw, still quoted value of the first line that starts with exactly "Exec=", or an
// empty string when the file cannot be opened or has no such line.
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
    // Beyond the plain first path, these hold characters that Exec treats specially: a space, a
    // dollar sign, a quote, backtick and backslash, and a percent sign.
    const QString paths[] = {QStringLiteral("/usr/bin/mivora"), QStringLiteral("/opt/My Apps/mivora"),
                             QStringLiteral("/home/u/$HOME/bin/mivora"), QStringLiteral("/tmp/a\"b`c\\d/mivora"),
                             QStringLiteral("/tmp/100%/mivora")};
    for (const QString &path : paths) {
        XdgAutostart item(path);
        QString error;
        ASSERT_TRUE(item.registerItem(&error)) << error.toStdString();
        EXPECT_EQ(unquoteExec(execLine()), path) << execLine().toStdString();
    }
    // Fixed results, since the round trip above would also pass if writing and reading shared a
    // mistake. In the second, quoting turns $ into \$, and the escaping of desktop entry strings
    // then doubles the backslash, giving \\$ in the file.
    EXPECT_EQ(DesktopEntry::quoteExecArgument(QStringLiteral("/opt/a b")), QStringLiteral("\"/opt/a b\""));
    EXPECT_EQ(DesktopEntry::quoteExecArgument(QStringLiteral("/x/$y")), QStringLiteral("\"/x/\\\\$y\""));
}

TEST(DesktopEntry, ExecProgramReadsWhatOthersWrite)
{
    // Parsing undoes two layers. In the fourth case the file holds \\$ and \\\\; string unescaping
    // leaves \$ and \\, and unquoting leaves $ and a single backslash. Arguments after the program
    // are dropped, %% becomes %, and an unclosed quote yields no program.
    const struct {
        const char *exec;
        const char *program;
    } cases[] = {
        {"/usr/bin/mivora", "/usr/bin/mivora"},
        {"  /usr/bin/mivora %U --flag", "/usr/bin/mivora"},
        {"\"/opt/My Apps/mivora\" --x", "/opt/My Apps/mivora"},
        {"\"/tmp/a\\\\$b\\\\\\\\c/mivora\"", "/tmp/a$b\\c/mivora"},
        {"/tmp/100%%/mivora", "/tmp/100%/mivora"},
        {"\"/opt/unclosed/mivora", ""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DesktopEntry::execProgram(QString::fromUtf8(c.exec)), QString::fromUtf8(c.program)) << c.exec;
    // The Exec of another group is passed over although it comes first. Spaces around the equals
    // sign go, while the one inside the value stays.
    EXPECT_EQ(DesktopEntry::execValue("[Desktop Action x]\nExec=/other\n[Desktop Entry]\nName=M\nExec = /a/b c\n"),
              QStringLiteral("/a/b c"));
}

TEST(XdgAutostart, AnEntryForAMovedProgramIsWrittenAgain)
{
    QTemporaryDir dir(TestEnv::root() + QStringLiteral("/moved-XXXXXX"));
    const QString installed = dir.filePath(QStringLiteral("usr/local/bin/mivora"));
    const QString link = dir.filePath(QStringLiteral("mivora-link"));
    QDir().mkpath(QFileInfo(installed).absolutePath());
    // An empty file is enough: the link needs a target on disk, but nothing runs it.
    QFile program(installed);
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    ASSERT_TRUE(QFile::link(installed, link));

    QString error;
    // An entry written by a build folder that has since been deleted.
    ASSERT_TRUE(XdgAutostart(dir.filePath(QStringLiteral("gone/build/src/mivora"))).registerItem(&error));
    // The entry on disk names a program that does not exist, so for this item it counts as not
    // found, and applying the rule with true rewrites it.
    XdgAutostart current(installed);
    EXPECT_EQ(current.status(), LoginItemStatus::notFound);
    applyLoginItemRule(current, true);
    EXPECT_EQ(unquoteExec(execLine()), installed);
    EXPECT_EQ(current.status(), LoginItemStatus::enabled);

    // An entry naming the program through a link is this program: left as it is.
    ASSERT_TRUE(XdgAutostart(link).registerItem(&error));
    EXPECT_EQ(current.status(), LoginItemStatus::enabled);
    applyLoginItemRule(current, true);
    EXPECT_EQ(unquoteExec(execLine()), link);

    // Switching off removes it.
    applyLoginItemRule(current, false);
    EXPECT_FALSE(QFile::exists(XdgAutostart::entryPath()));
}

TEST(XdgAutostart, StatusRegisterAndUnregister)
{
    XdgAutostart item(QStringLiteral("/usr/bin/mivora"));
    QString error;
    // Removes what an earlier test may have left, so that the first status is known.
    ASSERT_TRUE(item.unregisterItem(&error));
    EXPECT_EQ(item.status(), LoginItemStatus::notRegistered);
    ASSERT_TRUE(item.registerItem(&error));
    EXPECT_EQ(item.status(), LoginItemStatus::enabled);

    QFile f(XdgAutostart::entryPath());
    // Appending keeps the registered entry and adds the key at its end. Hidden=true means the
    // entry is to be treated as deleted, so the status changes although the file is still there.
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("Hidden=true\n");
    // Closing writes the buffered line out before status() reads the file.
    f.close();
    EXPECT_EQ(item.status(), LoginItemStatus::notRegistered);

    ASSERT_TRUE(item.unregisterItem(&error));
    EXPECT_FALSE(QFile::exists(XdgAutostart::entryPath()));
    EXPECT_TRUE(item.unregisterItem(&error));  // already gone is fine
}

TEST(XdgAutostart, FirstLaunchRegistersAndSwitchingOffRemoves)
{
    // Used just to clear the shared entry; entryPath() is static, so the file is the same whatever
    // program an item is made for.
    XdgAutostart probe;
    QString error;
    probe.unregisterItem(&error);
    SettingsStore::Dependencies deps;
    deps.preferences = std::make_shared<Preferences>();
    deps.loginItem = std::make_shared<XdgAutostart>(QStringLiteral("/usr/bin/mivora"));
    SettingsStore store(deps);
    // Nothing has been saved in these preferences, so this relies on launching at login being on
    // by default. Switching it off below removes the entry without another call of the rule.
    applyLoginItemRule(*store.loginItemService(), store.launchAtLogin());
    EXPECT_TRUE(QFile::exists(XdgAutostart::entryPath()));
    store.setLaunchAtLogin(false);
    EXPECT_FALSE(QFile::exists(XdgAutostart::entryPath()));
}
