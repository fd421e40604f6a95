/*
 * Draws the Appearance tab and keeps its controls in step with the settings store. A click on a
 * layout button or theme row writes to the store, then updateFromStore reads it back and sets each
 * button's state, so the store and not the button decides what is chosen. The same refresh runs
 * when the store reports a change of layout or theme from elsewhere. The settings scroll in the
 * left column, while the right one, with the miniature, the preview capsule and the reset button,
 * is placed by hand on each resize.
 */
#include "settings/AppearanceTab.h"

#include "countdown/CountdownPreviewController.h"
#include "design/Accessibility.h"
#include "design/BrandPalette.h"
#include "design/Buttons.h"
#include "design/Containers.h"
#include "design/Fonts.h"
#include "design/Mirroring.h"
#include "design/Switches.h"
#include "design/Symbols.h"
#include "design/Transition.h"
#include "model/SettingsStore.h"
#include "model/Text.h"
#include "settings/AnimatedCountdownPreview.h"
#include "settings/SettingsControls.h"

#include <QConicalGradient>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QColor mixed(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// The "Preview" capsule over the miniature's top right corner.
class PreviewButton final : public PaintedButton {
public:
    explicit PreviewButton(QWidget *parent) : PaintedButton(parent)
    {
        setText(Mivora::tr("Preview"));
        setToolTip(Mivora::tr("Open the full-screen countdown preview."));
        setAccessibleName(text());
        setAccessibleDescription(toolTip());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        const QFontMetricsF fm(bodyFont(12, QFont::Bold));
        // Left padding, 12-pixel symbol, gap, text, right padding: a text 50 wide gives 87.
        // Rounded up so that a fractional text width is not cut off. paintFace uses the same
        // numbers, so change both together.
        return {int(std::ceil(10 + 12 + 5 + fm.horizontalAdvance(text()) + 10)), int(std::ceil(fm.height() + 10))};
    }

protected:
    QPainterPath hitShape() const override
    {
        const QRectF r(rect());
        return roundedPath(r, r.height() / 2);
    }
    void paintFace(QPainter &p) override
    {
        // Filling the hit shape itself makes the visible capsule and the clickable area the same.
        // The fill is slightly translucent because the button lies over the moving miniature.
        p.fillPath(hitShape(), withAlpha(adaptiveColor(Tones::windowBackground), 0.85));
        QColor ink = adaptiveColor(Tones::primaryText);
        if (hoverProgress() > 0)
            ink = brightened(ink, 0.1 * hoverProgress());
        const QRectF r(rect());
        Symbols::paint(p, QStringLiteral("arrow.up.left.and.arrow.down.right"),
                       QRectF(10, (r.height() - 12) / 2, 12, 12), ink);
        p.setFont(bodyFont(12, QFont::Bold));
        p.setPen(ink);
        drawFaceText(p, r.adjusted(10 + 12 + 5, 0, -10, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     text());
    }
};

}  // namespace

// LayoutPickerButton

