// `cmake --install` into a staging folder (DESTDIR) under a prefix with a
// blank in it, checked as a desktop would read it; then the installed program
// run from there with its own HOME, where it points its autostart entry at itself.

#include "model/AppIdentity.h"
#include "platform/DesktopEntry.h"
#include "support/ProgramSandbox.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// The install runs once, before the first test, and both tests read its result through static
// members. One test only inspects the staged files: program, libraries, desktop entry and icons.
// The other starts the staged program twice with the same home, on an X server it brings up
// itself, and polls from outside until the autostart file and the window properties show the
// expected state or time runs out. Paths are built from this prefix, so its blank goes through the
// installer, the entry's quoting and the parser.
const QString kPrefix = QStringLiteral("/opt/Mivora Test");

// Keys of the main group of a desktop entry, and the names of every group.
struct ParsedEntry {
    // Localized keys stay apart, since everything left of the equals sign is the key. A key given
    // twice keeps its last value.
    QMap<QString, QString> keys;
    // Headings with their brackets, in file order and with repeats, so comparing with a one-item
    // list also catches a main group written twice.
    QStringList groups;
};

// Walks the lines while remembering the current heading. Keys of other groups are dropped, but
// their headings are still listed.
ParsedEntry parse(const QByteArray &text)
{
    ParsedEntry out;
    QString group;
    for (const QByteArray &raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            group = line;
            out.groups.append(group);
        } else if (group == QLatin1String("[Desktop Entry]") && line.contains(QLatin1Char('='))) {
            // Splits at the first equals sign, so a value may hold more of them: "Exec=env A=1"
            // gives the key "Exec" and the value "env A=1".
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            out.keys.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
        }
    }
    return out;
}

// A file that cannot be opened reads as empty, which lets callers poll for one that the program
// has yet to write.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool waitFor(const std::function<bool()> &done, int ms)
{
    // The condition is tested before the clock, so one that already holds costs no wait. It is
    // called again for the result, so it must bear repeated calls. The wait can overrun by one 100
    // ms step.
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QTest::qWait(100);
    return done();
}

// WM_CLASS (instance, class) of the shown top-level windows of a process.
QStringList windowClassesOf(const QString &display, qint64 pid)
{
    QStringList out;
    xcb_connection_t *c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    // xcb_connect returns a connection object even when it fails, so the error has to be asked
    // for, and the object still has to be released.
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return out;
    }
    const auto atom = [c](const char *name) {
        // The 1 asks for an existing atom only. If no client has created the name, the result is
        // the none atom, the property requests below get no reply, and no window matches.
        auto *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    };
    const xcb_atom_t pidAtom = atom("_NET_WM_PID");
    // Only direct children of the first screen's root are examined, not windows nested deeper.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    if (auto *tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr)) {
        const xcb_window_t *w = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            // The length is in 32-bit units, so 1 asks for four bytes. A window without the
            // property still gives a reply, but an empty one, hence the length check before the
            // value is read.
            auto *p = xcb_get_property_reply(c, xcb_get_property(c, 0, w[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
            const bool ours = p && xcb_get_property_value_length(p) >= 4 &&
                              *static_cast<const quint32 *>(xcb_get_property_value(p)) == quint32(pid);
            std::free(p);
            if (!ours)
                continue;
            auto *cls = xcb_get_property_reply(c, xcb_get_property(c, 0, w[i], XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64),
                                               nullptr);
            if (cls) {
                const QByteArray value(static_cast<const char *>(xcb_get_property_value(cls)),
                                       xcb_get_property_value_length(cls));
                // The property is two strings, each ended by a zero byte: "a\0B\0" splits into
                // "a", "B" and an empty part, so index 1 is the class.
                const QList<QByteArray> parts = value.split('\0');
                if (parts.size() >= 2)
                    out.append(QString::fromLatin1(parts[1]));
                std::free(cls);
            }
        }
        // The child array lies inside this reply, so it is freed after the loop. xcb leaves
        // freeing replies to the caller.
        std::free(tree);
    }
    xcb_disconnect(c);
    return out;
}

