#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/pixmap.h"
#include "game_folder.h"

// The pictures and layouts of the main menu and of the panels over it fit the
// places the screens draw them at: the logo under the menu's glints, the frame
// over the edges only, the hero on his handle, the panels rising from below the
// screen to cards that end above its foot just below their buttons, and the
// buttons on their panels and clear of the logo and the greeting.

using namespace gamefolder;

namespace {

// Every element's rectangle: its declared position and the size of its picture.
std::map<std::string, Rect> layoutRects(const std::string& rel) {
    std::map<std::string, Rect> rects;
    for (const LayoutElement& e : layoutElements(root() / rel)) {
        Size size = pictureSize(e.picture);
        rects[e.id] = {e.x, e.y, double(size.width), double(size.height)};
    }
    return rects;
}

} // namespace

TEST(MenuPictures, LogoGlintsLandOnTheLogo) {
    engine::PixmapPtr logo = picture("gfx/gui/loadingScreen/en/logo.png");
    ASSERT_TRUE(logo);
    // The logo rests centred on (512, 140); the menu lays its glints at these screen points.
    const int left = 512 - engine::pixmapWidth(logo) / 2, top = 140 - engine::pixmapHeight(logo) / 2;
    const int points[5][2] = {{333, 78}, {736, 221}, {445, 166}, {686, 120}, {562, 227}};
    for (const auto& p : points)
        EXPECT_EQ(alphaAt(logo, p[0] - left, p[1] - top), 255) << "glint at " << p[0] << ", " << p[1];
}

TEST(MenuPictures, FrameCoversTheEdgesAndLeavesTheMiddleClear) {
    engine::PixmapPtr frame = picture("gfx/gui/mainMenu/nakladka.png");
    ASSERT_EQ(engine::pixmapWidth(frame), 1024);
    ASSERT_EQ(engine::pixmapHeight(frame), 768);
    for (int x = 0; x < 1024; ++x)
        for (int y : {2, 765})
            ASSERT_EQ(alphaAt(frame, x, y), 255) << x << ", " << y;
    for (int y = 0; y < 768; ++y)
        for (int x : {2, 1021})
            ASSERT_EQ(alphaAt(frame, x, y), 255) << x << ", " << y;
    int covered = 0;
    for (int y = 60; y < 708; ++y)
        for (int x = 60; x < 964; ++x)
            covered += alphaAt(frame, x, y) > 0;
    EXPECT_EQ(covered, 0) << "pixels of the frame more than 60 px inside the edges";
}

TEST(MenuPictures, HeroStandsOnHisHandle) {
    engine::PixmapPtr hero = picture("gfx/gui/mainMenu/hero.png");
    const int width = engine::pixmapWidth(hero), height = engine::pixmapHeight(hero);
    ASSERT_GT(width, 148);
    ASSERT_GT(height, 530);
    // Solid boots stand just above the handle (148, 530), and nothing but the soft
    // shadow under them reaches more than 15 px below it.
    int boots = 0;
    for (int x = 108; x <= 188; ++x)
        boots += alphaAt(hero, x, 528) == 255;
    EXPECT_GT(boots, 20);
    int below = 0;
    for (int y = 546; y < height; ++y)
        for (int x = 0; x < width; ++x)
            below += alphaAt(hero, x, y) > 0;
    EXPECT_EQ(below, 0);
}

// The lowest row of a picture that holds a fully opaque pixel: the foot of a panel's card (its
// soft shadow is never fully opaque); -1 for a picture with none.
int lowestOpaqueRow(const engine::PixmapPtr& pixmap) {
    for (int y = engine::pixmapHeight(pixmap) - 1; y >= 0; --y)
        for (int x = 0; x < engine::pixmapWidth(pixmap); ++x)
            if (alphaAt(pixmap, x, y) == 255) return y;
    return -1;
}

