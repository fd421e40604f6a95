// Paints the countdown scenes at a few fixed times into PNG files, so their
// look can be checked without a display; with --live, runs one real
// countdown on the desktop and reports its frame rate and CPU load; with
// --compare BEFORE AFTER, tells which pictures of two runs differ.

#include "countdown/CountdownScene.h"
#include "countdown/CountdownViews.h"
#include "countdown/CountdownWindowController.h"
#include "countdown/MeetingScene.h"
#include "countdown/ReminderScreenScene.h"
#include "model/EnumText.h"
#include "countdown/SystemCountdownPorts.h"
#include "design/InterfaceLanguage.h"
#include "model/Preferences.h"
#include "model/SettingsStore.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <QDir>
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <utility>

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
    f.state.exactRemaining = std::max(0.0, duration - elapsed);
    f.state.startTime = QStringLiteral("9:30 AM");
    f.state.title = QStringLiteral("Weekly product sync with the design team <b>not bold</b>");
    f.state.hasLink = true;
    f.time.clock = 800000000.0 + elapsed;
    f.time.sinceAppeared = elapsed;
    // As the panels see it: the first second has no second before it, and
    // each later one began when the time left crossed a whole second.
    if (f.state.remaining < int(std::ceil(duration)) && f.state.remaining >= 0) {
        f.time.previousRemaining = f.state.remaining + 1;
        f.time.sinceRemainingChanged = elapsed - (duration - f.state.remaining);
    } else {
        f.time.previousRemaining = -1;
        f.time.sinceRemainingChanged = elapsed;
    }
    return f;
}
}  // namespace

namespace {
double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// One real countdown on the desktop (e.g. under Xvfb) for a while: frames
// painted, the process's CPU load, and a picture of the screen halfway.
int live(QApplication &app, int seconds, CountdownLayout layout, bool reminder, const QString &picture)
{
    QTemporaryDir dir;
    SettingsStore::Dependencies sd;
    sd.preferences = std::make_shared<Preferences>(dir.filePath(QStringLiteral("preferences.json")));
    SettingsStore settings(sd);
    settings.setCountdownLayout(layout);
    CountdownWindowController::Dependencies deps;
    deps.settings = &settings;
    deps.screens = std::make_shared<SystemScreenSource>();
    deps.panels = std::make_shared<WidgetPanelFactory>(&settings);
    deps.links = std::make_shared<DesktopLinkOpener>();
    Meeting m;
    m.id = QStringLiteral("live@1");
    m.title = QStringLiteral("Weekly product sync");
    m.meetingURL = QUrl(QStringLiteral("https://meet.example.com/sync"));
    m.start = QDateTime::currentDateTimeUtc();
    m.end = m.start;
    CountdownWindowController controller(m, reminder ? CountdownViewModel::Kind::reminder : CountdownViewModel::Kind::meeting,
                                         reminder ? 0 : seconds + 5, deps);
    controller.show();

    const auto frames = [] {
        int n = 0;
        for (QWidget *w : QApplication::allWidgets())
            if (auto *v = qobject_cast<SceneView *>(w))
                n += v->paintedFrames();
        return n;
    };
    const auto area = [] {
        double a = 0, screen = 1;
        for (QWidget *w : QApplication::allWidgets())
            if (auto *v = qobject_cast<SceneView *>(w)) {
                a += v->paintedArea();
                screen = double(v->width()) * v->height();
            }
        return a / screen;
    };
    // Measured after a second of warming up, until the time is up or the
    // countdown ends (a click or Esc), whichever comes first; the views'
    // counters are read while they still exist.
    double cpu0 = 0, area0 = 0;
    int frames0 = 0;
    QElapsedTimer wall;
    bool reported = false;
    const auto report = [&] {
        if (std::exchange(reported, true))
            return;
        if (!wall.isValid()) {
            std::printf("live: the countdown ended before it could be measured\n");
            app.exit(1);
            return;
        }
        const double secs = std::max(1e-3, double(wall.elapsed()) / 1000.0);
        const int painted = std::max(0, frames() - frames0);
        std::printf("live %s: %.1f frames/s, %.0f%% of the screen repainted per frame, %.1f%% of one core over %.1f s\n",
                    reminder ? "reminder" : qPrintable(toText(layout)), painted / secs,
                    100.0 * std::max(0.0, area() - area0) / std::max(1, painted),
                    100.0 * (cpuSeconds() - cpu0) / secs, secs);
        app.quit();
    };
    controller.onFinished = [&](CountdownWindowController::FinishReason) { report(); };
    QTimer::singleShot(1000, &app, [&] {
        if (reported)
            return;
        cpu0 = cpuSeconds();
        frames0 = frames();
        area0 = area();
        wall.start();
    });
    QTimer::singleShot(seconds * 500, &app, [&] {
        if (!reported && !picture.isEmpty() && QGuiApplication::primaryScreen())
            QGuiApplication::primaryScreen()->grabWindow(0).save(picture);
    });
    QTimer::singleShot(seconds * 1000, &app, [&] {
        report();
        controller.finish(false, CountdownWindowController::FinishReason::userCancelled);
    });
    return app.exec();
}
}  // namespace

