#include "DesignTestSupport.h"
#include "design/AppIcon.h"
#include "design/Appearance.h"
#include "design/Buttons.h"
#include "design/KeptPicture.h"
#include "design/Pickers.h"
#include "design/Symbols.h"
#include "model/DateText.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QCalendarWidget>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QSignalSpy>
#include <QTest>
#include <QApplication>
#include <QVBoxLayout>

namespace {
// Share of the box's pixels the symbol covers, and whether anything fell outside it.
struct Coverage {
    double inside = 0;
    bool spills = false;
};

Coverage coverage(const QString &name, int size)
{
    QImage image(size * 2, size * 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QRect box(size / 2, size / 2, size, size);
    {
        QPainter p(&image);
        EXPECT_TRUE(Symbols::paint(p, name, box, Qt::black)) << name.toStdString();
    }
    Coverage c;
    int covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) < 40)
                continue;
            if (box.adjusted(-1, -1, 1, 1).contains(x, y))
                ++covered;
            else
                c.spills = true;
        }
    c.inside = double(covered) / (size * size);
    return c;
}
}  // namespace

TEST(Symbols, EveryNamedSymbolDrawsInsideItsBoxAtEverySize)
{
    const QStringList names = {
        "xmark", "plus", "plus.circle", "checkmark", "checkmark.circle.fill", "checkmark.seal.fill",
        "exclamationmark.triangle", "exclamationmark.triangle.fill", "moon.zzz", "moon.zzz.fill", "video.fill",
        "globe", "gearshape.fill", "power", "arrow.clockwise", "arrow.triangle.2.circlepath",
        "arrow.down.circle.fill", "arrow.right", "arrow.uturn.backward", "arrow.up.left.and.arrow.down.right",
        "bell", "bell.fill", "trash", "pencil", "play.circle.fill", "calendar", "timer", "paintpalette", "display",
        "rectangle.on.rectangle", "info.circle", "chevron.down", "chevron.backward", "chevron.forward",
        "chevron.up.chevron.down"};
    for (const QString &name : names) {
        for (const int size : {12, 32}) {
            SCOPED_TRACE(name.toStdString() + " at " + std::to_string(size));
            const Coverage c = coverage(name, size);
            EXPECT_FALSE(c.spills);
            EXPECT_GT(c.inside, 0.05);  // visible, not a speck
            EXPECT_LT(c.inside, 0.95);  // a shape, not a filled square
        }
    }
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    EXPECT_FALSE(Symbols::paint(p, QStringLiteral("no.such.symbol"), QRectF(0, 0, 16, 16), Qt::black));
    EXPECT_FALSE(Symbols::exists(QStringLiteral("no.such.symbol")));
}

// Symbols and dashed outlines are drawn again from kept pictures. A picture
// must be the drawing itself wherever it lands: at fractions of a pixel (two
// spots that share a size but not a fraction get their own), mirrored for
// right to left (with the symbols that keep their direction), at double
// density, in another colour. (A symbol's plain drawing is replayed from a
// QPicture, where no picture is kept.)
TEST(KeptPicture, APictureIsTheDrawingWhereverItLands)
{
    struct Case {
        const char *name;  // a symbol, or "dashes" for a dashed outline
        QPointF at;
        qreal ratio;
        bool mirrored;
        QColor color;
    };
    const Case cases[] = {
        {"xmark", {10, 10}, 1, false, Qt::black},
        {"xmark", {10.5, 10.25}, 1, false, Qt::black},
        {"xmark", {11.25, 10.75}, 1, false, Qt::black},
        {"xmark", {10, 10}, 1, false, QColor(40, 120, 220)},
        {"gearshape.fill", {9.5, 8}, 1, false, QColor(90, 90, 90)},
        {"gearshape.fill", {9.5, 8}, 2, false, QColor(90, 90, 90)},
        {"checkmark", {7.25, 9}, 1, true, Qt::black},
        {"chevron.forward", {7.25, 9}, 1, true, Qt::black},
        {"bell.fill", {6.5, 6.5}, 2, true, QColor(200, 60, 40, 160)},
        {"dashes", {3, 4}, 1, false, QColor(120, 120, 120)},
        {"dashes", {3.5, 4}, 1, true, QColor(120, 120, 120)},
        {"dashes", {3, 4.5}, 2, false, QColor(120, 120, 120, 128)},
    };
    const auto render = [](const Case &c, bool plain) {
        QImage image(QSize(40, 40) * c.ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(c.ratio);
        image.fill(QColor(230, 215, 190));
        QPainter p(&image);
        if (c.mirrored) {
            p.translate(40, 0);
            p.scale(-1, 1);
        }
        if (qstrcmp(c.name, "dashes") == 0) {
            const QRectF box(c.at, QSizeF(30, 20));
            const auto outline = [&](QPainter &q) {
                QPen dash(c.color, 2, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
                dash.setDashPattern({3, 2});
                q.setPen(dash);
                q.setBrush(Qt::NoBrush);
                q.setRenderHint(QPainter::Antialiasing);
                q.drawRoundedRect(box.adjusted(1, 1, -1, -1), 7, 7);
            };
            if (plain)
                outline(p);
            else
                drawKept(p, u"test.dashes", box, c.color, outline);
            return image;
        }
        const QRectF box(c.at, QSizeF(15, 15));
        if (!plain) {
            Symbols::paint(p, QString::fromLatin1(c.name), box, c.color);
            return image;
        }
        QPicture picture;  // records the drawing's own strokes and fills
        {
            QPainter recorder(&picture);
            recorder.setTransform(p.worldTransform());
            Symbols::paint(recorder, QString::fromLatin1(c.name), box, c.color);
        }
        p.resetTransform();
        p.drawPicture(0, 0, picture);
        return image;
    };
    const auto largestDifference = [](const QImage &a, const QImage &b) {
        int most = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q))});
            }
        return most;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.at.x()) + "," + std::to_string(c.at.y()) +
                     (c.mirrored ? " mirrored" : "") + " ratio " + std::to_string(c.ratio));
        const QImage plain = render(c, true);
        const QImage first = render(c, false);
        const QImage again = render(c, false);
        EXPECT_EQ(first, again);
        EXPECT_LE(largestDifference(plain, again), 1);  // rounding of the two blends only
    }
}

