#pragma once

#include "model/SettingsRouter.h"
#include "settings/SettingsContext.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>

class SettingsSidebarRow;
class SettingsTabHeader;
class AppearanceSidebarSwitch;
class QVBoxLayout;

// The settings window: a sidebar of the six tabs with the theme switch, and a
// detail column with the selected tab's header and content.
//
// It is a normal top-level window; closing it hides it. Each time it is shown
// and on every settings request it picks its tab by the router's rule, and
// each showing builds the tab's content afresh. Only the selected tab exists:
// leaving a tab deletes its content. Tab contents come from
// SettingsTabs::makeContent, where a tab plugs in with one line.
class SettingsView final : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kMinimumSize{860, 640};

    explicit SettingsView(const SettingsContext &context, QWidget *parent = nullptr);
    ~SettingsView() override;

    SettingsTab selectedTab() const { return selected_; }
    // Shows the tab; its content is built afresh unless it is already shown.
    void selectTab(SettingsTab tab);
    // The router's rule: a request under 3 s old, else the Calendar tab.
    SettingsTab requestedTab() const;

    SettingsSidebarRow *sidebarRow(SettingsTab tab) const;
    SettingsTabHeader *header() const { return header_; }
    QWidget *tabContent() const { return content_; }
    AppearanceSidebarSwitch *themeSwitch() const { return themeSwitch_; }
    // How many times a tab's content was built (the window's own work).
    int contentBuilds() const { return contentBuilds_; }

protected:
    void showEvent(QShowEvent *e) override;
    bool focusNextPrevChild(bool next) override;

private:
    QWidget *buildSidebar();
    QWidget *buildDetail();
    void showContent(SettingsTab tab);
    void moveSidebarFocus(SettingsTab tab);
    void updateBadge();
    void fitScreen();
    void onSettingsRequested();

    SettingsContext context_;
    SettingsTab selected_ = SettingsTab::calendar;
    QList<SettingsSidebarRow *> rows_;
    AppearanceSidebarSwitch *themeSwitch_ = nullptr;
    SettingsTabHeader *header_ = nullptr;
    QVBoxLayout *detail_ = nullptr;
    QPointer<QWidget> content_;
    int contentBuilds_ = 0;
};
