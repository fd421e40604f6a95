/*
 * Lays out and paints the popover's two notices, one for an available update and one for sleep
 * mode. In updateSection each banner reads the update service or the settings, hands the words to
 * its BannerFace and then calls setPresent. The face breaks its texts into lines when they or its
 * width change, and both its size hints and its painting use the kept lines. Presses go back to
 * the service, the settings or a callback, and the next updateSection shows the result.
 */
#include "menubar/Banners.h"

#include "design/Accessibility.h"
#include "design/Buttons.h"
#include "design/Fonts.h"
#include "design/LineLabel.h"
#include "design/Mirroring.h"
#include "design/Symbols.h"
#include "design/Transition.h"
#include "menubar/MenuBarView.h"
#include "menubar/PopoverTexts.h"
#include "model/SettingsStore.h"
#include "model/Text.h"
#include "model/UpdateService.h"

#include <QFontMetricsF>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>
#include <optional>

namespace {
constexpr Tone kInk{0x16171F, 0x1D1E2C};
constexpr qreal kSymbolSide = 20;
constexpr qreal kTextGap = 10;
constexpr qreal kLineGap = 1;
// Counted for the title and the subtitle separately, so a face can hold six lines.
constexpr int kMaxLines = 3;

QFont titleFont() { return bodyFont(13, QFont::Bold); }
QFont subtitleFont() { return bodyFont(11.5, QFont::DemiBold); }

// A plain square button showing one symbol.
class SymbolButton final : public PaintedButton {
public:
    SymbolButton(const QString &symbol, qreal symbolSide, qreal side, qreal opacity, QWidget *parent)
        : PaintedButton(parent), symbol_(symbol), symbolSide_(symbolSide), opacity_(opacity)
    {
        setFixedSize(int(side), int(side));
    }

protected:
    void paintFace(QPainter &p) override
    {
        const QRectF r(rect());
        // Multiplied rather than set, so an opacity the painter already has still counts.
        p.setOpacity(p.opacity() * opacity_);
        Symbols::paint(p, symbol_, QRectF(r.center() - QPointF(symbolSide_ / 2, symbolSide_ / 2),
                                          QSizeF(symbolSide_, symbolSide_)),
                       adaptiveColor(kInk));
    }

private:
    QString symbol_;
    qreal symbolSide_, opacity_;
};
}  // namespace

