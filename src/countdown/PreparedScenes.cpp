#include "countdown/PreparedScenes.h"

#include "countdown/MeetingScene.h"
#include "countdown/SceneStill.h"

#include <QImage>
#include <QPainter>
#include <QThreadPool>

#include <atomic>

namespace PreparedScenes {
namespace {
// A scene and its painting. The worker and the list share it: a scene
// released while it is painted goes when the worker lets it go.
struct Job {
    std::unique_ptr<MeetingScene> scene;
    SceneFrame frame;
    double ratio = 1;
    std::atomic<bool> dropped{false};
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

void paintAhead(Job &job)
{
    if (job.dropped)
        return;
    try {
        // Into a picture of the screen's size: the caches are made as the panel will ask for them.
        QImage target((job.frame.size * job.ratio).toSize(), QImage::Format_RGB32);
        target.setDevicePixelRatio(job.ratio);
        QPainter p(&target);
        job.scene->paint(p, job.frame);
        p.end();
        job.painted = true;
    } catch (...) {
        // Out of memory: the panel makes its pictures itself, as without this.
    }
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

void prepare(const QString &meetingID, const std::vector<Target> &targets)
{
    release();
    for (const Target &t : targets) {
        auto job = std::make_shared<Job>();
        job->scene = std::make_unique<MeetingScene>();
        job->frame = t.frame;
        job->ratio = t.ratio;
        // The column, here on the main thread; the painting finds it made.
        job->scene->controls(job->frame);
        entries().push_back({meetingID, job});
        pool().start([job]() mutable {
            const SlowLayerRate::PaintingAhead ahead;
            paintAhead(*job);
            job.reset();  // a released scene goes here, still painting ahead
        });
    }
}

std::unique_ptr<ScreenScene> take(const QString &meetingID, const QSizeF &size, double ratio, CountdownLayout layout)
{
    auto &list = entries();
    for (auto it = list.begin(); it != list.end(); ++it) {
        const Job &job = *it->job;
        if (it->meetingID != meetingID || job.frame.size != size || job.ratio != ratio || job.frame.layout != layout)
            continue;
        if (!job.painted)
            return nullptr;
        std::unique_ptr<ScreenScene> scene = std::move(it->job->scene);
        list.erase(it);
        return scene;
    }
    return nullptr;
}

void release()
{
    for (Entry &e : entries())
        e.job->dropped = true;
    entries().clear();
}

int count() { return int(entries().size()); }

void waitForPainting() { pool().waitForDone(); }
}  // namespace PreparedScenes
