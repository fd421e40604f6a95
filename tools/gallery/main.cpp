// Paints the countdown scenes at a few fixed times into PNG files, so their
// look can be checked without a display.

#include "countdown/CountdownScene.h"
#include "countdown/MeetingScene.h"

#include <QDir>
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {
QImage render(ScreenScene &scene, const SceneFrame &frame, double scale = 1.0)
{
    QImage image((frame.size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter p(&image);
    scene.paint(p, frame);
    return image;
}

SceneFrame frameAt(CountdownLayout layout, double duration, double elapsed, const QSizeF &size)
{
    SceneFrame f;
    f.size = size;
    f.layout = layout;
    f.paintControls = true;
    f.state.duration = duration;
    f.state.remaining = std::max(0, int(std::ceil(duration - elapsed)));
    f.state.fractional = std::clamp(1.0 - elapsed / duration, 0.0, 1.0);
    f.state.title = QStringLiteral("Weekly product sync with the design team <b>not bold</b>");
    f.state.hasLink = true;
    f.time.clock = 800000000.0 + elapsed;
    f.time.sinceAppeared = elapsed;
    f.time.sinceRemainingChanged = elapsed - std::floor(elapsed) + 0.0;
    f.time.previousRemaining = f.state.remaining + 1;
    return f;
}
}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    QDir().mkpath(out);
    int written = 0;
    const auto save = [&](const QImage &img, const QString &name) {
        if (img.save(out + QLatin1Char('/') + name))
            ++written;
        else
            std::fprintf(stderr, "gallery: cannot write %s\n", qPrintable(name));
    };

    struct Shot {
        CountdownLayout layout;
        double duration, elapsed;
        const char *name;
    };
    const Shot shots[] = {
        {CountdownLayout::ring, 10, 0.0, "ring-10s-start"},   {CountdownLayout::ring, 10, 3.2, "ring-10s-at-3.2"},
        {CountdownLayout::ring, 10, 9.6, "ring-10s-end"},      {CountdownLayout::ring, 120, 30.1, "ring-120s-at-30"},
        {CountdownLayout::trace, 10, 0.0, "trace-10s-start"},  {CountdownLayout::trace, 10, 4.7, "trace-10s-at-4.7"},
        {CountdownLayout::trace, 125, 0.3, "trace-125s-start"},
    };
    for (const Shot &s : shots) {
        MeetingScene scene;
        SceneFrame f = frameAt(s.layout, s.duration, s.elapsed, QSizeF(1440, 900));
        save(render(scene, f), QString::fromLatin1(s.name) + QStringLiteral(".png"));
    }
    {
        // A palette other than Indigo, and a transition caught in the middle.
        MeetingScene scene;
        SceneFrame f = frameAt(CountdownLayout::ring, 10, 2.15, QSizeF(1920, 1080));
        f.palette = ScenePalette::forTheme(ColorThemeID::lightGreen, 0);
        f.time.sinceRemainingChanged = 0.12;
        save(render(scene, f), QStringLiteral("ring-sage-1080p-transition.png"));
    }
    for (double elapsed : {0.0, 6.0, 9.5}) {
        MiniScene scene;
        SceneFrame f = frameAt(CountdownLayout::ring, elapsed > 5 ? 10 : 120, elapsed, MiniScene::kSize);
        f.palette = ScenePalette::forTheme(elapsed > 9 ? ColorThemeID::yellow : ColorThemeID::mivora, 0);
        save(render(scene, f, 2.0), QStringLiteral("mini-%1.png").arg(elapsed));
    }
    for (const char *title : {"Stretch", "Call the dentist about the appointment next week and bring the forms along"}) {
        CornerCardScene scene;
        SceneFrame f = frameAt(CountdownLayout::ring, 0, 0.4, CornerCardScene::kSize);
        f.state.kind = CountdownViewModel::Kind::reminder;
        f.state.title = QString::fromUtf8(title);
        save(render(scene, f, 2.0), QStringLiteral("corner-card-%1.png").arg(written));
    }
    std::printf("gallery: %d pictures in %s\n", written, qPrintable(out));
    return written > 0 ? 0 : 1;
}
