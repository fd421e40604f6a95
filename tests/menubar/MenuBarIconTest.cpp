#include "menubar/MenuBarIcon.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {
// Contrast of the drawing against a panel: the share of the icon's pixels,
// composed over the panel colour, that differ clearly from the panel.
double visibleShare(const QImage &icon, QColor panel)
{
    QImage over(icon.size(), QImage::Format_RGB32);
    over.fill(panel);
    QPainter(&over).drawImage(0, 0, icon);
    int differing = 0;
    for (int y = 0; y < over.height(); ++y)
        for (int x = 0; x < over.width(); ++x) {
            const QColor c = over.pixelColor(x, y);
            if (std::abs(c.lightness() - panel.lightness()) > 60)
                ++differing;
        }
    return double(differing) / (over.width() * over.height());
}

// Distinct lightness levels inside the icon: the mark must stand out from its tile.
bool markStandsOut(const QImage &icon)
{
    int darkest = 255, lightest = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QColor c = icon.pixelColor(x, y);
            if (c.alpha() < 250)
                continue;
            darkest = std::min(darkest, c.lightness());
            lightest = std::max(lightest, c.lightness());
        }
    return lightest - darkest > 90;
}
}  // namespace

TEST(MenuBarIcon, BothDrawingsReadOnLightAndDarkPanelsAtEverySize)
{
    for (const bool paused : {false, true}) {
        for (const int size : {16, 22, 32, 64}) {
            SCOPED_TRACE(std::string(paused ? "paused " : "normal ") + std::to_string(size));
            const QImage icon = MenuBarIcon::image(paused, size);
            ASSERT_EQ(icon.size(), QSize(size, size));
            EXPECT_GT(visibleShare(icon, QColor(0xF5, 0xF5, 0xF5)), 0.4);
            EXPECT_GT(visibleShare(icon, QColor(0x20, 0x20, 0x20)), 0.15);
            EXPECT_TRUE(markStandsOut(icon));
        }
    }
    EXPECT_NE(MenuBarIcon::image(false, 32), MenuBarIcon::image(true, 32));
    EXPECT_NE(MenuBarIcon::image(std::nullopt, 32), MenuBarIcon::image(false, 32));
}

TEST(MenuBarIcon, CallersGetCopiesAndNeverChangeTheCachedDrawing)
{
    const QImage first = MenuBarIcon::image(false, 24);
    QImage mine = MenuBarIcon::image(false, 24);
    mine.fill(Qt::red);
    EXPECT_EQ(MenuBarIcon::image(false, 24), first);
}

TEST(MenuBarIcon, TrayIconGivesTheDrawingAtTheSizeAPanelAsksFor)
{
    for (const bool paused : {false, true}) {
        const QIcon icon = MenuBarIcon::trayIcon(paused);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(22, 22)));
        // Panel sizes, one between them and one larger than any listed: each drawn at that size.
        for (const int size : {16, 20, 22, 24, 48, 96}) {
            SCOPED_TRACE(std::string(paused ? "paused " : "normal ") + std::to_string(size));
            const QImage shown = icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(
                QImage::Format_ARGB32_Premultiplied);
            EXPECT_EQ(shown, MenuBarIcon::image(paused, size));
        }
        // What a panel's painter gets, on a high-density screen too.
        QImage canvas(48, 48, QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(2.0);
        canvas.fill(Qt::transparent);
        {
            QPainter painter(&canvas);
            icon.paint(&painter, QRect(0, 0, 24, 24));
        }
        canvas.setDevicePixelRatio(1.0);
        EXPECT_EQ(canvas, MenuBarIcon::image(paused, 48));
        EXPECT_NE(icon.pixmap(QSize(22, 22), 1.0, QIcon::Disabled).toImage().convertToFormat(
                      QImage::Format_ARGB32_Premultiplied),
                  MenuBarIcon::image(paused, 22));
    }
}