class Install : public ::testing::Test {
protected:
    // The result is stored rather than asserted here, and SetUp turns a failure into a failure of
    // each test, with the installer's output as the message.
    static void SetUpTestSuite()
    {
        dir_ = new QTemporaryDir(TestEnv::root() + QStringLiteral("/install-XXXXXX"));
        QProcess install;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // CMake puts DESTDIR in front of the absolute prefix, so files land in dest/opt/Mivora
        // Test while the prefix itself stays the one the program is meant to live under.
        env.insert(QStringLiteral("DESTDIR"), dir_->filePath(QStringLiteral("dest")));
        install.setProcessEnvironment(env);
        install.setProcessChannelMode(QProcess::MergedChannels);
        // Arguments go as a list without a shell, so the blank in the prefix needs no quoting.
        install.start(QStringLiteral(CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(MIVORA_BUILD_DIR), QStringLiteral("--prefix"), kPrefix});
        // The exit code means something only after a normal exit, so the timeout and crash checks
        // come first.
        installed_ = install.waitForFinished(120000) && install.exitStatus() == QProcess::NormalExit &&
                     install.exitCode() == 0;
        log_ = new QByteArray(install.readAll());
    }
    static void TearDownTestSuite()
    {
        // Deleting the temporary directory object also removes the folder, including the home that
        // the second test puts in it.
        delete dir_;
        delete log_;
    }
    // A fatal failure here keeps the test body from running on an incomplete tree.
    void SetUp() override { ASSERT_TRUE(installed_) << log_->toStdString(); }

    // Plain joining works because the prefix and the argument both begin with a slash:
    // "/bin/mivora" becomes dest/opt/Mivora Test/bin/mivora.
    static QString staged(const QString &sub) { return dir_->filePath(QStringLiteral("dest")) + kPrefix + sub; }

    // Static because googletest builds a new fixture object for each test, while the install is
    // shared.
    static inline QTemporaryDir *dir_ = nullptr;
    static inline QByteArray *log_ = nullptr;
    static inline bool installed_ = false;
};

}  // namespace

TEST_F(Install, LaysOutADesktopApplication)
{
    EXPECT_TRUE(QFileInfo(staged(QStringLiteral("/bin/mivora"))).isExecutable());
    // The program library and its modules, where the launcher looks for them: ../lib/mivora from its own folder.
    for (const QString &module : {QStringLiteral("libmivora-program.so"), QStringLiteral("libmivora-keyring.so"),
                                  QStringLiteral("libmivora-sound.so"), QStringLiteral("libmivora-network.so")})
        EXPECT_TRUE(QFileInfo(staged(QStringLiteral("/lib/mivora/") + module)).isFile()) << module.toStdString();
    // Nothing lands outside the staging folder.
    EXPECT_FALSE(QFileInfo::exists(kPrefix));

    const QString entryPath = staged(QStringLiteral("/share/applications/app.mivora.Mivora.desktop"));
    const QByteArray entry = readAll(entryPath);
    ASSERT_FALSE(entry.isEmpty());
    if (Sandbox::hasProgram(QStringLiteral("desktop-file-validate"))) {
        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start(QStringLiteral("desktop-file-validate"), {entryPath});
        ASSERT_TRUE(validate.waitForFinished(30000));
        EXPECT_EQ(validate.exitCode(), 0);
        // The validator can print hints and warnings and still exit with 0, so its output must be
        // empty too.
        EXPECT_EQ(validate.readAll(), QByteArray()) << "desktop-file-validate has remarks";
    } else {
        // A missing validator fails the test instead of skipping it, but not fatally, so the
        // remaining checks still run.
        ADD_FAILURE() << "desktop-file-validate is not installed (package desktop-file-utils)";
    }
    const ParsedEntry parsed = parse(entry);
    // One main action: no extra action groups.
    EXPECT_EQ(parsed.groups, QStringList{QStringLiteral("[Desktop Entry]")});
    EXPECT_FALSE(parsed.keys.contains(QStringLiteral("Actions")));
    EXPECT_EQ(parsed.keys.value(QStringLiteral("Name")), QStringLiteral("Mivora"));
    EXPECT_FALSE(parsed.keys.value(QStringLiteral("GenericName")).isEmpty());
    EXPECT_FALSE(parsed.keys.value(QStringLiteral("Comment")).isEmpty());
    EXPECT_EQ(parsed.keys.value(QStringLiteral("Icon")), QStringLiteral("app.mivora.Mivora"));
    EXPECT_EQ(parsed.keys.value(QStringLiteral("StartupWMClass")), QStringLiteral("Mivora"));
    // Splitting first makes this match a whole category, not part of a longer name.
    EXPECT_TRUE(parsed.keys.value(QStringLiteral("Categories")).split(QLatin1Char(';')).contains(QStringLiteral("Calendar")));
    // The installed path, without the staging folder.
    EXPECT_EQ(DesktopEntry::execProgram(parsed.keys.value(QStringLiteral("Exec"))), kPrefix + QStringLiteral("/bin/mivora"));

    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        SCOPED_TRACE(size);
        // One argument fills both places: 16 gives 16x16.
        const QString path = staged(QStringLiteral("/share/icons/hicolor/%1x%1/apps/app.mivora.Mivora.png").arg(size));
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), QByteArray("png"));
        const QImage image = reader.read();
        // An unreadable file gives a null image of size 0x0, so this stops the test before the
        // pixel reads below.
        ASSERT_EQ(image.size(), QSize(size, size)) << reader.errorString().toStdString();
        // An opaque tile behind the bell: the same picture on light and dark panels.
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
    QSvgRenderer svg(staged(QStringLiteral("/share/icons/hicolor/scalable/apps/app.mivora.Mivora.svg")));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBoxF().width(), svg.viewBoxF().height());

    if (QFileInfo::exists(QStringLiteral(MIVORA_SOURCE_DIR "/build-deps/fonts/OFL.txt")))
        EXPECT_TRUE(readAll(staged(QStringLiteral("/share/doc/mivora/fonts-OFL.txt"))).contains("SIL OPEN FONT LICENSE"));
}

