#pragma once

class QMenu;

// Gives a pop-up menu the look of the sleep editor's repeat list: a rounded
// panel in the input fill, rows in the body face with rounded highlights,
// the chosen (checked) row on the surface colour with an accent check. Every
// menu of the windows wears it, so none is a plain square platform menu.
void applyMenuLook(QMenu *menu);
