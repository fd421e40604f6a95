#include "settings/SettingsView.h"

#include "design/Accessibility.h"
#include "design/Appearance.h"
#include "design/Colors.h"
#include "design/Fonts.h"
#include "design/WindowTheme.h"
#include "model/AppEvents.h"
#include "model/SettingsStore.h"
#include "model/Text.h"
#include "settings/SettingsSidebar.h"
#include "settings/SettingsTabs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The sidebar's own background and the hairline above the theme switch.
class SidebarPane final : public QWidget {
public:
    using QWidget::QWidget;
    QWidget *hairlineAbove = nullptr;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), adaptiveColor(Tones::sidebarBackground));
        if (hairlineAbove)
            p.fillRect(QRectF(14 + 2, hairlineAbove->geometry().top() - 7, width() - 28 - 4, 1),
                       adaptiveColor(Tones::border));
    }
};

}  // namespace

SettingsView::SettingsView(const SettingsContext &context, QWidget *parent)
    : QWidget(parent, Qt::Window), context_(context)
{
    if (!context_.router)
        context_.router = &SettingsRouter::shared();
    if (!context_.events)
        context_.events = &AppEvents::shared();
    setWindowTitle(Mivora::tr("Mivora Settings"));
    setMinimumSize(kMinimumSize);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The window itself holds the focus when it opens, so no control shows a
    // focus ring until the keyboard is used; Tab never stops on it.
    setFocusPolicy(Qt::ClickFocus);
    // Fields, switches and labels without a face of their own use the body face.
    setFont(bodyFont(14, QFont::Medium));

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(buildSidebar());
    row->addWidget(buildDetail(), 1);

    // The desktop's own key for closing a window (Ctrl+W); the window is kept, only hidden.
    auto *closeKey = new QShortcut(QKeySequence::Close, this, this, &QWidget::close);
    closeKey->setContext(Qt::WindowShortcut);

    connect(context_.events, &AppEvents::settingsRequested, this, &SettingsView::onSettingsRequested);
    connect(context_.settings, &SettingsStore::changed, this, [this](SettingsStore::Setting s) {
        if (s == SettingsStore::Setting::reminders)
            updateBadge();
    });
    ForceThemeWindow::attach(this);
    updateBadge();
}

SettingsView::~SettingsView() = default;

QWidget *SettingsView::buildSidebar()
{
    auto *pane = new SidebarPane(this);
    Accessibility::markReadingColumn(pane);
    pane->setFixedWidth(230);
    auto *column = new QVBoxLayout(pane);
    column->setContentsMargins(14, 16, 14, 20);
    column->setSpacing(4);
    auto *title = new QLabel(Mivora::tr("Settings"), pane);
    title->setTextFormat(Qt::PlainText);
    title->setFont(displayFont(22, QFont::ExtraBold));
    Accessibility::markHeading(title);
    title->setContentsMargins(12, 0, 0, 14);
    column->addWidget(title);
    for (const SettingsTab tab : allCases<SettingsTab>()) {
        auto *r = new SettingsSidebarRow(tab, pane);
        connect(r, &QAbstractButton::clicked, this, [this, tab] { selectTab(tab); });
        column->addWidget(r);
        rows_.append(r);
    }
    column->addStretch(1);
    column->addSpacing(7);
    themeSwitch_ = new AppearanceSidebarSwitch(*context_.settings, pane);
    pane->hairlineAbove = themeSwitch_;
    column->addWidget(themeSwitch_);
    return pane;
}

QWidget *SettingsView::buildDetail()
{
    auto *column = new QWidget(this);
    Accessibility::markReadingColumn(column);
    detail_ = new QVBoxLayout(column);
    detail_->setContentsMargins(0, 0, 0, 0);
    detail_->setSpacing(0);
    header_ = new SettingsTabHeader(column);
    detail_->addWidget(header_);
    return column;
}

SettingsSidebarRow *SettingsView::sidebarRow(SettingsTab tab) const
{
    for (SettingsSidebarRow *r : rows_)
        if (r->tab() == tab)
            return r;
    return nullptr;
}

SettingsTab SettingsView::requestedTab() const { return context_.router->tabToShow(context_.clock->steadyMs()); }

void SettingsView::selectTab(SettingsTab tab)
{
    if (tab == selected_ && content_)
        return;
    showContent(tab);
}

void SettingsView::showContent(SettingsTab tab)
{
    selected_ = tab;
    for (SettingsSidebarRow *r : rows_)
        r->setActive(r->tab() == tab);
    moveSidebarFocus(tab);
    header_->setTab(tab);
    header_->setVisible(SettingsTabs::showsHeader(tab));
    if (content_) {
        // Deleted later: the click that switched tabs may come from inside it.
        content_->hide();
        detail_->removeWidget(content_);
        content_->deleteLater();
    }
    QWidget *column = header_->parentWidget();
    content_ = SettingsTabs::makeContent(tab, context_, column);
    detail_->addWidget(content_, 1);
    content_->show();
    ++contentBuilds_;
}

// A tab chosen by the program takes the focus from the row that had it, so
// one row only looks chosen; a ring the keyboard put there moves along.
void SettingsView::moveSidebarFocus(SettingsTab tab)
{
    SettingsSidebarRow *target = sidebarRow(tab);
    for (SettingsSidebarRow *r : std::as_const(rows_))
        if (r != target && focusWidget() == r && target) {
            target->setFocus(r->showsFocusRing() ? Qt::TabFocusReason : Qt::OtherFocusReason);
            return;
        }
}

bool SettingsView::focusNextPrevChild(bool next)
{
    // Rows and forms come and go with the tab: the order is made as Tab is pressed.
    Accessibility::orderTabsByReading(this);
    return QWidget::focusNextPrevChild(next);
}

void SettingsView::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;
    fitScreen();
    // Every opening starts from the requested tab, freshly built.
    showContent(requestedTab());
    setFocus(Qt::OtherFocusReason);
}

void SettingsView::fitScreen()
{
    // A screen smaller than the usual least size (a laptop at double scale) gets
    // a window that fits inside it, not one whose lower part is out of reach.
    const QScreen *s = screen();
    if (!s)
        return;
    const QSize room = s->availableGeometry().size();
    setMinimumSize(kMinimumSize.boundedTo(room));
    if (width() > room.width() || height() > room.height())
        resize(size().boundedTo(room));
}

void SettingsView::onSettingsRequested()
{
    // A hidden window does nothing now: it picks its tab when it is shown.
    if (isVisible())
        selectTab(requestedTab());
}

void SettingsView::updateBadge()
{
    if (SettingsSidebarRow *r = sidebarRow(SettingsTab::reminder))
        r->setBadge(int(context_.settings->reminders().size()));
}
