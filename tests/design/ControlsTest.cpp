/*
 * Checks how the design controls look, measure and react by rendering them to images, sending them
 * mouse and key events, and reading back the binding or store they write to. Tests begin in dark
 * mode; those that cover both themes switch the store midway and render or read the same object
 * again, so a control that kept its first colours would fail. Several tests also change a binding
 * or the store from outside, to see that the control follows. Colours are compared with near() and
 * not for equality, because edges and blending shift them slightly.
 */
#include "DesignTestSupport.h"
#include "design/Appearance.h"
#include "design/BrandPalette.h"
#include "design/Buttons.h"
#include "design/Choices.h"
#include "design/Containers.h"
#include "design/Fonts.h"
#include "design/Switches.h"
#include "design/SymbolButtons.h"
#include "design/WindowTheme.h"
#include "model/AppEvents.h"
#include "support/OwnScreen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

namespace {
// The fill expected in dark mode and the one expected after the store is switched to light; a
// pixel check has to use the one for the mode set at that moment.
const QColor kIndigoDark(0x45, 0x49, 0xE0), kIndigoLight(0x3B, 0x3F, 0xD8);

class Controls : public ::testing::Test {
protected:
    void SetUp() override { store = &freshSharedStore(AppearanceMode::dark); }
    SettingsStore *store = nullptr;
};

// A widget that is never shown gets no size from a layout, so it is sized here before rendering or
// clicking. A default QSize is -1 by -1 and therefore invalid, which selects the size hint. The
// same widget is returned by reference.
template <typename W>
W &laidOut(W &w, QSize size = {})
{
    w.resize(size.isValid() ? size : w.sizeHint());
    return w;
}
}  // namespace

TEST_F(Controls, PrimaryButtonFillFollowsTheThemeAtNextPaint)
{
    IndigoButton button(QStringLiteral("Save"), IndigoButtonKind::primary);
    laidOut(button);
    // Six pixels in at half height is past the left edge and before the centred label, so the
    // probe reads plain fill.
    EXPECT_TRUE(near(pixel(render(button), 6, button.height() / 2), kIndigoDark));
    store->setAppearanceMode(AppearanceMode::light);
    // No events are processed between the store change and this render: the colour has to be
    // looked up while painting.
    EXPECT_TRUE(near(pixel(render(button), 6, button.height() / 2), kIndigoLight));

    button.setEnabled(false);  // drawn at 40 % opacity, fill included
    // 40 % of the full alpha 255 is 102; the tolerance of 3 allows for rounding.
    EXPECT_NEAR(qAlpha(render(button).pixel(6, button.height() / 2)), 102, 3);
}

TEST_F(Controls, ButtonGeometryAndKinds)
{
    IndigoButton compact(QStringLiteral("Add"), IndigoButtonKind::secondary);
    compact.setCompact(true);
    // Measured with the label's font, so the width checks hold on a system with other font
    // metrics. Around the text, a compact button adds 28 px in total and a regular one 40 px.
    const qreal label = QFontMetricsF(bodyFont(14, QFont::Bold)).horizontalAdvance(QStringLiteral("Add"));
    EXPECT_EQ(compact.sizeHint().height(), 36);
    EXPECT_NEAR(compact.sizeHint().width(), label + 28, 1);
    IndigoButton regular(QStringLiteral("Add"), IndigoButtonKind::primary);
    EXPECT_EQ(regular.sizeHint().height(), 44);
    EXPECT_NEAR(regular.sizeHint().width(), label + 40, 1);
    // The minimum applies to the hint itself; this short label would otherwise ask for less than
    // 200.
    regular.setMinWidth(200);
    EXPECT_EQ(regular.sizeHint().width(), 200);

    // Destructive: no fill and no border, only red text.
    IndigoButton destructive(QStringLiteral("Delete"), IndigoButtonKind::destructive);
    laidOut(destructive);
    const QImage image = render(destructive);
    // Alpha 0 at the middle of the left side and, below, at the middle of the top side shows that
    // neither a fill nor a border was painted there.
    EXPECT_EQ(qAlpha(image.pixel(1, destructive.height() / 2)), 0);
    EXPECT_EQ(qAlpha(image.pixel(destructive.width() / 2, 1)), 0);
    // Secondary: a 2 px border in the border colour at rest.
    laidOut(compact);
    // Row 1 is the second row of the 2 px border, away from the smoothed outer edge.
    EXPECT_TRUE(near(pixel(render(compact), compact.width() / 2, 1), QColor(0x33, 0x35, 0x4A)));
}

