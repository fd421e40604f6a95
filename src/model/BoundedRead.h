#pragma once

#include <QByteArray>
#include <QIODevice>

#include <algorithm>

// Reads at most limit + 1 bytes, so a caller can tell "too large" from "all of it" without
// trusting a size that may change (or a file that never ends) and without reserving the
// limit up front.
inline QByteArray readAtMost(QIODevice &device, qint64 limit)
{
    QByteArray bytes;
    char chunk[64 * 1024];
    while (bytes.size() <= limit) {
        const qint64 n = device.read(chunk, std::min<qint64>(sizeof chunk, limit + 1 - bytes.size()));
        if (n <= 0)
            break;
        bytes.append(chunk, qsizetype(n));
    }
    return bytes;
}
