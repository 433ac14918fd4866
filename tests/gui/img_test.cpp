/*
 * Checks GUI image loading, the font cache and text-box layout against real files written into the
 * harness's work folder. Atlas cases write a two-colour PNG next to a text description: a count,
 * then name, x, y, w and h lines for each part. They fetch parts with "file|part" keys through
 * getGuiImage and check the cache count, part geometry, drawn pixels and log lines. Font cases
 * check that getFont keeps one entry per path and size, and text-box cases measure wrapped heights
 * and read pixels for style and alignment. The texture and font caches outlive each case, so
 * counts are compared before and after each fetch rather than absolutely.
 */
#include <gtest/gtest.h>

#include "datafile/text_style.h"
#include "engine/draw.h"
#include "engine/log.h"
#include "engine/text.h"
#include "gui/img.h"
#include "gui/my_font.h"
#include "gui/text_box.h"
#include "support/harness.h"
#include "support/pictures.h"

namespace {

using sqtest::Rgb;

// ARGB values with full alpha: red, blue and white.
constexpr unsigned int kRed = 0xffff0000u, kBlue = 0xff0000ffu, kWhite = 0xffffffffu;
// The font cases load this system TrueType file by its absolute path, and their ASSERT_TRUE checks
// stop a case when the file cannot be loaded.
const char* const kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The caches live as long as the test program and are keyed by path: every run of a test
// names its own files.
std::string unique(const std::string& name) {
    // One counter serves every name in the program, so unique("parts") then unique("shifted") give
    // "parts0" and "shifted1", and no two cases share a cache key.
    static int counter = 0;
    return name + std::to_string(counter++);
}

// A 64 x 32 atlas: a red square on the left, a blue one on the right.
void writeAtlas(const sqtest::Harness& h, const std::string& name, const std::string& description) {
    // The pixel callback ignores y: columns 0 to 31 are red and 32 to 63 are blue, matching the
    // two 32 x 32 records used below.
    sqtest::writePng(h.workDir() + "/" + name + ".png", 64, 32,
                     [](int x, int) { return x < 32 ? kRed : kBlue; });
    // The description takes the picture's base name with ".txt", which is the file getGuiImage
    // reports as missing when it is absent.
    h.writeFile(name + ".txt", description);
}

TEST(GuiImages, AtlasPartsAreFoundInAnyCaseAndTheAtlasIsLoadedOnce) {
    sqtest::Harness h;
    std::string name = unique("parts");
    // Count 2, then "red" at (0, 0) and "Blue" at (32, 0), each 32 x 32.
    writeAtlas(h, name, "2\nred\n0\n0\n32\n32\nBlue\n32\n0\n32\n32\n");
    // Snapshot of the cache size, so only the one atlas this case adds is counted.
    int cached = textureCache().count();
    ImgPtr blue = getGuiImage(name + ".png|BLUE", engine::IMG_DEFAULT);
    // Different case, spaces around the part name and, below, a capital first letter and a third
    // field all reach the same cached atlas and part.
    ImgPtr same = getGuiImage(engine::upper(name) + ".PNG| blue ", engine::IMG_DEFAULT);
    ImgPtr red = getGuiImage("P" + name.substr(1) + ".png|red|ignored", engine::IMG_DEFAULT);
    EXPECT_EQ(textureCache().count(), cached + 1);
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue, same);
    ASSERT_TRUE(red);
    EXPECT_EQ(red->atlas(), blue->atlas());
    // The atlas keeps its URL in upper case, the form its cache key is compared in.
    EXPECT_EQ(blue->atlas()->url, engine::upper(name) + ".PNG");
    EXPECT_EQ((std::vector<int>{blue->x, blue->y, blue->w, blue->h}), (std::vector<int>{32, 0, 32, 32}));
    // Part names are stored upper-cased even though the description spells "Blue".
    EXPECT_EQ(blue->name, "BLUE");
    // An unknown part gives a null pointer, not an empty image.
    EXPECT_FALSE(getGuiImage(name + ".png|green", engine::IMG_DEFAULT));

    // The handle moves to half the part's size: 32 / 2 = 16 on each axis.
    centreGuiImage(blue);
    EXPECT_EQ(blue->hx, 16);
    EXPECT_EQ(blue->hy, 16);
    h.runFrames(1, [&] {
        blue->draw(100, 100);
        red->draw(300, 100); // not centred: its handle is its top-left
    });
    // Centred on (100, 100), the blue square covers 84 to 115, so 85 and 114 are inside and 117 is
    // outside. Red keeps its top-left handle and covers 300 to 331 from (300, 100), so 301 is red
    // and 299 is black.
    EXPECT_EQ(h.pixel(85, 85), Rgb(0, 0, 255));
    EXPECT_EQ(h.pixel(114, 114), Rgb(0, 0, 255));
    EXPECT_EQ(h.pixel(117, 100), Rgb(0, 0, 0));
    EXPECT_EQ(h.pixel(301, 101), Rgb(255, 0, 0));
    EXPECT_EQ(h.pixel(299, 99), Rgb(0, 0, 0));
}