TEST_F(Controls, ButtonsClickByPointerAndKeyboardButNotWhenDisabled)
{
    IndigoButton button(QStringLiteral("Save"), IndigoButtonKind::primary);
    laidOut(button);
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    // The clicks aim at the middle of the button, since a point near a corner can miss the rounded
    // shape.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(button.width() / 2, button.height() / 2));
    EXPECT_EQ(clicks.size(), 1);
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(clicks.size(), 2);
    QTest::keyClick(&button, Qt::Key_Return);
    EXPECT_EQ(clicks.size(), 3);
    // The rounded corner lies outside the hit area.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(1, 1));
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(button.width() / 2, button.height() / 2));
    // One check covers two clicks that must not count: the one in the corner while the button was
    // enabled and the one in the middle after it was disabled.
    EXPECT_EQ(clicks.size(), 3);
}

TEST_F(Controls, ScreenButtonUsesTheHandedDownPaletteInBothThemes)
{
    QWidget host;
    // The palette is set on the host and not on the button, which receives it through its parent.
    setBrandPalette(&host, BrandPalette::forTheme(ColorThemeID::lightGreen));
    auto *button = new IndigoScreenButton(QStringLiteral("Join Now"), IndigoScreenButtonKind::primary, false,
                                          std::nullopt, &host);
    button->resize(button->sizeHint());
    host.resize(button->size());
    const QPoint probe(6, button->height() / 2);
    EXPECT_TRUE(near(pixel(render(*button), probe.x(), probe.y()), QColor(0x9F, 0xCF, 0xB8)));
    store->setAppearanceMode(AppearanceMode::light);
    // The same colour as in dark mode is expected: the handed-down palette decides this fill, not
    // the appearance mode.
    EXPECT_TRUE(near(pixel(render(*button), probe.x(), probe.y()), QColor(0x9F, 0xCF, 0xB8)));
    EXPECT_GE(button->sizeHint().height(), 15 * 2);
}

TEST_F(Controls, SwitchFlipsFromTrackLabelAndKeyboard)
{
    // The value goes true with the click on the track, false with the one on the label and true
    // with the space key; the binding is then set to false, and the disabled switch has to leave
    // it there.
    auto on = Binding<bool>::local(false);
    MivoraSwitch sw(QStringLiteral("Sound"), on);
    laidOut(sw);
    QTest::mouseClick(&sw, Qt::LeftButton, {}, sw.trackRect().center().toPoint());
    EXPECT_TRUE(on.get());
    QTest::mouseClick(&sw, Qt::LeftButton, {}, QPoint(3, sw.height() / 2));  // on the label
    EXPECT_FALSE(on.get());
    QTest::keyClick(&sw, Qt::Key_Space);
    EXPECT_TRUE(on.get());
    EXPECT_EQ(sw.accessibleDescription(), QStringLiteral("On"));
    on.set(false);  // a change from elsewhere reaches the control
    EXPECT_FALSE(sw.isChecked());
    EXPECT_EQ(sw.accessibleDescription(), QStringLiteral("Off"));
    sw.setEnabled(false);
    QTest::mouseClick(&sw, Qt::LeftButton, {}, sw.trackRect().center().toPoint());
    EXPECT_FALSE(on.get());
}

