#pragma once

#include <QLayout>
#include <QList>

// Lays its items out in a row at their natural sizes, from the leading edge,
// and starts a new row where the next item would pass the width: a row of
// choices that wraps instead of widening its window in a long language.
class FlowLayout final : public QLayout {
public:
    explicit FlowLayout(QWidget *parent = nullptr, int spacing = 8);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem *itemAt(int index) const override { return items_.value(index); }
    QLayoutItem *takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    // As wide as the widest item: anything wider wraps.
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the items in rect (only measures when place is false); the height used.
    int arrange(const QRect &rect, bool place) const;

    QList<QLayoutItem *> items_;
};
