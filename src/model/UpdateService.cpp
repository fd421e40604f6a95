/*
 * Fetches a small JSON feed, compares the version it names with the running one and holds at most
 * one offer. Each check passes the answer to consider, which either leaves the offer untouched or
 * replaces or clears it through setAvailable, the one place that emits the signal. Dismissing
 * stores the offered version in the preferences, where later checks read it. Requests and timer
 * ticks can outlive the service, so their callbacks hold a QPointer to it.
 */
#include "model/UpdateService.h"

#include "model/SettingsStore.h"
#include "model/SharedInstance.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>

#include <charconv>

namespace {
constexpr std::chrono::hours kInterval(12);

// A piece that is entirely a decimal integer counts as that number, any other as 0.
qint64 pieceValue(const QString &piece)
{
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    if (!integer.match(piece).hasMatch())
        return 0;
    const QByteArray bytes = piece.toLatin1();
    // from_chars accepts a leading minus but no plus, so the plus is skipped first. A number too
    // large for qint64 fails there and counts as 0.
    const char *first = bytes.constData() + (bytes.startsWith('+') ? 1 : 0);
    qint64 n = 0;
    const auto res = std::from_chars(first, bytes.constData() + bytes.size(), n);
    return res.ec == std::errc() ? n : 0;
}

QList<qint64> versionNumbers(const QString &text)
{
    QList<qint64> out;
    // Empty pieces vanish instead of counting as 0, so "1..2" reads like "1.2".
    for (const QString &piece : text.split(QLatin1Char('.'), Qt::SkipEmptyParts))
        out.append(pieceValue(piece));
    return out;
}
}  // namespace

// The fetcher is built from deps_.network, so deps_ must stay declared before fetcher_ in the
// class. Passing this as parent ties the fetcher's lifetime to the service.
UpdateService::UpdateService(Dependencies deps, QObject *parent)
    : QObject(parent), deps_(std::move(deps)), fetcher_(new HttpFetcher(deps_.network, this))
{
    // Later code uses the preferences without a null check, while a missing clock is replaced by
    // the system one.
    Q_ASSERT(deps_.preferences);
    if (!deps_.clock)
        deps_.clock = &Clock::system();
}

UpdateService::~UpdateService() = default;

UpdateService &UpdateService::shared()
{
    auto &slot = sharedInstanceSlot<UpdateService>();
    if (!slot) {
        Dependencies deps;
        // The store owns its preferences for the whole run; share them without owning.
        deps.preferences = std::shared_ptr<Preferences>(std::shared_ptr<Preferences>(), &SettingsStore::shared().defaults());
        slot = std::make_unique<UpdateService>(std::move(deps));
    }
    return *slot;
}

// Destroys the service held before, so references taken earlier from shared() must no longer be
// used. Installing null makes the next shared() build a new one.
void UpdateService::installShared(std::unique_ptr<UpdateService> service) { sharedInstanceSlot<UpdateService>() = std::move(service); }

HttpOptions UpdateService::defaultNetworkOptions()
{
    HttpOptions o;
    o.idleTimeout = std::chrono::seconds(15);
    o.totalTimeout = std::chrono::seconds(15);
    o.maxBodyBytes = 1024 * 1024;  // a few hundred bytes expected
    return o;
}

QString UpdateService::applicationVersion()
{
    const QString version = QStringLiteral(MIVORA_VERSION);
    return version.isEmpty() ? QStringLiteral("0") : version;
}

bool UpdateService::isNewerVersion(const QString &remote, const QString &current)
{
    const QList<qint64> r = versionNumbers(remote);
    const QList<qint64> c = versionNumbers(current);
    // The first differing number decides, and missing numbers count as 0. "1.10" is newer than
    // "1.9" because 10 > 9, while "1.2" and "1.2.0" are equal and give false.
    for (qsizetype i = 0; i < std::max(r.size(), c.size()); ++i) {
        const qint64 a = r.value(i, 0);
        const qint64 b = c.value(i, 0);
        if (a != b)
            return a > b;
    }
    return false;
}

QUrl UpdateService::feedURL() const
{
    QUrl url = deps_.baseAddress;
    // Replaces whatever path the base address has; scheme, host and port stay.
    url.setPath(QStringLiteral("/latest.json"));
    return url;
}

void UpdateService::start()
{
    // The timer first fires after a full interval, so the first check has to be made here.
    check();
    timer_.reset();
    QPointer<UpdateService> self(this);
    timer_ = deps_.clock->startTimer(kInterval, true, [self] {
        if (self)
            self->check();
    });
}

void UpdateService::check(std::function<void()> done)
{
    const QUrl url = feedURL();
    // Any other scheme ends the check without a request. done then runs before check returns, so
    // callers must not count on it coming later.
    if (url.scheme() != QLatin1String("https")) {
        if (done)
            done();
        return;
    }
    QPointer<UpdateService> self(this);
    fetcher_->get(url, [self, done = std::move(done)](HttpResult result) {
        if (!self)
            return;
        // The answer is considered before done is called, so done already sees the resulting
        // offer. Once the service is gone, neither step runs.
        self->consider(result);
        if (done)
            done();
    });
}

void UpdateService::consider(const HttpResult &result)
{
    // Each early return in this method keeps the current offer. Only a complete, well-formed
    // answer may change it, so a failed request does not make a notice disappear.
    if (!result.succeeded() || result.status != 200)
        return;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(result.body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return;
    const QJsonValue mac = doc.object().value(QStringLiteral("mac"));
    if (!mac.isObject())
        return;
    const QJsonValue version = mac.toObject().value(QStringLiteral("version"));
    const QJsonValue address = mac.toObject().value(QStringLiteral("url"));
    if (!version.isString() || !address.isString())
        return;
    // Strict mode rejects a malformed address instead of repairing it.
    const QUrl page(address.toString(), QUrl::StrictMode);
    if (!page.isValid() || page.scheme() != QLatin1String("https") || page.host().isEmpty())
        return;
    const QString offered = version.toString();
    const auto hidden = deps_.preferences->stringValue(QString::fromLatin1(dismissedKey));
    // The dismissed version is compared as text, so hiding "1.4.0" still lets "1.4.1" through. A
    // valid answer with nothing newer withdraws an earlier offer.
    if (isNewerVersion(offered, deps_.currentVersion) && hidden != offered)
        setAvailable(Available{offered, page});
    else
        setAvailable(std::nullopt);
}

void UpdateService::setAvailable(std::optional<Available> value)
{
    // Stored before the signal, so slots read the new value. The signal goes out on every call,
    // even when the value is unchanged.
    available_ = std::move(value);
    Q_EMIT availableChanged();
}

void UpdateService::dismiss()
{
    if (!available_)
        return;
    // The version has to be saved first, since clearing the offer destroys it. The single key
    // holds only the latest dismissed version.
    deps_.preferences->setValue(QString::fromLatin1(dismissedKey), available_->version);
    setAvailable(std::nullopt);
}
