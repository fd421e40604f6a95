/*
 * Answers two questions about the sound server: which streams record or play, and how loud or
 * muted a sink is. Each call builds its own connection, whose clock starts at once, so connecting
 * and every later request draw on one deadline. Requests are answered through C callbacks that
 * fill a local of the calling function while wait() turns the loop. The caller is blocked
 * meanwhile, and gets none when the connection cannot be made or a wait runs out of time.
 */
#include "sound/PulseServer.h"

#include <QElapsedTimer>
#include <QSet>

#include <pulse/pulseaudio.h>

namespace {

// One short-lived connection; run() polls the loop until the callbacks are done.
class Connection {
public:
    // Each early return leaves ready_ false, so callers check ready() before they use context().
    explicit Connection(int deadlineMs) : deadlineMs_(deadlineMs)
    {
        timer_.start();
        loop_ = pa_mainloop_new();
        if (!loop_)
            return;
        pa_proplist *props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Mivora presence probe");
        context_ = pa_context_new_with_proplist(pa_mainloop_get_api(loop_), "Mivora presence probe", props);
        // The context made its own copy of the properties, so the list is freed here whether or
        // not a context came back.
        pa_proplist_free(props);
        if (!context_)
            return;
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return;
        ready_ = runUntil([this] {
            const pa_context_state_t state = pa_context_get_state(context_);
            if (!PA_CONTEXT_IS_GOOD(state))
                failed_ = true;
            return state == PA_CONTEXT_READY;
        });
    }
    ~Connection()
    {
        // The context goes before the loop whose API it was built on. Pointers still null after an
        // early return are skipped.
        if (context_) {
            pa_context_disconnect(context_);
            pa_context_unref(context_);
        }
        if (loop_)
            pa_mainloop_free(loop_);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool ready() const { return ready_; }
    pa_context *context() const { return context_; }

    // Waits for an operation; false when it failed or the deadline passed.
    bool wait(pa_operation *op)
    {
        // libpulse returns null when it could not issue the request at all.
        if (!op)
            return false;
        const bool done = runUntil([&] { return pa_operation_get_state(op) != PA_OPERATION_RUNNING; });
        // A cancelled operation no longer calls back, so a late answer cannot write into the
        // caller's locals once they are gone.
        if (!done)
            pa_operation_cancel(op);
        pa_operation_unref(op);
        return done && !failed_;
    }

private:
    template <typename Done>
    bool runUntil(Done done)
    {
        while (!failed_) {
            // Asked before the deadline is checked, so an answer that came in the last pass still
            // counts.
            if (done())
                return !failed_;
            // What remains of the whole deadline: of 500 ms, 120 spent connecting leave 380, which
            // the loop takes as 380000 microseconds.
            const qint64 left = deadlineMs_ - timer_.elapsed();
            if (left <= 0)
                return false;
            if (pa_mainloop_prepare(loop_, int(left * 1000)) < 0 || pa_mainloop_poll(loop_) < 0
                || pa_mainloop_dispatch(loop_) < 0)
                return false;
        }
        return false;
    }

    int deadlineMs_;
    QElapsedTimer timer_;
    pa_mainloop *loop_ = nullptr;
    pa_context *context_ = nullptr;
    bool ready_ = false;
    bool failed_ = false;
};

// Travels to the callbacks as their void pointer, since only a lambda without captures converts to
// a C function pointer.
struct StreamsQuery {
    QList<SoundModule::Stream> streams;
    QSet<uint32_t> monitorSources;
};

SoundModule::Stream streamFrom(const pa_proplist *props, bool capture, bool corked)
{
    SoundModule::Stream s;
    s.capture = capture;
    s.corked = corked;
    // Without this property pid keeps its default of -1; text that is not a number gives 0.
    if (const char *pid = pa_proplist_gets(props, PA_PROP_APPLICATION_PROCESS_ID))
        s.pid = QByteArray(pid).toLongLong();
    if (const char *bin = pa_proplist_gets(props, PA_PROP_APPLICATION_PROCESS_BINARY))
        s.binary = QString::fromUtf8(bin);
    if (const char *name = pa_proplist_gets(props, PA_PROP_APPLICATION_NAME))
        s.applicationName = QString::fromUtf8(name);
    return s;
}

}  // namespace

std::optional<QList<SoundModule::Stream>> PulseServer::streams(int deadlineMs)
{
    Connection c(deadlineMs);
    if (!c.ready())
        return std::nullopt;
    StreamsQuery q;
    // The sources come first: the next callback looks up each recording's source in
    // monitorSources, which must be filled by then.
    const bool sources = c.wait(pa_context_get_source_info_list(
        c.context(),
        [](pa_context *, const pa_source_info *info, int eol, void *data) {
            if (eol || !info)
                return;
            if (info->monitor_of_sink != PA_INVALID_INDEX)
                static_cast<StreamsQuery *>(data)->monitorSources.insert(info->index);
        },
        &q));
    if (!sources)
        return std::nullopt;
    const bool outputs = c.wait(pa_context_get_source_output_info_list(
        c.context(),
        [](pa_context *, const pa_source_output_info *info, int eol, void *data) {
            if (eol || !info)
                return;
            auto *query = static_cast<StreamsQuery *>(data);
            SoundModule::Stream s = streamFrom(info->proplist, true, info->corked);
            s.onMonitor = query->monitorSources.contains(info->source);
            query->streams.append(s);
        },
        &q));
    const bool inputs = c.wait(pa_context_get_sink_input_info_list(
        c.context(),
        [](pa_context *, const pa_sink_input_info *info, int eol, void *data) {
            if (eol || !info)
                return;
            static_cast<StreamsQuery *>(data)->streams.append(streamFrom(info->proplist, false, info->corked));
        },
        &q));
    // Half a list is not passed on: both the recording and the playing streams must have been
    // waited for in time.
    if (!outputs || !inputs)
        return std::nullopt;
    return q.streams;
}

std::optional<AudioOutputState> PulseServer::output(int deadlineMs, const QByteArray &sink)
{
    Connection c(deadlineMs);
    if (!c.ready())
        return std::nullopt;
    QByteArray sinkName = sink;
    // The default sink is asked for only when the caller named none. Its name is copied, as info
    // lives no longer than the callback.
    if (sinkName.isEmpty() && !c.wait(pa_context_get_server_info(
            c.context(),
            [](pa_context *, const pa_server_info *info, void *data) {
                if (info && info->default_sink_name)
                    *static_cast<QByteArray *>(data) = info->default_sink_name;
            },
            &sinkName)))
        return std::nullopt;
    if (sinkName.isEmpty())
        return std::nullopt;
    std::optional<AudioOutputState> state;
    if (!c.wait(pa_context_get_sink_info_by_name(
            c.context(), sinkName.constData(),
            [](pa_context *, const pa_sink_info *info, int eol, void *data) {
                if (eol || !info)
                    return;
                AudioOutputState s;
                s.muted = info->mute != 0;
                // The loudest channel counts, as a share of the nominal 100%: half of
                // PA_VOLUME_NORM gives 0.5, and an amplified sink gives more than 1.
                s.volume = double(pa_cvolume_max(&info->volume)) / double(PA_VOLUME_NORM);
                *static_cast<std::optional<AudioOutputState> *>(data) = s;
            },
            &state)))
        return std::nullopt;
    // Still empty when no sink has that name, which the caller sees as none.
    return state;
}