LayoutPickerButton::LayoutPickerButton(CountdownLayout layout, QWidget *parent) : PaintedButton(parent), layout_(layout)
{
    setText(displayName(layout));
    setAccessibleName(text());
    setCheckable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The chosen state comes from updateFromStore, not from the click. The check is set before the
// early return because a click on the button already chosen unchecks it while selected_ stays
// true; returning first would leave it unchecked for good.
void LayoutPickerButton::setSelected(bool selected)
{
    // A click toggles the check by itself: the store's value puts it back.
    setChecked(selected);
    if (selected == selected_)
        return;
    selected_ = selected;
    select_.setOn(selected, isVisible());  // a tab being built shows its choice at once
}

QSize LayoutPickerButton::sizeHint() const
{
    const QFontMetricsF fm(displayFont(15, QFont::Bold));
    return {int(std::ceil(fm.horizontalAdvance(text()) + 32)), 40};
}

// Far narrower than the size hint, so a long layout name cannot force the column wider than the
// width applyColumnWidths gives it.
QSize LayoutPickerButton::minimumSizeHint() const { return {40, 40}; }

QPainterPath LayoutPickerButton::hitShape() const { return roundedPath(QRectF(rect()), 14); }

// A chosen button is filled with the inverted colour, so it asks for the ring meant for that fill;
// otherwise the base class decides.
PaintedButton::FocusRing LayoutPickerButton::focusRing() const
{
    return selected_ ? kRingOnInvertedFill : PaintedButton::focusRing();
}

void LayoutPickerButton::paintFace(QPainter &p)
{
    const qreal hover = hoverProgress();
    const QColor border = adaptiveColor(Tones::border);
    QColor fill = mixed(adaptiveColor(Tones::surface), withAlpha(border, 0.6), hover);
    QColor stroke = border;
    QColor ink = adaptiveColor(Tones::primaryText);
    const QColor chosen = adaptiveColor(Tones::invertedFill);
    // Selection is blended over the hover result, so the order matters: at a selection value of 1
    // the hover tint is gone completely, and during the fade both show in proportion.
    fill = mixed(fill, chosen, select_.value());
    stroke = mixed(stroke, chosen, select_.value());
    ink = mixed(ink, adaptiveColor(Tones::onInvertedFill), select_.value());
    // The 2-point stroke sits on the shape's edge, inside the widget.
    const QPainterPath shape = roundedPath(QRectF(rect()).adjusted(1, 1, -1, -1), 13);
    p.fillPath(shape, fill);
    p.strokePath(shape, QPen(stroke, 2));
    p.setFont(displayFont(15, QFont::Bold));
    p.setPen(ink);
    drawFaceText(p, QRectF(rect()).adjusted(8, 0, -8, 0), Qt::AlignCenter | Qt::TextSingleLine, text());
}

// ColorThemeRow

ColorThemeRow::ColorThemeRow(ColorThemeID theme, QWidget *parent) : PaintedButton(parent), theme_(theme)
{
    setText(displayName(theme));
    setAccessibleName(text());
    setCheckable(true);
    setFont(bodyFont(14, QFont::Medium));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// As with the layout buttons, the check is restored even when the selection is unchanged. There is
// no fade here, so a change needs just one repaint.
void ColorThemeRow::setSelected(bool selected)
{
    setChecked(selected);
    if (selected == selected_)
        return;
    selected_ = selected;
    update();
}

QSize ColorThemeRow::sizeHint() const
{
    const QFontMetricsF fm(font());
    // Padding, swatch, gap, text, gap, check mark, padding: 70 plus the text width. The check
    // mark's room is counted even when it is not drawn, so choosing a row does not change its
    // width.
    const qreal w = 8 + 22 + 10 + fm.horizontalAdvance(text()) + 10 + 12 + 8;
    return {int(std::ceil(w)), int(std::ceil(std::max<qreal>(22, fm.height()) + 12))};
}

QPainterPath ColorThemeRow::hitShape() const { return roundedPath(QRectF(rect()), 12); }

PaintedButton::FocusRing ColorThemeRow::focusRing() const
{
    return selected_ ? kRingInsideAccentEdge : PaintedButton::focusRing();
}

void ColorThemeRow::paintSwatch(QPainter &p, const QRectF &box, ColorThemeID theme)
{
    QPainterPath circle;
    circle.addEllipse(box);
    if (theme == ColorThemeID::colors) {
        // Clockwise from three o'clock; Qt's conical gradient turns the other way.
        const QList<ColorThemeID> &rotation = ColorThemes::colorsRotation();
        QConicalGradient wheel(box.center(), 0);
        // The loop runs one step past the last theme so that the first accent sits at both 1.0 and
        // 0.0 and the wheel closes without a seam. With four themes the stops are 1.0, 0.75, 0.5,
        // 0.25 and 0.0. The rotation must not be empty, since i % n is evaluated at once.
        const int n = int(rotation.size());
        for (int i = 0; i <= n; ++i)
            wheel.setColorAt(1.0 - double(i) / n, BrandPalette::forTheme(rotation[i % n]).accent);
        p.fillPath(circle, wheel);
    } else {
        const BrandPalette &palette = BrandPalette::forTheme(theme, 0);
        QLinearGradient g(box.topLeft(), box.bottomRight());
        g.setColorAt(0, palette.light);
        g.setColorAt(1, palette.accent);
        p.fillPath(circle, g);
    }
    QPainterPath edge;
    // Inset by half the pen's width, so the 1-pixel outline stays inside the box.
    edge.addEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
    p.strokePath(edge, QPen(withAlpha(adaptiveColor(Tones::primaryText), 0.25), 1));
}

void ColorThemeRow::paintFace(QPainter &p)
{
    const QRectF r(rect());
    // The 2-pixel outline is centred on this path, so an inset of 1 with radius 11 puts its outer
    // edge on the widget's edge, matching the hit shape's radius of 12.
    const QPainterPath shape = roundedPath(r.adjusted(1, 1, -1, -1), 11);
    // Being chosen wins over hovering: a chosen row keeps the full fill under the pointer, and a
    // row that is neither gets none.
    const qreal opacity = selected_ ? 1.0 : isHovered() ? 0.5 : 0.0;
    if (opacity > 0)
        p.fillPath(shape, withAlpha(adaptiveColor(Tones::border), opacity));
    if (selected_)
        p.strokePath(shape, QPen(adaptiveColor(Tones::accentText), 2));
    paintSwatch(p, QRectF(8, (r.height() - 22) / 2, 22, 22), theme_);
    p.setFont(font());
    p.setPen(adaptiveColor(Tones::primaryText));
    // The text starts after the swatch at 40 and stops 30 before the right edge, where the check
    // mark goes.
    drawFaceText(p, r.adjusted(8 + 22 + 10, 0, -(8 + 12 + 10), 0),
                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    if (selected_)
        Symbols::paint(p, QStringLiteral("checkmark"), QRectF(r.width() - 8 - 12, (r.height() - 12) / 2, 12, 12),
                       adaptiveColor(Tones::accentText));
}

// AppearanceTab

AppearanceTab::Columns AppearanceTab::columnWidths(double tabWidth)
{
    // Takes off the 20-pixel margins on both sides and the 28-pixel gap, then splits the rest 40
    // to 60 and moves 18 pixels to the left column for its scroll bar. A tab 1000 wide leaves 932:
    // 390.8 left and 541.2 right. Below 68 pixels inner is negative, and the clamps give 18 and 0.
    const double inner = std::max(tabWidth - 40, 0.0) - 28;
    return {std::max(0.4 * inner, 0.0) + 18, std::max(0.6 * inner - 18, 0.0)};
}

void AppearanceTab::resetColors(SettingsStore &store)
{
    // Lives until the function returns, so its scope covers all the writes below.
    Preferences::Batch batch(store.defaults());
    for (const CountdownLayout layout : {CountdownLayout::ring, CountdownLayout::trace, CountdownLayout::leader,
                                         CountdownLayout::coin, CountdownLayout::unloading})
        store.setColorTheme(ColorThemeID::mivora, layout);
    store.setBackground(CountdownBackground::defaultValue());
    // The style is only read: digits and accent go back to the defaults of the style in use, and
    // neither the style nor the chosen layout changes.
    const CountdownStyle style = store.countdownStyle();
    store.setDigitColorHex(CountdownStyles::defaultDigitColorHex(style));
    store.setAccentColorHex(CountdownStyles::defaultAccentColorHex(style));
    store.setButtonColorHex(QStringLiteral("#2F2C2C"));
    store.setButtonFillColorHex(QStringLiteral("#000000"));
    store.setButtonFillOpacity(0.05);
    // Reads back the accent stored a few lines above, so it must come after that write; otherwise
    // the hover colour would keep the old accent. The trace hover colour depends on the trace
    // light colour in the same way.
    store.setButtonHoverColorHex(store.accentColorHex());
    store.setButtonTextColorHex(QStringLiteral("#FFFFFF"));
    store.setTraceBackgroundColorHex(QStringLiteral("#08120D"));
    store.setTraceLightColorHex(QStringLiteral("#21AA64"));
    store.setTraceDarkColorHex(QStringLiteral("#16804A"));
    store.setTraceTextColorHex(QStringLiteral("#FFFFFF"));
    store.setTraceButtonColorHex(QStringLiteral("#000000"));
    store.setTraceButtonFillColorHex(QStringLiteral("#FFFFFF"));
    store.setTraceButtonFillOpacity(0.05);
    store.setTraceButtonHoverColorHex(store.traceLightColorHex());
    store.setTraceButtonTextColorHex(QStringLiteral("#000000"));
}

AppearanceTab::AppearanceTab(const SettingsContext &context, QWidget *parent) : QWidget(parent), context_(context)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 20, 20, 20);
    row->setSpacing(28);

    settingsScroll_ = new QScrollArea(this);
    settingsScroll_->setFrameShape(QFrame::NoFrame);
    settingsScroll_->setWidgetResizable(true);
    settingsScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    settingsScroll_->viewport()->setAutoFillBackground(false);
    // The page is no Tab stop: its controls are, and each scrolls into view
    // as it takes the focus.
    settingsScroll_->setFocusPolicy(Qt::NoFocus);
    // Made without a parent: setWidget hands it to the scroll area, which then owns it. Its layout
    // is filled before that call, as QScrollArea requires for the content to show.
    auto *column = new QWidget;
    column->setAutoFillBackground(false);
    settingsStack_ = new QVBoxLayout(column);
    auto *stack = settingsStack_;
    stack->setSpacing(22);
    stack->addWidget(buildLayoutSection());
    stack->addWidget(buildThemeSection());
    stack->addStretch(1);
    settingsScroll_->setWidget(column);
    row->addWidget(settingsScroll_);
    row->addWidget(buildPreviewColumn());
    row->addStretch(1);

    // Only the settings shown by the layout buttons and theme rows cause a refresh here; the
    // miniature follows the store by itself.
    connect(context_.settings, &SettingsStore::changed, this, [this](SettingsStore::Setting s) {
        using S = SettingsStore::Setting;
        if (s == S::countdownLayout || s == S::defaultColorTheme || s == S::traceColorTheme ||
            s == S::leaderColorTheme || s == S::coinColorTheme || s == S::unloadingColorTheme)
            updateFromStore();
    });
    // These three need the widgets built above, since they use the button lists, the stack, the
    // preview and the reset button without null checks.
    updateFromStore();
    applyScrollBarRoom();
    applyColumnWidths();
}

// Moves the scroll bar's room to the other side when the layout direction changes while the tab
// exists.
void AppearanceTab::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LayoutDirectionChange)
        applyScrollBarRoom();
}

