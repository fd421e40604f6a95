#include "network/Downloads.h"

// The network module's one entry: the download thread calls it when it starts.
extern "C" __attribute__((visibility("default"))) DownloadEngine *mivoraDownloadEngine(const HttpOptions &options,
                                                                                       DownloadEngine::Deliver deliver)
{
    return makeDownloads(options, std::move(deliver));
}

static_assert(std::is_same_v<decltype(&mivoraDownloadEngine), NetworkModule::Entry>);
