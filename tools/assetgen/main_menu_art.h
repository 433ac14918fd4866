#pragma once
#include "style.h"
#include "wording.h"

// The pictures of the main menu, each drawn by its own file.

// The painted dusk scene behind the menu, 1024 x 768.
CanvasPtr menuBackdrop();

// The game's title logo that drops into the menu, 680 x 280, drawn centred on (512, 140), in
// the language of the words.
CanvasPtr titleLogo(const Wording& words);

// The hero, about 300 x 560, standing with the feet at (148, 530).
CanvasPtr menuHero();

enum class MenuIcon { Players, Options, Puzzles, Locked, Credits, Quit };

// The emblem of a menu button, about 30 px across, centred on (x, y).
void drawMenuIcon(cairo_t* cr, MenuIcon icon, double x, double y);
