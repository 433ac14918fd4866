/*
 * Keeps one input state for the whole process, fed by pollEvents: it first replays the events the
 * harness injected and then drains SDL's queue, both through handleEvent. Keys are mapped from
 * scancodes to the game's virtual-key codes, SDL's pointer positions from window to frame pixels,
 * and text events are split into code points on a bounded queue. The query functions read that
 * state; hit counters, the close request and the exposure flag are cleared by the query that reads
 * them, so each is reported once. Injected events wait in their own queue until the next
 * pollEvents.
 */
#include "engine/input.h"

#include <SDL.h>

#include <array>
#include <deque>
#include <string>
#include <utility>

#include "engine/display.h"
#include "engine/draw_state.h"
#include "engine/text.h"
#include "engine/video.h"

namespace engine {

namespace {

// Characters typed beyond this many unread ones are dropped, not queued.
constexpr size_t kCharQueueSize = 256;
// Keys are indexed by virtual-key code; 0 and codes at or above this are ignored everywhere.
constexpr int kKeyCount = 256;
// Index 0 is unused: buttonOf gives 0 for buttons the game does not number, and those are never
// stored.
constexpr int kButtonCount = 4; // index 1 left, 2 right, 3 middle

// The whole input state; resetInput replaces it with a fresh one.
struct InputState {
    double mouseX = 0.0, mouseY = 0.0;
    int wheel = 0;
    std::array<bool, kButtonCount> buttonDown{};
    // Presses counted since mouseHit last read them.
    std::array<int, kButtonCount> buttonHits{};
    std::array<bool, kKeyCount> keyDown{};
    std::array<int, kKeyCount> keyHits{};
    // Presses of each key made while an Alt key was held, counted when the press arrives, so a
    // shortcut is one press whatever was pressed before it and however briefly.
    std::array<int, kKeyCount> altKeyHits{};
    // Code points waiting for getChar, at most kCharQueueSize of them.
    std::deque<int> chars;
    // Set by a quit or close event and cleared when appTerminate reads it.
    bool terminate = false;
    bool suspended = false;
    // The desktop asked for the window's picture again (uncovered, shown, resized).
    bool exposed = false;
    // Harness events in arrival order, handled before SDL's own at the next pollEvents.
    std::deque<SDL_Event> injected;
};

InputState input;

struct KeyPair {
    SDL_Scancode scancode;
    int key;
};

// Scancodes that are not letters, digits or function keys, with their virtual-key codes.
constexpr KeyPair kNamedKeys[] = {
    {SDL_SCANCODE_BACKSPACE, KEY_BACKSPACE},
    {SDL_SCANCODE_TAB, KEY_TAB},
    {SDL_SCANCODE_RETURN, KEY_ENTER},
    {SDL_SCANCODE_KP_ENTER, KEY_ENTER},
    {SDL_SCANCODE_ESCAPE, KEY_ESCAPE},
    {SDL_SCANCODE_SPACE, KEY_SPACE},
    {SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_PAGEDOWN, 34},
    {SDL_SCANCODE_END, 35},
    {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_LEFT, KEY_LEFT},
    {SDL_SCANCODE_UP, KEY_UP},
    {SDL_SCANCODE_RIGHT, KEY_RIGHT},
    {SDL_SCANCODE_DOWN, KEY_DOWN},
    {SDL_SCANCODE_INSERT, 45},
    {SDL_SCANCODE_DELETE, KEY_DELETE},
    {SDL_SCANCODE_LSHIFT, 160},
    {SDL_SCANCODE_RSHIFT, 161},
    {SDL_SCANCODE_LCTRL, KEY_LCONTROL},
    {SDL_SCANCODE_RCTRL, 163},
    {SDL_SCANCODE_LALT, KEY_LALT},
    {SDL_SCANCODE_RALT, KEY_RALT},
    {SDL_SCANCODE_PAUSE, 19},
    {SDL_SCANCODE_CAPSLOCK, 20},
};

// Tries the letter, digit, function and keypad ranges first and kNamedKeys after; 0 for any
// scancode it does not know. For example SDL_SCANCODE_C, two past A, gives 'A' + 2 = 'C'.
int keyOfScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return 'A' + (code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return '1' + (code - SDL_SCANCODE_1);
    if (code == SDL_SCANCODE_0) return '0';
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return KEY_F1 + (code - SDL_SCANCODE_F1);
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) return 97 + (code - SDL_SCANCODE_KP_1);
    if (code == SDL_SCANCODE_KP_0) return 96;
    for (const KeyPair& pair : kNamedKeys)
        if (pair.scancode == code) return pair.key;
    return 0;
}

// Inverts keyOfScancode by a linear search, so when several scancodes give the key the
// lowest-numbered one wins. The side-neutral Shift, Control and Alt codes have no scancode of
// their own and fall back to the left-hand key.
SDL_Scancode scancodeOfKey(int key) {
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code)
        if (keyOfScancode(static_cast<SDL_Scancode>(code)) == key) return static_cast<SDL_Scancode>(code);
    if (key == KEY_SHIFT) return SDL_SCANCODE_LSHIFT;
    if (key == KEY_CONTROL) return SDL_SCANCODE_LCTRL;
    if (key == 18) return SDL_SCANCODE_LALT;
    return SDL_SCANCODE_UNKNOWN;
}