void AppearanceTab::applyScrollBarRoom()
{
    // Room for the scroll bar on its own side: layout margins are not mirrored.
    constexpr int room = 18;
    if (isRightToLeft())
        settingsStack_->setContentsMargins(room, 0, 0, 0);
    else
        settingsStack_->setContentsMargins(0, 0, room, 0);
}

QWidget *AppearanceTab::buildLayoutSection()
{
    auto *section = new QWidget;
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *header = new MivoraHeader(Mivora::tr("Theme & color scheme"), {}, section);
    header->setContentsMargins(6, 0, 0, 0);
    column->addWidget(header);
    for (const CountdownLayout layout : {CountdownLayout::ring, CountdownLayout::trace, CountdownLayout::leader,
                                         CountdownLayout::coin, CountdownLayout::unloading}) {
        auto *button = new LayoutPickerButton(layout, section);
        connect(button, &QAbstractButton::clicked, this, [this, layout] { selectLayout(layout); });
        column->addWidget(button);
        layoutButtons_.append(button);
    }
    return section;
}

QWidget *AppearanceTab::buildThemeSection()
{
    auto *section = new QWidget;
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    themeHeader_ = new MivoraHeader(Mivora::tr("Color theme"),
                                    Mivora::tr("\"Colors\" switches to a different color theme every second of the "
                                               "countdown."),
                                    section);
    themeHeader_->setContentsMargins(6, 0, 0, 0);
    column->addWidget(themeHeader_);
    auto *card = new SettingsSectionCard(section);
    // Every theme has its row; those the layout does not offer are hidden.
    for (const ColorThemeID theme : ColorThemes::available(CountdownLayout::leader)) {
        auto *themeRow = new ColorThemeRow(theme, card);
        connect(themeRow, &QAbstractButton::clicked, this, [this, theme] { selectTheme(theme); });
        card->addRow(themeRow);
        themeRows_.append(themeRow);
    }
    column->addWidget(card);
    return section;
}

