#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "core/ekran.h"
#include "gui/gui.h"
#include "screens_fixture.h"
#include "support/harness.h"
#include "support/state_script.h"

// The front door's screens on the built game: each test sets up the screens it opens.
class FrontDoorTest : public ScreensTest {
  protected:
    FrontDoorTest() : ScreensTest(true, true) {}

    // A screen that draws nothing, for dialogs opened over "something".
    struct Backdrop : TEkran {};
    Backdrop backdrop;

    // Clicks the middle of a layout element's rest rectangle at frame.
    void clickAt(long frame, const GuiPtr& gui, const std::string& id) {
        ASSERT_TRUE(gui && gui->GetObject(id)) << id;
        const auto [x, y] = sqtest::elementCentre(gui, id);
        h.at(frame).click(x, y);
    }

    // A game folder "written/" beside the built one, for made-up or damaged data files: it holds
    // the files written here and borrows the built game's pictures and texts.
    void writeGameFile(const std::string& relative, const std::string& bytes) {
        h.writeFile("written/" + relative, bytes);
        for (const std::string folder : {"gfx", "txt"})
            if (!std::filesystem::exists("written/" + folder))
                std::filesystem::create_directory_symlink(std::filesystem::absolute("game/" + folder),
                                                          "written/" + folder);
    }
    // Runs load with the written game folder as the game folder.
    static void loadFromWrittenGame(const std::function<void()>& load) {
        gameDir = "written/";
        load();
        gameDir = "game/";
    }

    static int visible(const GuiPtr& gui, const std::string& id) { return gui->GetObject(id)->visible; }
    static int active(const GuiPtr& gui, const std::string& id) { return gui->GetObject(id)->active; }
};