TEST_F(Controls, SwitchGeometryAndColours)
{
    MivoraSwitchStyle hidden;
    hidden.hideLabel = true;
    // With the label hidden the size depends on the style alone, so exact numbers can be expected
    // whatever the font.
    EXPECT_EQ(MivoraSwitch(QStringLiteral("x"), Binding<bool>::local(false), hidden).sizeHint(), QSize(42, 32));
    hidden.compact = true;
    EXPECT_EQ(MivoraSwitch(QStringLiteral("x"), Binding<bool>::local(false), hidden).sizeHint(), QSize(36, 22));

    MivoraSwitchStyle prominent;
    prominent.hideLabel = true;
    prominent.prominent = true;
    auto on = Binding<bool>::local(false);
    MivoraSwitch sw(QStringLiteral("x"), on, prominent);
    laidOut(sw);
    const QRectF track = sw.trackRect();
    // The top row of the track at its horizontal centre. The probes read one row further down,
    // which is still within the outline.
    const QPoint edge(int(track.center().x()), int(track.top()) + 0);  // inside the 1.5 px outline
    const QPoint knob(int(track.right()) - 13, int(track.center().y()));  // centre of the knob when on
    const QColor offEdge = pixel(render(sw), edge.x(), edge.y() + 1);
    EXPECT_FALSE(near(offEdge, QColor(0x33, 0x35, 0x4A), 6));  // the outline tints the edge
    // The same probe point now has to show the accent fill without the outline's tint, so in a
    // prominent switch the outline belongs to the off state.
    on.set(true);
    QTest::qWait(220);  // the 0.15 s change animation
    EXPECT_TRUE(near(pixel(render(sw), edge.x(), edge.y() + 1), kIndigoDark, 6));
    EXPECT_TRUE(near(pixel(render(sw), knob.x(), knob.y()), Qt::white, 6));
}

TEST_F(Controls, RightToLeftMirrorsSwitchAndSlider)
{
    // Arabic lays out from the right: the switch's track leads on the left with
    // "on" at its left end, its label reads from the right edge; the slider
    // fills from the right and its arrow keys follow.
    auto on = Binding<bool>::local(true);
    MivoraSwitch sw(QStringLiteral("Sound"), on);
    sw.setLayoutDirection(Qt::RightToLeft);
    // Wider than the size hint on purpose: only with room to spare can the test tell which side
    // the content is aligned to.
    laidOut(sw, QSize(200, 32));
    const QRectF track = sw.trackRect();
    // The size hint less the track is the room for the label and its gap. Taking that from the
    // full 200 px gives where the track must end when the label starts at the right edge.
    EXPECT_NEAR(track.right(), 200 - (sw.sizeHint().width() - track.width()), 1) << "the label leads, then the track";
    const QImage face = render(sw);
    const int cy = int(track.center().y());
    EXPECT_TRUE(near(pixel(face, int(track.left()) + 13, cy), Qt::white, 6)) << "the knob sits left when on";
    EXPECT_TRUE(near(pixel(face, int(track.right()) - 8, cy), kIndigoDark, 6));
    // Looks for a clearly painted pixel in the columns from "from" up to but not including "to",
    // over the full height. The limit of 80 skips faint smoothing at the edges of shapes.
    const auto inkBetween = [&face](int from, int to) {
        for (int x = from; x < to; ++x)
            for (int y = 0; y < face.height(); ++y)
                if (qAlpha(face.pixel(x, y)) > 80)
                    return true;
        return false;
    };
    EXPECT_TRUE(inkBetween(sw.width() - 8, sw.width())) << "the label ends at the right edge";
    EXPECT_FALSE(inkBetween(0, int(track.left()) - 2)) << "nothing trails the track";
    QTest::mouseClick(&sw, Qt::LeftButton, {}, track.center().toPoint());
    EXPECT_FALSE(on.get());

    auto value = Binding<double>::local(0);
    IndigoSlider slider(value, 0, 100, 5, QStringLiteral("Volume"), 20, 6);
    slider.setLayoutDirection(Qt::RightToLeft);
    slider.resize(120, 24);
    // The pointer is at x = 57, which is 63 px from the right edge. Less the 10 px of half a thumb
    // that is 53, and with steps of 5 the value becomes 55.
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(120 - (10 + 53), 12));
    EXPECT_DOUBLE_EQ(value.get(), 55);
    // In this layout the left arrow points towards the high end, so it raises 55 to 60.
    QTest::keyClick(&slider, Qt::Key_Left);
    EXPECT_DOUBLE_EQ(value.get(), 60);
    const QImage filled = render(slider);
    // At 60 the filled part reaches from the right edge past the middle, so x = 115 lies in it and
    // x = 4 does not.
    EXPECT_TRUE(near(pixel(filled, 115, 12), kIndigoDark, 6)) << "the track fills from the right";
    EXPECT_FALSE(near(pixel(filled, 4, 12), kIndigoDark, 6));
}

