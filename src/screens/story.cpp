/*
 * Draws story pages and hands them out in order. A page draws its picture, then, when it has text,
 * its panel and outlined amber text. TStory gives out pages one at a time, removing each as it is
 * taken.
 */
#include "screens/story.h"

#include <utility>

#include "engine/draw.h"

void TStoryPart::draw(float alpha) const {
    engine::setAlpha(alpha);
    engine::drawImage(img, 0, 0);
    if (text) {
        // The panel picture hangs a little below the centre the text is measured from.
        engine::drawImage(panel, panelX, panelY + 32);
        drawText(alpha);
    }
    engine::setColor(255, 255, 255);
    engine::setAlpha(1);
}

void TStoryPart::drawText(float alpha) const {
    engine::setColor(0, 0, 0);
    engine::setAlpha(alpha * 0.65f);
    // Shadow at 65% of the page's opacity, 3 pixels down-right; the four diagonal one-pixel black
    // copies then form the outline.
    text->Draw(textX + 3, textY + 3, 1);
    engine::setAlpha(alpha);
    for (auto [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
        text->Draw(textX + dx, textY + dy, 1);
    engine::setColor(255, 170, 0);
    text->Draw(textX, textY, 1);
}

StoryPartPtr TStory::takeNextPart() {
    StoryPartPtr part = parts.first();
    if (part) parts.remove(part);
    return part;
}
