#pragma once

#include "model/HttpFetcher.h"

// Makes a gzip-coded body whole again with zlib, never past maxBytes.
Inflated inflateGzip(const QByteArray &gzip, qint64 maxBytes);
