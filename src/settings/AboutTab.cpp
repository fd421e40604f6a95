/*
 * Builds a scrolling page of three blocks, the banner, the legal line and the uninstall card, once
 * in the constructor, and paints the banner and the uninstall button by hand. The builders return
 * widgets without a parent, and the page's column layout adopts them. Two of them also store the
 * version label and the uninstall button, so the accessors have something to return once the
 * constructor is done. A click on the button leaves this code through the callback in the context.
 */
#include "settings/AboutTab.h"

#include "design/Appearance.h"
#include "design/Buttons.h"
#include "design/Colors.h"
#include "design/Fonts.h"
#include "design/LineLabel.h"
#include "design/Mirroring.h"
#include "model/Text.h"
#include "settings/SettingsControls.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The indigo banner with its two faint tilted squares, clipped to its corners.
class Banner final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(rect());
        // The clip is set before anything is drawn, since both squares reach past the banner and
        // would otherwise paint over its rounded corners.
        p.setClipPath(roundedPath(r, 24));
        p.fillRect(r, DesignColors::indigo());
        // The square is drawn around the origin after the move, so it turns about its own centre.
        // Save and restore keep one square's move and turn from adding to the next one's, while
        // the clip stays in force.
        const auto square = [&](QPointF center, qreal size, qreal radius, qreal opacity, qreal degrees) {
            p.save();
            p.translate(center);
            p.rotate(degrees);
            p.fillPath(roundedPath(QRectF(-size / 2, -size / 2, size, size), radius), withAlpha(Qt::white, opacity));
            p.restore();
        };
        // On a banner 600 wide this centre is at 540, 50. With 120 to each side before the turn,
        // the square runs past the top and right edges, and the clip cuts it there.
        square(QPointF(r.right() - 120 + 60, r.top() + 120 - 70), 240, 60, 0.07, -12);
        square(QPointF(r.right() - 80 - 70, r.bottom() - 80 + 90), 160, 44, 0.05, 10);
    }
};

// The red-tinted "Uninstall Mivora…" button with its trash mark.
class UninstallButton final : public PaintedButton {
public:
    explicit UninstallButton(QWidget *parent) : PaintedButton(parent)
    {
        setText(Mivora::tr("Uninstall Mivora…"));
        setToolTip(Mivora::tr("Remove Mivora from this computer"));
        setAccessibleName(Mivora::tr("Uninstall Mivora"));
        setFixedHeight(40);
    }
    QSize sizeHint() const override
    {
        // This must be the font paintFace draws with, or the text would not fit the width. The sum
        // is left margin, mark, gap, text and right margin: a text 130.4 wide gives 190.4, rounded
        // up to 191.
        const QFontMetricsF fm(bodyFont(14, QFont::Bold));
        return {int(std::ceil(18 + 16 + 8 + fm.horizontalAdvance(text()) + 18)), 40};
    }

protected:
    QPainterPath hitShape() const override { return roundedPath(QRectF(rect()), 14); }
    void paintFace(QPainter &p) override
    {
        const QColor red = adaptiveColor(Tones::destructive);
        p.fillPath(hitShape(), withAlpha(red, 0.12));
        trashMark(p, QRectF(18, (height() - 16) / 2.0, 16, 16), red);
        p.setFont(bodyFont(14, QFont::Bold));
        p.setPen(red);
        // The text starts at 42, which is margin, mark and gap together (18 + 16 + 8). A change to
        // one of them has to be made here, in the 42 and in sizeHint.
        drawFaceText(p, QRectF(18 + 16 + 8, 0, width() - 42, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }

private:
    static void trashMark(QPainter &p, const QRectF &box, const QColor &color)
    {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        const qreal s = box.width();
        p.translate(box.topLeft());
        p.setPen(QPen(color, s * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(s * 0.12, s * 0.22), QPointF(s * 0.88, s * 0.22));
        p.drawLine(QPointF(s * 0.38, s * 0.1), QPointF(s * 0.62, s * 0.1));
        p.drawPolyline(QPolygonF({QPointF(s * 0.22, s * 0.3), QPointF(s * 0.28, s * 0.92), QPointF(s * 0.72, s * 0.92),
                                  QPointF(s * 0.78, s * 0.3)}));
        p.restore();
    }
};

QLabel *whiteText(const QString &text, const QFont &font, qreal opacity, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // Plain text, so that a version string holding markup characters is shown as it is.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, withAlpha(DesignColors::white(), opacity));
    label->setPalette(pal);
    return label;
}

}  // namespace

AboutTab::AboutTab(const SettingsContext &context, QColor dividerColor, QWidget *parent)
    : QWidget(parent), context_(context)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The page follows the viewport's width, and grows to its height when the content is shorter.
    // The stretch above the uninstall card needs that extra height to push the card down.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page is no Tab stop: its controls are, and each scrolls into view
    // as it takes the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *page = new QWidget;
    page->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(44, 40, 44, 40);
    column->setSpacing(28);
    column->addWidget(buildBanner());
    column->addWidget(buildLegal());
    column->addStretch(1);  // the card sits at the foot when there is room
    column->addWidget(buildUninstallCard(dividerColor));
    scroll->setWidget(page);
    outer->addWidget(scroll);
}

QString AboutTab::versionText()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("1.0") : version;
}

