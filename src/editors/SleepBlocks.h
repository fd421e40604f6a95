#pragma once

#include "design/Binding.h"
#include "design/Colors.h"
#include "design/Containers.h"
#include "design/PaintedButton.h"
#include "design/SymbolView.h"
#include "design/ToneLabel.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <functional>

class MivoraSwitch;
class MivoraDatePicker;
class MivoraTimePicker;
class QHBoxLayout;

// The colours of the sleep-mode views beside the design system's own,
// made at every paint so a theme switch only needs a repaint.
namespace SleepColors {
inline constexpr Tone inputFill = Tones::border;
inline constexpr Tone inputBorder = Tones::border;
inline constexpr Tone muted = Tones::secondaryText;
inline constexpr Tone accent = Tones::accentText;
inline constexpr Tone error = Tones::destructive;
inline constexpr Tone title = Tones::primaryText;
inline constexpr Tone surface = Tones::surface;
inline constexpr Tone warning = Tones::systemOrange;
}  // namespace SleepColors

// The rounded card every sleep section sits in: 14 px of padding when
// compact, else 18, radius 22, on the surface colour.
class SleepCard final : public QWidget {
    Q_OBJECT
public:
    explicit SleepCard(bool compact, QWidget *parent = nullptr);
    QVBoxLayout *contentLayout() const { return panel_->contentLayout(); }
    MivoraPanel *panel() const { return panel_; }

private:
    MivoraPanel *panel_;
};

// The bordered box around a picker: 12 px across and 6 down, at least 36
// high, radius 12, filled with the input colour and outlined inside its
// edge. The border and its width may change (an overlapping slot).
class SleepInputBox final : public QWidget {
    Q_OBJECT
public:
    SleepInputBox(Tone border, qreal lineWidth, QWidget *parent = nullptr);
    void setBorder(Tone border, qreal lineWidth);
    Tone border() const { return border_; }
    qreal lineWidth() const { return lineWidth_; }
    QHBoxLayout *row() const { return row_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Tone border_;
    qreal lineWidth_;
    QHBoxLayout *row_;
};

// The compact hour-and-minute picker, bound to an "HH:MM" wall time. It
// never goes through an instant, so a time that a daylight-saving change
// skips today stays what it is. Setting it from the binding never writes
// back; only the user's edits do. An unreadable text shows midnight.
class SleepTimePicker final : public QWidget {
    Q_OBJECT
public:
    SleepTimePicker(const QString &label, Binding<QString> time, const QLocale &locale, QWidget *parent = nullptr);
    MivoraTimePicker *editor() const { return edit_; }
    void sync();

private:
    Binding<QString> time_;
    MivoraTimePicker *edit_;
};

// The compact date picker, bound to a "YYYY-MM-DD" day key; an unreadable
// key shows today (from the given function) until the user picks a day.
class SleepDatePicker final : public QWidget {
    Q_OBJECT
public:
    SleepDatePicker(const QString &label, Binding<QString> dayKey, std::function<QDate()> today, const QLocale &locale,
                    QWidget *parent = nullptr);
    MivoraDatePicker *editor() const { return edit_; }
    void setLabel(const QString &label);
    void sync();

private:
    Binding<QString> dayKey_;
    std::function<QDate()> today_;
    MivoraDatePicker *edit_;
};

// A plain button whose content is laid out in a row of child widgets, on an
// optional rounded fill and outline (dropdown face and options, add and
// remove buttons). Its checked state is set by its owner only.
class SleepPlainButton final : public PaintedButton {
    Q_OBJECT
public:
    explicit SleepPlainButton(QWidget *parent = nullptr);
    QHBoxLayout *row() const { return row_; }
    void setFill(std::function<QColor()> fill);
    void setOutline(std::function<QColor()> color, qreal width);
    void setRadius(qreal radius);
    QColor fillColor() const { return fill_ ? fill_() : QColor(Qt::transparent); }
    qreal outlineWidth() const { return outlineWidth_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintFace(QPainter &p) override;
    QPainterPath hitShape() const override;
    void nextCheckState() override {}

private:
    QHBoxLayout *row_;
    std::function<QColor()> fill_;
    std::function<QColor()> outline_;
    qreal outlineWidth_ = 0;
    qreal radius_ = 0;
};

// A card's row: an optional symbol in a 26-wide column, a bold title over
// a muted note that wraps, and a switch at the trailing end named for
// assistive technology by switchName.
class SleepSwitchRow final : public QWidget {
    Q_OBJECT
public:
    SleepSwitchRow(const QString &symbol, qreal symbolSize, Tone symbolTone, const QString &title,
                   const QString &switchName, Binding<bool> isOn, QWidget *parent = nullptr);
    ToneLabel *note() const { return note_; }
    MivoraSwitch *switchControl() const { return switch_; }

private:
    ToneLabel *note_;
    MivoraSwitch *switch_;
};
