#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <optional>

// The user's preferences: a typed key-value store kept in one JSON file
// ($XDG_CONFIG_HOME/mivora/preferences.json, folder 0700, file 0600) that is
// rewritten atomically on every change. Types survive a restart: Boolean,
// integer (qint64), double, text, data, date, array and dictionary.
// A file that cannot be read, or is larger than any real one could be, is
// moved aside and logged, never overwritten. Made without a path it keeps
// everything in memory (tests).
class Preferences {
public:
    // Anything larger is not a preferences file of ours: it is set aside unread.
    static constexpr qint64 maxFileSize = 1024 * 1024;

    explicit Preferences(QString filePath = {});

    static QString defaultPath();
    const QString &filePath() const { return path_; }

    bool contains(const QString &key) const { return values_.count(key) != 0; }
    QVariant value(const QString &key) const;
    QStringList keys() const;
    // Stores and writes the file at once. Ints of any width become qint64.
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);
    // Forgets every key and deletes the file (the uninstaller); nothing is
    // written to the file after this, so it cannot come back.
    bool removeAll();

    // Readings of a key, each with the meaning the settings depend on:
    // The usual Boolean conversion: a Boolean as it is, a number other than 0,
    // or a text such as "true", "yes" or "1"; false when missing.
    bool boolConversion(const QString &key) const;
    // Only a stored Boolean; nothing for any other type.
    std::optional<bool> boolValue(const QString &key) const;
    // The integer reading: a number truncated, a Boolean as 0 or 1, a text
    // holding a decimal integer; 0 when missing or not a number.
    qint64 integerReading(const QString &key) const;
    // Only a stored integer (or a double with no fraction); nothing otherwise.
    std::optional<qint64> integerValue(const QString &key) const;
    // A stored integer or double; nothing for texts and everything else.
    std::optional<double> numberValue(const QString &key) const;
    std::optional<QString> stringValue(const QString &key) const;
    std::optional<QByteArray> dataValue(const QString &key) const;
    // An array whose every element is an integer; nothing otherwise.
    std::optional<QList<qint64>> integerArray(const QString &key) const;

    // False when the last write of the file failed (the values stay in memory).
    bool lastWriteSucceeded() const { return lastWriteOk_; }

    // Why the file found at start could not be used, for telling the user;
    // nothing when it could.
    struct LoadProblem {
        QString keptAt;      // where the user's file is now
        bool saving = true;  // false: changes stay in memory, the file is not written
    };
    const std::optional<LoadProblem> &loadProblem() const { return loadProblem_; }

    // While one exists, changes are held and the file is written once, when
    // the outermost batch ends. Batches nest.
    class Batch {
    public:
        explicit Batch(Preferences &prefs);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        Preferences &prefs_;
    };
    // Writes held changes now, inside a batch too (before something that must
    // not happen unless they are on the disk).
    void flush();

    // Every flush of a file or folder to the disk goes through this (fsync by
    // default); returns the one it replaces. For tests.
    using SyncFunction = int (*)(int fd);
    static SyncFunction setSyncFunction(SyncFunction sync);

private:
    void load();
    void removeStaleTemporaries() const;
    void save();
    void write();

    QString path_;
    std::map<QString, QVariant> values_;
    // The stored form of every value, kept so a write encodes only what changed.
    QJsonObject encoded_;
    bool lastWriteOk_ = true;
    std::optional<LoadProblem> loadProblem_;
    bool removed_ = false;
    int batchDepth_ = 0;
    bool pending_ = false;
};
