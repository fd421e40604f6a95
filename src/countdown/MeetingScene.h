#pragma once

#include "countdown/CountdownScene.h"

#include <QStringList>

#include <optional>

// Where the rows of the meeting screen's column sit at a given size.
struct MeetingColumn {
    QRectF badge, title, timer, join, hide, decline, footer;
    QStringList titleLines;
    double flexSpace = 0;  // height of each of the two flexible spaces
    // On a screen shorter than the design sizes need, the spaces shrink first
    // (spacing), then the type and the timer (scale); the buttons never do.
    double spacing = 1;
    double scale = 1;
    QSizeF timerDesign;  // the timer's own size; `timer` is it times `scale`
};

class MeetingScene final : public ScreenScene {
public:
    void paint(QPainter &painter, const SceneFrame &frame) override;
    std::vector<SceneControl> controls(const SceneFrame &frame) override;
    QRegion damage(const SceneFrame &frame) override;
    std::optional<SpokenTimer> spokenTimer(const SceneFrame &frame) override;

    MeetingColumn column(const SceneFrame &frame);
    static QString footerText();
    // Colours that keep the controls and the footer legible over the
    // background of the layout; invalid where the usual ones are.
    struct Contrast {
        QColor primary, secondary, link, footer;
    };
    static Contrast contrast(const SceneFrame &frame);

private:
    LayoutScene &layout(CountdownLayout layout);
    std::unique_ptr<LayoutScene> layout_;
    // The column only moves when the size, the title, the layout or the duration change.
    struct ColumnKey {
        QSizeF size;
        QString title;
        CountdownLayout layout;
        double duration;  // a timer may size itself by it
        Qt::LayoutDirection direction;
        bool operator==(const ColumnKey &) const = default;
    };
    std::optional<std::pair<ColumnKey, MeetingColumn>> column_;
    CountdownLayout layoutKind_ = CountdownLayout::ring;
    struct Last {
        int remaining = -1;
        ScenePalette palette;
        CountdownLayout layout = CountdownLayout::ring;
        QSizeF size;
        QString title;
        bool hasLink = false;
        bool inTransition = false;
    } last_;
};

// A plain reminder screen; the full one is drawn by its own scene.
class ReminderScene final : public ScreenScene {
public:
    void paint(QPainter &painter, const SceneFrame &frame) override;
    std::vector<SceneControl> controls(const SceneFrame &frame) override;
};

class MiniScene final : public ScreenScene {
public:
    static constexpr QSizeF kSize{292, 164};
    void paint(QPainter &painter, const SceneFrame &frame) override;
    std::vector<SceneControl> controls(const SceneFrame &frame) override;
    QRegion damage(const SceneFrame &frame) override;
    std::optional<SpokenTimer> spokenTimer(const SceneFrame &frame) override;
    QRegion opaqueShape(const SceneFrame &frame) override;
    // The ring of the time left.
    QRectF ringRect(const SceneFrame &frame);
    bool hovered = false;

private:
    struct Last {
        int remaining = -1;
        double fractional = -1;
        bool hovered = false;
        ScenePalette palette;
        QString title;
    } last_;
};

class CornerCardScene final : public ScreenScene {
public:
    static constexpr QSizeF kSize{348, 190};
    void paint(QPainter &painter, const SceneFrame &frame) override;
    std::vector<SceneControl> controls(const SceneFrame &frame) override;
    QRegion damage(const SceneFrame &frame) override;
    QRegion opaqueShape(const SceneFrame &frame) override;
    // The card's rectangle in a panel of this size: its bottom-right corner.
    QRectF cardRect(const SceneFrame &frame) const;
};
