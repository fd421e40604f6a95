#include "app/TrayShell.h"

#include "editors/SleepModeEditor.h"
#include "model/AppEvents.h"
#include "model/SettingsStore.h"
#include "model/Text.h"
#include "scheduling/MeetingScheduler.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QString tabTitle(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::calendar: return Mivora::tr("Calendar");
    case SettingsTab::countdown: return Mivora::tr("Countdown");
    case SettingsTab::reminder: return Mivora::tr("Reminders");
    case SettingsTab::sleep: return Mivora::tr("Sleep mode");
    case SettingsTab::appearance: return Mivora::tr("Appearance");
    case SettingsTab::about: return Mivora::tr("About");
    }
    return {};
}

}  // namespace

QIcon TrayShell::iconImage(bool paused)
{
    // Drawn rather than shipped: a ring with a hand, a crescent when quiet.
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal pen = std::max(1.5, size / 10.0);
        p.setPen(QPen(QColor(0xE8, 0xE8, 0xF0), pen, Qt::SolidLine, Qt::RoundCap));
        const QRectF box(pen, pen, size - 2 * pen, size - 2 * pen);
        if (paused) {
            QPainterPath moon;
            moon.addEllipse(box);
            QPainterPath bite;
            bite.addEllipse(box.translated(box.width() * 0.35, -box.height() * 0.2));
            p.fillPath(moon.subtracted(bite), QColor(0xE8, 0xE8, 0xF0));
        } else {
            p.drawEllipse(box);
            const QPointF c = box.center();
            p.drawLine(c, QPointF(c.x(), box.top() + box.height() * 0.22));
            p.drawLine(c, QPointF(c.x() + box.width() * 0.22, c.y()));
        }
        icon.addPixmap(pixmap);
    }
    return icon;
}

TrayShell::TrayShell(MeetingScheduler &scheduler, Actions actions, QObject *parent)
    : QObject(parent), scheduler_(scheduler), actions_(std::move(actions))
{
    menu_.addAction(Mivora::tr("Settings…"), this, [this] { openSettings(SettingsTab::calendar); });
    menu_.addAction(Mivora::tr("Quit"), this, [this] {
        if (actions_.quit)
            actions_.quit();
    });
    tray_.setContextMenu(&menu_);
    tray_.setToolTip(QStringLiteral("Mivora"));
    connect(&tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::MiddleClick)
            showPopover();
    });
    connect(&scheduler_, &MeetingScheduler::isPausedChanged, this, &TrayShell::updateIcon);
    connect(&scheduler_, &MeetingScheduler::nextMeetingChanged, this, &TrayShell::updatePopover);
    connect(&AppEvents::shared(), &AppEvents::settingsRequested, this, &TrayShell::showRequestedTab);
    updateIcon();
}

TrayShell::~TrayShell()
{
    delete popover_;
    delete settings_;
}

void TrayShell::start()
{
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        tray_.show();
    } else {
        showPopover();
    }
}

void TrayShell::updateIcon()
{
    tray_.setIcon(iconImage(scheduler_.isPaused()));
}

void TrayShell::showPopover()
{
    if (!popover_) {
        const bool asWindow = !tray_.isVisible();
        popover_ = new QWidget(nullptr, asWindow ? Qt::Window : (Qt::Popup | Qt::FramelessWindowHint));
        popover_->setObjectName(QStringLiteral("popover"));
        popover_->setWindowTitle(QStringLiteral("Mivora"));
        popover_->setAttribute(Qt::WA_DeleteOnClose, false);
        auto *layout = new QVBoxLayout(popover_);
        nextLabel_ = new QLabel(popover_);
        nextLabel_->setTextFormat(Qt::PlainText);
        nextLabel_->setObjectName(QStringLiteral("nextMeeting"));
        layout->addWidget(nextLabel_);
        const auto add = [&](const QString &text, std::function<void()> action) {
            auto *button = new QPushButton(text, popover_);
            connect(button, &QPushButton::clicked, popover_, std::move(action));
            layout->addWidget(button);
        };
        add(Mivora::tr("Refresh"), [this] {
            if (actions_.refresh)
                actions_.refresh();
        });
        add(Mivora::tr("Settings…"), [this] {
            if (tray_.isVisible())
                popover_->hide();
            openSettings(SettingsTab::calendar);
        });
        add(Mivora::tr("Quit"), [this] {
            if (actions_.quit)
                actions_.quit();
        });
        popover_->setMinimumWidth(320);
    }
    updatePopover();
    placePopover();
    popover_->show();
    popover_->raise();
    popover_->activateWindow();
}

