#pragma once

#include "model/Clock.h"
#include "model/HttpFetcher.h"
#include "model/Preferences.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

// Looks for a newer version on our web site once at start and then every 12
// hours, and publishes the offer for the popover's update notice. It never
// downloads or installs anything; every failure is silent and keeps the offer.
class UpdateService final : public QObject {
    Q_OBJECT
public:
    struct Available {
        QString version;
        QUrl url;  // the download page, always https
        bool operator==(const Available &) const = default;
    };

    // Our web site; the feed lives at its path "/latest.json".
    static constexpr const char *defaultBaseAddress = "https://mivora.app";
    static constexpr const char *dismissedKey = "mivora.update.dismissedVersion";

    struct Dependencies {
        std::shared_ptr<Preferences> preferences;  // required: the dismissed version
        Clock *clock = &Clock::system();  // also runs the 12-hour timer
        QUrl baseAddress = QUrl(QString::fromLatin1(defaultBaseAddress));
        HttpOptions network = defaultNetworkOptions();
        QString currentVersion = applicationVersion();
    };

    explicit UpdateService(Dependencies deps, QObject *parent = nullptr);
    ~UpdateService() override;

    // Made on first use over the shared settings store's preferences.
    static UpdateService &shared();
    static void installShared(std::unique_ptr<UpdateService> service);
    static HttpOptions defaultNetworkOptions();
    // The running build's version, "0" when the build has none.
    static QString applicationVersion();
    static bool isNewerVersion(const QString &remote, const QString &current);

    const std::optional<Available> &available() const { return available_; }
    QUrl feedURL() const;
    QString currentVersion() const { return deps_.currentVersion; }

    // One check at once, then one every 12 hours; calling it again restarts the timer.
    void start();
    // done (optional) is called when this check has ended, whatever its outcome.
    void check(std::function<void()> done = {});
    // Hides the current offer for good.
    void dismiss();

Q_SIGNALS:
    void availableChanged();

private:
    void consider(const HttpResult &result);
    void setAvailable(std::optional<Available> value);

    Dependencies deps_;
    HttpFetcher *fetcher_;
    std::optional<Available> available_;
    std::unique_ptr<ClockTimer> timer_;
};
