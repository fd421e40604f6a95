// Lays out every shared control in its states and writes one PNG per control.
// Runs on the offscreen platform unless a display is chosen explicitly.
#include "design/Appearance.h"
#include "design/BrandPalette.h"
#include "design/Buttons.h"
#include "design/Choices.h"
#include "design/Containers.h"
#include "design/Fonts.h"
#include "design/Switches.h"
#include "design/WindowTheme.h"
#include "model/SettingsStore.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QHoverEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>

namespace {

// One sheet: a themed window with a caption per state.
class Sheet : public QWidget {
public:
    explicit Sheet(const QString &title)
    {
        column = new QVBoxLayout(this);
        column->setContentsMargins(20, 16, 20, 20);
        column->setSpacing(10);
        auto *caption = new QLabel(title, this);
        caption->setFont(bodyFont(13, QFont::Bold));
        column->addWidget(caption);
    }
    // Appends a line below the earlier ones and returns it for the caller to fill. Labels have a
    // fixed width of 90, so the controls of labelled rows start at the same x; without a label the
    // controls start at the left margin.
    QHBoxLayout *row(const QString &label = {})
    {
        auto *line = new QHBoxLayout;
        line->setSpacing(12);
        if (!label.isEmpty()) {
            auto *l = new QLabel(label, this);
            l->setFont(bodyFont(11, QFont::Normal));
            l->setFixedWidth(90);
            line->addWidget(l);
        }
        // Attaching the line before anything is added means that widgets put into it later become
        // children of the sheet at once, and are deleted with it.
        column->addLayout(line);
        return line;
    }
    QVBoxLayout *column;
};

// Returns the same pointer with its own type, so a control can be created, disabled and handed to
// addWidget in one expression.
template <typename W>
W *disabled(W *w)
{
    w->setEnabled(false);
    return w;
}

// The same pass-through for the held-down look; it needs a W with setDown, as Qt's buttons have.
template <typename W>
W *pressed(W *w)
{
    w->setDown(true);
    return w;
}

// Puts a control into its hovered state without a mouse. The event is handled before this returns,
// while a transition that it starts plays out during the wait in main.
void hover(QWidget *w)
{
    // A real hover event runs the animation; finish it at once for the picture.
    QHoverEvent enter(QEvent::HoverEnter, QPointF(w->width() / 2.0, w->height() / 2.0), QPointF(w->width() / 2.0, 4),
                      QPointF(-1, -1));
    QApplication::sendEvent(w, &enter);
}

}  // namespace

