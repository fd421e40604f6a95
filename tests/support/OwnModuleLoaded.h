#pragma once

#include "model/OwnModules.h"

#include <QFile>

#include <dlfcn.h>

// Whether one of the program's modules is mapped into this process now.
inline bool ownModuleLoaded(const char *fileName)
{
    const QByteArray path = QFile::encodeName(OwnModules::directory() + QLatin1Char('/') + QLatin1String(fileName));
    void *handle = ::dlopen(path.constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        ::dlclose(handle);
    return handle != nullptr;
}