// The side-neutral code Windows reports beside the left and right modifier keys.
int neutralKey(int key) {
    if (key == 160 || key == 161) return KEY_SHIFT;
    if (key == KEY_LCONTROL || key == 163) return KEY_CONTROL;
    if (key == KEY_LALT || key == KEY_RALT) return 18;
    return 0;
}

// Once kCharQueueSize characters wait, further ones are lost, so an unread queue cannot grow
// without bound.
void pushChar(int codePoint) {
    if (input.chars.size() < kCharQueueSize) input.chars.push_back(codePoint);
}

bool altHeld() {
    return input.keyDown[KEY_LALT] || input.keyDown[KEY_RALT];
}

// A hit is counted only on the change from up to down, so repeated downs from a held key add
// nothing.
void setKey(int key, bool down) {
    if (key <= 0 || key >= kKeyCount) return;
    // A press made with Alt held is a shortcut (Alt+Enter, Alt+F4), never the key on its own.
    if (down && !input.keyDown[key]) ++(altHeld() ? input.altKeyHits : input.keyHits)[key];
    input.keyDown[key] = down;
}

// Backspace, Enter and Escape are queued here as characters too, as getChar promises, unless Alt
// is held. A left or right modifier also sets its side-neutral code, so keyDown(KEY_SHIFT) holds
// while either Shift is down.
void handleKey(const SDL_KeyboardEvent& event) {
    int key = keyOfScancode(event.keysym.scancode);
    bool down = event.type == SDL_KEYDOWN;
    const bool control = key == KEY_BACKSPACE || key == KEY_ENTER || key == KEY_ESCAPE;
    if (down && control && !altHeld()) pushChar(key);
    setKey(key, down);
    if (int neutral = neutralKey(key)) setKey(neutral, down);
}

// SDL numbers the middle button 2 and the right one 3; the game the other way round.
int buttonOf(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 1;
    case SDL_BUTTON_RIGHT:
        return 2;
    case SDL_BUTTON_MIDDLE:
        return 3;
    default:
        return 0;
    }
}

// Any number other than 1 or 2 becomes the middle button.
Uint8 sdlButtonOf(int button) {
    return button == 1 ? SDL_BUTTON_LEFT : button == 2 ? SDL_BUTTON_RIGHT : SDL_BUTTON_MIDDLE;
}

// The pointer position is taken from every button event, even one for a button the game does not
// number.
void handleButton(const SDL_MouseButtonEvent& event) {
    int button = buttonOf(event.button);
    input.mouseX = event.x;
    input.mouseY = event.y;
    if (button == 0) return;
    bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Only presses count as hits; a release just clears the held state.
    if (down) ++input.buttonHits[button];
    input.buttonDown[button] = down;
}

// The desktop needs the window's picture drawn anew: the next frame is presented in any case.
void markExposed() {
    input.exposed = true;
    video::forgetShownPicture();
}

// Losing focus, minimizing or hiding suspends the game; only regaining focus or a restore lifts
// it.
void handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        input.suspended = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        input.suspended = false;
        markExposed();
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
        markExposed();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The renderer keeps its clip rectangle in window pixels: at the new scale the old one
        // would let drawing spill into the letterbox bars.
        applyViewport();
        markExposed();
        break;
    case SDL_WINDOWEVENT_CLOSE:
        input.terminate = true;
        break;
    default:
        break;
    }
}

// Routes one event, its position already in frame pixels, to the state it changes; other event
// types are ignored.
void handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        input.terminate = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        for (char32_t cp : utf8ToCodePoints(event.text.text))
            pushChar(static_cast<int>(cp));
        break;
    case SDL_MOUSEMOTION:
        input.mouseX = event.motion.x;
        input.mouseY = event.motion.y;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleButton(event.button);
        break;
    case SDL_MOUSEWHEEL:
        // A flipped wheel reports its motion reversed, so its y is negated to keep the wheel
        // position moving the same way on every device.
        input.wheel += event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        break;
    default:
        break;
    }
}