// Prepares the settings, fonts and theme, collects one builder per sheet, then builds, shows and
// saves the sheets one after another. Exit code 2 means wrong arguments, 1 that at least one
// picture could not be written, 0 that all were.
int main(int argc, char **argv)
{
    // Has to come before QApplication, which picks its platform plugin while it is constructed. A
    // value set by the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("out"), QStringLiteral("Folder for the PNG files."), QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("theme"), QStringLiteral("dark or light."), QStringLiteral("THEME"),
                      QStringLiteral("dark")});
    // Answers --help and rejects unknown options by ending the process itself, so only the values
    // are left to check.
    parser.process(app);
    const QString out = parser.value(QStringLiteral("out"));
    const QString theme = parser.value(QStringLiteral("theme"));
    // The theme falls back to dark, so --out alone is enough. The comparison is case-sensitive:
    // `Dark` ends in the usage text.
    if (out.isEmpty() || (theme != QLatin1String("dark") && theme != QLatin1String("light"))) {
        std::fputs("usage: design-gallery --out DIR --theme dark|light\n", stderr);
        return 2;
    }
    QDir().mkpath(out);

    // An in-memory store: the gallery never touches the user's settings.
    auto prefs = std::make_shared<Preferences>();
    // Set before the store is built on these preferences, so the store finds the value from its
    // first read.
    prefs->setValue(QStringLiteral("mivora.brandStyleV1"), true);
    SettingsStore::Dependencies deps;
    deps.preferences = prefs;
    // Installed before the first shared() call below, so that the reference obtained there is to
    // this in-memory store.
    SettingsStore::installShared(std::make_unique<SettingsStore>(std::move(deps)));
    SettingsStore &store = SettingsStore::shared();
    // The mode is chosen before the application theme is installed and before any control exists,
    // so nothing is built under the other theme.
    store.setAppearanceMode(theme == QLatin1String("light") ? AppearanceMode::light : AppearanceMode::dark);
    registerBundledFontsOnce();
    installApplicationTheme();
    app.setFont(bodyFont(14, QFont::Medium));

    // Each entry pairs a name, used for both the caption and the file, with a function that fills
    // an empty sheet. The functions are only stored here; they run in the loop at the end, in this
    // order.
    std::vector<std::pair<QString, std::function<void(Sheet &)>>> sheets;

    sheets.push_back({QStringLiteral("buttons"), [](Sheet &s) {
        const struct {
            const char *name;
            IndigoButtonKind kind;
        } kinds[] = {{"primary", IndigoButtonKind::primary},
                     {"secondary", IndigoButtonKind::secondary},
                     {"destructive", IndigoButtonKind::destructive}};
        for (const auto &k : kinds) {
            auto *line = s.row(QString::fromLatin1(k.name));
            line->addWidget(new IndigoButton(QStringLiteral("Save"), k.kind));
            auto *h = new IndigoButton(QStringLiteral("Hovered"), k.kind);
            line->addWidget(h);
            // The button is already in the sheet's layout here, so it is not a window of its own
            // when the event arrives.
            hover(h);
            line->addWidget(pressed(new IndigoButton(QStringLiteral("Pressed"), k.kind)));
            line->addWidget(disabled(new IndigoButton(QStringLiteral("Disabled"), k.kind)));
            auto *c = new IndigoButton(QStringLiteral("Compact"), k.kind);
            c->setCompact(true);
            line->addWidget(c);
            line->addStretch(1);
        }
    }});

    sheets.push_back({QStringLiteral("screen-buttons"), [](Sheet &s) {
        s.setAutoFillBackground(true);
        QPalette pal = s.palette();
        // The same dark fill is set for both values of --theme.
        pal.setColor(QPalette::Window, QColor(0x16, 0x17, 0x1F));
        s.setPalette(pal);
        for (ColorThemeID id : ColorThemes::colorsRotation()) {
            // The brand palette is attached to a widget, so each colour theme gets a host of its
            // own; that lets rows in different themes share one sheet.
            auto *host = new QWidget;
            setBrandPalette(host, BrandPalette::forTheme(id));
            auto *line = new QHBoxLayout(host);
            line->setContentsMargins(0, 0, 0, 0);
            line->addWidget(new IndigoScreenButton(QStringLiteral("Join Now"), IndigoScreenButtonKind::primary));
            line->addWidget(new IndigoScreenButton(QStringLiteral("Hide screen"), IndigoScreenButtonKind::secondary));
            auto *h = new IndigoScreenButton(QStringLiteral("Hovered"), IndigoScreenButtonKind::secondary);
            line->addWidget(h);
            line->addWidget(new IndigoScreenButton(QStringLiteral("Snooze"), IndigoScreenButtonKind::primary, true));
            line->addWidget(disabled(new IndigoScreenButton(QStringLiteral("Got it"), IndigoScreenButtonKind::primary, true)));
            line->addStretch(1);
            s.row(displayName(id))->addWidget(host);
            // Sent last, once the host and its buttons are part of the sheet.
            hover(h);
        }
    }});

    sheets.push_back({QStringLiteral("segmented"), [](Sheet &s) {
        const QList<IndigoSegmentOption<int>> options = {
            {0, QStringLiteral("Ring")}, {1, QStringLiteral("Trace")}, {2, QStringLiteral("Leader"), true}};
        s.row(QStringLiteral("row"))->addWidget(makeIndigoSegmented(options, Binding<int>::local(1)));
        s.row(QStringLiteral("fill"))->addWidget(makeIndigoSegmented(options, Binding<int>::local(0), true));
        // 9 is none of the option values 0, 1 and 2, so this row covers a binding that matches no
        // segment.
        s.row(QStringLiteral("none"))->addWidget(makeIndigoSegmented(options, Binding<int>::local(9)));
        s.row(QStringLiteral("disabled"))->addWidget(disabled(makeIndigoSegmented(options, Binding<int>::local(1))));
        // The third argument is the one that the "fill" row turns on; here it stays off and the
        // fourth asks for the column.
        auto *col = makeIndigoSegmented(options, Binding<int>::local(2), false, true);
        col->setFixedWidth(220);
        s.row(QStringLiteral("column"))->addWidget(col);
    }});

    sheets.push_back({QStringLiteral("popup-slider"), [](Sheet &s) {
        const QList<IndigoSegmentOption<QString>> sounds = {{QStringLiteral("off"), QStringLiteral("Off")},
                                                            {QStringLiteral("chime"), QStringLiteral("Chime")}};
        auto *line = s.row(QStringLiteral("pop-up"));
        line->addWidget(makeIndigoPopup(sounds, Binding<QString>::local(QStringLiteral("chime")), QStringLiteral("Sound")));
        // "none" is not among the sounds, which covers a pop-up whose stored value has no matching
        // entry.
        line->addWidget(makeIndigoPopup(sounds, Binding<QString>::local(QStringLiteral("none")), QStringLiteral("Sound")));
        line->addWidget(disabled(makeIndigoPopup(sounds, Binding<QString>::local(QStringLiteral("off")), QStringLiteral("Sound"))));
        line->addStretch(1);
        // Both ends of the 0 to 100 range and a point between them; the row labels read "slider
        // 0", "slider 35" and "slider 100".
        for (double v : {0.0, 35.0, 100.0}) {
            auto *slider = new IndigoSlider(Binding<double>::local(v), 0, 100, 5, QStringLiteral("Volume"));
            slider->setFixedWidth(300);
            s.row(QStringLiteral("slider %1").arg(v))->addWidget(slider);
        }
        auto *off = disabled(new IndigoSlider(Binding<double>::local(60), 0, 100, 0, QStringLiteral("Volume")));
        off->setFixedWidth(300);
        s.row(QStringLiteral("disabled"))->addWidget(off);
    }});

    sheets.push_back({QStringLiteral("switches"), [](Sheet &s) {
        const struct {
            const char *name;
            MivoraSwitchStyle style;
        } styles[] = {{"regular", {}},
                      {"compact", {false, false, true, false, false}},
                      {"prominent", {false, false, false, false, true}},
                      {"on tile", {false, false, false, true, false}}};
        for (const auto &st : styles) {
            auto *line = s.row(QString::fromLatin1(st.name));
            // The style itself selects the branch. A switch meant for a tile is shown on a
            // coloured one, since on the plain sheet its colours would have the wrong background;
            // this row has no disabled switch.
            if (st.style.onTile) {
                auto *tile = new QWidget;
                // A plain child widget leaves its background unpainted by default, so without this
                // the palette colour below would not show.
                tile->setAutoFillBackground(true);
                QPalette pal = tile->palette();
                pal.setColor(QPalette::Window, QColor(0x9F, 0xCF, 0xB8));
                tile->setPalette(pal);
                auto *inner = new QHBoxLayout(tile);
                inner->addWidget(new MivoraSwitch(QStringLiteral("Off"), Binding<bool>::local(false), st.style));
                inner->addWidget(new MivoraSwitch(QStringLiteral("On"), Binding<bool>::local(true), st.style));
                line->addWidget(tile);
            } else {
                line->addWidget(new MivoraSwitch(QStringLiteral("Off"), Binding<bool>::local(false), st.style));
                line->addWidget(new MivoraSwitch(QStringLiteral("On"), Binding<bool>::local(true), st.style));
                line->addWidget(disabled(new MivoraSwitch(QStringLiteral("Disabled"), Binding<bool>::local(true), st.style)));
            }
            line->addStretch(1);
        }
        auto *row = new MivoraToggleRow(QStringLiteral("Open the meeting link when the countdown ends"),
                                        Binding<bool>::local(true), QStringLiteral("Help text."));
        row->setFixedWidth(420);
        s.row(QStringLiteral("toggle row"))->addWidget(row);
        auto *days = new MivoraDayRow;
        const QStringList letters = {"M", "T", "W", "T", "F", "S", "S"};
        // The two flags follow different patterns so that all four combinations appear: 0 and 2
        // give true/false, 1 and 3 false/false, 4 and 6 true/true, and 5 false/true.
        for (int i = 0; i < 7; ++i)
            days->addCircle(new MivoraDayCircle(letters[i], i % 2 == 0, i >= 4, letters[i]));
        s.row(QStringLiteral("days"))->addWidget(days);
    }});

    // Captures the store by reference because its controls take it directly; the builder runs
    // within main, while the shared store is still installed.
    sheets.push_back({QStringLiteral("appearance"), [&store](Sheet &s) {
        auto *line = s.row(QStringLiteral("toggle"));
        line->addWidget(new AppearanceToggleButton(store));
        auto *h = new AppearanceToggleButton(store);
        line->addWidget(h);
        hover(h);
        line->addWidget(new MivoraLogoTile(32));
        line->addWidget(new MivoraLogoTile(56, std::nullopt, std::nullopt, 6,
                                           MivoraLogoTile::Shadow{QColor(0, 0, 0, 120), 8, 3}));
        line->addWidget(new MivoraLogoTile(56, 14, 30, 0, std::nullopt, MivoraLogoTile::Surface::indigoBanner));
        line->addStretch(1);
        auto *sidebar = new AppearanceSidebarSwitch(store);
        sidebar->setFixedWidth(220);
        s.row(QStringLiteral("sidebar"))->addWidget(sidebar);
        s.row(QStringLiteral("info"))->addWidget(new InfoPopoverButton(QStringLiteral("Sound"), QStringLiteral("Help"), 28));
    }});

    sheets.push_back({QStringLiteral("form"), [](Sheet &s) {
        auto *form = new MivoraForm;
        // The fixed size decides how much room the form takes in the picture, however many rows
        // are added below.
        form->setFixedSize(520, 420);
        auto *section = new MivoraSection(new MivoraHeader(QStringLiteral("Countdown"), QStringLiteral("Help")));
        auto *field = new QLineEdit(QStringLiteral("On a panel"));
        MivoraInputModifier::apply(field, true);
        section->addRow(field);
        auto *focused = new QLineEdit(QStringLiteral("Focused"));
        MivoraInputModifier::apply(focused, true);
        section->addRow(focused);
        section->addRow(new MivoraToggleRow(QStringLiteral("Play a sound"), Binding<bool>::local(false)));
        form->addSection(section);
        auto *second = new MivoraSection(new MivoraSectionLabel(QStringLiteral("Calendars")));
        for (int i = 0; i < 4; ++i) {
            auto *f = new QLineEdit;
            f->setPlaceholderText(QStringLiteral("https://example.com/feed.ics"));
            // The flag is false here and true for the fields of the first section, so both
            // variants of the input style are in the picture.
            MivoraInputModifier::apply(f, false);
            second->addRow(f);
        }
        form->addSection(second);
        s.row()->addWidget(form);
        // Comes after the form has joined the sheet, so that the request is recorded for the
        // sheet's window. The window is not visible yet; the field gets the focus once it is shown
        // and active.
        focused->setFocus();
    }});

    int failures = 0;
    for (const auto &[name, build] : sheets) {
        // Lives for one round of the loop, so each sheet and its controls are gone before the next
        // is built.
        Sheet sheet(name);
        build(sheet);
        ForceThemeWindow::attach(&sheet);
        // Sized after the controls and the theme are in place, so the picture fits the finished
        // content.
        sheet.adjustSize();
        sheet.show();
        // Handles the events that showing the window has queued, such as layout and painting,
        // before the clock below starts.
        QApplication::processEvents();
        // Let the 0.15 s animations finish before the picture is taken.
        QElapsedTimer t;
        t.start();
        // The animations advance only while events are processed, so a plain sleep would leave
        // them where they are. 250 ms leaves 100 ms to spare over the 150 ms they take, and the
        // limit of 20 ms makes the loop look at the clock regularly.
        while (t.elapsed() < 250)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        // The theme is part of the name, as in buttons-dark.png, so a dark and a light run can
        // share a folder; a second run with the same theme replaces its pictures.
        const QString path = QDir(out).filePath(name + QLatin1Char('-') + theme + QStringLiteral(".png"));
        // grab() renders the sheet with its children into a pixmap, without reading the screen. A
        // failed save is counted and the loop goes on, so one bad file does not cost the remaining
        // sheets.
        if (!sheet.grab().save(path)) {
            std::fprintf(stderr, "design-gallery: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
