#pragma once

#include "design/PaintedButton.h"
#include "menubar/PopoverSection.h"
#include "model/AppLanguage.h"

#include <optional>

class QMenu;
class LineLabel;

// One of the action bar's four equal buttons: a symbol on a rounded face.
// `highlighted` is filled in the colour that contrasts with the theme.
class ActionBarButton : public PaintedButton {
    Q_OBJECT
public:
    enum class Style { normal, highlighted };
    ActionBarButton(const QString &symbol, const QString &label, Style style, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {48, 42}; }
    QString symbol() const { return symbol_; }

protected:
    void paintFace(QPainter &p) override;
    QPainterPath hitShape() const override;

private:
    QString symbol_;
    Style style_;
};

// The globe: opens the menu of interface languages, the current one checked.
class LanguageMenuButton final : public ActionBarButton {
    Q_OBJECT
public:
    explicit LanguageMenuButton(QWidget *parent = nullptr);
    // Who says which language is chosen now (none: the system's), and what a choice does.
    void setLanguageSource(std::function<std::optional<AppLanguage>()> current,
                           std::function<void(const std::optional<AppLanguage> &)> choose);
    QMenu *menu() const { return menu_; }
    // Puts the check mark on the current choice (done each time the menu opens).
    void updateChecks();

private:
    QMenu *menu_;
    std::function<std::optional<AppLanguage>()> current_;
    std::function<void(const std::optional<AppLanguage> &)> choose_;
};

// Language, refresh, settings and quit, side by side.
class ActionBar final : public PopoverSection {
    Q_OBJECT
public:
    explicit ActionBar(MenuBarView &view);
    LanguageMenuButton *languageButton() const { return language_; }
    ActionBarButton *refreshButton() const { return refresh_; }
    ActionBarButton *settingsButton() const { return settings_; }
    ActionBarButton *quitButton() const { return quit_; }

private:
    LanguageMenuButton *language_;
    ActionBarButton *refresh_, *settings_, *quit_;
};

// The footer's sentence: sleeping, counting down, or watching.
class StatusLine final : public PopoverSection {
    Q_OBJECT
public:
    explicit StatusLine(MenuBarView &view);
    void updateSection() override;
    QString text() const;

private:
    LineLabel *label_;
};
