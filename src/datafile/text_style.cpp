/*
 * Holds the game's text styles and the one current style, and draws text in that style as a series
 * of passes. setTextStyle picks the current style. styledTextPasses turns a style into ordered
 * draws, and drawStyledText runs them through the engine's colour, alpha and text calls.
 */
#include "datafile/text_style.h"

#include "engine/draw.h"

// The styles exist from the start, so any text drawn before a screen picks one has a style.
TextStylePtr plainTextStyle = makeTextStyle({255, 255, 255}, 0, 0, 0);
TextStylePtr shadowTextStyle = makeTextStyle({255, 255, 255}, 0.5f, 1, 1);
TextStylePtr outlinedTextStyle = makeTextStyle({7, 255, 182}, 0.5f, 1, 1, StyleColor{0, 0, 0});

namespace {
// It is defined after the three styles in the same file, so it is initialised from an already
// built plainTextStyle.
TextStylePtr current = plainTextStyle;
} // namespace

TextStylePtr makeTextStyle(StyleColor rgb, float shadow, float sax, float say,
                           std::optional<StyleColor> outline) {
    auto style = std::make_shared<TTextClass>();
    style->rgb = rgb;
    style->shadow = shadow;
    style->sax = sax;
    style->say = say;
    style->outline = outline;
    return style;
}

void setTextStyle(const TextStylePtr& style) {
    if (!style) return;
    current = style;
    engine::setColor(static_cast<int>(style->rgb.r), static_cast<int>(style->rgb.g),
                     static_cast<int>(style->rgb.b));
}

TextStylePtr currentTextStyle() {
    return current;
}

std::vector<StyledTextPass> styledTextPasses(const TTextClass& style, double alpha, double x, double y) {
    std::vector<StyledTextPass> passes;
    if (style.shadow != 0)
        passes.push_back({StyleColor{0, 0, 0}, style.shadow * alpha, x + style.sax, y + style.say});
    if (style.outline) {
        for (auto [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
            passes.push_back({*style.outline, alpha, x + dx, y + dy});
    }
    passes.push_back({style.rgb, alpha, x, y});
    return passes;
}

void drawStyledText(const std::string& text, double x, double y) {
    const TTextClass style = current ? *current : TTextClass{{255, 255, 255}, 0, 0, 0, std::nullopt};
    // Alpha is read once, before any pass sets it, so every pass scales the caller's alpha rather
    // than the previous pass's.
    for (const auto& pass : styledTextPasses(style, engine::getAlpha(), x, y)) {
        engine::setColor(static_cast<int>(pass.color.r), static_cast<int>(pass.color.g),
                         static_cast<int>(pass.color.b));
        engine::setAlpha(pass.alpha);
        engine::drawText(text, pass.x, pass.y);
    }
}

void drawOutlinedText(const std::string& text, double x, double y, StyleColor colour) {
    engine::setColor(0, 0, 0);
    for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
        engine::drawText(text, x + dx, y + dy);
    engine::setColor(static_cast<int>(colour.r), static_cast<int>(colour.g), static_cast<int>(colour.b));
    engine::drawText(text, x, y);
}
