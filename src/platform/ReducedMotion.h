#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QDBusVariant;

// Whether the desktop asks for fewer animations (GNOME/GTK "enable
// animations" off). Read from GTK's settings files at once and from the
// desktop settings portal without waiting; follows the portal's changes.
class ReducedMotion final : public QObject {
    Q_OBJECT
public:
    static ReducedMotion &shared();

    bool isReduced() const { return reduced_; }
    void setReduced(bool reduced);

    // What a GTK settings.ini says of gtk-enable-animations; none when it says nothing.
    static std::optional<bool> animationsInGtkSettings(const QString &iniText);

Q_SIGNALS:
    void changed(bool reduced);

private Q_SLOTS:
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    ReducedMotion();
    void followDesktop();
    bool reduced_ = false;
};
