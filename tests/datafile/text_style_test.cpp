/*
 * Checks how a text style becomes an ordered list of draw passes, each with a colour, alpha and
 * position, and how the current style is switched. Plain text is one pass. A shadow is black at
 * half the text alpha, one pixel right and down, drawn first. The outline adds four black corner
 * copies at full alpha between shadow and text.
 */
#include <gtest/gtest.h>

#include "datafile/text_style.h"

namespace {

struct Expected {
    float r, g, b;
    double alpha, x, y;
};

void expectPasses(const std::vector<StyledTextPass>& passes, const std::vector<Expected>& expected) {
    // The size is asserted first so the loop never reads past either list.
    ASSERT_EQ(passes.size(), expected.size());
    for (size_t i = 0; i < passes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(passes[i].color.r, expected[i].r);
        EXPECT_EQ(passes[i].color.g, expected[i].g);
        EXPECT_EQ(passes[i].color.b, expected[i].b);
        EXPECT_DOUBLE_EQ(passes[i].alpha, expected[i].alpha);
        EXPECT_DOUBLE_EQ(passes[i].x, expected[i].x);
        EXPECT_DOUBLE_EQ(passes[i].y, expected[i].y);
    }
}

TEST(TextStyle, PlainStyleDrawsTheTextOnce) {
    expectPasses(styledTextPasses(*plainTextStyle, 0.5, 10, 20), {{255, 255, 255, 0.5, 10, 20}});
}

TEST(TextStyle, ShadowAtHalfTheAlphaOfHalfAlphaText) {
    expectPasses(styledTextPasses(*shadowTextStyle, 0.5, 10, 20),
                 {{0, 0, 0, 0.25, 11, 21}, {255, 255, 255, 0.5, 10, 20}});
}

TEST(TextStyle, OutlineCornersAtFullAlphaBetweenShadowAndText) {
    expectPasses(styledTextPasses(*outlinedTextStyle, 1.0, 10, 20), {{0, 0, 0, 0.5, 11, 21},
                                                                     {0, 0, 0, 1.0, 9, 19},
                                                                     {0, 0, 0, 1.0, 11, 19},
                                                                     {0, 0, 0, 1.0, 9, 21},
                                                                     {0, 0, 0, 1.0, 11, 21},
                                                                     {7, 255, 182, 1.0, 10, 20}});
}

TEST(TextStyle, PlainIsCurrentAtStartAndSetTextStyleSwitches) {
    // Passes only if the plain style is current when the test starts. Null leaves the current
    // style in place, and the plain style is restored at the end.
    EXPECT_EQ(currentTextStyle(), plainTextStyle);
    auto custom = makeTextStyle({1, 2, 3}, 0.3f, 2, -2, StyleColor{4, 5, 6});
    setTextStyle(custom);
    EXPECT_EQ(currentTextStyle(), custom);
    setTextStyle(nullptr);
    EXPECT_EQ(currentTextStyle(), custom);
    setTextStyle(plainTextStyle);
}

} // namespace
