/*
 * Checks a keychain class that reads and deletes Secret Service items: the tests write items
 * straight through libsecret, under a foreign schema, and then ask the class for them. Tests on
 * the fixture are skipped when no service answers. Whether a module is loaded and which bus is
 * reachable are properties of a whole process, so those checks run in child programs that answer
 * by exit code. Items land in the session's default collection and outlast a test, so tests that
 * store one also see it deleted. Qt's signals macro is set aside because GLib's headers use that
 * word as a field name.
 */
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include "keyring/KeyringModule.h"
#include "model/AppIdentity.h"
#include "model/Log.h"
#include "model/SettingsStore.h"
#include "model/OwnModules.h"
#include "platform/SecretServiceKeychain.h"
#include "support/OwnModuleLoaded.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>

// These run against the real Secret Service of the session (gnome-keyring in a
// private D-Bus session under the test script); without one they are skipped.

namespace {
const QString kService = QStringLiteral("app.mivora.test.Keychain");

// Built once and kept for the life of the process, so the returned pointer stays valid for later
// calls.
const SecretSchema *otherToolSchema()
{
    // Another name than the program's own: items are matched by attributes only.
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "org.example.OtherTool";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[1] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
        // A null name ends the attribute list.
        s.attributes[2] = {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return &schema;
}

// Writes an item without going through the class under test. A failure is reported here with
// libsecret's message, and the false result lets the caller's ASSERT_TRUE end the test.
bool storeBytes(const QString &service, const QString &account, const QByteArray &bytes)
{
    // The length is passed explicitly, so bytes that are no valid text are stored unchanged.
    SecretValue *value = secret_value_new(bytes.constData(), bytes.size(), "application/octet-stream");
    GError *error = nullptr;
    // The toUtf8() temporaries live until this whole expression ends, which covers the blocking
    // call; pointers taken from them in an earlier statement would dangle. The last nullptr ends
    // the attribute pairs.
    const gboolean ok = secret_password_store_binary_sync(
        otherToolSchema(), SECRET_COLLECTION_DEFAULT, "mivora test item", value, nullptr, &error, "service",
        service.toUtf8().constData(), "account", account.toUtf8().constData(), nullptr);
    // The store call does not take over the value, so our reference is dropped on success and
    // failure alike.
    secret_value_unref(value);
    if (error) {
        ADD_FAILURE() << "storing a test item failed: " << error->message;
        g_error_free(error);
    }
    return ok;
}

// Looks with the schema storeBytes wrote with, independently of the keychain's own reading. No
// error is collected, so a failed lookup counts as no item.
bool itemExists(const QString &service, const QString &account)
{
    SecretValue *value = secret_password_lookup_binary_sync(otherToolSchema(), nullptr, nullptr, "service",
                                                            service.toUtf8().constData(), "account",
                                                            account.toUtf8().constData(), nullptr);
    if (!value)
        return false;
    secret_value_unref(value);
    return true;
}

class SecretServiceKeychainTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running.
        if (!SecretServiceKeychain::serviceRunning())
            GTEST_SKIP() << "no Secret Service on the session bus";
    }
};
}  // namespace

TEST_F(SecretServiceKeychainTest, ReadsAndDeletesItemsOfServiceAndAccount)
{
    SecretServiceKeychain keychain;
    const QString account = QStringLiteral("plain");
    EXPECT_FALSE(keychain.readPassword(kService, account));
    EXPECT_TRUE(keychain.deletePassword(kService, account));  // nothing there is success

    ASSERT_TRUE(storeBytes(kService, account, QByteArray("https://cal.example.com/f\xC3\xBCr.ics")));
    // Same service, other account: a deletion that matched on the service alone would take this
    // item too.
    ASSERT_TRUE(storeBytes(kService, QStringLiteral("neighbour"), "keep me"));
    EXPECT_EQ(keychain.readPassword(kService, account), QString::fromUtf8("https://cal.example.com/f\xC3\xBCr.ics"));
    EXPECT_FALSE(keychain.readPassword(QStringLiteral("app.mivora.other"), account));

    EXPECT_TRUE(keychain.deletePassword(kService, account));
    EXPECT_FALSE(itemExists(kService, account));
    EXPECT_FALSE(keychain.readPassword(kService, account));
    EXPECT_TRUE(itemExists(kService, QStringLiteral("neighbour")));
    EXPECT_TRUE(keychain.deletePassword(kService, QStringLiteral("neighbour")));
}

// 0xFF and 0xFE never occur in UTF-8, and E2 82 is a three-byte character cut after two bytes.
// Such an item gives no value rather than a damaged string, yet it can still be deleted.
TEST_F(SecretServiceKeychainTest, ItemThatIsNotUtf8ReadsAsNone)
{
    SecretServiceKeychain keychain;
    const QString account = QStringLiteral("binary");
    for (const QByteArray &bad : {QByteArray("https://x\xFF\xFE"), QByteArray("cut \xE2\x82")}) {
        ASSERT_TRUE(storeBytes(kService, account, bad));
        EXPECT_FALSE(keychain.readPassword(kService, account));
        EXPECT_TRUE(keychain.deletePassword(kService, account));
    }
}