// Inside a window a widget is painted with its place in the window added by
// the painter: its kept pictures land where its plain drawing does (as a
// painter recording into a QPicture keeps none, its replay is the plain one).
// The faces drawn whole from kept pictures are the same as drawn plainly.
TEST(KeptPicture, WidgetsInsideAWindowGetTheirPicturesInTheirPlace)
{
    class Face final : public QWidget {
    public:
        using QWidget::QWidget;

    protected:
        void paintEvent(QPaintEvent *) override
        {
            QPainter p(this);
            Symbols::paint(p, QStringLiteral("gearshape.fill"), QRectF(2.5, 3, 15, 15), QColor(60, 60, 60));
        }
    };
    const struct {
        const char *name;
        AppearanceMode mode;
        bool themeButton;
    } faces[] = {{"a symbol", AppearanceMode::light, false},
                 {"the theme button's moon", AppearanceMode::light, true},
                 {"the theme button's sun", AppearanceMode::dark, true}};
    const QColor background(230, 215, 190);
    for (const auto &f : faces) {
        SCOPED_TRACE(f.name);
        SettingsStore &store = freshSharedStore(f.mode);
        QWidget window;
        window.resize(80, 50);
        QWidget *face = f.themeButton ? static_cast<QWidget *>(new AppearanceToggleButton(store, &window))
                                      : new Face(&window);
        face->setGeometry(QRect(QPoint(31, 17), f.themeButton ? face->sizeHint() : QSize(22, 22)));
        const auto render = [&](bool plain) {
            QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(background);
            if (!plain) {
                window.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
                return image;
            }
            QPicture picture;
            window.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
            QPainter p(&image);
            p.drawPicture(0, 0, picture);
            return image;
        };
        const QImage first = render(false);
        const QImage kept = render(false);  // from the picture kept by the first
        const QImage plain = render(true);
        EXPECT_EQ(first, kept);
        int most = 0, drawn = 0;
        for (int y = 0; y < kept.height(); ++y)
            for (int x = 0; x < kept.width(); ++x) {
                const QRgb a = kept.pixel(x, y), b = plain.pixel(x, y);
                most = std::max({most, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                 std::abs(qBlue(a) - qBlue(b))});
                drawn += b != background.rgb();
            }
        EXPECT_GT(drawn, 40);  // the face is there
        EXPECT_LE(most, 1);
    }
}

// The window icon is drawn when a window asks for a size, and is then the
// same picture the installed icon files are made of.
TEST(AppIcon, EverySizeIsDrawnOnDemandAsTheIconFilesAre)
{
    const QIcon icon = AppIcon::icon();
    ASSERT_FALSE(icon.isNull());
    if (!icon.name().isEmpty())
        GTEST_SKIP() << "a theme icon is installed here";
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
        EXPECT_EQ(icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  AppIcon::image(size))
            << size;
    }
}

