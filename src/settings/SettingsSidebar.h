#pragma once

#include "design/PaintedButton.h"
#include "model/SettingsRouter.h"

#include <QWidget>

class QLabel;

// One row of the settings sidebar: the tab's tile and title, and a count
// badge when `badge` is 1 or more. Active (and announced as selected) while
// its tab is shown.
class SettingsSidebarRow final : public PaintedButton {
    Q_OBJECT
public:
    explicit SettingsSidebarRow(SettingsTab tab, QWidget *parent = nullptr);
    SettingsTab tab() const { return tab_; }
    void setActive(bool active);
    bool isActive() const { return active_; }
    void setBadge(int count);
    int badge() const { return badge_; }
    // The badge's rectangle in row coordinates; empty without a badge.
    QRectF badgeRect() const;
    QSize sizeHint() const override { return {200, 40}; }
    // A page tab, selected while its tab shows.
    QAccessible::Role accessibleRole() const override { return QAccessible::PageTab; }
    void adjustAccessibleState(QAccessible::State &s) const override
    {
        s.selectable = true;
        s.selected = active_;
    }

protected:
    void paintFace(QPainter &p) override;
    QPainterPath hitShape() const override;

private:
    SettingsTab tab_;
    bool active_ = false;
    int badge_ = 0;
};

// The heading of the detail column: the tab's tile, tilted, with its title
// and subtitle.
class SettingsTabHeader final : public QWidget {
    Q_OBJECT
public:
    explicit SettingsTabHeader(QWidget *parent = nullptr);
    void setTab(SettingsTab tab);
    SettingsTab tab() const { return tab_; }
    QLabel *titleLabel() const { return title_; }
    QLabel *subtitleLabel() const { return subtitle_; }

private:
    class Tile;
    SettingsTab tab_ = SettingsTab::calendar;
    Tile *tile_;
    QLabel *title_;
    QLabel *subtitle_;
};
