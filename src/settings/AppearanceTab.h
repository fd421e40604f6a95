#pragma once

#include "design/PaintedButton.h"
#include "design/Transition.h"
#include "model/OptionTypes.h"
#include "settings/SettingsContext.h"

#include <QList>
#include <QWidget>

class AnimatedCountdownPreview;
class IndigoButton;
class MivoraHeader;
class QScrollArea;
class QVBoxLayout;

// One of the five countdown layouts as a wide rounded choice.
class LayoutPickerButton final : public PaintedButton {
    Q_OBJECT
public:
    LayoutPickerButton(CountdownLayout layout, QWidget *parent = nullptr);
    CountdownLayout layout() const { return layout_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // One of several: a radio button, checked while chosen.
    QAccessible::Role accessibleRole() const override { return QAccessible::RadioButton; }

protected:
    void paintFace(QPainter &p) override;
    QPainterPath hitShape() const override;
    FocusRing focusRing() const override;

private:
    CountdownLayout layout_;
    bool selected_ = false;
    FadeValue select_{this, Motion::kSelectionMs};
};

// One colour theme in the theme list: its swatch, its name and a check mark
// while it is the chosen one.
class ColorThemeRow final : public PaintedButton {
    Q_OBJECT
public:
    ColorThemeRow(ColorThemeID theme, QWidget *parent = nullptr);
    ColorThemeID theme() const { return theme_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // One of several: a radio button, checked while chosen.
    QAccessible::Role accessibleRole() const override { return QAccessible::RadioButton; }

    // The theme's round swatch: its light-to-accent gradient, or for Colors
    // a wheel of the rotation's accents.
    static void paintSwatch(QPainter &p, const QRectF &box, ColorThemeID theme);

protected:
    void paintFace(QPainter &p) override;
    QPainterPath hitShape() const override;
    // Chosen, the row's edge is an accent line already: the ring goes inside it.
    FocusRing focusRing() const override;

private:
    ColorThemeID theme_;
    bool selected_ = false;
};

// The Appearance tab: the countdown layout and the colour theme of that
// layout, a looping miniature of the countdown, the full-screen preview and
// the reset of the countdown's colours. Every choice is stored at once.
class AppearanceTab final : public QWidget {
    Q_OBJECT
public:
    // The two columns' widths for the width the tab is given.
    struct Columns {
        double left = 0;
        double right = 0;
    };
    static Columns columnWidths(double tabWidth);
    // Every layout back to Indigo, and the stored background and colours
    // back to their defaults (those of the stored style for digits and accent).
    static void resetColors(SettingsStore &store);

    explicit AppearanceTab(const SettingsContext &context, QWidget *parent = nullptr);

    void selectLayout(CountdownLayout layout);
    void selectTheme(ColorThemeID theme);
    void openFullScreenPreview();

    const QList<LayoutPickerButton *> &layoutButtons() const { return layoutButtons_; }
    // Every theme row, those of other layouts hidden.
    const QList<ColorThemeRow *> &themeRows() const { return themeRows_; }
    QList<ColorThemeRow *> visibleThemeRows() const;
    MivoraHeader *themeHeader() const { return themeHeader_; }
    AnimatedCountdownPreview *preview() const { return preview_; }
    PaintedButton *previewButton() const { return previewButton_; }
    IndigoButton *resetButton() const { return reset_; }
    QWidget *settingsColumn() const;
    QWidget *previewColumn() const { return previewColumn_; }

protected:
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    QWidget *buildLayoutSection();
    QWidget *buildThemeSection();
    QWidget *buildPreviewColumn();
    void applyColumnWidths();
    void applyScrollBarRoom();
    void updateFromStore();

    SettingsContext context_;
    QList<LayoutPickerButton *> layoutButtons_;
    QList<ColorThemeRow *> themeRows_;
    MivoraHeader *themeHeader_ = nullptr;
    QScrollArea *settingsScroll_ = nullptr;
    QVBoxLayout *settingsStack_ = nullptr;
    QWidget *previewColumn_ = nullptr;
    QWidget *previewBox_ = nullptr;
    AnimatedCountdownPreview *preview_ = nullptr;
    PaintedButton *previewButton_ = nullptr;
    IndigoButton *reset_ = nullptr;
};
