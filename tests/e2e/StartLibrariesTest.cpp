// What a start maps: the program library and all it needs. Downloads
// (QtNetwork, TLS and what they bring: Kerberos, the proxy library) come only
// with the network module, which the download thread loads at the first one.

#include <gtest/gtest.h>

#include <QProcess>

namespace {
QByteArray librariesOf(const QString &file)
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {file});
    if (!ldd.waitForFinished(30000) || ldd.exitCode() != 0)
        return {};
    return ldd.readAllStandardOutput();
}
}  // namespace

TEST(StartLibraries, NetworkAndTlsComeOnlyWithTheNetworkModule)
{
    const QString folder = QStringLiteral(MIVORA_BUILD_DIR "/lib/mivora/");
    const QByteArray program = librariesOf(folder + QStringLiteral("libmivora-program.so"));
    const QByteArray module = librariesOf(folder + QStringLiteral("libmivora-network.so"));
    ASSERT_TRUE(program.contains("libQt6Widgets")) << program.constData();
    ASSERT_TRUE(module.contains("libQt6Network")) << module.constData();
    for (const char *library : {"libQt6Network", "libssl", "libcrypto", "libkrb5", "libgssapi", "libproxy"})
        EXPECT_FALSE(program.contains(library)) << library << " is loaded with the program:\n" << program.constData();
}