TEST(GuiImages, BlankLinesShiftAndGarbageGivesEmptyParts) {
    sqtest::Harness h;
    // The blank line after the first record moves the second one down by one line.
    std::string shiftedName = unique("shifted");
    // Read line by line, the second record takes the blank line as its name, "blue" as x, then 32,
    // 0, 32. The final "32" is left over.
    writeAtlas(h, shiftedName, "2\nred\n0\n0\n32\n32\n\nblue\n32\n0\n32\n32\n");
    ImgPtr red = getGuiImage(shiftedName + ".png|red", engine::IMG_DEFAULT);
    ASSERT_TRUE(red);
    // No record is named blue once the lines have shifted.
    EXPECT_FALSE(getGuiImage(shiftedName + ".png|blue", engine::IMG_DEFAULT));
    ImgPtr shifted = red->atlas()->getImg("");
    ASSERT_TRUE(shifted);
    // Traced: x comes from "blue" as 0, y is 32, w is 0 and h is 32.
    EXPECT_EQ((std::vector<int>{shifted->x, shifted->y, shifted->w, shifted->h}),
              (std::vector<int>{0, 32, 0, 32}));
    EXPECT_EQ(red->atlas()->imgs.count(), 2);

    std::string garbageName = unique("garbage");
    // A's four numbers come out as 0, 0, 0 and 1 from "zz", "-", "-40" and "1e9x". B has only
    // three lines after its name.
    writeAtlas(h, garbageName, "x\nA\nzz\n-\n-40\n1e9x\nB\n1\n2\n3\n");
    ImgPtr a = getGuiImage(garbageName + ".png|a", engine::IMG_DEFAULT);
    ASSERT_TRUE(a);
    EXPECT_EQ((std::vector<int>{a->x, a->y, a->w, a->h}), (std::vector<int>{0, 0, 0, 1}));
    EXPECT_EQ(a->atlas()->imgs.count(), 1); // the unfinished record of B is ignored
    h.runFrames(1, [&] { a->draw(50, 50); });
    // A zero-width part draws nothing, so the pixel stays black.
    EXPECT_EQ(h.pixel(50, 50), Rgb(0, 0, 0));
}

TEST(GuiImages, MissingFilesAreReported) {
    sqtest::Harness h;
    std::string lonely = unique("lonely");
    sqtest::writePng(h.workDir() + "/" + lonely + ".png", 8, 8, [](int, int) { return kWhite; });
    // The picture exists but its description does not, so the part lookup gives null and names the
    // missing .txt in the log.
    ImgPtr none = getGuiImage(lonely + ".png|part", engine::IMG_DEFAULT);
    EXPECT_FALSE(none);
    EXPECT_TRUE(h.logContains("TEXTURE DESCRIPTION NOT FOUND: " + lonely + ".txt"));

    // Without a part name, a missing file still yields an image object, with no picture and zero
    // width. The log adds the path resolved under the work folder.
    ImgPtr missing = getGuiImage("nowhere.png", engine::IMG_DEFAULT);
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->image);
    EXPECT_EQ(missing->w, 0);
    EXPECT_TRUE(
        h.logContains("NO SUCH FILE: nowhere.png\n\n   (REAL PATH: " + h.workDir() + "/nowhere.png)"));
    // Drawing the empty image must run through a frame without failing.
    h.runFrames(1, [&] { missing->draw(10, 10); });

    // The whole-file fetch of the lonely picture has its full 8 x 8 size and belongs to no atlas.
    ImgPtr single = getGuiImage(lonely + ".png", engine::IMG_DEFAULT);
    EXPECT_EQ(single->w, 8);
    EXPECT_EQ(single->h, 8);
    EXPECT_FALSE(single->atlas());

    int cached = textureCache().count();
    // A part of a missing picture throws ProgramEnd instead of returning null, and nothing is
    // added to the cache.
    EXPECT_THROW(getGuiImage("gone.png|part", engine::IMG_DEFAULT), engine::ProgramEnd);
    EXPECT_TRUE(h.logContains("TEXTURE NOT FOUND: gone.png"));
    EXPECT_EQ(textureCache().count(), cached);
}