TEST(MenuPictures, PanelsSlideFromBelowTheScreenAndEndJustBelowTheirButtons) {
    struct Case {
        std::string panel;
        int handleY; // the panel's handle (half its width, handleY) rests at (512, 768)
        std::string layout;
    };
    const Case cases[] = {
        {"gfx/gui/popUp/popup.png", 640, "gfx/gui/popUp/en/popUp.gui"},
        {"gfx/gui/enterText/text-popup.png", 580, "gfx/gui/enterText/en/enterText.gui"},
        {"gfx/gui/profileManager/manager.png", 614, "gfx/gui/profileManager/en/profileManager.gui"},
        {"gfx/gui/levelSummary/panel.png", 580, "gfx/gui/levelSummary/en/levelSummary.gui"},
        {"gfx/gui/continueQuest/panel.png", 640, "gfx/gui/continueQuest/en/continueQuest.gui"},
        {"gfx/gui/options/panel.png", 650, "gfx/gui/options/en/options.gui"},
    };
    // A card ends at least this far above the screen's foot, and at most this far below the
    // lowest of its buttons: no empty lower part.
    constexpr int footRoom = 24, roomUnderButtons = 72;
    for (const Case& c : cases) {
        engine::PixmapPtr panel = picture(c.panel);
        ASSERT_TRUE(panel) << c.panel;
        const int width = engine::pixmapWidth(panel), height = engine::pixmapHeight(panel);
        // Slid down by its own height it must leave the screen.
        EXPECT_GE(height, c.handleY) << c.panel;
        const double top = 768.0 - c.handleY;
        const int foot = int(top) + lowestOpaqueRow(panel);
        EXPECT_LE(foot, 768 - footRoom) << c.panel << ": the card runs to the foot of the screen";
        const Rect card{512.0 - width / 2, top, double(width), double(foot) - top};
        auto rects = layoutRects(c.layout);
        ASSERT_FALSE(rects.empty()) << c.layout;
        double lowestButton = 0;
        for (const auto& [id, rect] : rects) {
            EXPECT_TRUE(rect.inside(card)) << c.layout << " " << id << " " << rect << " off " << card;
            lowestButton = std::max(lowestButton, rect.y + rect.h);
        }
        EXPECT_LE(foot - lowestButton, roomUnderButtons) << c.panel << ": empty below the buttons";
    }
}

TEST(MenuPictures, MenuButtonsStayOnScreenClearOfTheLogoAndTheGreeting) {
    auto rects = layoutRects("gfx/gui/mainMenu/en/mainMenu.gui");
    Size logo = pictureSize(root() / "gfx/gui/loadingScreen/en/logo.png");
    const Rect screen{0, 0, 1024, 768};
    const Rect logoBox{512.0 - logo.width / 2, 140.0 - logo.height / 2, double(logo.width),
                       double(logo.height)};
    // The greeting is centred on x 710 with its top at y 260 in a 24 px font; room for 500 px of it.
    const Rect greeting{710 - 250, 260, 500, 30};
    const std::vector<std::string> shownTogether = {"START",    "PLAYER",  "SETTINGS",
                                                    "PUZZLES1", "CREDITS", "EXIT"};
    for (const auto& id : shownTogether)
        ASSERT_TRUE(rects.count(id)) << id;
    ASSERT_TRUE(rects.count("PUZZLES2"));
    for (const auto& [id, rect] : rects) {
        EXPECT_TRUE(rect.inside(screen)) << id << " " << rect;
        EXPECT_FALSE(rect.overlaps(logoBox)) << id << " " << rect;
        EXPECT_FALSE(rect.overlaps(greeting)) << id << " " << rect;
    }
    for (size_t i = 0; i < shownTogether.size(); ++i)
        for (size_t j = i + 1; j < shownTogether.size(); ++j)
            EXPECT_FALSE(rects[shownTogether[i]].overlaps(rects[shownTogether[j]]))
                << shownTogether[i] << " and " << shownTogether[j];
    // The locked puzzle button takes the place of the open one, which is hidden while it shows.
    EXPECT_EQ(rects["PUZZLES2"].x, rects["PUZZLES1"].x);
    EXPECT_EQ(rects["PUZZLES2"].y, rects["PUZZLES1"].y);
}
