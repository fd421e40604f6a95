#pragma once

// The colours and fonts the countdown scenes draw with: the colour theme's
// palette, the fixed colours and the two font families of the design system.

#include "design/BrandPalette.h"
#include "design/Colors.h"
#include "design/Fonts.h"

using ScenePalette = BrandPalette;