TEST(GuiFonts, TheCacheKeepsSizesApartAndLoadsEachOnce) {
    sqtest::Harness h;
    // Counts cache entries with exactly this path and size; 1 for each size shows the two sizes
    // are kept apart.
    auto entries = [](int size) {
        int n = 0;
        for (const auto& entry : fontCache().members())
            n += entry->url == kFontPath && entry->size == size;
        return n;
    };
    engine::FontPtr small = getFont(kFontPath, 18);
    engine::FontPtr large = getFont(kFontPath, 24);
    ASSERT_TRUE(small);
    ASSERT_TRUE(large);
    EXPECT_NE(small, large);
    EXPECT_EQ(entries(18), 1);
    EXPECT_EQ(entries(24), 1);
    int cached = fontCache().count();
    EXPECT_EQ(getFont(kFontPath, 24), large);
    // The upper-cased path hits the same entry, so no new font is loaded.
    EXPECT_EQ(getFont(engine::upper(kFontPath), 24), large); // the path is compared in upper case
    EXPECT_EQ(fontCache().count(), cached);
    EXPECT_GT(engine::fontLineHeight(large), engine::fontLineHeight(small));
}

TEST(GuiTextBox, WrapsGreedilyAndMeasures) {
    sqtest::Harness h;
    engine::FontPtr font = getFont(kFontPath, 18);
    engine::setFont(font);
    // drawTextBox returns the height it used: each line costs the text height plus the last
    // argument (2 here). Even empty text takes one line.
    int lineHeight = engine::textHeight() + 2;
    EXPECT_EQ(drawTextBox("", -1000, -1000, 300, "CENTER", -1.0f, font, 2), lineHeight);
    float wordsWidth = static_cast<float>(engine::textWidth("one two"));
    // One pixel wider than "one two": those words fit together and "three" wraps, giving 2 lines.
    EXPECT_EQ(drawTextBox("one two three", -1000, -1000, wordsWidth + 1, "left", -1.0f, nullptr, 2),
              2 * lineHeight);
    // A wide column keeps all three words on one line. An empty alignment string is accepted.
    EXPECT_EQ(drawTextBox("one two three", -1000, -1000, 10000, "", -1.0f, nullptr, 2), lineHeight);
    // A word wider than the column stands alone on its line.
    EXPECT_EQ(drawTextBox("a incomprehensibilities b", -1000, -1000, 30, "RIGHT", -1.0f, nullptr, 0),
              3 * engine::textHeight());
    // The styled variant wraps the same way, here with JUSTIFY.
    EXPECT_EQ(drawStyledTextBox("one two three", -1000, -1000, wordsWidth + 1, "JUSTIFY", -1.0f, nullptr, 2),
              2 * lineHeight);
}

TEST(GuiTextBox, StyledLinesUseTheCurrentTextStyle) {
    sqtest::Harness h;
    engine::FontPtr font = getFont(kFontPath, 24);
    // The text style is global, so it is reset to plain right after the frame.
    setTextStyle(outlinedTextStyle);
    h.runFrames(1, [&] { drawStyledTextBox("HHHH", 100, 100, 400, "CENTER", -1.0f, font, 0); });
    setTextStyle(plainTextStyle);
    int styled = 0, white = 0;
    for (int x = 100; x < 500; ++x)
        for (int y = 100; y < 140; ++y) {
            Rgb p = h.pixel(x, y);
            // Counts pixels near the outlined style's colour and near white in the 400 x 40 area
            // under the text; some styled pixels and no white show that the style was applied.
            styled += p.near(Rgb(7, 255, 182), 30);
            white += p.near(Rgb(255, 255, 255), 30);
        }
    EXPECT_GT(styled, 20);
    EXPECT_EQ(white, 0);
}

TEST(GuiTextBox, AlignsEachLine) {
    sqtest::Harness h;
    engine::FontPtr font = getFont(kFontPath, 24);
    engine::setFont(font);
    int width = engine::textWidth("MMMM");
    // Scans columns from the left over one text line's rows and returns the first x with red above
    // 128, or -1 when none is lit.
    auto leftmostLit = [&](int y0) {
        for (int x = 0; x < 1024; ++x)
            for (int y = y0; y < y0 + engine::textHeight(); ++y)
                if (h.pixel(x, y).r > 128) return x;
        return -1;
    };
    struct Case {
        const char* align;
        int expectedLeft;
    } cases[] = {{"LEFT", 100}, {"RIGHT", 100 + 400 - width}, {"CENTER", 100 + 200 - width / 2}};
    for (const auto& c : cases) {
        h.runFrames(1, [&] { drawTextBox("MMMM", 100, 100, 400, c.align, -1.0f, font, 0); });
        EXPECT_NEAR(leftmostLit(100), c.expectedLeft, 3) << c.align;
    }
}

} // namespace
