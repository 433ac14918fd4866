/*
 * The name-entry dialog over another screen. prepare keeps that screen, takes the initial name
 * both as the entry and as the player's own name, flushes the keyboard and starts the cursor
 * blink. Each frame runs the buttons, then typed characters; goOk leaves at once, and goCancel
 * empties the entry and fades the dialog out, which ends the loop once alpha has reached 0. Names
 * compare trimmed and case-blind; a name another profile uses disables OK and shows a warning,
 * except the player's own.
 */
#include "screens/enter_text.h"

#include <algorithm>

#include "audio/global_snd.h"
#include "core/game_file.h"
#include "core/globals.h"
#include "core/sliding_panel.h"
#include "core/system_step.h"
#include "datafile/text_style.h"
#include "datafile/txt_file.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/text.h"
#include "gui/gui.h"
#include "gui/my_font.h"
#include "screens/panel_helpers.h"
#include "screens/profile.h"
#include "screens/profile_manager.h"
#include "screens/profile_name.h"

namespace {

constexpr int blinkMs = 500;

// Example: " ann" and "ANN " are the same name.
bool sameName(const std::string& a, const std::string& b) {
    return engine::upper(engine::trim(a)) == engine::upper(engine::trim(b));
}

bool nameTaken(const std::string& name) {
    // With no profile manager, every name counts as free.
    if (!profileManager) return false;
    const auto profiles = profileManager->profiles.members();
    return std::any_of(profiles.begin(), profiles.end(),
                       [&](const auto& profile) { return sameName(profile->name, name); });
}

} // namespace

void TEnterText::setup() {
    const TTxtFile texts = loadTextFile(gameFile(gameFiles::profileManagerTexts));
    txtAlready = getTextLine(texts, 8);
    txtEnt = getTextLine(texts, 7);
    panel = engine::loadImage(gameFile(gameFiles::nameEntryPanel));
    engine::setImageHandle(panel, engine::imageWidth(panel) / 2, 580);
    const std::string fontPath = gameFile(gameFiles::gameFont);
    font = getFont(fontPath, 32);
    font2 = getFont(fontPath, 44);
    existFont = getFont(fontPath, 26);
    forbiddenChars.clear();
    for (char32_t c : forbiddenNameCharacters())
        forbiddenChars.push_back(engine::codePointsToUtf8(std::u32string(1, c)));
    gui = loadGui(gameFile(gameFiles::nameEntryLayout));
    // Every key types into the name; Enter and Escape answer as typed characters.
    gui->keys.steer = 0;
    gui->keys.escape = 0;
}

void TEnterText::prepare(TEkran& screen, const std::string& initial, int cancel) {
    ekran = &screen;
    entry = initial;
    ownName = initial;
    txtStart = txtEnt;
    alpha = 0;
    dAlpha = 1;
    dFade = 0;
    // Keys pressed before the dialog opened are not typed into the name.
    engine::flushKeys();
    setButtonState(gui, "CANCEL", cancel == 0 ? 1 : 0);
    _exit = 0;
    // The cursor first switches 500 ms after opening.
    time = engine::millisecs() + blinkMs;
    if (sound) sound->playMySound("moveUp");
}

std::string TEnterText::mainloop(TEkran& screen, const std::string& initial, const std::string&, int cancel) {
    const auto shown = showPictures();
    prepare(screen, initial, cancel);
    do {
        frameStep();
        _controlGUI();
        _controlKeyboard();
        // Reached after goCancel, when the fade-out has ended.
        if (alpha == 0 && dAlpha == 0) _exit = 1;
    } while (_exit != 1);
    forgetPendingInput();
    // Empty after a cancel.
    return entry;
}

void TEnterText::updateScreen() {
    _updateGui();
    _updateEntry();
}

void TEnterText::_updateEntry() {
    const int now = engine::millisecs();
    // The cursor toggles every 500 ms.
    if (now > time) {
        time = now + blinkMs;
        switchOn = switchOn ? 0 : 1;
    }
    setButtonState(gui, "CANCEL", 1);
    exists = checkEntry1();
    // OK is enabled only for a non-empty name that no other profile uses.
    setButtonState(gui, "OK", exists == 0 && !entry.empty() ? 1 : 0);
}

void TEnterText::_controlGUI() {
    // The buttons answer only once the dialog has fully faded in.
    if (alpha != 1 || !gui) return;
    if (gui->clickedItem("OK")) goOk();
    if (gui->clickedItem("CANCEL")) goCancel();
}