TEST_F(Controls, ToggleRowTitleFlipsAndInfoIsOptional)
{
    auto on = Binding<bool>::local(false);
    MivoraToggleRow row(QStringLiteral("Auto-open"), on, QStringLiteral("Opens the link."));
    row.resize(400, 40);
    row.show();
    // The click goes to the title label and not to the switch, so the row itself has to pass it on
    // to the binding.
    QTest::mouseClick(row.titleLabel(), Qt::LeftButton);
    EXPECT_TRUE(on.get());
    ASSERT_NE(row.infoButton(), nullptr);
    EXPECT_EQ(row.infoButton()->accessibleName(), QStringLiteral("More info about Auto-open"));
    EXPECT_EQ(row.infoButton()->size(), QSize(28, 28));
    EXPECT_EQ(row.switchControl()->accessibleName(), QStringLiteral("Auto-open"));
    // Without a help text no info button is made, so code that uses infoButton() must allow for
    // null.
    EXPECT_EQ(MivoraToggleRow(QStringLiteral("Plain"), on).infoButton(), nullptr);

    QTest::mouseClick(row.infoButton(), Qt::LeftButton);
    EXPECT_TRUE(row.infoButton()->isShown());
    // The popover is closed directly and not through the button, whose shown state still has to
    // follow.
    row.infoButton()->popover()->close();
    EXPECT_FALSE(row.infoButton()->isShown());
}

// A label goes on one line where the row has room for it, and wraps at words
// (taller, everything inside) only where the row is narrower than its text.
TEST_F(Controls, SwitchAndToggleRowLabelsWrapOnlyWhereTheRowIsNarrow)
{
    const QString title = QStringLiteral("Open the meeting link automatically when the countdown ends");
    const QFont font = bodyFont(14, QFont::Medium);
    // Rounded up, so that the one-line width is never a fraction too small for the text. The
    // narrow widths below are derived from it and adapt to the font in use.
    const int textWidth = int(std::ceil(QFontMetricsF(font).horizontalAdvance(title)));
    const int lineHeight = int(std::ceil(QFontMetricsF(font).height()));
    auto on = Binding<bool>::local(false);
    MivoraSwitchStyle fill;
    fill.fill = true;
    // The control function must belong to the same kind of widget that make creates: the helpers
    // below cast without checking.
    struct Case {
        const char *name;
        std::function<QWidget *(QWidget *)> make;
        std::function<QRect(QWidget *)> control;  // where the switch is, in the widget
    };
    const auto switchRect = [](QWidget *w) {
        // Takes the smallest whole-pixel rectangle around the track, so the containment check
        // below cannot pass by rounding inwards.
        return static_cast<MivoraSwitch *>(w)->trackRect().toAlignedRect();
    };
    const auto rowSwitch = [](QWidget *w) { return static_cast<MivoraToggleRow *>(w)->switchControl()->geometry(); };
    const Case cases[] = {
        {"switch", [&](QWidget *p) { return new MivoraSwitch(title, on, {}, p); }, switchRect},
        {"filling switch", [&](QWidget *p) { return new MivoraSwitch(title, on, fill, p); }, switchRect},
        {"toggle row", [&](QWidget *p) { return new MivoraToggleRow(title, on, QStringLiteral("More."), p); }, rowSwitch},
    };
    for (const Case &c : cases) {
        // The first width is 40 px above the textWidth + 100 limit used below and must give one
        // line; half the text width and 200 px must make the title wrap.
        for (const int width : {textWidth + 140, textWidth / 2, 200}) {
            SCOPED_TRACE(std::string(c.name) + " in " + std::to_string(width));
            QWidget window;
            window.setFont(font);
            auto *column = new QVBoxLayout(&window);
            column->setContentsMargins(0, 0, 0, 0);
            QWidget *w = c.make(&window);
            column->addWidget(w);
            // The stretch takes the rest of the 300 px height. Without it the control could be
            // given that space, and its height would say nothing about its number of lines.
            column->addStretch(1);
            window.resize(width, 300);
            window.show();
            // Delivers the pending layout requests now, so the height that depends on the width is
            // settled before anything is measured.
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            // 200 is the narrowest window tried. A larger minimum would keep the layout from
            // shrinking the control to it.
            EXPECT_LE(w->minimumSizeHint().width(), 200);
            EXPECT_TRUE(QRect(QPoint(0, 0), window.size()).contains(w->geometry()));
            EXPECT_TRUE(QRect(QPoint(0, 0), w->size()).contains(c.control(w)));
            if (width > textWidth + 100) {
                // Two text lines is the dividing height: padding and the switch may make a
                // one-line control taller than its text, but not as tall as that.
                EXPECT_LT(w->height(), 2 * lineHeight) << "one line where it fits";
            } else {
                EXPECT_GE(w->height(), 2 * lineHeight) << "wrapped where it does not";
            }
            if (auto *row = qobject_cast<MivoraToggleRow *>(w)) {
                EXPECT_LE(row->titleLabel()->geometry().right(), row->infoButton()->x());
                // The label must be at least as high as its text needs at the width it was given,
                // or wrapped lines would be cut off.
                EXPECT_GE(row->titleLabel()->height(), row->titleLabel()->heightForWidth(row->titleLabel()->width()));
            }
        }
    }
}

