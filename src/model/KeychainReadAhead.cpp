#include "model/KeychainReadAhead.h"

#include <QThread>

KeychainReadAhead::KeychainReadAhead(std::shared_ptr<Keychain> keychain, const QString &service, const QString &account)
    : keychain_(std::move(keychain)), service_(service), account_(account)
{
    // Qt takes the first thread that asks for its thread data as the main
    // thread; the keychain may make Qt objects (D-Bus) on the read's thread.
    QThread::currentThread();
    ahead_ = std::async(std::launch::async, [inner = keychain_, service, account] {
        return inner->readPassword(service, account);
    });
}

KeychainReadAhead::~KeychainReadAhead() { finishReadAhead(); }

void KeychainReadAhead::finishReadAhead()
{
    if (ahead_.valid())
        ahead_.get();
}

std::optional<QString> KeychainReadAhead::readPassword(const QString &service, const QString &account)
{
    if (ahead_.valid() && service == service_ && account == account_)
        return ahead_.get();
    finishReadAhead();
    return keychain_->readPassword(service, account);
}

bool KeychainReadAhead::deletePassword(const QString &service, const QString &account)
{
    finishReadAhead();
    return keychain_->deletePassword(service, account);
}
