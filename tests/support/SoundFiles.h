#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cmath>

// A mono 16-bit PCM WAV of a sine tone; padded with silence to totalBytes when given.
inline QByteArray toneWav(double seconds, qint64 totalBytes = 0)
{
    const int rate = 22050;
    qint64 frames = qint64(seconds * rate);
    if (totalBytes > 0)
        frames = (totalBytes - 44) / 2;
    QByteArray data(frames * 2, '\0');
    for (qint64 i = 0; i < std::min<qint64>(frames, rate); ++i)
        qToLittleEndian(qint16(8000 * std::sin(2 * M_PI * 440 * double(i) / rate)), data.data() + 2 * i);
    QByteArray out = "RIFF";
    const auto u32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); out.append(b, 4); };
    const auto u16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); out.append(b, 2); };
    u32(quint32(36 + data.size()));
    out += "WAVEfmt ";
    u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    out += "data";
    u32(quint32(data.size()));
    return out + data;
}


// Writes a file, making its folder; a failure fails the test.
inline QString writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}
