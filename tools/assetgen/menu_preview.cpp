/*
 * Builds preview pictures of the main menu and of the panels shown over it, and passes each one to
 * the sink. MenuPreview holds the content path, which it uses for texts and layouts. drawMenu
 * paints the whole menu onto a PreviewScreen in a fixed back-to-front order. Each panel function
 * makes its own screen and usually calls drawPanelOverMenu for the menu and panel. It then writes
 * sample text and draws the panel's layout last, so buttons lie on top. Centred text is placed by
 * subtracting half its measured width, truncated toward zero.
 */
#include "menu_preview.h"
#include "layout_reader.h"
#include "preview_screen.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

// Mock-ups of the main menu and of the panels that rise over it, assembled
// from the written pictures, the layouts and the texts the way the game draws
// them: the menu at rest (backdrop at scale 1, hero at 0.9, frame, greeting,
// buttons, logo with its glints), then each panel shown with sample texts at
// the places the game writes them.

namespace fs = std::filesystem;

namespace {

const std::string menuDir = "gfx/gui/mainMenu/";

class MenuPreview {
  public:
    MenuPreview(const fs::path& root, const fs::path& content) : root(root), content(content) {}

    // Reads the given line of the named file in the content's English texts folder.
    std::string text(const std::string& file, int line) const {
        return textLine(content / "txt/en" / file, line);
    }

    // The layout's elements in their normal look, except those the screen hides.
    void drawLayout(PreviewScreen& s, const std::string& layout, const std::set<std::string>& hidden = {}) {
        // Each element's picture is placed by its top-left corner (handle 0, 0). Elements with no
        // picture are skipped even if they carry a caption.
        for (const LayoutElement& e : readLayout(content, layout)) {
            if (hidden.count(e.id) || e.picture.empty()) continue;
            s.draw(e.picture, e.x, e.y, 0, 0);
            if (e.caption.empty()) continue;
            // The caption is centred on the picture's centre shifted by textDx/textDy. For
            // example, a 200 × 60 picture at (400, 500) gives the centre (500, 530). An 80-wide
            // caption with a line height of 30 is then drawn from (460, 515).
            double cx = e.x + s.width(e.picture) / 2 + e.textDx,
                   cy = e.y + s.height(e.picture) / 2 + e.textDy;
            TextLook look{e.fontSize, e.textColour, e.outlined, e.outlineColour};
            drawText(s.cr(), e.caption, std::trunc(cx - textWidth(s.cr(), e.caption, e.fontSize) / 2),
                     std::trunc(cy - lineHeight(s.cr(), e.fontSize) / 2), look);
        }
    }

    void drawMenu(PreviewScreen& s) {
        // Painting order matters: backdrop, hero with its feet handle (148, 530) at the screen's
        // foot, then the frame, greeting, buttons and logo on top.
        s.draw(menuDir + "back.jpg", 512, 384, 512, 384);
        s.draw(menuDir + "hero.png", 260, 768, 148, 530, 1, 0.9);
        s.draw(menuDir + "nakladka.png", 0, 0, 0, 0);
        std::string greeting = text("mainMenu.txt", 5) + " PLAYER" + text("mainMenu.txt", 6);
        double left = 710 - std::trunc(textWidth(s.cr(), greeting, 24) / 2);
        drawText(s.cr(), greeting, left, 260, {24, {7 / 255.0, 1, 180 / 255.0}, true, {0, 0, 0}, 3});
        // PUZZLES1 is hidden, so the menu shows that button's other state only if the layout
        // provides one.
        drawLayout(s, "gfx/gui/mainMenu/en/mainMenu.gui", {"PUZZLES1"});
        drawLogo(s);
    }

    static double lineHeight(cairo_t* cr, double size) {
        // Leaves the bold face and this size set on cr. The height is ascent plus descent, with no
        // extra line gap.
        cairo_set_font_face(cr, fontFace(FontKind::Bold));
        cairo_set_font_size(cr, size);
        cairo_font_extents_t font;
        cairo_font_extents(cr, &font);
        return font.ascent + font.descent;
    }

  private:
    // The logo with its shadow, and the five glints the menu lays on it at full strength.
    void drawLogo(PreviewScreen& s) {
        const std::string logo = "gfx/gui/loadingScreen/en/logo.png";
        cairo_t* cr = s.cr();
        // The shadow uses the logo's own alpha as a mask for 45 % black, 5 px down and right of
        // where the logo itself is centred at (512, 140).
        cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
        cairo_mask_surface(cr, s.picture(logo), 512 + 5 - s.width(logo) / 2, 140 + 5 - s.height(logo) / 2);
        s.drawCentred(logo, 512, 140);
        const int points[5][2] = {{333, 78}, {736, 221}, {445, 166}, {686, 120}, {562, 227}};
        cairo_save(cr);
        // The ADD operator makes the glints only brighten what lies under them; save/restore puts
        // the normal operator back afterwards.
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        for (int k = 0; k < 5; ++k)
            s.drawCentred("gfx/particles/menu-" + std::to_string(k) + ".png", points[k][0], points[k][1]);
        cairo_restore(cr);
    }

