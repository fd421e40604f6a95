/*
 * Draws the popover's row of four buttons and its status sentence, and sends each press on through
 * the MenuBarView. The language menu keeps no choice of its own: it asks one callback for the
 * current language and reports a pick to another. The status sentence is worked out again from
 * settings, meetings and clock at each updateSection.
 */
#include "menubar/ActionBar.h"

#include "design/Buttons.h"
#include "design/Colors.h"
#include "design/Fonts.h"
#include "design/Symbols.h"
#include "design/LineLabel.h"
#include "design/MenuLook.h"
#include "design/Mirroring.h"
#include "menubar/MenuBarView.h"
#include "menubar/PopoverTexts.h"
#include "model/SettingsStore.h"
#include "model/Text.h"
#include "scheduling/MeetingScheduler.h"
#include "scheduling/MeetingSource.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>

namespace {
constexpr qreal kRadius = 14;
constexpr qreal kSymbolSide = 18;

// The colour is fixed in the pixels once painted, so an icon kept across a theme change would
// still show the old one. The symbol leaves 4 pixels free on each side.
QIcon checkmarkIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    Symbols::paint(p, QStringLiteral("checkmark"), QRectF(4, 4, 24, 24), adaptiveColor(Tones::primaryText));
    return QIcon(pixmap);
}
}  // namespace

ActionBarButton::ActionBarButton(const QString &symbol, const QString &label, Style style, QWidget *parent)
    : PaintedButton(parent), symbol_(symbol), style_(style)
{
    setToolTip(label);
    setAccessibleName(label);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(42);
    // The highlighted face has the inverted fill, so it takes the ring colours made for that
    // background.
    if (style == Style::highlighted)
        setFocusRing(kRingOnInvertedFill);
}

// The same outline that paintFace fills. Keep the two alike, or the area that reacts will differ
// from the one seen.
QPainterPath ActionBarButton::hitShape() const { return roundedPath(QRectF(rect()), kRadius); }

void ActionBarButton::paintFace(QPainter &p)
{
    const QRectF r(rect());
    const bool highlighted = style_ == Style::highlighted;
    const QPainterPath face = roundedPath(r, kRadius);
    p.fillPath(face, adaptiveColor(highlighted ? Tones::invertedFill : Tones::surface));
    if (isHovered() && isEnabled()) {
        // Darker on a light face, lighter on a dark one.
        const bool lightFace = isLightTheme() != highlighted;
        // A light theme with a normal button gives true and a black wash; the same theme with the
        // highlighted button gives false and a white one. A dark theme swaps both results.
        p.fillPath(face, lightFace ? withAlpha(Qt::black, 0.055) : withAlpha(Qt::white, 0.08));
    }
    // The symbol is centred whatever width the row gives: on a 48 by 42 face the centre is (24,
    // 21), so its corner lies at (15, 12).
    Symbols::paint(p, symbol_,
                   QRectF(r.center() - QPointF(kSymbolSide / 2, kSymbolSide / 2), QSizeF(kSymbolSide, kSymbolSide)),
                   adaptiveColor(highlighted ? Tones::onInvertedFill : Tones::primaryText));
}

LanguageMenuButton::LanguageMenuButton(QWidget *parent)
    : ActionBarButton(QStringLiteral("globe"), Mivora::tr("Language"), Style::normal, parent), menu_(new QMenu(this))
{
    applyMenuLook(menu_);
    // This item carries no data. updateChecks knows it by that empty code, so do not give it one.
    QAction *system = menu_->addAction(menuItemText(Mivora::tr("System default")));
    // The callback is looked up at the press, not now, since setLanguageSource fills it in after
    // construction.
    connect(system, &QAction::triggered, this, [this] {
        if (choose_)
            choose_(std::nullopt);
    });
    menu_->addSeparator();
    for (const AppLanguage &language : AppLanguage::supported()) {
        QAction *item = menu_->addAction(menuItemText(language.nativeName));
        item->setData(language.code);
        // The language is captured by copy, because the loop's reference is gone by the time the
        // item is chosen.
        connect(item, &QAction::triggered, this, [this, language] {
            if (choose_)
                choose_(language);
        });
    }
    connect(menu_, &QMenu::aboutToShow, this, &LanguageMenuButton::updateChecks);
    connect(this, &QAbstractButton::clicked, this, [this] {
        popupBelow(menu_, this, 4);
    });
    // No source is set yet, so this first pass marks the system default.
    updateChecks();
}

