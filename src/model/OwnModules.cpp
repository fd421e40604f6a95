#include "model/OwnModules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

QString OwnModules::directory()
{
    // The link, not argv[0]: the program may have been started through a symlink or by a bare name.
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return QDir::cleanPath(QFileInfo(program).absolutePath() + QStringLiteral("/../lib/mivora"));
}

QFunctionPointer OwnModules::resolve(const char *fileName, const char *symbol, QString *error)
{
    QLibrary library(directory() + QLatin1Char('/') + QLatin1String(fileName));
    // GLib's type system cannot be unloaded, and nothing here is worth unloading.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        if (error)
            *error = library.errorString();
        return nullptr;
    }
    const QFunctionPointer function = library.resolve(symbol);
    if (!function && error)
        *error = QStringLiteral("%1 has no entry %2").arg(library.fileName(), QLatin1String(symbol));
    return function;
}