TEST_F(Controls, SegmentedSelectsAndShowsEqualValues)
{
    // 7 is not among the options, so the view starts with nothing checked and must not pick a
    // default or write to the binding.
    auto selection = Binding<int>::local(7);
    QList<IndigoSegmentOption<int>> options = {{1, QStringLiteral("One")}, {2, QStringLiteral("Two")},
                                               {2, QStringLiteral("Again")}};
    // The view has no parent, so the unique_ptr is what deletes it.
    std::unique_ptr<IndigoSegmentedView> view(makeIndigoSegmented(options, selection));
    view->resize(500, 40);
    view->show();
    QApplication::processEvents();
    const auto choices = view->choices();
    for (auto *c : choices)
        EXPECT_FALSE(c->isChecked());  // no option equals 7
    // Checked means that an option's value equals the binding, not that it was the one clicked.
    // The second and third options both stand for 2, so one click checks both.
    QTest::mouseClick(choices[1], Qt::LeftButton);
    EXPECT_EQ(selection.get(), 2);
    render(*view);
    EXPECT_FALSE(choices[0]->isChecked());
    EXPECT_TRUE(choices[1]->isChecked());
    EXPECT_TRUE(choices[2]->isChecked());
    // Natural widths at the leading edge without fill, at least 56 each.
    EXPECT_EQ(choices[0]->x(), 0);
    EXPECT_GE(choices[0]->width(), 56);
    EXPECT_LT(choices[2]->geometry().right(), 400);
    // QRect::right() is the last column inside the rectangle, x + width - 1. The further 1 is
    // taken off to get the real gap of 8 px.
    EXPECT_EQ(choices[1]->x() - choices[0]->geometry().right() - 1, 8);

    // The third argument turns on filling: the choices now spread over the 600 px, where above
    // they ended before 400 in a view 500 wide.
    std::unique_ptr<IndigoSegmentedView> filled(makeIndigoSegmented(options, selection, true));
    filled->resize(600, 40);
    filled->show();
    QApplication::processEvents();
    EXPECT_GT(filled->choices()[2]->geometry().right(), 590);
}