TEST_F(Install, InstalledProgramPointsItsAutostartEntryAtItself)
{
    Sandbox::Home home{dir_->filePath(QStringLiteral("run"))};
    QString why;
    Sandbox::XServer x;
    if (!x.start(&why))
        GTEST_SKIP() << why.toStdString();
    // Onboarding not done: the settings window opens, so its window class can be read.
    ASSERT_TRUE(home.prepare("{\"mivora.alertSound\":{\"string\":\"off\"}}"));
    ASSERT_TRUE(home.isolateNames());
    if (!home.sandboxWorks(&why))
        GTEST_SKIP() << why.toStdString();

    // The program runs from the staging folder, so its autostart entry must name the staged path,
    // unlike the menu entry, which names the bare prefix.
    const QString program = staged(QStringLiteral("/bin/mivora"));
    const QString autostart = home.path(QStringLiteral("config/autostart/app.mivora.Mivora.desktop"));
    const auto startsProgram = [&](const QString &expected) {
        return DesktopEntry::execProgram(DesktopEntry::execValue(readAll(autostart))) == expected;
    };
    // A failed launch leaves only this lambda, without running the check. The checks passed in use
    // non-fatal expectations, so the program is stopped afterwards even when one fails.
    const auto run = [&](const std::function<void(QProcess &)> &check) {
        QProcess mivora;
        ASSERT_TRUE(home.launch(mivora, x.display(), program));
        check(mivora);
        Sandbox::stop(mivora);
    };
    const auto log = [&] { return home.log(); };

    // First start: launch at login is on by default.
    run([&](QProcess &mivora) {
        EXPECT_TRUE(waitFor([&] { return startsProgram(program); }, 30000)) << readAll(autostart).toStdString() << log();
        EXPECT_TRUE(waitFor([&] { return !windowClassesOf(x.display(), mivora.processId()).isEmpty(); }, 20000)) << log();
        const QStringList classes = windowClassesOf(x.display(), mivora.processId());
        EXPECT_TRUE(classes.contains(QLatin1String(AppIdentity::windowClass))) << classes.join(QLatin1Char(',')).toStdString();
    });

    // An entry left by a build folder that no longer exists is written again.
    const QString gone = dir_->filePath(QStringLiteral("deleted-build/src/mivora"));
    ASSERT_TRUE(home.write(QStringLiteral("config/autostart/app.mivora.Mivora.desktop"), DesktopEntry::autostart(gone)));
    // Confirms that the stale path reads back, so the wait below can only succeed once the program
    // has rewritten the entry.
    ASSERT_TRUE(startsProgram(gone));
    run([&](QProcess &) {
        EXPECT_TRUE(waitFor([&] { return startsProgram(program); }, 30000)) << readAll(autostart).toStdString() << log();
    });
}
