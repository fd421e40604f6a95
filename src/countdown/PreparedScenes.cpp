#include "countdown/PreparedScenes.h"

#include "countdown/MeetingScene.h"
#include "countdown/SceneKit.h"
#include "countdown/SceneStill.h"
#include "platform/NonactivatingPanel.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QLabel>
#include <QImage>
#include <QPainter>
#include <QThreadPool>

#include <atomic>
#include <mutex>

namespace PreparedScenes {
namespace {
// What the worker paints: a scene, into its screen's window buffer when that
// window is made ahead too, or into a picture of its own; or a window's
// buffer alone. The worker and the list share it: what is released while
// the worker paints goes when it is done.
struct Job {
    std::unique_ptr<ScreenScene> scene;  // none: a window's buffer only
    SceneFrame frame;
    double ratio = 1;
    NonactivatingPanel *window = nullptr;  // owned here until taken; main thread only
    Window where;
    // The window's buffer, found on the main thread, written on the worker.
    uchar *bits = nullptr;
    QSize pixels;
    qsizetype bytesPerLine = 0;
    QImage::Format format = QImage::Format_RGB32;
    SceneKit::TextNotes text;  // the first frame's, drawn again on the main thread
    std::mutex lock;
    bool dropped = false;
    bool painting = false;
    std::atomic<bool> painted{false};
};

struct Entry {
    QString meetingID;
    std::shared_ptr<Job> job;
};

std::vector<Entry> &entries()
{
    static std::vector<Entry> list;  // main thread only
    return list;
}

// Released windows the worker was still painting in; deleted once it is done.
std::vector<std::shared_ptr<Job>> &dropped()
{
    static std::vector<std::shared_ptr<Job>> list;  // main thread only
    return list;
}

// Takes what the worker hands back to the main thread. Made there, by prepare.
QObject *mainThread()
{
    static QObject *receiver = new QObject;
    return receiver;
}

void deleteDroppedWindows()
{
    auto &list = dropped();
    std::erase_if(list, [](const std::shared_ptr<Job> &job) {
        const std::lock_guard<std::mutex> hold(job->lock);
        if (job->painting)
            return false;
        delete std::exchange(job->window, nullptr);
        return true;
    });
}

// The main thread's fonts and glyphs for the first frame's text, made while
// no frame is due.
void drawTextAgain(const std::shared_ptr<Job> &job)
{
    {
        const std::lock_guard<std::mutex> hold(job->lock);
        if (job->dropped)
            return;
    }
    job->text.drawAgain(job->format);
}

void paintAhead(const std::shared_ptr<Job> &shared)
{
    Job &job = *shared;
    {
        const std::lock_guard<std::mutex> hold(job.lock);
        if (job.dropped)
            return;
        job.painting = true;
    }
    try {
        // The caches are made as the panel will ask for them, at the screen's size.
        QImage target = job.bits ? QImage(job.bits, job.pixels.width(), job.pixels.height(), job.bytesPerLine,
                                          job.format)
                                 : QImage((job.frame.size * job.ratio).toSize(), QImage::Format_RGB32);
        target.setDevicePixelRatio(job.ratio);
        if (job.scene) {
            const SceneKit::TextNotes::Taking noting(job.text);
            QPainter p(&target);
            job.scene->paint(p, job.frame);
        } else {
            target.fill(Qt::black);
        }
        job.painted = true;
    } catch (...) {
        // Out of memory: the panel makes its pictures itself, as without this.
    }
    bool windowDropped = false;
    {
        const std::lock_guard<std::mutex> hold(job.lock);
        job.painting = false;
        windowDropped = job.dropped && job.window;
    }
    // The main thread deletes it; without an application (at the very end) nothing is left to show it.
    if (!QCoreApplication::instance())
        return;
    if (windowDropped)
        QMetaObject::invokeMethod(mainThread(), &deleteDroppedWindows, Qt::QueuedConnection);
    else if (!job.text.isEmpty())
        QMetaObject::invokeMethod(mainThread(), [shared] { drawTextAgain(shared); }, Qt::QueuedConnection);
}

// A hidden full-screen panel window with its buffer made (not yet written).
void makeWindow(Job &job, const QString &title)
{
    auto *window = new NonactivatingPanel(nullptr);
    window->setWindowTitle(title);
    if (job.where.screen)
        window->setScreen(job.where.screen);
    window->setGeometry(job.where.frame);
    window->winId();  // the native window, unmapped
    job.window = window;
    QBackingStore *store = window->backingStore();
    if (!store)
        return;
    store->resize(window->size());
    store->beginPaint(QRegion());
    QPaintDevice *device = store->paintDevice();
    if (device && device->devType() == QInternal::Image) {
        auto *image = static_cast<QImage *>(device);
        job.bits = image->bits();
        job.pixels = image->size();
        job.bytesPerLine = image->bytesPerLine();
        job.format = image->format();
        job.ratio = image->devicePixelRatio();
    }
    store->endPaint();
}

void start(const QString &meetingID, std::shared_ptr<Job> job)
{
    entries().push_back({meetingID, job});
    pool().start([job]() mutable {
        const SlowLayerRate::PaintingAhead ahead;
        paintAhead(job);
        job.reset();  // a released scene goes here, still painting ahead
    });
}

void eraseIfEmpty(std::vector<Entry>::iterator it)
{
    if (!it->job->scene && !it->job->window)
        entries().erase(it);
}
}  // namespace

QThreadPool &pool()
{
    // Not the global pool: the raster engine hands its fills to that one and
    // waits for them, so a long painting there would hold up the frames.
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(1);
        p->setExpiryTimeout(5000);
        return p;
    }();
    return *pool;
}

