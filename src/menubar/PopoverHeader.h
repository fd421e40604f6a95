#pragma once

#include "menubar/PopoverSection.h"

class AppearanceToggleButton;
class MivoraLogoTile;
class LineLabel;

// The popover's first row: the tilted logo tile, the name and the theme switch.
class PopoverHeader final : public PopoverSection {
    Q_OBJECT
public:
    explicit PopoverHeader(MenuBarView &view, QWidget *parent = nullptr);
    AppearanceToggleButton *themeButton() const { return themeButton_; }

private:
    MivoraLogoTile *logo_;
    LineLabel *title_;
    AppearanceToggleButton *themeButton_;
};
