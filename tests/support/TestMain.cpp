/*
 * Starts the test program in one of two roles. With `--mivora-child` as first argument it runs a
 * single registered entry and returns its result as the exit code, under the root folder handed
 * down in MIVORA_TEST_ROOT. Otherwise it creates a temporary root, points HOME and the XDG
 * variables into it, publishes that root to this process and to later children, and then runs the
 * Google Test suites. The environment has to be complete before the application object exists,
 * because Qt reads it from then on.
 */
#include "network/Downloads.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#ifdef MIVORA_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <cstdlib>
#include <cstring>

namespace TestEnv {
void setRoot(const QString &r);
// Told apart from the header's runChild by its second parameter: a list of arguments here, a
// process environment there.
int runChild(const QString &name, const QStringList &args);
}  // namespace TestEnv

int main(int argc, char **argv)
{
    // Downloads run in the engine linked into the tests, not in the program's network module.
    HttpFetcher::useEngine(&makeDownloads);
    // A child keeps the folders its parent test set up.
    if (argc >= 3 && std::strcmp(argv[1], "--mivora-child") == 0) {
        TestApplication app(argc, argv);
        QStringList args;
        // argv[1] is the flag and argv[2] the entry's name, so `--mivora-child save a b` passes
        // {a, b} to the entry `save`.
        for (int i = 3; i < argc; ++i)
            args.append(QString::fromLocal8Bit(argv[i]));
        TestEnv::setRoot(qEnvironmentVariable("MIVORA_TEST_ROOT"));
        return TestEnv::runChild(QString::fromLocal8Bit(argv[2]), args);
    }

    // Everything the program could write goes below one temporary folder.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/mivora-test-XXXXXX"));
    if (!dir.isValid())
        return 2;
    const QString root = dir.path();
    const auto set = [&](const char *name, const QString &sub) {
        const QString path = root + sub;
        QDir().mkpath(path);
        qputenv(name, QFile::encodeName(path));
    };
    set("HOME", QStringLiteral("/home"));
    set("XDG_CONFIG_HOME", QStringLiteral("/home/.config"));
    set("XDG_DATA_HOME", QStringLiteral("/home/.local/share"));
    set("XDG_CACHE_HOME", QStringLiteral("/home/.cache"));
    set("XDG_STATE_HOME", QStringLiteral("/home/.local/state"));
    // A runtime folder that the session already provides is kept unless MIVORA_TEST_OWN_RUNTIME is
    // set, whatever its value.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") || qEnvironmentVariableIsSet("MIVORA_TEST_OWN_RUNTIME")) {
        set("XDG_RUNTIME_DIR", QStringLiteral("/runtime"));
        // A runtime folder must be open to its owner alone; Qt complains about wider permissions.
        QFile::setPermissions(root + QStringLiteral("/runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    TestEnv::setRoot(root);
    qputenv("MIVORA_TEST_ROOT", QFile::encodeName(root));
#ifdef MIVORA_TEST_GUI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif

    ::testing::InitGoogleTest(&argc, argv);
    // Created after InitGoogleTest has taken its own flags out of argv, and declared after `dir`,
    // so the application is destroyed before the temporary folder is removed.
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
