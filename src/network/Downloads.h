#pragma once

#include "model/DownloadEngine.h"

// The download engine over QtNetwork's sockets, TLS through QSslSocket. Made
// on the thread it then lives on.
DownloadEngine *makeDownloads(const HttpOptions &options, DownloadEngine::Deliver deliver);
