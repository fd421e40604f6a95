#pragma once

#include <QString>

#include <optional>

// Generic-password items of the user's keychain (the Secret Service on Linux).
// Never prompts to unlock; "no item" whenever the service cannot answer.
class Keychain {
public:
    virtual ~Keychain() = default;
    virtual std::optional<QString> readPassword(const QString &service, const QString &account) = 0;
    // True when the item is gone afterwards.
    virtual bool deletePassword(const QString &service, const QString &account) = 0;
};

// A keychain that holds nothing: tests, and desktops without a Secret Service.
class NullKeychain final : public Keychain {
public:
    std::optional<QString> readPassword(const QString &, const QString &) override { return std::nullopt; }
    bool deletePassword(const QString &, const QString &) override { return true; }
};
