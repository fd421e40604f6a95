/*
 * Keeps typed settings in memory and mirrors them to a JSON file through two parallel stores:
 * values_ answers the readers, encoded_ holds the tagged JSON that write() puts on disk. load()
 * fills both at construction. A change passes through normalized() and encode(), and only a
 * differing encoded form reaches save(), which writes at once or marks pending_ for the outermost
 * Batch. An empty path_ or a set removed_ makes write() return early, while setters and readers go
 * on working in memory.
 */
#include "model/Preferences.h"

#include "model/AppIdentity.h"
#include "model/BoundedRead.h"
#include "model/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimeZone>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace {
const char *kFormat = "mivora-preferences";
Preferences::SyncFunction g_sync = ::fsync;

// Brings a caller's types down to those decode() produces, so a value reads the same before and
// after a restart. An int 5 becomes a qint64 5, a float a double, a QStringList a QVariantList.
// Lists and maps are converted element by element, since an int inside them would otherwise find
// no case in encode(). A type without a case passes unchanged.
QVariant normalized(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QVariant(v.toLongLong());
    case QMetaType::Float:
        return QVariant(v.toDouble());
    case QMetaType::QStringList: {
        QVariantList list;
        for (const QString &s : v.toStringList())
            list.append(s);
        return list;
    }
    case QMetaType::QVariantList: {
        QVariantList list;
        for (const QVariant &e : v.toList())
            list.append(normalized(e));
        return list;
    }
    case QMetaType::QVariantMap: {
        QVariantMap map;
        const QVariantMap in = v.toMap();
        for (auto it = in.begin(); it != in.end(); ++it)
            map.insert(it.key(), normalized(it.value()));
        return map;
    }
    case QMetaType::QDateTime:
        return QVariant(v.toDateTime().toUTC());
    default:
        return v;
    }
}

// Wraps the value in an object whose single member is named after the type: the qint64 5 becomes
// {"int": "5"}, the double 5 becomes {"double": "5"}. Expects input from normalized(): a plain
// Int, for one, falls to the null result.
QJsonValue encode(const QVariant &v)
{
    QJsonObject o;
    switch (v.typeId()) {
    case QMetaType::Bool: o.insert(QStringLiteral("bool"), v.toBool()); break;
    // Written as text because a JSON number read as a double is exact only up to 2^53, short of
    // the qint64 range.
    case QMetaType::LongLong: o.insert(QStringLiteral("int"), QString::number(v.toLongLong())); break;
    case QMetaType::Double: {
        const double d = v.toDouble();
        char buf[64];
        // Without a precision, to_chars gives the shortest text that from_chars reads back to the
        // same double, whatever the locale. Text also carries infinity and NaN, for which JSON has
        // no number.
        const auto res = std::to_chars(buf, buf + sizeof buf, d);
        o.insert(QStringLiteral("double"), QString::fromLatin1(buf, res.ptr - buf));
        break;
    }
    case QMetaType::QString: o.insert(QStringLiteral("string"), v.toString()); break;
    case QMetaType::QByteArray:
        o.insert(QStringLiteral("data"), QString::fromLatin1(v.toByteArray().toBase64()));
        break;
    case QMetaType::QDateTime:
        o.insert(QStringLiteral("date"), QString::number(v.toDateTime().toMSecsSinceEpoch()));
        break;
    case QMetaType::QVariantList: {
        QJsonArray a;
        for (const QVariant &e : v.toList())
            a.append(encode(e));
        o.insert(QStringLiteral("array"), a);
        break;
    }
    case QMetaType::QVariantMap: {
        QJsonObject m;
        const QVariantMap in = v.toMap();
        for (auto it = in.begin(); it != in.end(); ++it)
            m.insert(it.key(), encode(it.value()));
        o.insert(QStringLiteral("dict"), m);
        break;
    }
    default: return QJsonValue();  // not storable
    }
    return o;
}

// Takes the whole text as one decimal integer or nothing: "12a", an empty text and a number beyond
// qint64 give nullopt. from_chars accepts a minus but no plus, hence the step over '+'.
std::optional<qint64> parseInt(const QString &text)
{
    const QByteArray b = text.trimmed().toLatin1();
    if (b.isEmpty())
        return std::nullopt;
    const char *first = b.constData();
    if (*first == '+')
        ++first;
    qint64 n = 0;
    const auto res = std::from_chars(first, b.constData() + b.size(), n);
    if (res.ec != std::errc() || res.ptr != b.constData() + b.size())
        return std::nullopt;
    return n;
}

