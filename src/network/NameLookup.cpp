/*
 * Turns a host name into socket addresses without blocking the asking thread. The constructor
 * first tries the host as a numeric literal, then the remembered names, and only then starts a
 * detached thread that runs the blocking lookup. All three ways end in answer(), which queues the
 * callback to the context's thread, so it does not run inside the constructor. The state shared
 * with the thread is reference-counted and outlives a lookup destroyed early.
 */
#include "network/NameLookup.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

#include <cstring>
#include <mutex>

#include <netdb.h>
#include <netinet/in.h>
#include <pthread.h>

struct NameLookup::Shared {
    std::mutex mutex;
    QObject *context = nullptr;  // null once the lookup is gone
    Done done;
    QByteArray host;
    quint16 port = 0;
};

namespace {
using Addresses = std::vector<SocketAddress>;

// Names found, kept a minute. Filled from lookup threads, so never destroyed
// (one may still be running when the program ends).
struct Remembered {
    Addresses addresses;
    QElapsedTimer since;
};
// Counted from the lookup, not the last use: a name found at 0 s is still recalled at 59 s,
// however often it was used, but looked up anew at 61 s.
constexpr qint64 rememberMs = 60 * 1000;
std::mutex rememberedMutex;
QHash<QByteArray, Remembered> &remembered()
{
    static auto *const names = new QHash<QByteArray, Remembered>;
    return *names;
}

bool recall(const QByteArray &host, Addresses &into)
{
    const std::lock_guard lock(rememberedMutex);
    const auto found = remembered().constFind(host);
    if (found == remembered().cend() || found->since.hasExpired(rememberMs))
        return false;
    into = found->addresses;
    return true;
}

void remember(const QByteArray &host, const Addresses &addresses)
{
    const std::lock_guard lock(rememberedMutex);
    // Expired names are swept out at each insertion, so the table does not keep growing with old
    // hosts.
    remembered().removeIf([](const auto &entry) { return entry.value().since.hasExpired(rememberMs); });
    Remembered &entry = remembered()[host];
    entry.addresses = addresses;
    entry.since.start();
}

// getaddrinfo: blocks for a name (files, then DNS), not for a literal.
Addresses resolve(const QByteArray &host, int flags)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type, getaddrinfo would list the same address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags;
    addrinfo *list = nullptr;
    Addresses out;
    if (host.isEmpty() || ::getaddrinfo(host.constData(), nullptr, &hints, &list) != 0)
        return out;
    for (const addrinfo *a = list; a; a = a->ai_next) {
        if ((a->ai_family != AF_INET && a->ai_family != AF_INET6) || a->ai_addrlen > sizeof(sockaddr_storage))
            continue;
        SocketAddress address;
        std::memcpy(&address.storage, a->ai_addr, a->ai_addrlen);
        address.size = a->ai_addrlen;
        out.push_back(address);
    }
    ::freeaddrinfo(list);
    return out;
}

// Ports are filled in only on delivery: remembered addresses carry none, so one entry serves both
// port 80 and port 443 of a host.
void setPort(Addresses &addresses, quint16 port)
{
    for (SocketAddress &a : addresses) {
        if (a.storage.ss_family == AF_INET)
            reinterpret_cast<sockaddr_in &>(a.storage).sin_port = htons(port);
        else
            reinterpret_cast<sockaddr_in6 &>(a.storage).sin6_port = htons(port);
    }
}

// Hands the addresses to the asker's thread, unless the lookup is gone.
void answer(const std::shared_ptr<NameLookup::Shared> &shared, Addresses addresses)
{
    // Held through the posting, so the destructor cannot clear the context between the check and
    // its use.
    const std::lock_guard lock(shared->mutex);
    if (!shared->context)
        return;
    QMetaObject::invokeMethod(shared->context, [shared, addresses = std::move(addresses)]() mutable {
        // The lookup may have ended while this call sat in the queue.
        if (!shared->context)
            return;
        setPort(addresses, shared->port);
        const NameLookup::Done done = shared->done;  // `done` may end the lookup
        done(std::move(addresses));
    }, Qt::QueuedConnection);
}

void *lookUp(void *argument)
{
    const std::unique_ptr<std::shared_ptr<NameLookup::Shared>> shared(static_cast<std::shared_ptr<NameLookup::Shared> *>(argument));
    Addresses addresses = resolve((*shared)->host, AI_ADDRCONFIG);
    // A failed lookup is not remembered, so the next request for that name asks again.
    if (!addresses.empty())
        remember((*shared)->host, addresses);
    answer(*shared, std::move(addresses));
    return nullptr;
}
}  // namespace

NameLookup::NameLookup(const QByteArray &host, quint16 port, QObject *context, Done done)
    : shared_(std::make_shared<Shared>())
{
    shared_->context = context;
    shared_->done = std::move(done);
    shared_->host = host;
    shared_->port = port;
    Addresses known = resolve(host, AI_NUMERICHOST);
    if (!known.empty() || recall(host, known)) {
        answer(shared_, std::move(known));
        return;
    }
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    // The thread gets its own reference on the heap, which lookUp() takes over and frees; if no
    // thread starts, it is freed here and an empty list reports the failure.
    auto *argument = new std::shared_ptr<Shared>(shared_);
    pthread_t thread;
    if (pthread_create(&thread, &attributes, lookUp, argument) != 0) {
        delete argument;
        answer(shared_, {});
    }
    pthread_attr_destroy(&attributes);
}

NameLookup::~NameLookup()
{
    const std::lock_guard lock(shared_->mutex);
    shared_->context = nullptr;
    shared_->done = nullptr;
}

bool NameLookup::isAddress(const QByteArray &host) { return !resolve(host, AI_NUMERICHOST).empty(); }