void TrayShell::placePopover()
{
    if (!tray_.isVisible())
        return;
    popover_->adjustSize();
    const QSize size = popover_->size();
    const QRect icon = tray_.geometry();
    QScreen *screen = nullptr;
    QPoint anchor;
    if (icon.isValid() && !icon.isEmpty()) {
        screen = QGuiApplication::screenAt(icon.center());
        anchor = QPoint(icon.center().x() - size.width() / 2, icon.bottom() + 4);
    } else if (QGuiApplication::screenAt(QCursor::pos())) {
        screen = QGuiApplication::screenAt(QCursor::pos());
        anchor = QCursor::pos() + QPoint(-size.width() / 2, 8);
    }
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    if (anchor.isNull())
        anchor = QPoint(area.right() - size.width() - 8, area.top() + 8);
    // An icon at the bottom edge opens the popover upwards.
    if (anchor.y() + size.height() > area.bottom())
        anchor.setY((icon.isValid() ? icon.top() : area.bottom()) - size.height() - 4);
    anchor.setX(std::clamp(anchor.x(), area.left(), std::max(area.left(), area.right() - size.width())));
    anchor.setY(std::clamp(anchor.y(), area.top(), std::max(area.top(), area.bottom() - size.height())));
    popover_->move(anchor);
}

void TrayShell::updatePopover()
{
    if (!nextLabel_)
        return;
    const auto &next = scheduler_.nextMeeting();
    if (next)
        nextLabel_->setText(next->title + QLatin1Char('\n') +
                            QLocale().toString(next->start.toLocalTime(), QLocale::ShortFormat));
    else
        nextLabel_->setText(Mivora::tr("No upcoming meetings"));
}

void TrayShell::openSettings(SettingsTab tab)
{
    SettingsRouter::shared().request(tab, QDateTime::currentDateTimeUtc());
    Q_EMIT AppEvents::shared().settingsRequested();
    if (!settings_) {
        settings_ = new QWidget(nullptr, Qt::Window);
        settings_->setObjectName(QStringLiteral("settings"));
        settings_->setWindowTitle(Mivora::tr("Mivora Settings"));
        settings_->setMinimumSize(860, 640);
        auto *layout = new QHBoxLayout(settings_);
        auto *sidebar = new QListWidget(settings_);
        sidebar->setObjectName(QStringLiteral("sidebar"));
        for (const SettingsTab t : allCases<SettingsTab>())
            sidebar->addItem(tabTitle(t));
        sidebar->setFixedWidth(200);
        tabLabel_ = new QLabel(settings_);
        tabLabel_->setObjectName(QStringLiteral("tabTitle"));
        tabLabel_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        auto *page = new QVBoxLayout;
        page->addWidget(tabLabel_, 1);
        page->addWidget(buildSleepPage(), 1);
        auto *uninstall = new QPushButton(Mivora::tr("Uninstall Mivora…"), settings_);
        uninstall->setObjectName(QStringLiteral("uninstall"));
        connect(uninstall, &QPushButton::clicked, this, [this] {
            if (actions_.uninstall)
                actions_.uninstall();
        });
        page->addWidget(uninstall, 0, Qt::AlignLeft);
        layout->addWidget(sidebar);
        layout->addLayout(page, 1);
        connect(sidebar, &QListWidget::currentRowChanged, tabLabel_, [this, sidebar](int row) {
            if (row >= 0 && tabLabel_)
                tabLabel_->setText(sidebar->item(row)->text());
            const bool sleep = row == int(allCases<SettingsTab>().indexOf(SettingsTab::sleep));
            sleepPage_->setVisible(sleep);
            tabLabel_->setVisible(!sleep);
            // A newly selected tab shows the stored schedule; staying on it keeps the edits.
            if (sleep)
                sleepEditor_->loadDraft();
        });
    }
    const bool opening = !settings_->isVisible();
    showRequestedTab();
    if (opening && sleepPage_ && !sleepPage_->isHidden())
        sleepEditor_->loadDraft();
    settings_->show();
    settings_->raise();
    settings_->activateWindow();
}

QWidget *TrayShell::buildSleepPage()
{
    auto *scroll = new QScrollArea(settings_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    sleepEditor_ = new SleepModeEditor(SettingsStore::shared(), &scheduler_, {});
    sleepEditor_->setContentsMargins(28, 10, 28, 28);
    scroll->setWidget(sleepEditor_);
    scroll->hide();
    sleepPage_ = scroll;
    return scroll;
}

void TrayShell::showRequestedTab()
{
    if (!settings_)
        return;
    const SettingsTab tab = SettingsRouter::shared().tabToShow(QDateTime::currentDateTimeUtc());
    if (auto *sidebar = settings_->findChild<QListWidget *>(QStringLiteral("sidebar")))
        sidebar->setCurrentRow(int(allCases<SettingsTab>().indexOf(tab)));
}
