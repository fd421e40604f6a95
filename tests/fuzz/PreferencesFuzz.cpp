// The preferences file through a whole settings-store start-up. Whatever the
// file holds: nothing crashes, a file that is set aside is kept byte for byte,
// and what the program writes loads back as the same values.
#include "FuzzSupport.h"
#include "model/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// Compares two values strictly by type first: an integer 1 and a double 1.0 count as different, so
// a number that changes its kind in the file is caught. Lists and maps recurse, which carries the
// NaN rule for doubles down to nested elements.
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.typeId() != b.typeId())
        return false;
    switch (a.typeId()) {
    case QMetaType::Double: {
        const double x = a.toDouble(), y = b.toDouble();
        // NaN compares unequal to itself, so without the second test a NaN that loads back as NaN
        // would be reported as a change.
        return x == y || (std::isnan(x) && std::isnan(y));
    }
    case QMetaType::QVariantList: {
        const QVariantList x = a.toList(), y = b.toList();
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i)
            if (!sameValue(x[i], y[i]))
                return false;
        return true;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap x = a.toMap(), y = b.toMap();
        // Equal key sets are needed before the loop, because value() on a missing key returns an
        // invalid QVariant instead of failing.
        if (x.keys() != y.keys())
            return false;
        for (auto it = x.begin(); it != x.end(); ++it)
            if (!sameValue(it.value(), y.value(it.key())))
                return false;
        return true;
    }
    default: return a == b;
    }
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::silenceLog();
    // One directory serves the whole process; the subfolder is emptied for each input, so copies
    // set aside by an earlier input cannot enter the counts below.
    static QTemporaryDir scratch(FuzzSupport::scratchRoot() + QStringLiteral("/mivora-fuzz-XXXXXX"));
    QDir folder(scratch.path() + QStringLiteral("/mivora"));
    folder.removeRecursively();
    folder.mkpath(QStringLiteral("."));
    const QString path = folder.filePath(QStringLiteral("preferences.json"));
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        // The inner scope closes the file, and so flushes it, before Preferences opens the same
        // path.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(input) != input.size())
            FuzzSupport::fail("cannot write the input file");
    }

    static const FakeClock clock(QDateTime(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC), QTimeZone("Europe/Berlin"));
    SettingsStore::Dependencies deps;
    deps.preferences = std::make_shared<Preferences>(path);
    deps.clock = &clock;
    SettingsStore store(std::move(deps));
    // A later change goes through the same write.
    store.setCountdownSeconds(store.countdownSeconds() + 1);

    const QStringList aside = folder.entryList({QStringLiteral("preferences.json.unreadable-*")});
    if (aside.size() > 1)
        FuzzSupport::fail("more than one copy set aside");
    if (!aside.isEmpty() && readFile(folder.filePath(aside.first())) != input)
        FuzzSupport::fail("the copy set aside differs from the file");

    if (!store.defaults().lastWriteSucceeded())
        FuzzSupport::fail("a write failed");
    // Reading the file again can itself set a copy aside. The number of copies is therefore
    // compared with the one taken before: 1 becoming 2, or 0 becoming 1, means the program's own
    // output was not accepted.
    const Preferences reloaded(path);
    if (folder.entryList({QStringLiteral("preferences.json.unreadable-*")}).size() != aside.size())
        FuzzSupport::fail("the written file does not load");
    if (reloaded.keys() != store.defaults().keys())
        FuzzSupport::fail("the written file loads other keys");
    for (const QString &key : reloaded.keys())
        if (!sameValue(reloaded.value(key), store.defaults().value(key)))
            FuzzSupport::fail("a written value loads differently");
    if (folder.entryList(QDir::Files).size() != 1 + aside.size())
        FuzzSupport::fail("a temporary file was left behind");
    return 0;
}