TEST(IndigoButtonSymbol, TheSymbolWidensTheButtonAndIsDrawnInTheTitleColour)
{
    freshSharedStore(AppearanceMode::dark);
    IndigoButton plain(QStringLiteral("Reset"), IndigoButtonKind::destructive);
    IndigoButton withSymbol(QStringLiteral("Reset"), IndigoButtonKind::destructive);
    withSymbol.setSymbol(QStringLiteral("arrow.uturn.backward"));
    EXPECT_GT(withSymbol.sizeHint().width(), plain.sizeHint().width() + 10);
    EXPECT_EQ(withSymbol.sizeHint().height(), plain.sizeHint().height());

    withSymbol.resize(withSymbol.sizeHint());
    const QImage image = render(withSymbol);
    // The symbol sits left of the title: some pixel in the first third carries the destructive colour.
    bool found = false;
    for (int x = 0; x < image.width() / 3 && !found; ++x)
        for (int y = 0; y < image.height() && !found; ++y)
            found = qAlpha(image.pixel(x, y)) > 200 && near(pixel(image, x, y), QColor(0xFF, 0x8A, 0x80), 20);
    EXPECT_TRUE(found);
}

TEST(Pickers, SettingFromCodeIsQuietAndTheUserEditIsAnnounced)
{
    freshSharedStore(AppearanceMode::dark);
    MivoraTimePicker time(QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan));
    QSignalSpy timeSpy(&time, &QTimeEdit::timeChanged);
    time.setTimeQuietly(QTime(15, 5));
    EXPECT_EQ(timeSpy.count(), 0);
    EXPECT_EQ(time.findChild<QLineEdit *>()->text(), QStringLiteral("15:05"));

    time.setFocus();
    time.setCurrentSection(QDateTimeEdit::MinuteSection);
    QTest::keyClick(&time, Qt::Key_Up);
    EXPECT_EQ(timeSpy.count(), 1);
    EXPECT_EQ(time.time(), QTime(15, 6));

    MivoraDatePicker date(QLocale(QLocale::English, QLocale::UnitedStates));
    QSignalSpy dateSpy(&date, &QDateEdit::dateChanged);
    date.setDateQuietly(QDate(2026, 12, 24));
    EXPECT_EQ(dateSpy.count(), 0);
    EXPECT_EQ(date.findChild<QLineEdit *>()->text(), QStringLiteral("12/24/2026"));  // the year in full
    EXPECT_TRUE(date.calendarPopup());
}

TEST(Pickers, PickersWearTheInputLookInEitherTheme)
{
    SettingsStore &store = freshSharedStore(AppearanceMode::dark);
    MivoraTimePicker picker(QLocale(QLocale::English, QLocale::UnitedKingdom), /*onSurface=*/false);
    picker.resize(120, 36);
    EXPECT_GE(picker.minimumHeight(), 36);
    // Inside the rounded field: the surface fill; on its edge: the border.
    EXPECT_TRUE(near(pixel(render(picker), 6, 18), QColor(0x21, 0x22, 0x2D)));
    EXPECT_TRUE(near(pixel(render(picker), 60, 0), QColor(0x33, 0x35, 0x4A), 12));
    store.setAppearanceMode(AppearanceMode::light);
    EXPECT_TRUE(near(pixel(render(picker), 6, 18), QColor(0xFF, 0xFF, 0xFF)));
}

TEST(Pickers, TypingOverASectionReplacesIt)
{
    freshSharedStore(AppearanceMode::dark);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *time = new MivoraTimePicker(QLocale(QLocale::English, QLocale::UnitedKingdom), false, &window);
    auto *date = new MivoraDatePicker(QLocale(QLocale::English, QLocale::UnitedKingdom), false, &window);
    layout->addWidget(time);
    layout->addWidget(date);
    time->setTimeQuietly(QTime(10, 15));
    date->setDateQuietly(QDate(2026, 3, 2));
    window.show();
    QApplication::setActiveWindow(&window);
    // A click leaves the cursor inside a full section with nothing selected.
    const auto clickAt = [](QAbstractSpinBox *picker, int position) {
        QLineEdit *edit = picker->findChild<QLineEdit *>();
        picker->setFocus(Qt::MouseFocusReason);
        edit->deselect();
        edit->setCursorPosition(position);
    };
    struct Case {
        int cursor;
        QString typed;
        QTime expected;
    };
    const Case times[] = {
        {1, QStringLiteral("7"), QTime(7, 15)},    // inside "10": 07, and on to the minutes
        {2, QStringLiteral("2"), QTime(2, 15)},    // at the end of the hour, "2" waits for a second digit
        {2, QStringLiteral("21"), QTime(21, 15)},
        {4, QStringLiteral("45"), QTime(10, 45)},  // inside the minutes
        {0, QStringLiteral("0930"), QTime(9, 30)}, // the whole time typed through
    };
    for (const Case &c : times) {
        SCOPED_TRACE(c.typed.toStdString());
        time->setTimeQuietly(QTime(10, 15));
        clickAt(time, c.cursor);
        QTest::keyClicks(time, c.typed);
        QTest::keyClick(time, Qt::Key_Tab);  // leaving the field settles a half-typed section
        EXPECT_EQ(time->time(), c.expected);
    }
    // A date the same: the day, then the month over their full sections.
    clickAt(date, 1);
    QTest::keyClicks(date, QStringLiteral("15"));
    EXPECT_EQ(date->date(), QDate(2026, 3, 15));
    clickAt(date, 4);
    QTest::keyClicks(date, QStringLiteral("11"));
    EXPECT_EQ(date->date(), QDate(2026, 11, 15));
    // The arrows keep stepping the section at the cursor.
    time->setTimeQuietly(QTime(10, 15));
    clickAt(time, 1);
    QTest::keyClick(time, Qt::Key_Up);
    EXPECT_EQ(time->time().hour(), 11);
}