QString AboutTab::buildLabel() { return QStringLiteral("build 2026-12-16 L1"); }

QWidget *AboutTab::buildBanner()
{
    auto *banner = new Banner;
    auto *row = new QHBoxLayout(banner);
    row->setContentsMargins(32, 34, 32, 34);
    row->setSpacing(26);
    MivoraLogoTile::Shadow shadow{QColor::fromRgbF(0.04, 0.05, 0.16, 0.35), 15, 12};
    row->addWidget(new MivoraLogoTile(104, 30, 62, -6, shadow, MivoraLogoTile::Surface::indigoBanner, banner));
    auto *names = new QVBoxLayout;
    names->setSpacing(8);
    QFont nameFont = displayFont(48, QFont::ExtraBold);
    // The spacing is absolute, -3 % of the 48 size, and does not follow the font: another size
    // needs its own value.
    nameFont.setLetterSpacing(QFont::AbsoluteSpacing, -1.44);
    names->addWidget(whiteText(QStringLiteral("Mivora"), nameFont, 1.0, banner));
    version_ = whiteText(formatText(Mivora::tr("Version %@"), versionText()), bodyFont(15, QFont::DemiBold), 0.85, banner);
    names->addWidget(version_);
    names->addWidget(whiteText(buildLabel(), bodyFont(11, QFont::DemiBold), 0.55, banner));
    row->addLayout(names);
    row->addStretch(1);
    return banner;
}

QWidget *AboutTab::buildLegal()
{
    auto *legal = new QWidget;
    auto *column = new QVBoxLayout(legal);
    column->setContentsMargins(6, 0, 0, 0);
    column->setSpacing(10);
    auto *line = new ToneLabel(Mivora::tr("This software is provided “as is”, without warranty of any kind."),
                               Tones::secondaryText, bodyFont(14, QFont::Normal), legal);
    // The page never scrolls sideways, so a long translation has to wrap or its end could not be
    // reached.
    line->setWordWrap(true);
    column->addWidget(line);
    return legal;
}

QWidget *AboutTab::buildUninstallCard(QColor dividerColor)
{
    auto *card = new QWidget;
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    auto *divider = new QWidget(card);
    divider->setFixedHeight(1);
    // A plain widget paints nothing of its own; filling it with the palette's Window colour is
    // what makes the one pixel line visible.
    divider->setAutoFillBackground(true);
    QPalette pal = divider->palette();
    pal.setColor(QPalette::Window, dividerColor);
    divider->setPalette(pal);
    column->addWidget(divider);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(6, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(new LineLabel(Mivora::tr("Remove Mivora from this computer"), bodyFont(14, QFont::DemiBold), Tones::secondaryText, card));
    row->addStretch(1);
    uninstall_ = new UninstallButton(card);
    // The callback is looked up at the click, and an empty one makes the click do nothing. The
    // window is also asked for only then, because while the tab is being built it may not yet sit
    // in its final window.
    connect(uninstall_, &QAbstractButton::clicked, this, [this] {
        if (context_.uninstall)
            context_.uninstall(window());
    });
    row->addWidget(uninstall_);
    column->addLayout(row);
    return card;
}
