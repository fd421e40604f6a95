#pragma once

#include "model/Keychain.h"

#include <chrono>
#include <memory>
#include <mutex>

// Generic-password items in the Secret Service (gnome-keyring, KWallet),
// matched by the attributes "service" and "account". It never asks to unlock:
// a locked item reads as absent and is not deleted. Without a running Secret
// Service every call answers at once, and no call waits past its deadline, so
// start-up can never hang on the keyring.
//
// Whether an item is there is asked over Qt's own D-Bus connection; only an
// unlocked item to read or delete loads the keyring module (libsecret), which
// moves the secret over a session of its own.
class SecretServiceKeychain final : public Keychain {
public:
    explicit SecretServiceKeychain(std::chrono::milliseconds deadline = std::chrono::seconds(3));
    ~SecretServiceKeychain() override;

    std::optional<QString> readPassword(const QString &service, const QString &account) override;
    bool deletePassword(const QString &service, const QString &account) override;

    // Whether a Secret Service is running on the session bus right now.
    static bool serviceRunning(std::chrono::milliseconds deadline = std::chrono::seconds(3));

private:
    // The module's keychain, loaded on first need; null (and logged) when it cannot be.
    Keychain *secrets();

    std::chrono::milliseconds deadline_;
    std::mutex mutex_;
    std::unique_ptr<Keychain> secrets_;
    bool loadTried_ = false;
};
