#pragma once

#include "model/SettingsStore.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <memory>

// A shared settings store on in-memory preferences, so controls that bind to
// SettingsStore::shared() run against it and the theme can be switched.
inline SettingsStore &freshSharedStore(AppearanceMode mode = AppearanceMode::dark)
{
    auto prefs = std::make_shared<Preferences>();
    prefs->setValue(QStringLiteral("mivora.brandStyleV1"), true);
    SettingsStore::Dependencies deps;
    deps.preferences = prefs;
    SettingsStore::installShared(std::make_unique<SettingsStore>(std::move(deps)));
    SettingsStore::shared().setAppearanceMode(mode);
    return SettingsStore::shared();
}

// The widget painted into an image at 1:1 scale.
inline QImage render(QWidget &w)
{
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

inline QColor pixel(const QImage &image, int x, int y) { return QColor::fromRgba(image.pixel(x, y)); }

// Colours within a small tolerance (antialiasing, alpha rounding).
inline bool near(const QColor &a, const QColor &b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}
