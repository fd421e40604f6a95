#pragma once

#include "design/Binding.h"
#include "design/PaintedButton.h"

#include <QList>
#include <QWidget>

class QMenu;

// The choices of a segmented control or pop-up menu, by position; the typed
// front ends below compare values and write the caller's binding.
struct ChoiceModel {
    std::function<int()> count;
    std::function<QString(int)> label;
    std::function<bool(int)> highlights;
    std::function<bool(int)> isSelected;  // evaluated at every paint
    std::function<void(int)> select;      // writes the option's value
    std::function<void(QObject *, std::function<void()>)> watch;
};

class IndigoSegmentedView final : public QWidget {
    Q_OBJECT
public:
    IndigoSegmentedView(ChoiceModel model, bool fill, bool vertical, QWidget *parent = nullptr);
    QList<PaintedButton *> choices() const { return choices_; }

private:
    ChoiceModel model_;
    QList<PaintedButton *> choices_;
};

class IndigoPopupView final : public PaintedButton {
    Q_OBJECT
public:
    IndigoPopupView(ChoiceModel model, const QString &accessibilityText, QWidget *parent = nullptr);
    // The label of the first option equal to the selection; empty when none is.
    QString selectedLabel() const;
    QMenu *menu() const { return menu_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintFace(QPainter &p) override;
    QPainterPath hitShape() const override;

private:
    void openMenu();
    void refresh();

    ChoiceModel model_;
    QMenu *menu_;
};

template <typename T>
struct IndigoSegmentOption {
    T value;
    QString label;
    bool highlightsLabel = false;
};

template <typename T>
ChoiceModel choiceModel(QList<IndigoSegmentOption<T>> options, Binding<T> selection)
{
    return {[options] { return int(options.size()); },
            [options](int i) { return options[i].label; },
            [options](int i) { return options[i].highlightsLabel; },
            [options, selection](int i) { return options[i].value == selection.get(); },
            [options, selection](int i) { selection.set(options[i].value); },
            [selection](QObject *context, std::function<void()> fn) { selection.watch(context, std::move(fn)); }};
}

// A row (or column) of rounded choices of which the one equal to the
// selection is drawn selected.
template <typename T>
IndigoSegmentedView *makeIndigoSegmented(QList<IndigoSegmentOption<T>> options, Binding<T> selection,
                                         bool fill = false, bool vertical = false, QWidget *parent = nullptr)
{
    return new IndigoSegmentedView(choiceModel(std::move(options), std::move(selection)), fill, vertical, parent);
}

// A compact pop-up menu showing the selected option's label.
template <typename T>
IndigoPopupView *makeIndigoPopup(QList<IndigoSegmentOption<T>> options, Binding<T> selection,
                                 const QString &accessibilityText, QWidget *parent = nullptr)
{
    return new IndigoPopupView(choiceModel(std::move(options), std::move(selection)), accessibilityText, parent);
}

// A horizontal slider with a capsule track and a round thumb.
class IndigoSlider final : public QWidget {
    Q_OBJECT
public:
    IndigoSlider(Binding<double> value, double lower, double upper, double step, const QString &label,
                 qreal thumb = 20, qreal trackHeight = 6, QWidget *parent = nullptr);

    double value() const { return value_.get(); }
    // Thumb offset from the leading edge for the current value and width.
    qreal thumbOffset() const;
    // The value a pointer at x writes (snapped and limited to the range).
    double valueAt(qreal x) const;
    // One accessibility step up or down: max(step, 1), limited to the range.
    void increment();
    void decrement();
    // A value set by a tool: snapped to the step and limited to the range.
    void setValue(double v);
    double minimum() const { return lower_; }
    double maximum() const { return upper_; }
    double step() const { return step_; }
    QString accessibleValueText() const;
    QSize sizeHint() const override { return {200, 24}; }

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool event(QEvent *e) override;

private:
    void write(double v);

    Binding<double> value_;
    double lower_, upper_, step_;
    qreal thumb_, trackHeight_;
    KeyboardFocus keyboardFocus_;
};