BannerFace::BannerFace(const QString &symbol, QWidget *parent) : PaintedButton(parent), symbol_(symbol)
{
    // The height is fixed to the size hint, so the face grows only when updateGeometry makes the
    // layout ask for the hint again.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void BannerFace::setTexts(const QString &title, const QString &subtitle)
{
    // updateSection may pass the same words again; leaving here spares a new layout and repaint.
    if (title == title_ && subtitle == subtitle_)
        return;
    title_ = title;
    subtitle_ = subtitle;
    setAccessibleName(title + QStringLiteral(", ") + subtitle);
    updateGeometry();  // a longer text may take another line
    layOutTexts();
    update();
}

// The room right of the symbol: a width of 200 leaves 170 for text. Below 40 the result stays at
// 10, so the line breaker never gets zero or a negative width.
qreal BannerFace::textWidth(qreal width) const { return std::max<qreal>(width - kSymbolSide - kTextGap, 10); }

QStringList BannerFace::linesAt(const QString &text, const QFont &font, qreal width) const
{
    return elidedLines(text, font, textWidth(width), kMaxLines);
}

// The gap counts once, between the two blocks. A title line of 16 over two subtitle lines of 14
// gives 16 + 1 + 28 = 45. The symbol's 20 is the least height, and rounding up keeps the last line
// from being cut.
int BannerFace::heightOf(const QStringList &titles, const QStringList &subtitles)
{
    const qreal text = titles.size() * QFontMetricsF(titleFont()).height() + kLineGap +
                       subtitles.size() * QFontMetricsF(subtitleFont()).height();
    return int(std::ceil(std::max(kSymbolSide, text)));
}

// The width asked for is that of the longer text on a single line: 20 + 10 + 150.2 gives 181. The
// height follows the lines at the real width once there is one, and until then the lines at this
// wished width.
QSize BannerFace::sizeHint() const
{
    const QFontMetricsF title(titleFont()), subtitle(subtitleFont());
    const qreal textWidth = std::max(title.horizontalAdvance(title_), subtitle.horizontalAdvance(subtitle_));
    const int oneLine = int(std::ceil(kSymbolSide + kTextGap + textWidth));
    if (laidOutWidth_ > 0)
        return {oneLine, heightOf(titleLines_, subtitleLines_)};
    return {oneLine, heightOf(linesAt(title_, titleFont(), oneLine), linesAt(subtitle_, subtitleFont(), oneLine))};
}

// The layout may squeeze the face to 70 pixels, which leaves 40 for text. The height is still the
// hint's, since shorter lines are already counted there after a resize.
QSize BannerFace::minimumSizeHint() const { return {int(kSymbolSide + kTextGap + 40), sizeHint().height()}; }

// The lines for the width the face has now, made once per text and width
// rather than at every paint; the layout hears when they need more height.
void BannerFace::layOutTexts()
{
    if (width() <= 0)
        return;
    // No real height is below 20, so -1 makes the first layout always report.
    const int before = laidOutWidth_ > 0 ? heightOf(titleLines_, subtitleLines_) : -1;
    laidOutWidth_ = width();
    titleLines_ = linesAt(title_, titleFont(), laidOutWidth_);
    subtitleLines_ = linesAt(subtitle_, subtitleFont(), laidOutWidth_);
    // Only a changed height is reported. The resize that follows at the same width yields the same
    // lines and the same height, so the exchange ends there.
    if (heightOf(titleLines_, subtitleLines_) != before)
        updateGeometry();
}

void BannerFace::resizeEvent(QResizeEvent *e)
{
    PaintedButton::resizeEvent(e);
    layOutTexts();
}

void BannerFace::paintFace(QPainter &p)
{
    const QRectF r(rect());
    const QColor ink = adaptiveColor(kInk);
    Symbols::paint(p, symbol_, QRectF(0, r.center().y() - kSymbolSide / 2, kSymbolSide, kSymbolSide), ink);
    const QFontMetricsF titleMetrics(titleFont()), subtitleMetrics(subtitleFont());
    const QStringList &titles = titleLines_, &subtitles = subtitleLines_;
    const qreal left = kSymbolSide + kTextGap, width = textWidth(r.width());
    // Centres the block: in a face 60 high, 45 of text starts at 30 - 22.5 = 7.5. The sum must
    // match the one in heightOf, or the text would not fit the height asked for.
    qreal y = r.center().y() -
              (titles.size() * titleMetrics.height() + kLineGap + subtitles.size() * subtitleMetrics.height()) / 2;
    p.setPen(ink);
    p.setFont(titleFont());
    for (const QString &line : titles) {
        drawFaceText(p, QRectF(left, y, width, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += titleMetrics.height();
    }
    y += kLineGap;
    // Set after the title is drawn, so only the subtitle is dimmed.
    p.setOpacity(p.opacity() * 0.75);
    p.setFont(subtitleFont());
    for (const QString &line : subtitles) {
        drawFaceText(p, QRectF(left, y, width, subtitleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += subtitleMetrics.height();
    }
}

BannerFrame::BannerFrame(MenuBarView &view, Tone fill) : PopoverSection(view), fill_(fill)
{
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(14, 10, 14, 10);
    row_->setSpacing(10);
    // A banner starts hidden and waits for its first updateSection to decide.
    hide();
}

void BannerFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(roundedPath(QRectF(rect()), 20), adaptiveColor(fill_));
}

UpdateBanner::UpdateBanner(MenuBarView &view) : BannerFrame(view, Tones::lavenderFill)
{
    face_ = new BannerFace(QStringLiteral("arrow.down.circle.fill"), this);
    hide_ = new SymbolButton(QStringLiteral("xmark"), 11, 22, 0.6, this);
    hide_->setAccessibleName(Mivora::tr("Hide this notice"));
    hide_->setToolTip(Mivora::tr("Hide this notice"));
    row()->addWidget(face_, 1);
    row()->addWidget(hide_);
    connect(face_, &QAbstractButton::clicked, this, [this] {
        // The offer is read again at the press, because it may have changed or gone since the
        // texts were set.
        UpdateService *updates = this->view().updates();
        // The offer's page is always https; nothing else reaches the browser.
        if (updates && updates->available() && updates->available()->url.scheme() == QLatin1String("https") &&
            this->view().dependencies().openURL)
            this->view().dependencies().openURL(updates->available()->url);
    });
    // The press does not hide the banner itself; updateSection does so once the service has no
    // offer.
    connect(hide_, &QAbstractButton::clicked, this, [this] {
        if (UpdateService *updates = this->view().updates())
            updates->dismiss();
    });
}

void UpdateBanner::updateSection()
{
    UpdateService *updates = view().updates();
    // The texts are set only while there is an offer, so a banner that goes keeps its last words.
    const bool offered = updates && updates->available();
    if (offered)
        face_->setTexts(Mivora::tr("Update available"),
                        formatText(Mivora::tr("Version %@ is ready to download"), updates->available()->version));
    // It comes in with the popover's transition; hiding it is instant.
    std::optional<Transaction> transaction;
    // The optional lives until the function returns, so an arriving banner still has its
    // transaction when setPresent runs, and a leaving one has none.
    if (offered)
        transaction.emplace(Motion::kPopoverMs);
    setPresent(this, offered);
}

SleepBannerButton::SleepBannerButton(QWidget *parent) : PaintedButton(parent)
{
    setText(Mivora::tr("Turn off"));
    setAccessibleName(Mivora::tr("Turn off Sleep mode"));
    setToolTip(Mivora::tr("Turn off Sleep mode so meeting countdowns run again."));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusRing({kInk});
}

QSize SleepBannerButton::sizeHint() const
{
    // Adds 12 pixels on each side of the text: 50.3 becomes 74.3, rounded up to 75.
    return {int(std::ceil(QFontMetricsF(bodyFont(12, QFont::Bold)).horizontalAdvance(text()) + 24)), 28};
}

QPainterPath SleepBannerButton::hitShape() const { return roundedPath(QRectF(rect()), height() / 2.0); }

void SleepBannerButton::paintFace(QPainter &p)
{
    const QRectF r(rect());
    const QColor ink = adaptiveColor(kInk);
    p.fillPath(roundedPath(r, r.height() / 2), withAlpha(ink, isHovered() ? 0.14 : 0.07));
    p.setPen(QPen(withAlpha(ink, 0.35), 1));
    p.setBrush(Qt::NoBrush);
    // The radius gives up half the pen's width, from 14 to 13.5 at height 28, to follow the inset
    // outline.
    p.drawPath(roundedPath(insetForStroke(r, 1), r.height() / 2 - 0.5));
    p.setPen(ink);
    p.setFont(bodyFont(12, QFont::Bold));
    drawFaceText(p, r, Qt::AlignCenter | Qt::TextSingleLine, text());
}

SleepBanner::SleepBanner(MenuBarView &view) : BannerFrame(view, Tones::sandFill)
{
    face_ = new BannerFace(QStringLiteral("moon.zzz.fill"), this);
    // The face is a button by type but only shows text here, so it takes neither clicks nor focus.
    face_->setAttribute(Qt::WA_TransparentForMouseEvents);
    face_->setFocusPolicy(Qt::NoFocus);
    turnOff_ = new SleepBannerButton(this);
    row()->addWidget(face_, 1);
    row()->addWidget(turnOff_, 0, Qt::AlignVCenter);
    // Read as one element whose press turns sleep mode off: that element is
    // the Tab stop a screen reader can name, and its button shows the ring.
    Accessibility::combineChildren(this, turnOff_);
    setFocusPolicy(Qt::TabFocus);
    // Focus meant for the button lands on the banner, which is why the handlers below pass focus
    // events and keys on to it.
    turnOff_->setFocusProxy(this);
    connect(turnOff_, &QAbstractButton::clicked, this, [this] {
        this->view().animateStoreAction([this] { this->view().settings().setPaused(false, this->view().clock().now()); });
    });
}

void SleepBanner::focusInEvent(QFocusEvent *e)
{
    BannerFrame::focusInEvent(e);
    QCoreApplication::sendEvent(turnOff_, e);  // the button's ring follows the banner's focus
}

void SleepBanner::focusOutEvent(QFocusEvent *e)
{
    BannerFrame::focusOutEvent(e);
    QCoreApplication::sendEvent(turnOff_, e);
}

// Enter is tried first and acts at once. Space works as on a normal button: it goes down here and
// clicks on release. Repeats from a held key are left to the base class.
void SleepBanner::keyPressEvent(QKeyEvent *e)
{
    if (clickOnEnter(turnOff_, e))
        return;
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat())
        turnOff_->setDown(true);
    else
        BannerFrame::keyPressEvent(e);
}

void SleepBanner::keyReleaseEvent(QKeyEvent *e)
{
    // A Space pressed elsewhere and released after focus came here finds the button up, and so
    // does not click.
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat() && turnOff_->isDown()) {
        turnOff_->setDown(false);
        turnOff_->click();
    } else {
        BannerFrame::keyReleaseEvent(e);
    }
}

void SleepBanner::updateSection()
{
    // The same instant decides whether it is quiet and what the title says.
    const QDateTime now = view().clock().now();
    const bool quiet = view().settings().isQuiet(now);
    if (quiet) {
        face_->setTexts(PopoverTexts::sleepingTitle(view().settings(), now, view().clock()),
                        Mivora::tr("Meeting countdowns are off"));
    }
    // Comes and goes with the popover's transition, whatever made the quiet state change.
    const Transaction transaction(Motion::kPopoverMs);
    setPresent(this, quiet);
}
