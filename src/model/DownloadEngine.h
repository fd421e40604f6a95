#pragma once

#include "model/HttpFetcher.h"

#include <functional>
#include <utility>
#include <vector>

// The downloads themselves: made on the download thread, living and called
// there. Everything that needs sockets and TLS is behind this, in a module of
// its own (tests link it in), so a start and the main thread never map them.
class DownloadEngine {
public:
    // Results, handed over on the download thread: those of one turn together.
    using Deliver = std::function<void(std::vector<std::pair<quint64, HttpResult>>)>;
    virtual ~DownloadEngine() = default;
    virtual void start(std::vector<DownloadRequest> requests) = 0;
};

namespace NetworkModule {
inline constexpr char fileName[] = "libmivora-network.so";
inline constexpr char entrySymbol[] = "mivoraDownloadEngine";
using Entry = HttpFetcher::EngineMaker;
static_assert(std::is_same_v<Entry, DownloadEngine *(*)(const HttpOptions &, DownloadEngine::Deliver)>);
}  // namespace NetworkModule