TEST_F(SecretServiceKeychainTest, SettingsStoreMovesTheLegacyItemIntoThePreferences)
{
    // The store is told no service name, so the item has to lie under the application's own
    // identifier instead of kService.
    const QString service = QString::fromLatin1(AppIdentity::applicationId);
    const QString account = QStringLiteral("mivora.calendarURL");
    ASSERT_TRUE(storeBytes(service, account, "webcal://old.example.com/me.ics"));

    auto prefs = std::make_shared<Preferences>();
    SettingsStore::Dependencies deps;
    deps.preferences = prefs;
    deps.keychain = std::make_shared<SecretServiceKeychain>();
    SettingsStore store(std::move(deps));

    EXPECT_EQ(store.calendarURLs(), QList<QUrl>{QUrl(QStringLiteral("webcal://old.example.com/me.ics"))});
    // The value moves to the list under the plural key; the old single key is not written, and the
    // keychain copy is gone afterwards.
    EXPECT_FALSE(prefs->contains(account));
    EXPECT_EQ(prefs->value(QStringLiteral("mivora.calendarURLs")).toList().size(), 1);
    EXPECT_FALSE(itemExists(service, account));
}

// argv: what to do before looking whether the module came in.
MIVORA_TEST_CHILD(keyringModuleUse)
{
    // Exit codes: 2 for a wrong answer from the keychain, 10 when the module is loaded afterwards,
    // 11 when it is not.
    SecretServiceKeychain keychain(std::chrono::seconds(20));
    if (args.value(0) == QLatin1String("absent")) {
        if (keychain.readPassword(kService, QStringLiteral("absent")) || !keychain.deletePassword(kService, QStringLiteral("absent")))
            return 2;
    } else if (keychain.readPassword(kService, QStringLiteral("present")) != QStringLiteral("here")) {
        return 2;
    }
    return ownModuleLoaded(KeyringModule::fileName) ? 10 : 11;
}

TEST_F(SecretServiceKeychainTest, OnlyAnItemToReadLoadsTheKeyringModule)
{
    // A fresh process for each question: earlier tests read items in this one, so the module may
    // be loaded here already. The absent case runs before its counterpart stores anything.
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    EXPECT_EQ(TestEnv::runChild(QStringLiteral("keyringModuleUse"), env, nullptr, {QStringLiteral("absent")}), 11);
    ASSERT_TRUE(storeBytes(kService, QStringLiteral("present"), "here"));
    EXPECT_EQ(TestEnv::runChild(QStringLiteral("keyringModuleUse"), env, nullptr, {QStringLiteral("present")}), 10);
    EXPECT_TRUE(SecretServiceKeychain().deletePassword(kService, QStringLiteral("present")));
}

TEST(OwnModules, AModuleThatCannotBeLoadedIsNamedInTheError)
{
    // The error names whatever was missing: the file in the first call, the symbol in the second.
    // The last call shows that the same module resolves when asked for a symbol it has.
    QString error;
    EXPECT_EQ(OwnModules::resolve("libmivora-none.so", "anything", &error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("libmivora-none.so"))) << error.toStdString();
    // Present, but without the symbol asked for.
    EXPECT_EQ(OwnModules::resolve(KeyringModule::fileName, "mivoraNoSuchEntry", &error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("mivoraNoSuchEntry"))) << error.toStdString();
    EXPECT_NE(OwnModules::resolve(KeyringModule::fileName, KeyringModule::createSymbol, &error), nullptr);
}

MIVORA_TEST_CHILD(keychainWithoutBus)
{
    // Each deadline is 20 s, so a single call that waited its time out would break the 5 s limit
    // below. Deleting must report failure here, unlike deleting an absent item while a service
    // runs.
    SecretServiceKeychain keychain(std::chrono::seconds(20));
    QElapsedTimer timer;
    timer.start();
    const bool running = SecretServiceKeychain::serviceRunning(std::chrono::seconds(20));
    const auto value = keychain.readPassword(kService, QStringLiteral("any"));
    const bool deleted = keychain.deletePassword(kService, QStringLiteral("any"));
    // Far below the deadline: nothing waited for a bus that is not there.
    return (!running && !value && !deleted && timer.elapsed() < 5000) ? 0 : 1;
}

TEST(SecretServiceKeychain, WithoutASessionBusAnswersNoItemAtOnce)
{
    // Two ways to have no bus: an address leading nowhere, and no address at all. The null string
    // marks the second, where the variable is removed rather than left empty.
    for (const QString &address : {QStringLiteral("unix:path=/nonexistent/mivora-bus"), QString()}) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        if (address.isEmpty())
            env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        // Without an address, D-Bus clients may fall back to a socket in the runtime directory, so
        // that is pointed away from the real session as well.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), TestEnv::root() + QStringLiteral("/no-runtime"));
        child.setProcessEnvironment(env);
        child.start(TestEnv::childProgram(), TestEnv::childArguments(QStringLiteral("keychainWithoutBus")));
        ASSERT_TRUE(child.waitForFinished(30000));
        EXPECT_EQ(child.exitCode(), 0) << address.toStdString();
    }
}
