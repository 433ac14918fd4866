#pragma once
#include <string>

#include "engine/input.h"
#include "gui/gui.h"
#include "gui/gui_context.h"
#include "support/harness.h"
#include "support/pictures.h"

// A layout running headless the way a screen runs it: each frame the mouse is sampled,
// the layout updated and drawn, and the frame presented (one nominal 60 Hz frame).
class GuiScenario {
  public:
    sqtest::Harness h;
    GuiPtr gui;

    GuiScenario() {
        guiContext() = GuiContext{};
        sqtest::writePng(h.workDir() + "/white.png", 40, 20, [](int, int) { return 0xffffffffu; });
        sqtest::writePng(h.workDir() + "/red.png", 40, 20, [](int, int) { return 0xffff0000u; });
    }

    // Writes the layout into the working folder and loads it.
    GuiPtr load(const std::string& text) {
        h.writeFile("layout.gui", text);
        gui = loadGui("layout.gui");
        return gui;
    }

    void frames(int n) {
        h.runFrames(n, [this] {
            sampleMouse();
            gui->update();
            gui->draw();
        });
    }

    void moveTo(double x, double y) { engine::injectMouseMove(x, y); }
    void press() { engine::injectMouseButton(1, true); }
    void release() { engine::injectMouseButton(1, false); }

  private:
    static void sampleMouse() {
        GuiContext& context = guiContext();
        context.frameDelta = 1.0f;
        context.mouseX = static_cast<float>(engine::mouseX());
        context.mouseY = static_cast<float>(engine::mouseY());
        context.mouseLeftHolded = engine::mouseDown(1) ? 1 : 0;
        context.mouseLeftPressed = engine::mouseHit(1);
    }
};
