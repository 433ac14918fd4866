#pragma once
#include "asset_sink.h"
#include "style.h"

// Pieces shared by the panels that rise over the menu and the board: the
// panel itself, its crest and the button families they use.

// A panel of the house style that rises from the bottom edge of the screen: a
// picture w x h (h is the height the panel slides through, so it starts hidden
// below the screen) holding a closed card cardH tall at its top, round at all
// four corners, with a faint sun at its foot and a soft shadow. What lies
// below the card stays clear, so the card ends above the screen's bottom edge.
CanvasPtr dialogPanel(int w, int h, int cardH);

// A panel with a crest at the top centre (a gold medallion holding a glowing
// sun stone, radius crestR, centred crestY from the top) and a gold divider
// across it at dividerY.
CanvasPtr crestedPanel(int w, int h, int cardH, double crestY, double crestR, double dividerY);

// The buttons of the panels, under gfx/gui/buttons/: "violet" and "ruby",
// 220 x 56, each as name.png, name-over.png, name-down.png and name-off.png.
void writePanelButtons(AssetSink& sink);