// Reverses encode(). The object must have exactly one member, with a known tag and a value of the
// matching JSON type. One bad element makes its whole list or map fail, and load() then refuses
// the whole file.
std::optional<QVariant> decode(const QJsonValue &value)
{
    if (!value.isObject() || value.toObject().size() != 1)
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const QString tag = o.begin().key();
    const QJsonValue v = o.begin().value();
    if (tag == QLatin1String("bool") && v.isBool())
        return QVariant(v.toBool());
    if (tag == QLatin1String("int") && v.isString()) {
        if (auto n = parseInt(v.toString()))
            return QVariant(*n);
        return std::nullopt;
    }
    if (tag == QLatin1String("double") && v.isString()) {
        const QByteArray b = v.toString().toLatin1();
        double d = 0;
        const auto res = std::from_chars(b.constData(), b.constData() + b.size(), d);
        if (res.ec != std::errc() || res.ptr != b.constData() + b.size())
            return std::nullopt;
        return QVariant(d);
    }
    if (tag == QLatin1String("string") && v.isString())
        return QVariant(v.toString());
    if (tag == QLatin1String("data") && v.isString()) {
        // Without this option invalid characters would be skipped and damaged data would decode to
        // other bytes.
        auto r = QByteArray::fromBase64Encoding(v.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!r)
            return std::nullopt;
        return QVariant(*r);
    }
    if (tag == QLatin1String("date") && v.isString()) {
        if (auto n = parseInt(v.toString()))
            return QVariant(QDateTime::fromMSecsSinceEpoch(*n, Qt::UTC));
        return std::nullopt;
    }
    if (tag == QLatin1String("array") && v.isArray()) {
        QVariantList list;
        for (const QJsonValue &e : v.toArray()) {
            auto d = decode(e);
            if (!d)
                return std::nullopt;
            list.append(*d);
        }
        return QVariant(list);
    }
    if (tag == QLatin1String("dict") && v.isObject()) {
        QVariantMap map;
        const QJsonObject m = v.toObject();
        for (auto it = m.begin(); it != m.end(); ++it) {
            auto d = decode(it.value());
            if (!d)
                return std::nullopt;
            map.insert(it.key(), *d);
        }
        return QVariant(map);
    }
    return std::nullopt;
}

bool isNumber(const QVariant &v)
{
    return v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double;
}
}  // namespace

Preferences::Preferences(QString filePath) : path_(std::move(filePath))
{
    if (!path_.isEmpty())
        load();
}

QString Preferences::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           QLatin1String(AppIdentity::folderName) + QStringLiteral("/preferences.json");
}

// All or nothing: values are decoded into a local map and reach values_ and encoded_ only when
// each one was readable. A missing file is a normal first start and leaves loadProblem_ empty.
void Preferences::load()
{
    removeStaleTemporaries();
    QFile file(path_);
    if (!file.exists())
        return;
    QString problem;
    if (!file.open(QIODevice::ReadOnly)) {
        // Unreadable now (permissions): keep the file as it is and write nothing over it.
        Log::line(QStringLiteral("[Mivora] preferences: cannot open %1 — %2").arg(path_, file.errorString()));
        loadProblem_ = LoadProblem{path_, false};
        lastWriteOk_ = false;
        // With path_ empty, write() returns before it touches lastWriteOk_, so the false set here
        // lasts.
        path_.clear();
        return;
    }
    const QByteArray bytes = readAtMost(file, maxFileSize);
    file.close();
    QJsonParseError err{};
    const QJsonDocument doc =
        bytes.size() > maxFileSize ? QJsonDocument() : QJsonDocument::fromJson(bytes, &err);
    std::map<QString, QVariant> loaded;
    QJsonObject values;
    // Size comes first: an oversized file is not parsed, so err reports no error and doc is empty,
    // and the format test would call it not a preferences file.
    if (bytes.size() > maxFileSize) {
        problem = QStringLiteral("larger than %1 bytes").arg(maxFileSize);
    } else if (err.error != QJsonParseError::NoError) {
        problem = err.errorString();
    } else if (!doc.isObject() || doc.object().value(QStringLiteral("format")).toString() != QLatin1String(kFormat) ||
               !doc.object().value(QStringLiteral("values")).isObject()) {
        problem = QStringLiteral("not a preferences file");
    } else {
        values = doc.object().value(QStringLiteral("values")).toObject();
        for (auto it = values.begin(); it != values.end(); ++it) {
            auto v = decode(it.value());
            if (!v) {
                problem = QStringLiteral("value of %1 unreadable").arg(it.key());
                break;
            }
            loaded.emplace(it.key(), *v);
        }
    }
    if (problem.isEmpty()) {
        values_ = std::move(loaded);
        encoded_ = values;
        return;
    }
    const QString aside = path_ + QStringLiteral(".unreadable-") +
                          QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // QFile::rename does not replace an existing file, so a name already taken within the same
    // second leads to the other branch. After a successful move path_ stays set, and the next
    // change creates a new file there.
    if (QFile::rename(path_, aside)) {
        Log::line(QStringLiteral("[Mivora] preferences: unreadable (%1), moved aside to %2").arg(problem, aside));
        loadProblem_ = LoadProblem{aside, true};
    } else {
        // Could not move it: never write over it either.
        Log::line(QStringLiteral("[Mivora] preferences: unreadable (%1) and cannot be moved aside; changes stay in memory")
                      .arg(problem));
        loadProblem_ = LoadProblem{path_, false};
        path_.clear();
        lastWriteOk_ = false;
    }
}

