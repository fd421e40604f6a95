#pragma once

#include <QWidget>

class QTimer;

// A small spinning activity mark (twelve fading spokes). It turns only while
// it is visible, so a hidden window spends nothing on it.
class ActivityIndicator final : public QWidget {
    Q_OBJECT
public:
    explicit ActivityIndicator(qreal size = 16, QWidget *parent = nullptr);
    bool isSpinning() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;

private:
    qreal size_;
    int step_ = 0;
    QTimer *timer_;
};
