#pragma once

// Helpers shared by the fuzz targets.
#include "model/Log.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace FuzzSupport {

// Log lines of the code under test would flood the system log at thousands of inputs a second.
inline void silenceLog()
{
    static const bool done = (Log::setSink([](const QString &) {}), true);
    (void)done;
}

// A broken property is a finding: libFuzzer keeps the input that caused it.
[[noreturn]] inline void fail(const char *what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// A folder for files the target writes: in memory where the system offers one, so every
// input's fsync costs nothing.
inline QString scratchRoot()
{
    const QString shm = QStringLiteral("/dev/shm");
    return QDir(shm).exists() && QDir(shm).isReadable() ? shm : QDir::tempPath();
}

}  // namespace FuzzSupport
