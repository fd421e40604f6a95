#pragma once

#include <QByteArray>

#include <functional>
#include <memory>
#include <vector>

#include <sys/socket.h>

class QObject;

// A socket address as the system's calls take it.
struct SocketAddress {
    sockaddr_storage storage{};
    socklen_t size = 0;
};

// A host's addresses found without blocking the thread that asks: getaddrinfo
// runs on a short-lived thread of its own and the answer comes back through
// the asking thread's event loop. IP literals answer without a thread, and a
// name found in the last minute from memory (fewer queries for servers that
// keep no connection open between refreshes).
class NameLookup {
public:
    // The addresses with `port` set, in the system's order; none: not found.
    using Done = std::function<void(std::vector<SocketAddress>)>;

    // `done` comes later on `context`'s thread, never from inside this call,
    // and not at all once the lookup is destroyed. The thread may outlive the
    // lookup; what it finds then is dropped.
    NameLookup(const QByteArray &host, quint16 port, QObject *context, Done done);
    ~NameLookup();
    NameLookup(const NameLookup &) = delete;
    NameLookup &operator=(const NameLookup &) = delete;

    // Whether `host` is an IP address rather than a name.
    static bool isAddress(const QByteArray &host);

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};
