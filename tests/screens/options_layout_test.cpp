/*
 * Checks the options panel's layout on a captured frame. Each test goes through measureWhenUp,
 * which captures the panel at frame 30 while it runs over the backdrop. The test then compares GUI
 * element boxes from element with the box of near-white pixels that ink finds in the capture. The
 * fixture sets the options screen up windowed before every test. frame holds the loaded capture so
 * that ink can read it inside the measuring callback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/pixmap.h"
#include "front_door_fixture.h"
#include "gui/gui.h"
#include "gui/gui_object.h"
#include "screens/options.h"

namespace {

// The options panel of the built game as drawn once it is up, measured on the frame: every
// caption lines up with what it labels, and the rows reach down to the panel's foot.
class OptionsLayoutTest : public FrontDoorTest {
  protected:
    OptionsLayoutTest() {
        options->setup();
        // fullscreen is cleared before initScreen, so the screen is set up windowed.
        options->fullscreen = 0;
        options->initScreen();
    }

    struct Box {
        float top = 0, bottom = 0, left = 0, right = 0;
        // Vertical centre, used to line a caption up with its check box.
        float middle() const { return (top + bottom) / 2; }
    };

    Box element(const std::string& id) const {
        const auto object = options->gui->GetObject(id);
        EXPECT_TRUE(object) << id;
        // EXPECT_TRUE does not stop the test, so a missing id yields an all-zero box and the
        // remaining checks still run.
        if (!object) return {};
        return {object->dim.y, object->dim.y + object->dim.h, object->dim.x, object->dim.x + object->dim.w};
    }

    // The rows and columns of the caption's white letters inside the area of the captured frame;
    // all -1 when none.
    Box ink(int left, int right, int top, int bottom) const {
        // The -1 values mark that no ink has been found yet; callers test top for this.
        Box found{-1, -1, -1, -1};
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) {
                const unsigned int argb = engine::readPixel(frame, x, y);
                const auto channel = [argb](int shift) { return (argb >> shift) & 0xffu; };
                // A pixel counts as caption ink only when red, green and blue are each at least
                // 215, that is near white.
                if (channel(16) < 215 || channel(8) < 215 || channel(0) < 215) continue;
                // Rows are scanned top to bottom, so the first hit fixes top and each later hit
                // moves bottom down.
                if (found.top < 0) found.top = static_cast<float>(y);
                found.bottom = static_cast<float>(y);
                // The found.left < 0 test catches the first hit, since the -1 start would
                // otherwise stay below every x.
                if (found.left < 0 || x < found.left) found.left = static_cast<float>(x);
                // std::max is enough here because the -1 start lies below any non-negative column.
                found.right = std::max(found.right, static_cast<float>(x));
            }
        return found;
    }

    // Runs the panel over a blank screen and measures it once it is up.
    void measureWhenUp(const std::function<void()>& measure) {
        h.at(30).call([&] {
            // An ASSERT inside the lambda only leaves the lambda, so a panel that is not fully up
            // skips the capture and the measurement.
            ASSERT_EQ(options->showPer, 1.0f);
            // Each test its own file: the tests may run side by side.
            const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
            frame = engine::loadPixmap(h.capture("options-panel-" + name));
            ASSERT_TRUE(frame);
            measure();
        });
        // Ending at frame 31 stops the panel's loop right after the measurement.
        h.at(31).end();
        h.run([&] { options->mainloop(backdrop, TOptions::OVER_GAME); });
    }

    // Only set inside measureWhenUp's frame-30 callback; ink reads it.
    engine::PixmapPtr frame;
};

TEST_F(OptionsLayoutTest, EachSwitchCaptionIsCentredOnItsCheckBoxBesideIt) {
    measureWhenUp([&] {
        for (const char* id : {"FULLSCREEN_OFF", "CURSOR_ON"}) {
            const Box box = element(id);
            // Scans from 2 to 280 pixels right of the box and 20 rows above and below it. A box
            // whose right edge is at 460 is searched from x 462 to 740.
            const Box letters = ink(static_cast<int>(box.right) + 2, static_cast<int>(box.right) + 280,
                                    static_cast<int>(box.top) - 20, static_cast<int>(box.bottom) + 20);
            ASSERT_GE(letters.top, 0) << id << ": no caption beside the box";
            // The caption's centre must lie within 1.5 pixels of the box's centre.
            EXPECT_NEAR(letters.middle(), box.middle(), 1.5) << id;
            EXPECT_GE(letters.left - box.right, 8) << id << ": the caption keeps clear of its box";
            EXPECT_LE(letters.left - box.right, 24) << id << ": and stays next to it";
        }
    });
}

TEST_F(OptionsLayoutTest, EachVolumeCaptionStandsNextToItsOwnRowClearOfTheRowAbove) {
    measureWhenUp([&] {
        struct Row {
            const char* caption;
            Box above, below;
        };
        const Box title = element("TITLE"), sound = element("SOUNDMINUS"), music = element("MUSICMINUS");
        for (const Row& row : {Row{"sound", title, sound}, Row{"music", sound, music}}) {
            const Box letters =
                ink(380, 644, static_cast<int>(row.above.bottom) + 1, static_cast<int>(row.below.top) - 1);
            ASSERT_GE(letters.top, 0) << row.caption;
            const float gapAbove = letters.top - row.above.bottom, gapBelow = row.below.top - letters.bottom;
            EXPECT_GE(gapBelow, 6) << row.caption << ": clear of its own row";
            // A larger gap above than below means the caption sits nearer its own row.
            EXPECT_GT(gapAbove, gapBelow) << row.caption << ": nearer its own row than the one above";
        }
    });
}

TEST_F(OptionsLayoutTest, TheRowsFillThePanelDownToItsFoot) {
    measureWhenUp([&] {
        const Box title = element("TITLE"), cursor = element("CURSOR_ON"), menu = element("MENU"),
                  ok = element("OK");
        EXPECT_LT(title.top, 140);
        EXPECT_GT(menu.top, cursor.bottom + 20) << "the buttons stand apart from the switches";
        // An OK button ending below y 680 shows the rows run into the panel's lower part.
        EXPECT_GT(ok.bottom, 680) << "no empty lower half";
        EXPECT_LT(ok.bottom, 740) << "room for the sun at the foot";
    });
}

} // namespace
