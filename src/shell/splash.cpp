/*
 * Shows the branding pictures splash0 to splash4 in turn. setup gathers the ones present, and
 * mainloop steps frames until actN has passed the last picture and it has faded out. A click or
 * the end of timeFrame sets dFade to 1, and updateScreen moves to the next picture once the
 * current one has faded out. draw lays a black rectangle over the picture, with fade as its alpha.
 */
#include "shell/splash.h"

#include "core/globals.h"
#include "core/system_step.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/files.h"

void TSplash::setup() {
    images.clear();
    for (int i = 0; i < 5; ++i) {
        const std::string base = gameDir + "gfx/branding/splash" + std::to_string(i);
        // For each index the .png wins over the .jpg. A missing index or a picture that fails to
        // load is skipped, so images may hold fewer than five.
        for (const char* extension : {".png", ".jpg"})
            if (engine::fileType(base + extension) == engine::FILE_REGULAR) {
                if (auto image = engine::loadImage(base + extension)) images.push_back(image);
                break;
            }
    }
    actN = 0;
}

void TSplash::mainloop() {
    if (images.empty()) return;
    fade = 1;
    dFade = 0;
    nextFrame = engine::millisecs() + timeFrame;
    _prepareDelta();
    while (!(fadedOut() && actN >= static_cast<int>(images.size()))) {
        frameStep(0);
        if (mouse.leftPressed > 0) dFade = 1;
    }
}

void TSplash::updateScreen() {
    if (engine::millisecs() > nextFrame) dFade = 1;
    if (fadedOut()) {
        actN += 1;
        nextFrame = engine::millisecs() + timeFrame;
        // Past the last picture dFade stays 1, so the fade completes and mainloop's exit test can
        // hold.
        if (actN < static_cast<int>(images.size())) dFade = 0;
    }
}

void TSplash::draw() {
    engine::setPlainDrawing();
    if (actN < 0 || actN >= static_cast<int>(images.size())) return;
    engine::drawImage(images[actN], 0, 0);
    engine::setColor(0, 0, 0);
    engine::setAlpha(fade);
    if (fade > 0) engine::drawRect(0, 0, 1024, 768);
    engine::setColor(255, 255, 255);
    engine::setAlpha(1);
}
