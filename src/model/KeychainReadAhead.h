#pragma once

#include "model/Keychain.h"

#include <future>
#include <memory>

// A keychain whose one item the start needs is read on a thread of its own
// from the moment it is made, while the rest of the start goes on; the first
// read of that item takes that answer. Every other call waits for the read
// ahead to end and goes to the keychain itself, on the caller's thread.
class KeychainReadAhead final : public Keychain {
public:
    KeychainReadAhead(std::shared_ptr<Keychain> keychain, const QString &service, const QString &account);
    ~KeychainReadAhead() override;

    std::optional<QString> readPassword(const QString &service, const QString &account) override;
    bool deletePassword(const QString &service, const QString &account) override;

private:
    void finishReadAhead();

    std::shared_ptr<Keychain> keychain_;
    QString service_;
    QString account_;
    std::future<std::optional<QString>> ahead_;
};
