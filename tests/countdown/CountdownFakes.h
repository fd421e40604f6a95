/*
 * Replaces windows, screens, link opening and sound with objects that record calls, so countdown
 * code can be tested without a desktop. Each panel made appends an entry to a shared log and later
 * writes its changes there by index. Tests read the log, which outlives the panels.
 */
#pragma once

#include "countdown/CountdownPorts.h"
#include "countdown/CountdownWindowController.h"
#include "model/Preferences.h"
#include "model/SettingsStore.h"
#include "scheduling/AlertSoundPlayer.h"
#include "support/TestEnv.h"

#include <QUuid>

#include <memory>
#include <vector>

// Fakes of the desktop for the window controller: what was shown, where, and
// what happened to it.
struct PanelLog {
    struct Entry {
        PanelFactory::Kind kind;
        QRect frame;
        qint64 screen = -1;
        bool shown = false;
        // Counts calls and is not reset by hiding: front, out, front leaves 2.
        int fronted = 0;
        bool retired = false;
        bool animated = false;
    };
    std::vector<Entry> entries;
};

// Holds an index, not a reference, because the entries vector may move its elements as it grows.
class FakePanel final : public CountdownPanel {
public:
    FakePanel(std::shared_ptr<PanelLog> log, size_t index) : log_(std::move(log)), index_(index) {}
    PanelLog::Entry &entry() { return log_->entries[index_]; }
    void orderFront() override
    {
        entry().shown = true;
        ++entry().fronted;
    }
    void orderOut() override { entry().shown = false; }
    bool isShown() const override { return log_->entries[index_].shown; }
    QRect frame() const override { return log_->entries[index_].frame; }
    // The panel deletes itself, so a caller holding it in a unique_ptr must release() it first or
    // it is deleted twice. The log entry is written before the delete, and the panel must not be
    // touched afterwards.
    void retire(bool animated) override
    {
        entry().retired = true;
        entry().animated = animated;
        entry().shown = false;
        delete this;
    }

private:
    std::shared_ptr<PanelLog> log_;
    size_t index_;
};

class FakePanels final : public PanelFactory {
public:
    std::shared_ptr<PanelLog> log = std::make_shared<PanelLog>();
    // Filled in step with the log: models[i] belongs to entries[i], and is kept alive here after
    // its panel is gone.
    std::vector<std::shared_ptr<CountdownViewModel>> models;
    std::unique_ptr<CountdownPanel> makePanel(Kind kind, const QRect &frame, const CountdownScreen *screen,
                                              const std::shared_ptr<CountdownViewModel> &model) override
    {
        // A null screen is logged as -1; the fields not listed keep their defaults, so a new panel
        // starts hidden.
        log->entries.push_back({kind, frame, screen ? screen->number : -1});
        models.push_back(model);
        return std::make_unique<FakePanel>(log, log->entries.size() - 1);
    }
    // Includes hidden and retired panels, since entries are never removed.
    int count(Kind kind) const
    {
        int n = 0;
        for (const auto &e : log->entries)
            n += e.kind == kind;
        return n;
    }
};

class FakeScreens final : public ScreenSource {
public:
    QList<CountdownScreen> list;
    QList<CountdownScreen> screens() const override { return list; }
    // Three screens side by side; the second is the main one. Each loses a
    // 30-point bar at the top from its visible frame.
    static std::shared_ptr<FakeScreens> three()
    {
        auto s = std::make_shared<FakeScreens>();
        // The edges touch without overlap: the third screen starts at 1920 + 2560 = 4480.
        s->list = {
            {1001, QRect(0, 0, 1920, 1080), QRect(0, 30, 1920, 1050), false},
            {1002, QRect(1920, 0, 2560, 1440), QRect(1920, 30, 2560, 1410), true},
            {1003, QRect(4480, 0, 1280, 1024), QRect(4480, 30, 1280, 994), false},
        };
        return s;
    }
};

class FakeLinks final : public LinkOpener {
public:
    QList<QUrl> opened;
    void open(const QUrl &url) override { opened.append(url); }
};

class FakeSound final : public AlertSoundPlayer {
public:
    int plays = 0, stops = 0;
    // Stays true until stop() is called, as no sound ends by itself here.
    bool playing = false;
    void play(const AlertSound &) override
    {
        ++plays;
        playing = true;
    }
    void stop() override
    {
        ++stops;
        playing = false;
    }
    bool isPlaying() const override { return playing; }
};

// A settings store on its own preferences file.
inline std::unique_ptr<SettingsStore> makeTestSettings()
{
    SettingsStore::Dependencies deps;
    // A fresh UUID in each name keeps stores under the same root from reading each other's values.
    deps.preferences = std::make_shared<Preferences>(TestEnv::root() + QStringLiteral("/prefs-") +
                                                     QUuid::createUuid().toString(QUuid::Id128) +
                                                     QStringLiteral(".json"));
    return std::make_unique<SettingsStore>(deps);
}
