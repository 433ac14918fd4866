#pragma once

namespace engine {

// Windows virtual-key codes used by the game.
enum KeyCode {
    KEY_BACKSPACE = 8,
    KEY_TAB = 9,
    KEY_ENTER = 13,
    KEY_SHIFT = 16,
    KEY_CONTROL = 17,
    KEY_ESCAPE = 27,
    KEY_SPACE = 32,
    KEY_LEFT = 37,
    KEY_UP = 38,
    KEY_RIGHT = 39,
    KEY_DOWN = 40,
    KEY_DELETE = 46,
    KEY_F1 = 112,
    KEY_F2 = 113,
    KEY_F4 = 115,
    KEY_LCONTROL = 162,
    KEY_LALT = 164,
    KEY_RALT = 165
};

// Reads the SDL event stream; called once per frame by the shell.
void pollEvents();

double mouseX(); // design units
double mouseY();
int mouseZ();               // wheel position
bool mouseDown(int button); // 1 left, 2 right, 3 middle
int mouseHit(int button);   // presses since the last query, cleared by it

bool keyDown(int key);
// Hits since the last query, cleared by it; a press made while either Alt key was held is no hit
// of the key on its own, and types no control character.
int keyHit(int key);
// Hits of the key made while either Alt key was held, since the last query, cleared by it.
int keyHitWithAlt(int key);
// Next typed character (code point; 8, 13, 27 for Backspace, Enter, Escape); 0 when none.
int getChar();
void flushKeys();
void flushMouse();
// Forgets every input state: positions, buttons and keys held, hits, characters, the close
// request, the suspended state and injected events not yet read (the harness starts clean).
void resetInput();

// Input injection for the headless harness: goes through the same event queue as real input.
void injectMouseMove(double x, double y);
void injectMouseButton(int button, bool down);
void injectMouseWheel(int delta);
void injectKey(int key, bool down);
void injectChar(int codePoint);
void injectQuit();
void injectFocus(bool focused);
// The desktop asks for the window's picture again (it was uncovered).
void injectExposure();

} // namespace engine