TEST(Pickers, TimesAreToTheMinuteEvenInTheCLocale)
{
    freshSharedStore(AppearanceMode::dark);
    MivoraTimePicker picker(QLocale::c());
    picker.setTimeQuietly(QTime(13, 43));
    EXPECT_EQ(picker.displayFormat(), QStringLiteral("HH:mm"));
    EXPECT_EQ(picker.findChild<QLineEdit *>()->text(), QStringLiteral("13:43"));
}

TEST(Pickers, RightToLeftFieldsReadAsTheTimeAndDateTextsDo)
{
    freshSharedStore(AppearanceMode::light);
    struct Case {
        QLocale locale;
        Qt::LayoutDirection direction;
    };
    const Case cases[] = {
        {QLocale(QLocale::Arabic, QLocale::Egypt), Qt::RightToLeft},
        {QLocale(QLocale::English, QLocale::UnitedStates), Qt::LeftToRight},
        {QLocale(QLocale::German, QLocale::Germany), Qt::LeftToRight},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QWidget window;
        window.setLayoutDirection(c.direction);
        auto *layout = new QVBoxLayout(&window);
        auto *time = new MivoraTimePicker(c.locale, false, &window);
        auto *date = new MivoraDatePicker(c.locale, false, &window);
        auto *label = new QLabel(&window);
        layout->addWidget(time);
        layout->addWidget(date);
        layout->addWidget(label);
        time->setTimeQuietly(QTime(14, 37));
        date->setDateQuietly(QDate(2026, 3, 17));
        window.resize(320, 160);
        window.show();
        QApplication::setActiveWindow(&window);

        // The same characters in the same order, run the way a label there
        // runs them: hour before minutes, the day where the locale puts it.
        QLineEdit *timeField = time->findChild<QLineEdit *>();
        QLineEdit *dateField = date->findChild<QLineEdit *>();
        EXPECT_EQ(timeField->text(), QString(DateText::shortTime(QTime(14, 37), c.locale)).replace(QChar(0x00A0), u' '));
        EXPECT_EQ(dateField->text(), c.locale.toString(QDate(2026, 3, 17), pickerDateFormat(c.locale)));
        EXPECT_EQ(timeField->layoutDirection(), label->layoutDirection());
        EXPECT_EQ(dateField->layoutDirection(), label->layoutDirection());
        EXPECT_EQ(time->displayFormat(), DateText::shortTimeFormat(c.locale));

        // Tab walks the sections in reading order and the arrows step the one it reached.
        time->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(time->currentSection(), QDateTimeEdit::HourSection);
        QTest::keyClick(time, Qt::Key_Up);
        EXPECT_EQ(time->time(), QTime(15, 37));
        QTest::keyClick(time, Qt::Key_Tab);
        EXPECT_EQ(time->currentSection(), QDateTimeEdit::MinuteSection);
        QTest::keyClick(time, Qt::Key_Up);
        EXPECT_EQ(time->time(), QTime(15, 38));

        // The calendar's arrow stays at the field's far end: right to left, its left.
        const QRect field = dateField->geometry();
        if (c.direction == Qt::RightToLeft)
            EXPECT_GT(field.left(), date->width() - field.right());
        else
            EXPECT_LT(field.left(), date->width() - field.right());
        EXPECT_EQ(date->calendarWidget()->layoutDirection(), c.direction);
    }
}