namespace {
// Pictures of two gallery runs side by side: for each, the largest channel
// difference and the share of pixels off by more than 8 levels; a changed
// look shows at once, rounding does not.
int compare(const QString &before, const QString &after, const QString &differences)
{
    int changed = 0;
    const QStringList names = QDir(before).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const QImage a = QImage(before + QLatin1Char('/') + name).convertToFormat(QImage::Format_RGB32);
        const QImage b = QImage(after + QLatin1Char('/') + name).convertToFormat(QImage::Format_RGB32);
        if (a.isNull() || b.isNull() || a.size() != b.size()) {
            std::printf("%-40s missing or of another size\n", qPrintable(name));
            ++changed;
            continue;
        }
        int worst = 0;
        qint64 off = 0;
        QImage diff(a.size(), QImage::Format_RGB32);
        for (int y = 0; y < a.height(); ++y) {
            const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
            const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
            auto *pd = reinterpret_cast<QRgb *>(diff.scanLine(y));
            for (int x = 0; x < a.width(); ++x) {
                const int d = std::max({std::abs(qRed(pa[x]) - qRed(pb[x])), std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                                        std::abs(qBlue(pa[x]) - qBlue(pb[x]))});
                worst = std::max(worst, d);
                off += d > 8;
                pd[x] = qRgb(std::min(255, 4 * d), std::min(255, 4 * d), std::min(255, 4 * d));
            }
        }
        if (!differences.isEmpty() && worst > 0 && QDir().mkpath(differences))
            diff.save(differences + QLatin1Char('/') + name);
        const double share = 100.0 * double(off) / (double(a.width()) * a.height());
        if (worst > 0)
            std::printf("%-40s largest difference %3d, %.3f%% of pixels off by more than 8\n", qPrintable(name), worst,
                        share);
        changed += share > 0.1;
    }
    std::printf("compare: %d of %lld pictures look different\n", changed, qint64(names.size()));
    return changed == 0 ? 0 : 1;
}
}  // namespace