// SDL reports the pointer in window pixels; the game reads it in frame pixels. Injected events
// are in frame pixels already.
SDL_Event inFramePixels(SDL_Event event) {
    // Only motion and button events carry a position; every other event is returned unchanged.
    if (event.type == SDL_MOUSEMOTION) {
        const SDL_Point at = video::windowToFrame(event.motion.x, event.motion.y);
        event.motion.x = at.x;
        event.motion.y = at.y;
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        const SDL_Point at = video::windowToFrame(event.button.x, event.button.y);
        event.button.x = at.x;
        event.button.y = at.y;
    }
    return event;
}

void inject(const SDL_Event& event) {
    input.injected.push_back(event);
}

// Reads a counter and zeroes it, so each hit is reported by one query only.
int takeCount(int& counter) {
    int count = counter;
    counter = 0;
    return count;
}

} // namespace

// Injected events skip inFramePixels because they hold frame pixels already. Without SDL's event
// subsystem only injected events are handled.
void pollEvents() {
    while (!input.injected.empty()) {
        SDL_Event event = input.injected.front();
        input.injected.pop_front();
        handleEvent(event);
    }
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handleEvent(inFramePixels(event));
}

double mouseX() {
    return input.mouseX;
}
double mouseY() {
    return input.mouseY;
}
int mouseZ() {
    return input.wheel;
}

bool mouseDown(int button) {
    // Button 0 and any number outside 1 to 3 is never down.
    return button > 0 && button < kButtonCount && input.buttonDown[button];
}

int mouseHit(int button) {
    if (button <= 0 || button >= kButtonCount) return 0;
    return takeCount(input.buttonHits[button]);
}

bool keyDown(int key) {
    return key > 0 && key < kKeyCount && input.keyDown[key];
}

int keyHit(int key) {
    if (key <= 0 || key >= kKeyCount) return 0;
    return takeCount(input.keyHits[key]);
}

// Counts only presses made while Alt was held; keyHit never sees those.
int keyHitWithAlt(int key) {
    if (key <= 0 || key >= kKeyCount) return 0;
    return takeCount(input.altKeyHits[key]);
}

int getChar() {
    if (input.chars.empty()) return 0;
    int codePoint = input.chars.front();
    input.chars.pop_front();
    return codePoint;
}

// Keys held stay down; only pending hits and typed characters go.
void flushKeys() {
    input.keyHits.fill(0);
    input.altKeyHits.fill(0);
    input.chars.clear();
}

void flushMouse() {
    input.buttonHits.fill(0);
}

void resetInput() {
    input = InputState{};
}

// Clears the request as it reads it, so one close yields one true.
bool appTerminate() {
    bool requested = input.terminate;
    input.terminate = false;
    return requested;
}

bool appSuspended() {
    return input.suspended;
}

bool windowExposed() {
    // True once per exposure: the flag is returned and cleared in one step.
    return std::exchange(input.exposed, false);
}

void injectMouseMove(double x, double y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    // Coordinates are truncated to whole frame pixels.
    event.motion.x = static_cast<Sint32>(x);
    event.motion.y = static_cast<Sint32>(y);
    inject(event);
}

void injectMouseButton(int button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = sdlButtonOf(button);
    // The pointer's present position, used unless a motion still waits in the queue.
    event.button.x = static_cast<Sint32>(input.mouseX);
    event.button.y = static_cast<Sint32>(input.mouseY);
    // The position is the one the pointer will have when this event is handled.
    for (const SDL_Event& pending : input.injected)
        if (pending.type == SDL_MOUSEMOTION) {
            event.button.x = pending.motion.x;
            event.button.y = pending.motion.y;
        }
    inject(event);
}

void injectMouseWheel(int delta) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = delta;
    // The normal direction makes handleEvent add delta unchanged.
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    inject(event);
}

void injectKey(int key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    // A key with no scancode gives SDL_SCANCODE_UNKNOWN, which keyOfScancode maps back to 0, so
    // such an injected key changes nothing.
    event.key.keysym.scancode = scancodeOfKey(key);
    inject(event);
}

void injectChar(int codePoint) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::string utf8 = codePointsToUtf8(std::u32string(1, static_cast<char32_t>(codePoint)));
    // SDL_strlcpy cuts the UTF-8 to the event's text buffer and always terminates it.
    SDL_strlcpy(event.text.text, utf8.c_str(), sizeof event.text.text);
    inject(event);
}

void injectQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    inject(event);
}

// Goes through handleWindow like a real focus change: losing focus suspends, gaining it resumes
// and marks the window exposed.
void injectFocus(bool focused) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    inject(event);
}

void injectExposure() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_EXPOSED;
    inject(event);
}

} // namespace engine
