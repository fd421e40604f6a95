/*
 * Unpacks a gzip body in memory with zlib, growing the output as needed under a size limit. The
 * loop makes room, inflates, then decides from the status whether to go on, start the next member
 * or stop. A damaged or oversized body comes back empty with its flag set, never as a partial
 * text.
 */
#include "platform/GzipInflater.h"

#include <zlib.h>

#include <algorithm>

Inflated inflateGzip(const QByteArray &gzip, qint64 maxBytes)
{
    Inflated out;
    z_stream z{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) {
        out.whole = false;
        return out;
    }
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(gzip.constData()));
    z.avail_in = uInt(gzip.size());
    // A feed compresses about tenfold: start there and grow.
    out.body.resize(qsizetype(std::min<qint64>(maxBytes + 1, qint64(gzip.size()) * 10 + 4096)));
    qsizetype used = 0;
    for (;;) {
        if (used == out.body.size()) {
            if (used > maxBytes) {
                out.tooLarge = true;
                break;
            }
            // Room is allowed for one byte past the limit, so a body of exactly maxBytes passes
            // and a longer one is noticed. A 1000-byte input starts with 14096 bytes and then
            // doubles, as far as the limit lets it.
            out.body.resize(qsizetype(std::min<qint64>(maxBytes + 1, qint64(used) * 2)));
        }
        z.next_out = reinterpret_cast<Bytef *>(out.body.data() + used);
        z.avail_out = uInt(out.body.size() - used);
        const int status = inflate(&z, Z_NO_FLUSH);
        used = out.body.size() - qsizetype(z.avail_out);
        if (used > maxBytes) {
            out.tooLarge = true;
            break;
        }
        if (status == Z_STREAM_END) {
            if (z.avail_in == 0)
                break;
            // Members one after another make one body.
            if (inflateReset(&z) != Z_OK) {
                out.whole = false;
                break;
            }
            continue;
        }
        // Z_BUF_ERROR with a full output only asks for more room. With room left it means the
        // input ran out before the stream ended.
        if (status != Z_OK && !(status == Z_BUF_ERROR && z.avail_out == 0)) {
            out.whole = false;  // corrupt, or the stream stops short
            break;
        }
    }
    inflateEnd(&z);
    if (!out.whole || out.tooLarge)
        out.body.clear();
    else
        out.body.truncate(used);
    return out;
}