TEST_F(Controls, PopupShowsTheFirstEqualOptionAndWritesChoices)
{
    auto selection = Binding<int>::local(2);
    std::unique_ptr<IndigoPopupView> popup(makeIndigoPopup<int>(
        {{1, QStringLiteral("One")}, {2, QStringLiteral("Two")}, {2, QStringLiteral("Again")}}, selection,
        QStringLiteral("Count")));
    // Two options have the value 2; the popup shows the first of them in list order.
    EXPECT_EQ(popup->selectedLabel(), QStringLiteral("Two"));
    EXPECT_EQ(popup->accessibleName(), QStringLiteral("Count"));
    // Triggers the menu entry without opening the menu, which would otherwise wait for input.
    popup->menu()->actions()[0]->trigger();
    EXPECT_EQ(selection.get(), 1);
    EXPECT_EQ(popup->accessibleDescription(), QStringLiteral("One"));
    selection.set(5);
    // A value that no option has leaves the label empty; the popup does not keep showing the last
    // match.
    EXPECT_EQ(popup->selectedLabel(), QString());
    EXPECT_EQ(popup->sizeHint().height(), 36);
}

TEST_F(Controls, SliderMapsPointerSnapsAndSteps)
{
    auto value = Binding<double>::local(0);
    IndigoSlider slider(value, 0, 100, 5, QStringLiteral("Volume"), 20, 6);
    slider.resize(120, 24);  // usable width 100: x = 10 + value
    // An offset of 52 is 10.4 steps of 5 and goes down to 50, while 53 is 10.6 steps and goes up
    // to 55. Positions left or right of the track are held at 0 and 100.
    const struct {
        qreal x;
        double expected;
    } cases[] = {{10 + 52, 50}, {10 + 53, 55}, {-50, 0}, {500, 100}, {10 + 50, 50}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(slider.valueAt(c.x), c.expected) << c.x;
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(10 + 53, 12));
    EXPECT_DOUBLE_EQ(value.get(), 55);
    // With 100 px for 100 units the thumb's offset in pixels equals the value.
    EXPECT_DOUBLE_EQ(slider.thumbOffset(), 55);
    EXPECT_EQ(slider.accessibleDescription(), QStringLiteral("55"));
    QTest::keyClick(&slider, Qt::Key_Right);
    EXPECT_DOUBLE_EQ(value.get(), 60);

    auto unit = Binding<double>::local(0.5);
    // The step is 0, meaning no snapping, yet increment and decrement must still move. Here one
    // call goes from 0.5 to the maximum 1 and the next from 1 to the minimum 0.
    IndigoSlider fine(unit, 0, 1, 0, QStringLiteral("Opacity"));
    fine.increment();
    EXPECT_DOUBLE_EQ(unit.get(), 1);
    fine.decrement();
    EXPECT_DOUBLE_EQ(unit.get(), 0);

    auto flat = Binding<double>::local(3);
    // The range is empty, with 3 as both minimum and maximum. Working out the thumb's position
    // must not divide by that zero span: the offset is 0 and any position gives 3.
    IndigoSlider empty(flat, 3, 3, 0, QStringLiteral("Flat"), 20, 6);
    empty.resize(10, 24);  // narrower than its thumb: usable width 1
    EXPECT_DOUBLE_EQ(empty.thumbOffset(), 0);
    EXPECT_DOUBLE_EQ(empty.valueAt(8), 3);

    slider.setEnabled(false);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(10, 12));
    // Still 60 from the key press above. The click on the disabled slider was at the left end and
    // would have given 0.
    EXPECT_DOUBLE_EQ(value.get(), 60);
}

TEST_F(Controls, DayCircleColoursPerTheme)
{
    MivoraDayCircle circle(QStringLiteral("M"), true, true, QStringLiteral("Monday"));
    EXPECT_EQ(circle.size(), QSize(32, 32));
    // Near the top of the circle and above the letter, so the probe reads the fill.
    EXPECT_TRUE(near(pixel(render(circle), 16, 4), QColor(0xF1, 0xEF, 0xE8)));
    store->setAppearanceMode(AppearanceMode::light);
    EXPECT_TRUE(near(pixel(render(circle), 16, 4), QColor(0x1D, 0x1E, 0x2C)));
    // Clicking does not flip it by itself: the caller decides.
    QSignalSpy clicks(&circle, &QAbstractButton::clicked);
    QTest::mouseClick(&circle, Qt::LeftButton, {}, QPoint(16, 16));
    EXPECT_EQ(clicks.size(), 1);
    // The click was reported but the selection stayed. A caller that wants a toggle has to call
    // setSelected from its handler.
    EXPECT_TRUE(circle.isSelected());
    circle.setSelected(false);
    EXPECT_TRUE(near(pixel(render(circle), 16, 4), QColor(0xFF, 0xFF, 0xFF)));
}

