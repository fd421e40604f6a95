// What a start maps: the program library and all it needs. Downloads (TLS
// through OpenSSL) come only with the network module, which the download
// thread loads at the first one; QtNetwork and what it brings (Kerberos, the
// proxy library) come with neither.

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
    ASSERT_TRUE(module.contains("libssl")) << module.constData();
    for (const char *library : {"libssl", "libcrypto"})
        EXPECT_FALSE(program.contains(library)) << library << " is loaded with the program:\n" << program.constData();
    for (const char *library : {"libQt6Network", "libkrb5", "libgssapi", "libproxy"}) {
        EXPECT_FALSE(program.contains(library)) << library << " is loaded with the program:\n" << program.constData();
        EXPECT_FALSE(module.contains(library)) << library << " is loaded with the network module:\n" << module.constData();
    }
}