void Preferences::removeStaleTemporaries() const
{
    const QFileInfo info(path_);
    const QDir dir = info.absoluteDir();
    const QString prefix = info.fileName() + QLatin1Char('.');
    // The pattern follows the .XXXXXX template in write(), and the two have to change together.
    // Question marks match any character, so the tail is checked again below.
    const QStringList names = dir.entryList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        // Only the names our writer makes: six letters or digits after the dot.
        const QStringView tail = QStringView(name).sliced(prefix.size());
        if (tail.size() != 6 || !std::all_of(tail.begin(), tail.end(), [](QChar c) {
                return c.unicode() < 128 && c.isLetterOrNumber();
            }))
            continue;
        const QByteArray file = QFile::encodeName(dir.filePath(name));
        // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps a FIFO of that name from
        // holding up the start. LOCK_NB below passes over a file another process is still writing.
        const int fd = ::open(file.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A writer locks its temporary until the rename: one that can be locked was left by a
        // process that died while writing.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(file.constData()) == 0)
            Log::line(QStringLiteral("[Mivora] preferences: removed %1, left by an interrupted write").arg(name));
        ::close(fd);
    }
}

Preferences::SyncFunction Preferences::setSyncFunction(SyncFunction sync)
{
    return std::exchange(g_sync, sync);
}

// A count lets batches nest: with two open, the inner end brings it from 2 to 1 and writes
// nothing. The Preferences object must outlive the batch, which holds a reference.
Preferences::Batch::Batch(Preferences &prefs) : prefs_(prefs) { ++prefs_.batchDepth_; }

Preferences::Batch::~Batch()
{
    if (--prefs_.batchDepth_ == 0)
        prefs_.flush();
}

// Does not look at batchDepth_. As write() clears pending_, the end of the batch writes again only
// if a change came in between.
void Preferences::flush()
{
    if (pending_)
        write();
}

void Preferences::save()
{
    if (batchDepth_ > 0)
        pending_ = true;
    else
        write();
}

