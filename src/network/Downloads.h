#pragma once

#include "model/DownloadEngine.h"

// The download engine over connections of its own (NetStream: TLS through
// OpenSSL, names looked up on a thread of their own). Made on the thread it then
// lives on.
DownloadEngine *makeDownloads(const HttpOptions &options, DownloadEngine::Deliver deliver);