TEST_F(Controls, SectionsHeadersAndFields)
{
    MivoraSectionLabel label(QStringLiteral("Countdown sound"));
    // The capitals are made for display from the text that was passed in.
    EXPECT_EQ(label.shownText(), QStringLiteral("COUNTDOWN SOUND"));
    MivoraHeader plain(QStringLiteral("Sound"));
    EXPECT_EQ(plain.infoButton(), nullptr);
    MivoraHeader withInfo(QStringLiteral("Sound"), QStringLiteral("Help"));
    ASSERT_NE(withInfo.infoButton(), nullptr);
    EXPECT_EQ(withInfo.infoButton()->size(), QSize(24, 24));

    QLineEdit field;
    MivoraInputModifier::apply(&field, true);
    field.resize(200, 36);
    EXPECT_TRUE(near(pixel(render(field), 100, 18), QColor(0x33, 0x35, 0x4A)));
    // apply() is not called again, so a field it has styled must keep following the store on its
    // own.
    store->setAppearanceMode(AppearanceMode::light);
    EXPECT_TRUE(near(pixel(render(field), 100, 18), QColor(0xE2, 0xE0, 0xD8)));
    EXPECT_GE(field.minimumHeight(), 36);

    MivoraForm form;
    form.resize(300, 200);
    auto *section = new MivoraSection(new MivoraSectionLabel(QStringLiteral("Many")));
    // Ten fields are far taller than the 200 px form, which forces a vertical scroll range.
    // Sideways scrolling stays off, so content has to fit the width.
    for (int i = 0; i < 10; ++i)
        section->addRow(new QLineEdit);
    form.addSection(section);
    form.show();
    QApplication::processEvents();
    EXPECT_GT(form.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(form.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(section->x(), 28);
}

TEST_F(Controls, WindowThemingHoldsOneRegistrationAndFollowsTheMode)
{
    // Works on the whole application and not on one window, which is why the last two checks read
    // the palette and style from QApplication.
    installApplicationTheme();
    QWidget window;
    ForceThemeWindow::attach(&window);
    // The repeated call is the point: attaching must be harmless when done twice, or a window
    // would be updated several times for one change of mode.
    ForceThemeWindow::attach(&window);
    EXPECT_EQ(ForceThemeWindow::attachedCount(&window), 1);
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0x16, 0x17, 0x1F));
    store->setAppearanceMode(AppearanceMode::light);
    // Read straight after the store change with no event loop in between, so the window's palette
    // is updated during the call that sets the mode.
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0xFA, 0xFA, 0xF7));
    EXPECT_EQ(QApplication::palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
}