void TEnterText::_controlKeyboard() {
    // Typing stops as soon as the dialog starts fading out.
    if (alpha != 1 || dAlpha != 1) return;
    const int typed = engine::getChar();
    if (typed == 0) return;
    if (typed == engine::KEY_ENTER)
        goOk();
    else if (typed == engine::KEY_ESCAPE)
        goCancel();
    else if (typed == engine::KEY_BACKSPACE) {
        // Removes the last code point, so a character of several UTF-8 bytes goes whole.
        std::u32string characters = engine::utf8ToCodePoints(entry);
        if (!characters.empty()) characters.pop_back();
        entry = engine::codePointsToUtf8(characters);
    } else
        typeCharacter(typed);
}

void TEnterText::typeCharacter(int codePoint) {
    // Negative codes and characters the name rules reject are dropped.
    if (codePoint < 0 || !profileNameAccepts(static_cast<char32_t>(codePoint))) return;
    std::u32string characters = engine::utf8ToCodePoints(entry);
    // Length counts code points; at maxProfileNameLength further characters are ignored.
    if (static_cast<int>(characters.size()) >= maxProfileNameLength) return;
    characters.push_back(static_cast<char32_t>(codePoint));
    // The whole name is upper-cased after each character.
    entry = engine::upper(engine::codePointsToUtf8(characters));
}

void TEnterText::goOk() {
    if (sound) sound->playMySound("moveDown");
    // The sound plays even when the name is refused.
    if (checkEntry() != 0 || checkEntry1() != 0 || entry.empty()) return;
    // Everything is zeroed at once: no fade-out, the loop ends on this frame.
    alpha = dAlpha = fade = dFade = 0;
    _exit = 1;
}

void TEnterText::goCancel() {
    entry.clear();
    dAlpha = 0;
    dFade = 0;
    if (sound) sound->playMySound("moveDown");
}

int TEnterText::checkEntry() const {
    // An entry matching txtStart counts as free.
    if (sameName(entry, txtStart)) return 0;
    return checkEntry1();
}

int TEnterText::checkEntry1() const {
    // Example: renaming "ANN" to "ann" is not taken, as it is the player's own name.
    const bool ownNameKept = !ownName.empty() && sameName(entry, ownName);
    return !ownNameKept && nameTaken(entry) ? 1 : 0;
}

void TEnterText::draw() {
    _drawBack();
    _drawFade();
    _drawGui();
    _drawEntry();
}

void TEnterText::_drawBack() {
    if (ekran) ekran->draw();
    // The entry fades in rather than sliding: the dimming follows its fade.
    dimBehind(alpha);
    engine::setPlainDrawing();
    engine::setAlpha(alpha);
    engine::drawImage(panel, 512, 768);
}

void TEnterText::_drawMyText(const std::string& text, int x, int y) const {
    drawOutlinedText(text, x, y, StyleColor{255, 255, 255});
}

void TEnterText::_drawEntry() {
    engine::setPlainDrawing();
    engine::setAlpha(alpha);
    engine::setFont(font2);
    engine::setColor(255, 170, 0);
    engine::drawText(txtEnt, 512 - engine::textWidth(txtEnt) / 2, 260);
    engine::setFont(font);
    // The entry is centred on x 500; the cursor block follows its last character.
    const int entryX = 500 - engine::textWidth(entry) / 2;
    _drawMyText(entry, entryX, 373);
    if (switchOn == 1) {
        engine::setAlpha(0.75 * alpha);
        // The cursor is one "A" wide at three quarters of the dialog's alpha.
        engine::drawRect(entryX + engine::textWidth(entry), 381, engine::textWidth("A"),
                         engine::textHeight() - 15);
    }
    if (exists == 1) {
        engine::setFont(existFont);
        engine::setColor(0, 0, 0);
        engine::setAlpha(0.5 * alpha);
        // A black copy one pixel right and down at half alpha shadows the red warning.
        engine::drawText(txtAlready, 521 - engine::textWidth(txtAlready) / 2, 441);
        engine::setColor(255, 0, 0);
        engine::setAlpha(alpha);
        engine::drawText(txtAlready, 520 - engine::textWidth(txtAlready) / 2, 440);
    }
    engine::setColor(255, 255, 255);
    // Colour and alpha are put back for whatever draws next.
    engine::setAlpha(1);
}
