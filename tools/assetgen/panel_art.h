#pragma once
#include "asset_sink.h"
#include "style.h"

// Pieces shared by the panels that rise over the menu and the board: the
// panel itself, its crest and the button families they use.

// A panel of the house style, w x h, rising from the bottom edge of the
// screen: only its top corners are round, and a faint sun stands at its foot.
CanvasPtr dialogPanel(int w, int h);

// A panel with a crest at the top centre (a gold medallion holding a glowing
// sun stone, radius crestR, centred crestY from the top) and a gold divider
// across it at dividerY.
CanvasPtr crestedPanel(int w, int h, double crestY, double crestR, double dividerY);

// The buttons of the panels, under gfx/gui/buttons/: "violet" and "ruby",
// 220 x 56, each as name.png, name-over.png, name-down.png and name-off.png.
void writePanelButtons(AssetSink& sink);
