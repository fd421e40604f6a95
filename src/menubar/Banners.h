#pragma once

#include "design/Colors.h"
#include "design/PaintedButton.h"
#include "menubar/PopoverSection.h"

class QHBoxLayout;

// The text block of a banner: its symbol, a bold title and a dimmer subtitle,
// painted in the banners' dark ink. As a button (the update banner's face)
// the whole block is the click area. A text too long for one line (a time
// after German words) takes a second line rather than losing its end.
class BannerFace final : public PaintedButton {
    Q_OBJECT
public:
    BannerFace(const QString &symbol, QWidget *parent = nullptr);
    void setTexts(const QString &title, const QString &subtitle);
    QString title() const { return title_; }
    QString subtitle() const { return subtitle_; }
    // The lines of the title and of the subtitle as they are painted now.
    QStringList titleLines() const { return titleLines_; }
    QStringList subtitleLines() const { return subtitleLines_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintFace(QPainter &p) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    qreal textWidth(qreal width) const;
    QStringList linesAt(const QString &text, const QFont &font, qreal width) const;
    static int heightOf(const QStringList &titles, const QStringList &subtitles);
    void layOutTexts();
    QString symbol_, title_, subtitle_;
    // The width the face was last given and the lines the texts take there;
    // its hint's height is theirs (a banner's width never depends on its height).
    int laidOutWidth_ = 0;
    QStringList titleLines_, subtitleLines_;
};

// A banner's rounded, filled frame with its row of content.
class BannerFrame : public PopoverSection {
    Q_OBJECT
public:
    BannerFrame(MenuBarView &view, Tone fill);

protected:
    QHBoxLayout *row() const { return row_; }
    void paintEvent(QPaintEvent *) override;

private:
    Tone fill_;
    QHBoxLayout *row_;
};

// "Update available": opens the download page; its cross hides this version's offer.
class UpdateBanner final : public BannerFrame {
    Q_OBJECT
public:
    explicit UpdateBanner(MenuBarView &view);
    void updateSection() override;
    BannerFace *face() const { return face_; }
    PaintedButton *hideButton() const { return hide_; }

private:
    BannerFace *face_;
    PaintedButton *hide_;
};

// The capsule "Turn off" button of the sleeping banner.
class SleepBannerButton final : public PaintedButton {
    Q_OBJECT
public:
    explicit SleepBannerButton(QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintFace(QPainter &p) override;
    QPainterPath hitShape() const override;
};

// Shown while the application is quiet: why, and a button that ends it.
class SleepBanner final : public BannerFrame {
    Q_OBJECT
public:
    explicit SleepBanner(MenuBarView &view);
    void updateSection() override;
    BannerFace *face() const { return face_; }
    SleepBannerButton *turnOffButton() const { return turnOff_; }

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;

private:
    BannerFace *face_;
    SleepBannerButton *turnOff_;
};
