#pragma once

#include "model/Keychain.h"

#include <chrono>

// Generic-password items in the Secret Service (gnome-keyring, KWallet) through
// libsecret, matched by the attributes "service" and "account". It never asks
// to unlock: a locked item reads as absent and is not deleted. Without a
// running Secret Service every call answers at once, and no call waits past
// its deadline, so start-up can never hang on the keyring.
class SecretServiceKeychain final : public Keychain {
public:
    explicit SecretServiceKeychain(std::chrono::milliseconds deadline = std::chrono::seconds(3));

    std::optional<QString> readPassword(const QString &service, const QString &account) override;
    bool deletePassword(const QString &service, const QString &account) override;

    // Whether a Secret Service is running on the session bus right now.
    static bool serviceRunning(std::chrono::milliseconds deadline = std::chrono::seconds(3));

private:
    std::chrono::milliseconds deadline_;
};