void prepare(const QString &meetingID, const std::vector<Target> &targets, const std::vector<Window> &windows)
{
    release();
    mainThread();  // made on this thread
    std::vector<std::shared_ptr<Job>> jobs;
    for (const Target &t : targets) {
        auto job = std::make_shared<Job>();
        job->scene = makeScreenScene(t.frame.state.kind);
        job->frame = t.frame;
        job->ratio = t.ratio;
        // The column, here on the main thread; the painting finds it made.
        job->scene->controls(job->frame);
        jobs.push_back(job);
    }
    for (const Window &w : windows) {
        Job made;
        made.where = w;
        makeWindow(made, meetingID);
        if (&w == &windows.front()) {
            // A panel's first layout measures a label (the timer's spoken
            // name) in the widgets' font: loaded now, while no frame is due.
            QLabel probe(made.window);
            probe.minimumSizeHint();
        }
        // The first window of a size and ratio takes its scene's painting; the others are written alone.
        std::shared_ptr<Job> job;
        for (const auto &j : jobs)
            if (j->scene && !j->window && j->frame.size == QSizeF(w.frame.size()) && j->ratio == made.ratio)
                job = j;
        if (!job) {
            job = jobs.emplace_back(std::make_shared<Job>());
            job->ratio = made.ratio;
        }
        job->where = made.where;
        job->window = made.window;
        job->bits = made.bits;
        job->pixels = made.pixels;
        job->bytesPerLine = made.bytesPerLine;
        job->format = made.format;
    }
    for (const auto &job : jobs)
        start(meetingID, job);
}

std::unique_ptr<ScreenScene> take(const QString &meetingID, CountdownViewModel::Kind kind, const QSizeF &size,
                                  double ratio, CountdownLayout layout)
{
    auto &list = entries();
    for (auto it = list.begin(); it != list.end(); ++it) {
        Job &job = *it->job;
        // The reminder screen looks the same in every layout.
        const bool meeting = kind == CountdownViewModel::Kind::meeting;
        if (!job.scene || it->meetingID != meetingID || job.frame.state.kind != kind || job.frame.size != size ||
            job.ratio != ratio || (meeting && job.frame.layout != layout))
            continue;
        if (!job.painted)
            return nullptr;
        std::unique_ptr<ScreenScene> scene = std::move(job.scene);
        eraseIfEmpty(it);
        return scene;
    }
    return nullptr;
}

NonactivatingPanel *takeWindow(const QString &meetingID, const QRect &frame, const QScreen *screen)
{
    auto &list = entries();
    for (auto it = list.begin(); it != list.end(); ++it) {
        Job &job = *it->job;
        if (!job.window || it->meetingID != meetingID || job.where.frame != frame || job.where.screen != screen)
            continue;
        if (!job.painted)
            return nullptr;
        NonactivatingPanel *window = std::exchange(job.window, nullptr);
        eraseIfEmpty(it);
        return window;
    }
    return nullptr;
}

void release()
{
    for (Entry &e : entries()) {
        Job &job = *e.job;
        const std::lock_guard<std::mutex> hold(job.lock);
        job.dropped = true;
        if (!job.window)
            continue;
        if (job.painting)
            dropped().push_back(e.job);
        else
            delete std::exchange(job.window, nullptr);
    }
    entries().clear();
}

int count()
{
    return int(std::count_if(entries().begin(), entries().end(), [](const Entry &e) { return bool(e.job->scene); }));
}

int windowCount()
{
    return int(std::count_if(entries().begin(), entries().end(), [](const Entry &e) { return e.job->window; })) +
           int(dropped().size());
}

void waitForPainting()
{
    pool().waitForDone();
    // What it handed back to the main thread.
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(mainThread(), QEvent::MetaCall);
    deleteDroppedWindows();
}
}  // namespace PreparedScenes
