#pragma once

#include "design/Colors.h"

#include <QScrollArea>
#include <QWidget>

#include <functional>

class QAbstractSpinBox;
class QLineEdit;
class QVBoxLayout;
class InfoPopoverButton;

// A rounded panel behind its content, filled at every paint.
class MivoraPanel final : public QWidget {
    Q_OBJECT
public:
    MivoraPanel(qreal padding, qreal radius, std::function<QColor()> fill, QWidget *parent = nullptr);
    MivoraPanel(qreal padding, qreal radius, Tone fill, QWidget *parent = nullptr);
    QVBoxLayout *contentLayout() const { return content_; }

protected:
    void resizeEvent(QResizeEvent *e) override;
    void paintEvent(QPaintEvent *) override;

private:
    qreal radius_;
    std::function<QColor()> fill_;
    QVBoxLayout *content_;
};

// The small upper-case caption of a section (12 px bold, tracking 0.9), on
// one line where it fits and wrapped at words where it does not.
class MivoraSectionLabel final : public QWidget {
    Q_OBJECT
public:
    explicit MivoraSectionLabel(const QString &text, QWidget *parent = nullptr);
    QString shownText() const;
    QSize sizeHint() const override;
    // As wide as its longest word.
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QFont captionFont() const;
    QString text_;
};

// A caption with an optional info button after it.
class MivoraHeader final : public QWidget {
    Q_OBJECT
public:
    MivoraHeader(const QString &text, const QString &info = {}, QWidget *parent = nullptr);
    MivoraSectionLabel *label() const { return label_; }
    InfoPopoverButton *infoButton() const { return info_; }

private:
    MivoraSectionLabel *label_;
    InfoPopoverButton *info_ = nullptr;
};

// A titled group: the header, then the rows on a surface panel.
class MivoraSection final : public QWidget {
    Q_OBJECT
public:
    MivoraSection(QWidget *header, QWidget *parent = nullptr);
    void addRow(QWidget *row);
    MivoraPanel *panel() const { return panel_; }

private:
    MivoraPanel *panel_;
};

// A vertically scrolling page of sections.
class MivoraForm final : public QScrollArea {
    Q_OBJECT
public:
    explicit MivoraForm(QWidget *parent = nullptr);
    void addSection(QWidget *section);
    QWidget *page() const { return page_; }

private:
    QWidget *page_;
    QVBoxLayout *column_;
};

// The look of a text field or a compact date or time picker: a rounded
// field (on a panel or on the window background) with a 1 px border that
// becomes a 2 px accent ring while the field has focus. The field keeps its
// own text handling.
class MivoraInputModifier final : public QObject {
    Q_OBJECT
public:
    static MivoraInputModifier *apply(QLineEdit *field, bool onSurface);
    static MivoraInputModifier *apply(QAbstractSpinBox *picker, bool onSurface);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MivoraInputModifier(QWidget *field, bool onSurface);
    void clearBase(QWidget *widget);
    QWidget *field_;
    bool onSurface_;
};