TEST_F(Controls, AppearanceSwitchesWriteTheModeOnlyOnRealChanges)
{
    // The spy listens to the shared event object, so it counts posts from the toggle, the sidebar
    // switch and direct store writes alike.
    QSignalSpy posts(&AppEvents::shared(), &AppEvents::appearanceModeChanged);
    AppearanceToggleButton toggle(*store);
    EXPECT_EQ(toggle.accessibleDescription(), QStringLiteral("Dark"));
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(14, 14));
    EXPECT_EQ(store->appearanceMode(), AppearanceMode::light);
    // The tooltip names the theme the next click would bring, whereas the description names the
    // current one.
    EXPECT_EQ(toggle.toolTip(), QStringLiteral("Switch to the dark theme"));
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(14, 14));
    EXPECT_EQ(store->appearanceMode(), AppearanceMode::dark);
    EXPECT_EQ(posts.size(), 2);

    AppearanceSidebarSwitch sidebar(*store);
    // In the sidebar, checked stands for dark mode, so the click further down switches to light.
    EXPECT_TRUE(sidebar.switchControl()->isChecked());
    store->setAppearanceMode(AppearanceMode::dark);  // already dark: nothing new
    EXPECT_EQ(posts.size(), 2);
    sidebar.switchControl()->click();
    EXPECT_EQ(store->appearanceMode(), AppearanceMode::light);
    EXPECT_EQ(posts.size(), 3);

    MivoraLogoTile tile(32);
    EXPECT_DOUBLE_EQ(tile.cornerRadius(), 11);
    EXPECT_DOUBLE_EQ(tile.bellSize(), 20);
    EXPECT_EQ(tile.tileColor(), QColor(0x3B, 0x3F, 0xD8));  // light theme now
    MivoraLogoTile banner(32, std::nullopt, std::nullopt, 0, std::nullopt, MivoraLogoTile::Surface::indigoBanner);
    // On the banner surface the tile takes another colour than the plain tile had in the same
    // light mode.
    EXPECT_EQ(banner.tileColor(), QColor(0xF1, 0xEF, 0xE8));
}

TEST_F(Controls, SettingBindingReadsWritesAndRepaintsOnTheStoreSignal)
{
    // This binding holds no value of its own: it reads through the getter, writes through the
    // setter and uses the setting's identifier to know which store signal concerns it.
    auto binding = Binding<bool>::setting(*store, SettingsStore::Setting::autoOpenMeetingURL,
                                          &SettingsStore::autoOpenMeetingURL, &SettingsStore::setAutoOpenMeetingURL);
    MivoraSwitch sw(QStringLiteral("Open"), binding);
    EXPECT_TRUE(sw.isChecked());  // default true
    // Written past the binding, so the switch can learn of it only through the store's signal. The
    // click below then takes the other way, from the switch to the store.
    store->setAutoOpenMeetingURL(false);
    EXPECT_FALSE(sw.isChecked());
    sw.click();
    EXPECT_TRUE(store->autoOpenMeetingURL());
}

TEST_F(Controls, FocusRingShowsForKeyboardFocusOnlyAndFollowsTheRoundedShape)
{
    MIVORA_ON_OWN_SCREEN_ONLY();
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    auto *before = new IndigoButton(QStringLiteral("Cancel"), IndigoButtonKind::secondary, &window);
    auto *add = new SymbolTextButton(QStringLiteral("plus.circle"), QStringLiteral("Add time"),
                                     bodyFont(12, QFont::Bold), Tones::accentText, &window);
    row->addWidget(before);
    row->addWidget(add);
    window.show();
    window.activateWindow();
    // Keyboard focus needs an active window. Without this wait the hasFocus() checks could run too
    // early and fail for a reason unrelated to the ring.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QColor ring(0xA9, 0xAB, 0xFF);
    // Renders anew at each call, so it shows the present state. The wider tolerance of 24 allows
    // for smoothing where the thin ring meets the background.
    const auto ringAtTopMiddle = [&] { return near(pixel(render(*add), add->width() / 2, 1), ring, 24); };

    QTest::mouseClick(add, Qt::LeftButton);  // a click focuses without a ring
    ASSERT_TRUE(add->hasFocus());
    EXPECT_FALSE(add->showsFocusRing());
    EXPECT_FALSE(ringAtTopMiddle());

    // Puts focus back on the first button without the keyboard, so that the Tab below is what
    // brings the ring. Tab then moves to "Add time", which was created next.
    before->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(add->hasFocus());
    EXPECT_TRUE(add->showsFocusRing());
    EXPECT_TRUE(ringAtTopMiddle());
    // Rounded: the corner of the control stays clear.
    EXPECT_EQ(qAlpha(render(*add).pixel(0, 0)), 0);

    before->setFocus(Qt::OtherFocusReason);  // the program moving focus shows none
    // The ring from the earlier Tab must not come back with the focus: what counts is how focus
    // arrived this time.
    add->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(add->showsFocusRing());
    QTest::keyClick(add, Qt::Key_Space);  // until a key is pressed there
    EXPECT_TRUE(add->showsFocusRing());
}