void LanguageMenuButton::setLanguageSource(std::function<std::optional<AppLanguage>()> current,
                                           std::function<void(const std::optional<AppLanguage> &)> choose)
{
    current_ = std::move(current);
    choose_ = std::move(choose);
    updateChecks();
}

void LanguageMenuButton::updateChecks()
{
    const QIcon check = checkmarkIcon();  // in the colours of the theme now
    const std::optional<AppLanguage> current = current_ ? current_() : std::nullopt;
    for (QAction *action : menu_->actions()) {
        // A separator has no data either; without this test it would pass for the system default
        // and get a check mark.
        if (action->isSeparator())
            continue;
        const QString code = action->data().toString();
        // With no current language only the item without a code matches. With a current code of
        // "de" that item fails and the "de" item matches. A current code that no item carries
        // leaves the menu without a mark.
        const bool chosen = code.isEmpty() ? !current : current && current->code == code;
        action->setIcon(chosen ? check : QIcon());
        // Set per action, which overrides an application-wide choice to hide icons in menus.
        action->setIconVisibleInMenu(chosen);
    }
}

ActionBar::ActionBar(MenuBarView &view) : PopoverSection(view)
{
    language_ = new LanguageMenuButton(this);
    language_->setLanguageSource(view.dependencies().currentLanguage, view.dependencies().chooseLanguage);
    refresh_ = new ActionBarButton(QStringLiteral("arrow.clockwise"), Mivora::tr("Refresh calendar now"),
                                   ActionBarButton::Style::normal, this);
    settings_ = new ActionBarButton(QStringLiteral("gearshape.fill"), Mivora::tr("Settings"),
                                    ActionBarButton::Style::highlighted, this);
    quit_ = new ActionBarButton(QStringLiteral("power"), Mivora::tr("Quit Mivora"), ActionBarButton::Style::normal,
                                this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // The casts give the braced list one element type, which the loop needs to deduce it. Equal
    // stretch then shares the width evenly.
    for (QWidget *button : {static_cast<QWidget *>(language_), static_cast<QWidget *>(refresh_),
                            static_cast<QWidget *>(settings_), static_cast<QWidget *>(quit_)})
        row->addWidget(button, 1);

    // Refresh stays enabled and shows no progress; a second press starts another refresh.
    connect(refresh_, &QAbstractButton::clicked, this, [this] { this->view().scheduler().refreshNow(); });
    // Inside this constructor the bare name view is the parameter, so the lambdas need this-> to
    // reach the method.
    connect(settings_, &QAbstractButton::clicked, this,
            [this] { this->view().openSettingsTab(SettingsTab::calendar); });
    // The quit callback is optional and is read at the press; calling an empty std::function would
    // throw.
    connect(quit_, &QAbstractButton::clicked, this, [this] {
        if (this->view().dependencies().quit)
            this->view().dependencies().quit();
    });
}

StatusLine::StatusLine(MenuBarView &view) : PopoverSection(view)
{
    label_ = new LineLabel(QString(), bodyFont(11.5, QFont::DemiBold), Tones::secondaryText, this);
    label_->setAlignment(Qt::AlignCenter);
    auto *column = new QHBoxLayout(this);
    column->setContentsMargins(0, 2, 0, 0);
    column->addWidget(label_);
}

void StatusLine::updateSection()
{
    MenuBarView &v = view();
    // One reading of the clock serves both the search for meetings and the sentence, so they
    // cannot fall on different sides of a meeting's start.
    const QDateTime now = v.clock().now();
    const bool meetingsLeft = !PopoverTexts::upcomingMeetingsToday(v.meetings().meetings(),
                                                                   v.settings().dismissedMeetings(), now,
                                                                   v.clock().timeZone())
                                   .isEmpty();
    label_->setText(PopoverTexts::statusText(v.settings(), meetingsLeft, now, v.clock()));
}

QString StatusLine::text() const { return label_->text(); }
