/*
 * Sends one fixed line over a Unix stream socket in the runtime folder. askRunningInstance builds
 * the socket's path and leaves the exchange to sendRequest. Every failure comes back as false,
 * which main.cpp answers by loading the full program.
 */
#include "launcher/HandOff.h"

#include "model/AppIdentity.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace HandOff {

const char *runtimeDir()
{
    const char *dir = std::getenv("XDG_RUNTIME_DIR");
    struct stat info;
    if (!dir || !*dir || ::stat(dir, &info) != 0 || !S_ISDIR(info.st_mode))
        return nullptr;
    return dir;
}

bool askRunningInstance(int argc, char **argv, const char *runtimeDir)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--relaunch") == 0)
            return false;
    if (!runtimeDir || !*runtimeDir)
        return false;
    // As large as sun_path itself. snprintf returns the length it wanted, so a path that was cut
    // short fails the test below and is not tried.
    char path[sizeof(sockaddr_un::sun_path)];
    const int length = std::snprintf(path, sizeof path, "%s/%s.socket", runtimeDir, AppIdentity::applicationId);
    return length > 0 && size_t(length) < sizeof path && sendRequest(path);
}

bool sendRequest(const char *socketPath)
{
    sockaddr_un address{};
    const size_t length = std::strlen(socketPath);
    if (length >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, socketPath, length);
    address.sun_family = AF_UNIX;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A socket left by a crashed instance refuses at once; then this process starts in full.
    bool sent = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    // Without the closing null: 13 bytes go out.
    const size_t size = sizeof request - 1;
    for (size_t done = 0; sent && done < size;) {
        // A stream may take only part, so the loop goes on from done. Without MSG_NOSIGNAL a
        // closed peer would end this process by SIGPIPE.
        const ssize_t n = ::send(fd, request + done, size - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        sent = n > 0;
        done += n > 0 ? size_t(n) : 0;
    }
    ::close(fd);
    return sent;
}

}  // namespace HandOff