QWidget *AppearanceTab::buildPreviewColumn()
{
    // Placed by hand (applyColumnWidths): the miniature's height follows its
    // width, which a layout would turn into a minimum height of the window.
    previewColumn_ = new QWidget(this);
    Accessibility::markReadingColumn(previewColumn_);
    previewBox_ = new QWidget(previewColumn_);
    preview_ = new AnimatedCountdownPreview(*context_.settings, *context_.clock, previewBox_);
    // Created after the miniature in the same parent, so it is stacked above it and receives the
    // clicks.
    previewButton_ = new PreviewButton(previewBox_);
    connect(previewButton_, &QAbstractButton::clicked, this, &AppearanceTab::openFullScreenPreview);
    reset_ = new IndigoButton(Mivora::tr("Reset background"), IndigoButtonKind::secondary, previewColumn_);
    reset_->setCompact(true);
    reset_->setSymbol(QStringLiteral("arrow.uturn.backward"));
    // Does not call updateFromStore, unlike the two pickers: the rows learn of the reset only
    // through the store's changed signal.
    connect(reset_, &QAbstractButton::clicked, this, [this] { resetColors(*context_.settings); });
    return previewColumn_;
}

QWidget *AppearanceTab::settingsColumn() const { return settingsScroll_; }

// Tests isHidden rather than isVisible, because isVisible is false for every row while the tab
// itself is not on screen.
QList<ColorThemeRow *> AppearanceTab::visibleThemeRows() const
{
    QList<ColorThemeRow *> rows;
    for (ColorThemeRow *r : themeRows_)
        if (!r->isHidden())
            rows.append(r);
    return rows;
}

