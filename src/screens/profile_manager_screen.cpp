// The profile manager's panel over the main menu: the list of players with the current one
// marked, and the buttons to add, rename and delete players.
#include "audio/global_snd.h"
#include "core/easing.h"
#include "core/globals.h"
#include "core/system_step.h"
#include "datafile/text_style.h"
#include "engine/draw.h"
#include "engine/maths.h"
#include "engine/text.h"
#include "gui/gui.h"
#include "gui/my_font.h"
#include "gui/records.h"
#include "screens/enter_text.h"
#include "screens/panel_helpers.h"
#include "screens/pop_up.h"
#include "screens/profile.h"
#include "screens/profile_manager.h"

namespace {

// Top of the line under the buttons that tells why NEW is greyed.
constexpr float listFullY = 600;

// The current player in white, the others in green; hovered names turn yellow.
TRGB nameColour(bool current, bool hovered) {
    if (current) return hovered ? TRGB{250, 250, 60} : TRGB{255, 255, 255};
    return hovered ? TRGB{255, 255, 0} : TRGB{0, 255, 60};
}

} // namespace

float TProfileManager::rowY(int i) const {
    engine::setFont(font2);
    return static_cast<float>(256 + i * engine::textHeight()) + CountY();
}

void TProfileManager::prepare() {
    alpha = dAlpha = 1;
    fade = dFade = 0;
    slideIn();
    over = nullptr;
    if (sound) sound->playMySound("moveUp");
}

void TProfileManager::mainloop(TEkran& screen) {
    ekran = &screen;
    const auto shown = showPictures();
    prepare();
    do {
        frameStep();
        if (!gui) continue;
        if (gui->clickedItem("OK")) goOk();
        if (gui->clickedItem("NEW")) goNew();
        if (gui->clickedItem("DELETE")) goDelete();
        if (gui->clickedItem("RENAME")) goRename();
    } while (!slidAway());
    forgetPendingInput();
}

void TProfileManager::updateScreen() {
    TSlidingPanel::updateScreen();
    _updateProfiles();
}

void TProfileManager::_updateProfiles() {
    const int count = profiles.count();
    // A full list keeps NEW in sight, greyed, with the reason written under the buttons.
    if (const auto newButton = gui ? gui->GetObject("NEW") : nullptr)
        newButton->SetState(1, count >= maxProfiles ? 0 : 1);
    setButtonState(gui, "DELETE", count == 1 ? 0 : 1);
    over = nullptr;
    if (!fullyUp()) return;
    const auto members = profiles.members();
    engine::setFont(font2);
    const float height = static_cast<float>(engine::textHeight());
    for (int i = 0; i < count; ++i)
        if (mouse.inRect(310, rowY(i), 410, height)) over = members[static_cast<size_t>(i)];
    if (mouse.leftPressed > 0 && over) currentProfile = over;
}

void TProfileManager::goOk() {
    if (sound) sound->playMySound("moveDown");
    slideOut();
    saveAll();
}

void TProfileManager::goNew() {
    const std::string name = enterText ? enterText->mainloop(*this, "", "", 0) : "";
    if (!name.empty()) CreateNewProfile(name);
}

void TProfileManager::goDelete() {
    if (!currentProfile || !popUp || askPopUp(*this, deleteQuestion()) != 1) return;
    // The quest is lost as the question said: the folder goes at once, so that neither a new
    // player of that name nor a rebuilt list finds it again.
    setProfileFolderAside(currentProfile->GetMyId());
    profiles.remove(currentProfile);
    const auto remaining = profiles.members();
    currentProfile = remaining.empty() ? nullptr : remaining.front();
}

std::string TProfileManager::deleteQuestion() const {
    return engine::replaceAll(txtAreYouSureToDelete, "#NAME#", currentProfile ? currentProfile->name : "");
}

void TProfileManager::goRename() {
    if (!currentProfile || !enterText) return;
    const std::string name = enterText->mainloop(*this, currentProfile->name, "", 0);
    if (!name.empty()) currentProfile->name = name;
}

void TProfileManager::draw() {
    _drawBack();
    _drawPanel();
    _drawProfiles();
    _drawListFull();
    _drawGui();
}

void TProfileManager::_drawPanel() {
    drawPanelPicture(512, 768);
}

void TProfileManager::_drawMyText(const std::string& text, int x, int y, int r, int g, int b) const {
    engine::setAlpha(1);
    drawOutlinedText(text, x, y,
                     StyleColor{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)});
}

void TProfileManager::_drawProfiles() {
    engine::setFont(font1);
    setTextStyle(outlinedTextStyle);
    drawStyledText(txtPlayers, 512 - engine::textWidth(txtPlayers) / 2, 185 + CountY());
    engine::setFont(font2);
    const int height = engine::textHeight();
    int i = 0;
    for (const auto& profile : profiles.members()) {
        const int y = static_cast<int>(rowY(i++));
        const bool hovered = profile == over;
        if (hovered) {
            engine::setColor(255, 255, 255);
            engine::setAlpha(0.05);
            engine::drawRect(370, y, 290, height);
            engine::setAlpha(1);
        }
        const TRGB colour = nameColour(profile == currentProfile, hovered);
        _drawMyText(profile->name, 512 - engine::textWidth(profile->name) / 2, y, static_cast<int>(colour.r),
                    static_cast<int>(colour.g), static_cast<int>(colour.b));
    }
    engine::setColor(255, 255, 255);
}

void TProfileManager::_drawListFull() {
    if (profiles.count() < maxProfiles) return;
    engine::setFont(noteFont);
    drawOutlinedText(txtListFull, 512 - engine::textWidth(txtListFull) / 2,
                     static_cast<int>(listFullY + CountY()), StyleColor{255, 214, 150});
    engine::setColor(255, 255, 255);
}