    fs::path root, content;
};

// Greedy word wrap as the game's text boxes do it.
std::vector<std::string> wrap(cairo_t* cr, const std::string& text, double width, double size) {
    // A word moves to a new line only when appending it would exceed width. A single word wider
    // than width still gets a line of its own, unbroken. Runs of whitespace collapse to one space,
    // and empty text yields one empty line.
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string line;
    for (std::string word; words >> word;) {
        if (!line.empty() && textWidth(cr, line + " " + word, size) > width) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    lines.push_back(line);
    return lines;
}

void centredBlock(cairo_t* cr, const std::vector<std::string>& lines, double centreX, double top,
                  double pitch, const TextLook& look) {
    // Each line is centred on centreX on its own, so lines of different widths stay symmetric
    // about the same axis.
    for (size_t n = 0; n < lines.size(); ++n)
        drawText(cr, lines[n], std::trunc(centreX - std::trunc(textWidth(cr, lines[n], look.size) / 2)),
                 top + n * pitch, look);
}

// The menu with a panel risen to its place: the panel's handle (half its
// width, handleY) at the middle of the screen's foot.
void drawPanelOverMenu(MenuPreview& m, PreviewScreen& s, const std::string& panel, double handleY) {
    m.drawMenu(s);
    // Puts the panel's handle (half its width, handleY) at (512, 768), the middle of the screen's
    // foot.
    s.draw(panel, 512, 768, s.width(panel) / 2, handleY);
}

const TextLook shadowed{30, {1, 1, 1}, false, {0, 0, 0}, 1};
const TextLook highlighted{44, {7 / 255.0, 1, 182 / 255.0}, true, {0, 0, 0}, 1};

// The pop-up with a message line of the menu's texts; a message alone shows OK only.
CanvasPtr popUp(MenuPreview& m, const fs::path& root, int line, bool question) {
    PreviewScreen s(root);
    drawPanelOverMenu(m, s, "gfx/gui/popUp/popup.png", 640);
    // Wraps the message at 340 px, size 30.
    auto lines = wrap(s.cr(), m.text("mainMenu.txt", line), 340, 30);
    double pitch = MenuPreview::lineHeight(s.cr(), 30);
    // Centres the block vertically on y = 345: three lines at a pitch of 36 start at 345 − 54 =
    // 291.
    centredBlock(s.cr(), lines, 510, 345 - std::trunc(pitch * lines.size() / 2), pitch, shadowed);
    // The layout comes after the text so its buttons cover it. A plain message hides CANCEL and
    // leaves only OK.
    m.drawLayout(s, "gfx/gui/popUp/en/popUp.gui",
                 question ? std::set<std::string>{} : std::set<std::string>{"CANCEL"});
    return s.canvas;
}

CanvasPtr enterText(MenuPreview& m, const fs::path& root) {
    PreviewScreen s(root);
    drawPanelOverMenu(m, s, "gfx/gui/enterText/text-popup.png", 580);
    cairo_t* cr = s.cr();
    // OK is hidden in this mock-up.
    m.drawLayout(s, "gfx/gui/enterText/en/enterText.gui", {"OK"});
    std::string title = m.text("profileManager.txt", 7);
    drawText(cr, title, 512 - std::trunc(textWidth(cr, title, 44) / 2), 260,
             {44, {1, 170 / 255.0, 0}, false});
    std::string entry = "PLAYER";
    double left = 500 - std::trunc(textWidth(cr, entry, 32) / 2);
    drawText(cr, entry, left, 373, {32});
    // The caret is a translucent block one "A" wide, placed right after the entry's end. Its
    // height is the size-32 line height less 15.
    double a = MenuPreview::lineHeight(cr, 32);
    cairo_rectangle(cr, left + textWidth(cr, entry, 32), 381, textWidth(cr, "A", 32), a - 15);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_fill(cr);
    // The name is taken already: the warning under the field.
    std::string warning = m.text("profileManager.txt", 8);
    double w = std::trunc(textWidth(cr, warning, 26) / 2);
    // The black copy, one pixel down and right, is drawn first as a shadow under the red warning.
    drawText(cr, warning, 521 - w, 441, {26, {0, 0, 0}, false});
    drawText(cr, warning, 520 - w, 440, {26, {1, 0, 0}, false});
    return s.canvas;
}

CanvasPtr profileManager(MenuPreview& m, const fs::path& root) {
    PreviewScreen s(root);
    drawPanelOverMenu(m, s, "gfx/gui/profileManager/manager.png", 614);
    cairo_t* cr = s.cr();
    std::string title = m.text("profileManager.txt", 9);
    drawText(cr, title, 512 - std::trunc(textWidth(cr, title, 44) / 2), 185, highlighted);
    const char* names[4] = {"PLAYER", "ANNA", "GRANDPA", "MIRA"};
    double pitch = MenuPreview::lineHeight(cr, 32);
    // Four sample rows step down from y = 256 by the size-32 line height. Row 1 is shown as the
    // current profile in white. Row 2 is hovered, with a faint band from x 370 to 660 and yellow
    // text. The rest are green.
    for (int i = 0; i < 4; ++i) {
        double y = 256 + i * pitch, x = 512 - std::trunc(textWidth(cr, names[i], 32) / 2);
        bool current = i == 1, hovered = i == 2;
        if (hovered) {
            cairo_rectangle(cr, 370, y, 290, pitch);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.05);
            cairo_fill(cr);
        }
        Colour c = current ? Colour{1, 1, 1} : hovered ? Colour{1, 1, 0} : Colour{0, 1, 60 / 255.0};
        drawText(cr, names[i], x, y, {32, c});
    }
    m.drawLayout(s, "gfx/gui/profileManager/en/profileManager.gui");
    return s.canvas;
}

CanvasPtr levelSummary(MenuPreview& m, const fs::path& root) {
    PreviewScreen s(root);
    // The summary stands over a level background rather than over the menu.
    s.draw("gfx/backgrounds/background-3.jpg", 0, 0, 0, 0);
    cairo_t* cr = s.cr();
    const std::string panel = "gfx/gui/levelSummary/panel.png";
    s.draw(panel, 512, 768, s.width(panel) / 2, 580);
    const char* values[4] = {"1250", "48", "8730", "9980"};
    for (int k = 0; k < 4; ++k) {
        double size = k == 3 ? 42 : 32, y = 300 + k * 50;
        Colour c = k == 3 ? Colour{7 / 255.0, 1, 182 / 255.0} : Colour{1, 1, 1};
        std::string label = m.text("summary.txt", k + 1);
        drawText(cr, label, 530 - textWidth(cr, label, size), y, {size, c, false, {0, 0, 0}, 2});
        drawText(cr, values[k], 554, y, {size, c, false, {0, 0, 0}, 2});
    }
    m.drawLayout(s, "gfx/gui/levelSummary/en/levelSummary.gui");
    return s.canvas;
}

CanvasPtr continueQuest(MenuPreview& m, const fs::path& root) {
    PreviewScreen s(root);
    drawPanelOverMenu(m, s, "gfx/gui/continueQuest/panel.png", 640);
    cairo_t* cr = s.cr();
    std::string title = m.text("resume.txt", 4);
    TextLook big = highlighted;
    big.size = 56;
    drawText(cr, title, 520 - std::trunc(textWidth(cr, title, 56) / 2), 220, big);
    TextLook info = shadowed;
    info.size = 32;
    // The body is wrapped at 380 px and centred on x = 515. Its line pitch is 10 px tighter than
    // the size-32 line height.
    centredBlock(cr, wrap(cr, m.text("resume.txt", 5), 380, 32), 325 + 190, 320,
                 MenuPreview::lineHeight(cr, 32) - 10, info);
    m.drawLayout(s, "gfx/gui/continueQuest/en/continueQuest.gui");
    return s.canvas;
}

} // namespace

void previewMenuScreens(AssetSink& sink, const fs::path& root, const fs::path& content) {
    MenuPreview menu(root, content);
    PreviewScreen screen(root);
    // The plain menu gets its own screen, and every panel function below draws the menu again on a
    // fresh one.
    menu.drawMenu(screen);
    sink.preview("menu", "main-menu.png", screen.canvas);
    sink.preview("menu", "pop-up-quit.png", popUp(menu, root, 8, true));
    sink.preview("menu", "pop-up-locked.png", popUp(menu, root, 14, false));
    sink.preview("menu", "enter-text.png", enterText(menu, root));
    sink.preview("menu", "profile-manager.png", profileManager(menu, root));
    sink.preview("menu", "level-summary.png", levelSummary(menu, root));
    sink.preview("menu", "continue-quest.png", continueQuest(menu, root));
}