void AppearanceTab::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    applyColumnWidths();
}

// Sizes both columns and places the right column's contents. The fractions are cut off, so the
// widths may add up to a pixel less than the space (390 + 541 of 932); the row's closing stretch
// takes the rest.
void AppearanceTab::applyColumnWidths()
{
    const Columns columns = columnWidths(width());
    const int right = int(columns.right);
    settingsScroll_->setFixedWidth(int(columns.left));
    previewColumn_->setFixedWidth(right);
    // The miniature keeps its 1.6 : 1 shape inside the height the reset row leaves.
    const int room = std::max(0, height() - 40 - 14 - reset_->sizeHint().height());
    int w = right;
    int h = preview_->heightForWidth(w);
    // Too tall for the room, so the height rules and the width is derived from it: a room of 300
    // gives 300 * 1440 / 900 = 480. In a column 541 wide the miniature then starts at x = 30.
    if (h > room) {
        h = room;
        w = int(std::floor(h * AnimatedCountdownPreview::designSize.width() / AnimatedCountdownPreview::designSize.height()));
    }
    previewBox_->setGeometry(0, 0, right, h);
    preview_->setGeometry((right - w) / 2, 0, w, h);
    const QSize reset = reset_->sizeHint();
    reset_->setGeometry((right - reset.width()) / 2, h + 14, reset.width(), reset.height());
    const QSize button = previewButton_->sizeHint();
    // QRect::right() is one less than the true edge, hence the + 1; the capsule then sits 10
    // pixels in from the miniature's right edge and top. This follows the miniature, which may be
    // narrower than its box.
    previewButton_->setGeometry(preview_->geometry().right() + 1 - 10 - button.width(), 10, button.width(),
                                button.height());
    // Hidden unless the miniature has room for the capsule with 10 pixels on each side.
    previewButton_->setVisible(w >= button.width() + 20 && h >= button.height() + 20);
}

// The single place where stored choices reach the controls. Rows are hidden rather than removed
// when the layout changes, so themeRows_ stays the same for the tab's lifetime.
void AppearanceTab::updateFromStore()
{
    const SettingsStore &store = *context_.settings;
    const CountdownLayout layout = store.countdownLayout();
    for (LayoutPickerButton *b : layoutButtons_)
        b->setSelected(b->layout() == layout);
    const QList<ColorThemeID> offered = ColorThemes::available(layout);
    const ColorThemeID chosen = store.colorTheme(layout);
    for (ColorThemeRow *r : themeRows_) {
        r->setHidden(!offered.contains(r->theme()));
        r->setSelected(r->theme() == chosen);
    }
    // The info button explains "Colors" and is shown only for the leader layout.
    themeHeader_->infoButton()->setHidden(layout != CountdownLayout::leader);
}

// Refreshes directly as well as through the changed signal: the click has already toggled the
// button's check, which has to be put right even if the stored layout was the same.
void AppearanceTab::selectLayout(CountdownLayout layout)
{
    context_.settings->setCountdownLayout(layout);
    updateFromStore();
}

// The theme is stored for the current layout only, so each layout keeps its own choice when the
// user switches between them.
void AppearanceTab::selectTheme(ColorThemeID theme)
{
    context_.settings->setColorTheme(theme, context_.settings->countdownLayout());
    updateFromStore();
}

// Opens on the screen that holds this window. A callback supplied in the context takes precedence
// over the shared controller.
void AppearanceTab::openFullScreenPreview()
{
    QScreen *screen = window()->screen();
    if (context_.openCountdownPreview)
        context_.openCountdownPreview(screen);
    else
        CountdownPreviewController::shared().show(screen);
}
