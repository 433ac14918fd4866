/*
 * Checks the records behind GUI properties: TRGB::GetClose's random variation, the copy helpers,
 * interpolation, and the inheritance of a class into a set through copyFromProperties and
 * cloneProperties. fullClass sets every field, so each inheritance rule can be seen in the copy.
 */
#include <gtest/gtest.h>

#include "engine/random.h"
#include "gui/properties.h"
#include "gui/records.h"

namespace {

TEST(GuiRecords, GetCloseStaysInsideTheChannelRange) {
    struct Case {
        float r, g, b;
        int spread;
    } cases[] = {{250, 5, 128, 10}, {0, 0, 0, 300}, {255, 255, 255, 300}, {100, 100, 100, 0}};
    engine::seedRandom(99);
    for (const auto& c : cases) {
        TRGB colour{c.r, c.g, c.b};
        bool moved = false;
        for (int i = 0; i < 500; ++i) {
            RGBPtr close = colour.GetClose(c.spread);
            // Each of 500 draws stays within 0 to 255 per channel. Red and blue also stay within
            // the spread, while green is left unchecked here.
            for (float channel : {close->r, close->g, close->b}) {
                ASSERT_GE(channel, 0.0f);
                ASSERT_LE(channel, 255.0f);
            }
            EXPECT_LE(std::abs(close->r - c.r), c.spread);
            EXPECT_LE(std::abs(close->b - c.b), c.spread);
            moved = moved || close->r != c.r || close->g != c.g || close->b != c.b;
        }
        // moved must be true exactly when the spread is positive.
        EXPECT_EQ(moved, c.spread > 0);
    }
}

TEST(GuiRecords, GetCloseDrawsBlueThenGreenThenRed) {
    // The same seed replays the same draws from randInt(-10, 10), showing GetClose draws blue
    // first, then green, then red.
    engine::seedRandom(1234);
    int blue = engine::randInt(-10, 10);
    int green = engine::randInt(-10, 10);
    int red = engine::randInt(-10, 10);
    engine::seedRandom(1234);
    RGBPtr close = TRGB{100, 100, 100}.GetClose(10);
    EXPECT_EQ(close->b, 100 + blue);
    EXPECT_EQ(close->g, 100 + green);
    EXPECT_EQ(close->r, 100 + red);
}

TEST(GuiRecords, CopiesAreFreshAndEmptyStaysEmpty) {
    EXPECT_FALSE(copyDim(nullptr));
    EXPECT_FALSE(copyRGB(nullptr));
    EXPECT_FALSE(copyAlpha(nullptr));
    EXPECT_FALSE(copyScale(nullptr));
    EXPECT_FALSE(copyShadow(nullptr));
    // newDim sets x and y and leaves w and h at 0. The copy is a new object that keeps the changed
    // w = 5.
    DimPtr dim = newDim(3, 4);
    dim->w = 5;
    DimPtr copy = copyDim(dim);
    ASSERT_NE(copy, dim);
    EXPECT_EQ((std::vector<float>{copy->x, copy->y, copy->w, copy->h}), (std::vector<float>{3, 4, 5, 0}));
    auto shadow = std::make_shared<TShadow>(TShadow{1, 2, 0.5f});
    EXPECT_EQ(copyShadow(shadow)->a, 0.5f);
}

TEST(GuiRecords, Interpolation) {
    // 10 + (20 - 10) x 0.25 = 12.5.
    EXPECT_FLOAT_EQ(lerpValue(10, 20, 0.25f), 12.5f);
    EXPECT_FLOAT_EQ(lerpValue(10, 20, 0), 10);
    RGBPtr target = newRGB(0, 0, 0);
    // The result is written into the given target and returned: (0 + 100) / 2 = 50, (100 + 0) / 2
    // = 50 and 200 stays 200.
    RGBPtr result = lerpRGB(TRGB{0, 100, 200}, TRGB{100, 0, 200}, 0.5f, target);
    EXPECT_EQ(result, target);
    EXPECT_EQ((std::vector<float>{result->r, result->g, result->b}), (std::vector<float>{50, 50, 200}));
    // Without a target, a new record is returned.
    EXPECT_TRUE(lerpRGB(TRGB{}, TRGB{}, 1));
}

// A class with every field set, so each rule of the inheritance shows.
PropertiesPtr fullClass() {
    auto c = std::make_shared<TProperties>();
    c->id = "CLASS";
    c->action = ACTION_CLICK;
    c->visible = 1;
    c->active = 1;
    c->dim = newDim(50, 60);
    c->dimAlign = ALIGN_DOWN;
    c->addDim = newDim(7, 8);
    c->alpha = newAlpha(0.5f);
    c->shadow = std::make_shared<TShadow>(TShadow{1, 1, 0.5f});
    c->scale = newScale(2, 3);
    c->img = std::make_shared<TImg>();
    c->rgb = newRGB(1, 2, 3);
    c->txt = "class text";
    c->tAlpha = newAlpha(0.25f);
    c->tShadow = std::make_shared<TShadow>(TShadow{2, 2, 0.25f});
    c->tScale = newScale(4, 5);
    c->tRgb = newRGB(4, 5, 6);
    c->font = nullptr;
    c->outRgb = newRGB(7, 8, 9);
    c->textAddDim = newDim(9, 10);
    c->onClick = "click()";
    c->onOver = "over()";
    c->pinToString = "PARENT";
    c->url = "url";
    c->fontUrl = "fontUrl";
    c->stepP = 0.5f;
    return c;
}

TEST(GuiInheritance, AnEmptySetTakesEverythingButPlaceOffsetPinIdAndScripts) {
    PropertiesPtr c = fullClass();
    TProperties s;
    // stepP set beforehand is still overwritten by the class's 0.5, one of the fields always
    // copied.
    s.stepP = 3;
    s.copyFromProperties(*c);
    EXPECT_EQ(s.action, ACTION_CLICK);
    EXPECT_EQ(s.visible, 1);
    EXPECT_EQ(s.active, 1);
    EXPECT_EQ(s.url, "url");
    EXPECT_EQ(s.fontUrl, "fontUrl");
    EXPECT_EQ(s.stepP, 0.5f);
    EXPECT_EQ(s.dimAlign, ALIGN_DOWN);
    EXPECT_EQ(s.txt, "class text");
    // The image pointer is shared, while the records below are fresh copies with equal values.
    EXPECT_EQ(s.img, c->img); // shared
    // Records are fresh copies with the class's values.
    EXPECT_NE(s.alpha, c->alpha);
    EXPECT_EQ(s.alpha->a, 0.5f);
    EXPECT_NE(s.shadow, c->shadow);
    EXPECT_EQ(s.shadow->a, 0.5f);
    EXPECT_NE(s.scale, c->scale);
    EXPECT_EQ(s.scale->sy, 3);
    EXPECT_NE(s.rgb, c->rgb);
    EXPECT_EQ(s.rgb->b, 3);
    EXPECT_NE(s.tAlpha, c->tAlpha);
    EXPECT_EQ(s.tAlpha->a, 0.25f);
    EXPECT_NE(s.tShadow, c->tShadow);
    EXPECT_EQ(s.tShadow->x, 2);
    EXPECT_NE(s.tScale, c->tScale);
    EXPECT_EQ(s.tScale->sx, 4);
    EXPECT_NE(s.tRgb, c->tRgb);
    EXPECT_EQ(s.tRgb->g, 5);
    EXPECT_NE(s.outRgb, c->outRgb);
    EXPECT_EQ(s.outRgb->r, 7);
    EXPECT_NE(s.textAddDim, c->textAddDim);
    EXPECT_EQ(s.textAddDim->y, 10);
    // Never inherited.
    EXPECT_EQ(s.id, "");
    // The set keeps its own position record at 0, and gets no offset, pin, id or scripts.
    EXPECT_EQ(s.dim->x, 0);
    EXPECT_FALSE(s.addDim);
    EXPECT_EQ(s.pinToString, "");
    EXPECT_EQ(s.onClick, "");
    EXPECT_EQ(s.onOver, "");
}

TEST(GuiInheritance, ASetKeepsWhatItHasExceptTheAlwaysCopiedFields) {
    PropertiesPtr c = fullClass();
    TProperties s;
    s.action = ACTION_OVER;
    s.visible = 0;
    s.url = "mine";
    s.stepP = 3;
    s.dimAlign = ALIGN_LEFT;
    s.txt = "mine";
    s.alpha = newAlpha(0.9f);
    s.rgb = newRGB(9, 9, 9);
    s.tScale = newScale(1, 1);
    s.img = std::make_shared<TImg>();
    ImgPtr ownImage = s.img;
    AlphaPtr ownAlpha = s.alpha;
    s.copyFromProperties(*c);
    // action, visible, url and stepP are always copied, overriding the set's values.
    EXPECT_EQ(s.action, ACTION_CLICK);
    EXPECT_EQ(s.visible, 1);
    EXPECT_EQ(s.url, "url");
    EXPECT_EQ(s.stepP, 0.5f);
    // These fields are kept because the set already has them: its dimAlign, text, own alpha and
    // image objects, rgb and tScale.
    EXPECT_EQ(s.dimAlign, ALIGN_LEFT);
    EXPECT_EQ(s.txt, "mine");
    EXPECT_EQ(s.alpha, ownAlpha);
    EXPECT_EQ(s.rgb->r, 9);
    EXPECT_EQ(s.tScale->sx, 1);
    EXPECT_EQ(s.img, ownImage);
    EXPECT_EQ(s.tRgb->r, 4); // was empty: taken
}

TEST(GuiInheritance, CloneOfNothingIsNothing) {
    // A null class clones to null. A full clone drops the id but keeps everything else, such as
    // the action.
    EXPECT_FALSE(cloneProperties(nullptr));
    PropertiesPtr clone = cloneProperties(fullClass());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->id, "");
    EXPECT_EQ(clone->action, ACTION_CLICK);
}

} // namespace