// Writes the complete contents of encoded_ each time, so one success after a failure also brings
// the earlier changes to the disk.
void Preferences::write()
{
    pending_ = false;
    if (path_.isEmpty() || removed_)
        return;
    const QFileInfo info(path_);
    QDir dir = info.absoluteDir();
    if (!dir.exists()) {
        if (!QDir().mkpath(dir.absolutePath())) {
            lastWriteOk_ = false;
            Log::line(QStringLiteral("[Mivora] preferences: cannot create folder %1").arg(dir.absolutePath()));
            return;
        }
    }
    QFile::setPermissions(dir.absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QJsonObject root;
    root.insert(QStringLiteral("format"), QLatin1String(kFormat));
    root.insert(QStringLiteral("version"), 1);
    root.insert(QStringLiteral("values"), encoded_);
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);

    // A temporary file (created 0600) in the same folder, synced, then renamed
    // over the old one: a crash or a power cut leaves either the old or the new file.
    QTemporaryFile tmp(dir.absoluteFilePath(info.fileName() + QStringLiteral(".XXXXXX")));
    tmp.setAutoRemove(true);
    // The order matters: the lock precedes the first byte, so removeStaleTemporaries() in another
    // process finds it taken; Qt's buffer is flushed before the sync, which covers only what the
    // kernel has; the sync precedes the rename, or a power cut could leave the final name on
    // incomplete data. The first failure stops the chain, and tmp then deletes itself.
    bool ok = tmp.open() && ::flock(tmp.handle(), LOCK_EX) == 0 && tmp.write(bytes) == bytes.size() &&
              tmp.flush() && g_sync(tmp.handle()) == 0;
    if (ok) {
        const QByteArray from = QFile::encodeName(tmp.fileName());
        const QByteArray to = QFile::encodeName(path_);
        ok = std::rename(from.constData(), to.constData()) == 0;
        if (ok) {
            tmp.setAutoRemove(false);
            // The rename itself reaches the disk with the folder.
            const int dirFd = ::open(QFile::encodeName(dir.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (dirFd >= 0) {
                g_sync(dirFd);
                ::close(dirFd);
            }
        }
    }
    if (!ok)
        Log::line(QStringLiteral("[Mivora] preferences: write failed — %1").arg(tmp.errorString()));
    lastWriteOk_ = ok;
}

// An invalid QVariant means the key is missing: setValue() turns an invalid value into a removal
// and does not store it.
QVariant Preferences::value(const QString &key) const
{
    const auto it = values_.find(key);
    return it == values_.end() ? QVariant() : it->second;
}

QStringList Preferences::keys() const
{
    QStringList out;
    for (const auto &entry : values_)
        out.append(entry.first);
    return out;
}

void Preferences::setValue(const QString &key, const QVariant &value)
{
    if (!value.isValid()) {
        remove(key);
        return;
    }
    // Kept in memory even when encode() has no form for it; such a value is left out of the file
    // and is gone after a restart.
    const QVariant &stored = values_[key] = normalized(value);
    const QJsonValue encoded = encode(stored);
    const bool unstored = encoded.isUndefined() || encoded.isNull();
    // Every start sets values that are already stored: the file is written (and synced) only for a change.
    if (unstored ? !encoded_.contains(key) : encoded_.value(key) == encoded)
        return;
    if (unstored)
        encoded_.remove(key);
    else
        encoded_.insert(key, encoded);
    save();
}

void Preferences::remove(const QString &key)
{
    if (!values_.erase(key))
        return;
    encoded_.remove(key);
    save();
}

// Nothing in this class clears removed_, so a later setValue() or the end of an open batch gets no
// further than the first test in write(). True means that no file is left.
bool Preferences::removeAll()
{
    values_.clear();
    encoded_ = QJsonObject();
    pending_ = false;
    removed_ = true;
    if (path_.isEmpty())
        return true;
    return !QFile::exists(path_) || QFile::remove(path_);
}

bool Preferences::boolConversion(const QString &key) const
{
    const QVariant v = value(key);
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool();
    case QMetaType::LongLong: return v.toLongLong() != 0;
    case QMetaType::Double: return v.toDouble() != 0.0;
    case QMetaType::QString: {
        const QString s = v.toString().trimmed().toLower();
        if (s == QLatin1String("yes") || s == QLatin1String("true"))
            return true;
        // A text starting with a non-zero digit counts as true, as the usual reading does.
        return !s.isEmpty() && s[0].isDigit() && integerReading(key) != 0;
    }
    default: return false;
    }
}

std::optional<bool> Preferences::boolValue(const QString &key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    return std::nullopt;
}

qint64 Preferences::integerReading(const QString &key) const
{
    const QVariant v = value(key);
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    case QMetaType::LongLong: return v.toLongLong();
    case QMetaType::Double: {
        const double d = v.toDouble();
        // The cast to qint64 is undefined outside its range; 9.2e18 lies just under 2^63, about
        // 9.223e18. NaN and infinity end here as well.
        if (!std::isfinite(d) || d >= 9.2e18 || d <= -9.2e18)
            return 0;
        return qint64(d);
    }
    case QMetaType::QString: {
        // Leading decimal digits of the text, like the usual integer reading.
        const QString s = v.toString().trimmed();
        int i = 0;
        if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
            ++i;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128)
            ++i;
        // "12 apples" leaves "12" and gives 12; "-3.7" gives -3. No digits, or more than a qint64
        // holds, gives 0.
        return parseInt(s.left(i)).value_or(0);
    }
    default: return 0;
    }
}

std::optional<qint64> Preferences::integerValue(const QString &key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::LongLong)
        return v.toLongLong();
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        // 3.0 gives 3 and 3.5 gives nothing, where integerReading() would cut it to 3.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.2e18)
            return qint64(d);
    }
    return std::nullopt;
}

std::optional<double> Preferences::numberValue(const QString &key) const
{
    const QVariant v = value(key);
    if (isNumber(v))
        return v.toDouble();
    return std::nullopt;
}

std::optional<QString> Preferences::stringValue(const QString &key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    return std::nullopt;
}

std::optional<QByteArray> Preferences::dataValue(const QString &key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    return std::nullopt;
}

// Stricter than integerValue(): an element stored as the double 2.0 makes the result nothing. An
// empty stored list gives an empty list, which differs from nothing.
std::optional<QList<qint64>> Preferences::integerArray(const QString &key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QList<qint64> out;
    for (const QVariant &e : v.toList()) {
        if (e.typeId() != QMetaType::LongLong)
            return std::nullopt;
        out.append(e.toLongLong());
    }
    return out;
}
