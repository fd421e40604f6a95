/*
 * Lays out one row with the logo tile and the name at one end and the theme button at the other.
 * It does no work in the view's update passes, since it keeps the base class's empty
 * updateSection().
 */
#include "menubar/PopoverHeader.h"

#include "design/Appearance.h"
#include "design/Fonts.h"
#include "design/LineLabel.h"
#include "menubar/MenuBarView.h"

#include <QHBoxLayout>

PopoverHeader::PopoverHeader(MenuBarView &view, QWidget *parent) : PopoverSection(view, parent)
{
    logo_ = new MivoraLogoTile(32, std::nullopt, std::nullopt, -8, std::nullopt, MivoraLogoTile::Surface::panel, this);
    title_ = new LineLabel(QStringLiteral("Mivora"), displayFont(19, QFont::ExtraBold), Tones::primaryText, this);
    title_->setNeverCut(true);
    themeButton_ = new AppearanceToggleButton(view.settings(), this);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 0);
    row->setSpacing(MenuBarView::kSpacing);
    row->addWidget(logo_, 0, Qt::AlignVCenter);
    row->addWidget(title_, 0, Qt::AlignVCenter);
    // Takes the spare width, which pushes the theme button to the far edge.
    row->addStretch(1);
    row->addWidget(themeButton_, 0, Qt::AlignVCenter);
}