int main(int argc, char **argv)
{
    const bool liveMode = argc > 1 && qstrcmp(argv[1], "--live") == 0;
    if (!liveMode && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The system's language, as the app follows it: LANGUAGE=ar shows Arabic, right to left.
    installInterfaceLanguage(QString());
    if (argc > 3 && qstrcmp(argv[1], "--compare") == 0)  // --compare BEFORE AFTER [DIFFERENCES]
        return compare(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                       argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString());
    if (liveMode) {
        // --live SECONDS [ring|trace|leader|coin|unloading|reminder] [PICTURE.png]
        const int seconds = argc > 2 ? std::max(3, QString::fromLocal8Bit(argv[2]).toInt()) : 10;
        const QString name = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("ring");
        const bool reminder = name == QLatin1String("reminder");
        const CountdownLayout layout = reminder ? CountdownLayout::ring
                                                : fromText<CountdownLayout>(name).value_or(CountdownLayout::ring);
        return live(app, seconds, layout, reminder, argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString());
    }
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
    // Leader, coin and unloading in every colour theme, caught mid-second.
    for (CountdownLayout layout : {CountdownLayout::leader, CountdownLayout::coin, CountdownLayout::unloading}) {
        for (ColorThemeID theme : allCases<ColorThemeID>()) {
            MeetingScene scene;
            SceneFrame f = frameAt(layout, 10, 3.3, QSizeF(1440, 900));
            f.palette = ScenePalette::forTheme(theme, f.state.remaining);
            save(render(scene, f), QStringLiteral("%1-%2.png").arg(toText(layout), toText(theme)));
        }
        // Early, late and a countdown of minutes at full HD.
        for (const auto &[duration, elapsed] : {std::pair{10.0, 0.6}, std::pair{10.0, 8.8}, std::pair{125.0, 40.45}}) {
            MeetingScene scene;
            SceneFrame f = frameAt(layout, duration, elapsed, QSizeF(1920, 1080));
            save(render(scene, f), QStringLiteral("%1-1080p-%2s-at-%3.png").arg(toText(layout)).arg(duration).arg(elapsed));
        }
    }
    // The coin's digits at several angles of their turn, on a screen of two
    // device pixels a point, and painted small as the settings window does.
    for (double elapsed : {3.05, 3.3, 3.62, 3.9}) {
        MeetingScene scene;
        const SceneFrame f = frameAt(CountdownLayout::coin, 10, elapsed, QSizeF(1440, 900));
        save(render(scene, f, 2.0), QStringLiteral("coin-hidpi-at-%1.png").arg(elapsed));
    }
    {
        MeetingScene scene;
        const SceneFrame f = frameAt(CountdownLayout::coin, 10, 3.3, QSizeF(1920, 1080));
        QImage small(QSize(480, 270), QImage::Format_ARGB32_Premultiplied);
        small.fill(Qt::transparent);
        QPainter p(&small);
        p.scale(0.25, 0.25);
        scene.paint(p, f);
        p.end();
        save(small, QStringLiteral("coin-miniature.png"));
    }
    // Laptop screens: the column shrinks to fit, with a two-line title.
    for (CountdownLayout layout : allCases<CountdownLayout>()) {
        for (const QSizeF size : {QSizeF(1366, 768), QSizeF(1280, 720)}) {
            MeetingScene scene;
            SceneFrame f = frameAt(layout, 10, 3.3, size);
            f.state.title = QStringLiteral("Quarterly planning with the product, design and research teams");
            save(render(scene, f), QStringLiteral("%1-%2x%3.png").arg(toText(layout)).arg(size.width()).arg(size.height()));
        }
    }
    // The reminder screen: at rest, a few poses of the swing, a long title, and
    // the same frame under every theme (it must not change).
    for (double elapsed : {0.0, 0.35 + 9 / 60.0, 0.35 + 19 / 60.0, 0.35 + 27 / 60.0, 0.35 + 40 / 60.0}) {
        ReminderScreenScene scene;
        SceneFrame f = frameAt(CountdownLayout::ring, 0, elapsed, QSizeF(1440, 900));
        f.state.kind = CountdownViewModel::Kind::reminder;
        f.state.title = QStringLiteral("Stretch and drink some water");
        save(render(scene, f), QStringLiteral("reminder-bell-%1.png").arg(int(std::lround((elapsed - 0.35) * 60))));
    }
    for (ColorThemeID theme : allCases<ColorThemeID>()) {
        ReminderScreenScene scene;
        SceneFrame f = frameAt(CountdownLayout::coin, 0, 0.35 + 19 / 60.0, QSizeF(1920, 1080));
        f.state.kind = CountdownViewModel::Kind::reminder;
        f.state.title = QStringLiteral("Call the dentist about the appointment next week and bring every form they sent");
        f.palette = ScenePalette::forTheme(theme, 3);
        save(render(scene, f), QStringLiteral("reminder-1080p-%1.png").arg(toText(theme)));
    }
    // Laptop screens: the reminder's column shrinks to fit a long title, and cuts a title too long for any.
    for (const QSizeF size : {QSizeF(1366, 768), QSizeF(1280, 720)}) {
        for (int repeats : {4, 40}) {
            ReminderScreenScene scene;
            SceneFrame f = frameAt(CountdownLayout::ring, 0, 0.35 + 19 / 60.0, size);
            f.state.kind = CountdownViewModel::Kind::reminder;
            f.state.title = QStringLiteral("Renew the passport before the summer trip ").repeated(repeats).trimmed();
            save(render(scene, f), QStringLiteral("reminder-%1x%2-%3.png").arg(size.width()).arg(size.height()).arg(repeats));
        }
    }
    // Small screens and long words of other languages: lines break between
    // words, and what does not fit ends with an ellipsis.
    const char *const longTitles[] = {
        "Steuererklärung für die Grundstücksverkehrsgenehmigungszuständigkeitsübertragungsverordnung abgeben",
        "Muista lentokonesuihkuturbiinimoottoriapumekaanikkoaliupseerioppilas-kurssin ilmoittautuminen",
        "Позвонить в достопримечательности и договориться о высокопревосходительстве",
        "الاتصال بطبيب الأسنان بخصوص الموعد في الأسبوع القادم وإحضار جميع الاستمارات",
    };
    for (const QSizeF size : {QSizeF(800, 600), QSizeF(1024, 600), QSizeF(1280, 800)}) {
        for (int i = 0; i < 4; ++i) {
            ReminderScreenScene scene;
            SceneFrame f = frameAt(CountdownLayout::ring, 0, 0.35 + 19 / 60.0, size);
            f.state.kind = CountdownViewModel::Kind::reminder;
            f.state.title = QString::fromUtf8(longTitles[i]);
            save(render(scene, f),
                 QStringLiteral("reminder-words-%1x%2-%3.png").arg(size.width()).arg(size.height()).arg(i));
        }
    }
    {
        // The bell alone, large, in a few poses side by side.
        const double poses[] = {0, 9, 19, 27, 37, 40, 45};
        QImage strip(QSize(7 * 300, 330), QImage::Format_ARGB32_Premultiplied);
        strip.fill(ScenePalette::standard().ink);
        QPainter p(&strip);
        for (int i = 0; i < 7; ++i) {
            p.save();
            p.translate(i * 300 + 22, 10);
            p.scale(2, 2);
            ReminderBell::paint(p, QRectF(QPointF(0, 0), ReminderBell::kSize),
                                ReminderBell::swingPose(0.35 + poses[i] / 60.0));
            p.restore();
        }
        p.end();
        save(strip, QStringLiteral("bell-poses.png"));
    }
    std::printf("gallery: %d pictures in %s\n", written, qPrintable(out));
    return written > 0 ? 0 : 1;
}
