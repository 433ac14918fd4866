#pragma once
#include <functional>
#include <string>

namespace engine {

// Opens the window: depth 0 windowed, 32 full-screen desktop. A window is width x height when
// that fits the desktop's usable area with its frame, else the largest size of that shape that
// does; the player may resize and maximise it. Full screen covers the whole display, with or
// without a window manager. The drawing surface is the virtual resolution, letterboxed onto the
// window, and the mouse reads in its units. Frames are paced by vsync where the renderer offers
// it, else by sleeping to hz. Calling it again switches the mode in place.
bool openDisplay(int width, int height, int depth, int hz);
void closeDisplay();
bool displayOpen();
bool isFullscreen();

void setWindowTitle(const std::string& title);
// The title last set (also before the window opens).
std::string windowTitle();
// Sets the window icon from a picture file (PNG).
void setWindowIcon(const std::string& imagePath);

void setVirtualResolution(double width, double height);
double virtualWidth();
double virtualHeight();
// Real size of the display in pixels.
int graphicsWidth();
int graphicsHeight();

// Clears the frame (inside the viewport) with the clear colour.
void cls();
// Presents the frame, paced to the refresh rate (the virtual clock advances one frame). A frame
// whose draw calls are exactly those of the picture the window shows is not presented; once the
// frames have stayed the same for a few in a row, the next one waits for an event or a tenth of a
// second (under the virtual clock the pace stays one frame).
void flip();
// Presents the frame without waiting for its slot, for frames shown between pieces of work that
// take their own time (the virtual clock still advances one frame).
void flipNow();
// A frame that shows nothing new: the window keeps its last picture and the game sleeps until
// the next event or a tenth of a second, instead of drawing what nobody watches 60 times a
// second. It counts as a frame (the virtual clock advances one frame, as with flip).
void idleFrame();

void showPointer();
void hidePointer();
void movePointer(int x, int y);

// Window close was pressed; cleared when read.
bool appTerminate();
// The window lost the focus (or was minimised or hidden).
bool appSuspended();
// The desktop needs the window's picture drawn again (the window was uncovered, shown, restored
// or resized) since this was last asked.
bool windowExposed();

// Frames shown so far (idle frames included).
long frameNumber();
// Frames actually presented so far (idle frames and unchanged ones not included).
long framesPresented();
// Called by flip and idleFrame after each frame with the number of frames presented so far; the
// frame just shown can still be read back (software renderer). The test harness drives its
// scripts and observers from here; an empty function removes the hook.
void setFrameHook(std::function<void(long)> hook);

// Reads the current frame (design 1024 x 768) as RGBA rows and writes it as PNG.
bool captureFrame(const std::string& pngPath);
// Reads one pixel of the current frame as packed ARGB (for tests).
unsigned int framePixel(int x, int y);

} // namespace engine
