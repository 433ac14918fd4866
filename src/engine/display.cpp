#include "engine/display.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/canvas.h"
#include "engine/clock.h"
#include "engine/draw_state.h"
#include "engine/files.h"
#include "engine/frame_signature.h"
#include "engine/held_frame.h"
#include "engine/log.h"
#include "engine/picture_codec.h"
#include "engine/sdl_handles.h"
#include "engine/software_gl.h"
#include "engine/text_cache.h"
#include "engine/video.h"
#include "engine/window_size.h"

namespace engine {

namespace {

// The window manager's frame around a window, in pixels.
struct Frame {
    int top = 0, left = 0, bottom = 0, right = 0;
};

struct Display {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The software renderer draws into the canvas, which is scaled onto the window when
    // presented; other renderers draw straight to the window.
    Canvas canvas;
    bool software = false;
    unsigned generation = 1;
    long frames = 0;
    long presented = 0;
    bool fullscreen = false;
    int requestedWidth = 0, requestedHeight = 0;
    double virtualWidth = 1024.0, virtualHeight = 768.0;
    double framePeriodMs = 1000.0 / 60.0;
    double nextFrameMs = 0.0;
    std::string title = "SunstoneQuest";
    std::function<void(long)> frameHook;
    // The frame last seen around the window: a borderless or full-screen window reports none.
    Frame frame;
    // Frames left in which a window placed before its frame was known is placed again once the
    // window manager reports the frame (it does so a few frames after the window appears).
    int framesToRefit = 0;
    // The whole frame is to be cleared in this colour before anything else is drawn on it.
    bool clearPending = false;
    SDL_Color clearColour{0, 0, 0, 255};
    // The signature of the picture the window shows; invalid when the window may have lost it.
    std::uint64_t shownSignature = 0;
    bool shownValid = false;
    // Frames in a row that were the same as the one shown, and so not presented.
    int unchangedFrames = 0;
};

// A screen whose frames stayed the same this long is at rest: it then draws only every tenth of a
// second, or at once when an event arrives. Shorter stills, such as a picture strip running at a
// few pictures a second, keep the ordinary pace.
constexpr int kFramesToRest = 8;
constexpr Uint32 kRestMs = 100;

Display display;

double preciseNowMs() {
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

int canvasWidth() {
    return static_cast<int>(std::ceil(display.virtualWidth));
}
int canvasHeight() {
    return static_cast<int>(std::ceil(display.virtualHeight));
}

// SDL's software renderer drawing into a canvas of the virtual size, whose pictures the engine
// rasterises itself, presented to the window without OpenGL: on machines where OpenGL would
// draw on the processor it costs a fraction of what that "GPU" renderer does.
SDL_Renderer* createCanvasRenderer() {
    // The window's own pixels, not a texture of some renderer behind them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!display.canvas.create(display.window, canvasWidth(), canvasHeight())) return nullptr;
    return SDL_CreateSoftwareRenderer(display.canvas.surface());
}

SDL_Renderer* createOwnSoftwareRenderer(const char* why) {
    debugLog(std::string(why) + ": the game draws with its own software renderer");
    return createCanvasRenderer();
}

bool isSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && std::string(info.name) == "software";
}

bool softwareChosen() {
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return chosen && SDL_strcasecmp(chosen, "software") == 0;
}

// The renderer for the window: the player's choice (SDL_RENDER_DRIVER) when made; else our
// software renderer on a machine without a graphics device, or where the accelerated renderer
// turns out to be OpenGL on the processor; else the accelerated one, paced by vsync. Whenever
// the choice falls on SDL's software renderer, it draws into the canvas.
SDL_Renderer* createRenderer() {
    const bool chosenByPlayer = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (softwareChosen()) return createCanvasRenderer();
    if (!chosenByPlayer && !hasGraphicsDevice()) return createOwnSoftwareRenderer("No graphics device");
    SDL_Renderer* renderer = SDL_CreateRenderer(display.window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(display.window, -1, 0);
    if (isSoftwareRenderer(renderer)) {
        SDL_DestroyRenderer(renderer);
        return createCanvasRenderer();
    }
    if (chosenByPlayer || !renderer || !drawsWithSoftwareOpenGL(renderer)) return renderer;
    SDL_DestroyRenderer(renderer);
    return createOwnSoftwareRenderer("The graphics driver draws on the processor");
}

int displayIndex() {
    const int index = display.window ? SDL_GetWindowDisplayIndex(display.window) : 0;
    return index < 0 ? 0 : index;
}

// The desktop's usable area (without panels and docks) of the window's display; empty when unknown.
SDL_Rect usableArea() {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(displayIndex(), &usable) != 0) return {0, 0, 0, 0};
    return usable;
}

// Remembers the window manager's frame while the window has one, to place it by later; false
// while the window shows none (not yet framed, or still leaving full screen).
bool noteFrame() {
    Frame seen;
    if (SDL_GetWindowBordersSize(display.window, &seen.top, &seen.left, &seen.bottom, &seen.right) != 0 ||
        seen.top + seen.left + seen.bottom + seen.right == 0)
        return false;
    display.frame = seen;
    return true;
}

// The part of the usable area the inside of a window may take, within its frame.
WindowSize roomForWindow(const SDL_Rect& usable) {
    const Frame& f = display.frame;
    return {usable.w - f.left - f.right, usable.h - f.top - f.bottom};
}

// A window of the design size when that fits the usable area with the window's frame, else the
// largest of the same shape that does, in the middle of that area; centred on the display while
// the usable area is unknown.
SDL_Rect windowPlace(int width, int height) {
    const Frame& f = display.frame;
    const SDL_Rect usable = usableArea();
    const WindowSize room = roomForWindow(usable);
    const WindowSize size = fittingWindowSize({width, height}, room);
    if (room.width <= 0 || room.height <= 0)
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height};
    return {usable.x + f.left + std::max(0, room.width - size.width) / 2,
            usable.y + f.top + std::max(0, room.height - size.height) / 2, size.width, size.height};
}

void placeWindow(int width, int height) {
    const SDL_Rect place = windowPlace(width, height);
    SDL_SetWindowSize(display.window, place.w, place.h);
    if (place.x != SDL_WINDOWPOS_CENTERED) SDL_SetWindowPosition(display.window, place.x, place.y);
}

// The player may resize and maximise the window; the picture stays letterboxed.
void showWindowed(int width, int height) {
    SDL_SetWindowFullscreen(display.window, 0);
    SDL_SetWindowBordered(display.window, SDL_TRUE);
    display.framesToRefit = noteFrame() ? 0 : 120;
    placeWindow(width, height);
}

// A window placed before the window manager had framed it (just opened, or just out of full
// screen) may sit too large or too low for its title bar: it is placed again, once, when the
// frame shows.
void refitOnceFramed() {
    if (display.framesToRefit <= 0 || display.fullscreen) return;
    --display.framesToRefit;
    if (!noteFrame()) return;
    display.framesToRefit = 0;
    placeWindow(display.requestedWidth, display.requestedHeight);
}

// Full screen covers the whole display. The window first becomes a borderless one as large as
// the display: without a window manager nobody answers the full-screen request, and the picture
// would be letterboxed for a screen the window does not cover.
void showFullscreen() {
    noteFrame();
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(displayIndex(), &bounds) == 0) {
        SDL_SetWindowBordered(display.window, SDL_FALSE);
        SDL_SetWindowPosition(display.window, bounds.x, bounds.y);
        SDL_SetWindowSize(display.window, bounds.w, bounds.h);
    }
    SDL_SetWindowFullscreen(display.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void showMode(int width, int height) {
    if (display.fullscreen)
        showFullscreen();
    else
        showWindowed(width, height);
}

// A new window opens in its place and mode: full screen, or placed as a window as it will be.
// Moved, resized or made full screen once shown, SDL waits for the window manager to answer, a
// tenth of a second each time, and in vain when nothing changes.
Uint32 windowFlags() {
    return SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | (display.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool createWindowAndRenderer(int width, int height) {
    const SDL_Rect place = windowPlace(width, height);
    display.window =
        SDL_CreateWindow(display.title.c_str(), place.x, place.y, place.w, place.h, windowFlags());
    if (!display.window) {
        debugLog(std::string("Cannot open the window : ") + SDL_GetError());
        return false;
    }
    display.renderer = createRenderer();
    if (!display.renderer) {
        debugLog(std::string("Cannot create the renderer : ") + SDL_GetError());
        display.canvas.destroy();
        SDL_DestroyWindow(display.window);
        display.window = nullptr;
        return false;
    }
    display.software = display.canvas.surface() != nullptr;
    return true;
}

// Sleeps away what is left of the frame period; with vsync the wait is usually already spent.
void paceFrame() {
    if (virtualClockOn()) {
        advanceClock(1000.0 / 60.0);
        return;
    }
    double now = preciseNowMs();
    if (display.nextFrameMs - now > 1.0) SDL_Delay(static_cast<Uint32>(display.nextFrameMs - now));
    display.nextFrameMs += display.framePeriodMs;
    now = preciseNowMs();
    if (display.nextFrameMs < now - display.framePeriodMs) display.nextFrameMs = now + display.framePeriodMs;
}

// Real pixel of a virtual point, for reading the frame back.
SDL_Point realPixel(int x, int y) {
    SDL_Rect viewport;
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetViewport(display.renderer, &viewport);
    SDL_RenderGetScale(display.renderer, &scaleX, &scaleY);
    return {static_cast<int>(std::floor((viewport.x + x) * scaleX)),
            static_cast<int>(std::floor((viewport.y + y) * scaleY))};
}

SDL_Rect shownViewport() {
    SDL_Rect shown;
    SDL_RenderGetViewport(display.renderer, &shown);
    return shown;
}

// True when the picture is letterboxed in the window.
bool hasBars() {
    const SDL_Rect shown = shownViewport();
    return shown.x > 0 || shown.y > 0;
}

// Fills the whole picture, whatever the viewport, in the colour.
void fillPicture(const SDL_Color& colour) {
    const SDL_Rect picture{0, 0, static_cast<int>(std::ceil(display.virtualWidth)),
                           static_cast<int>(std::ceil(display.virtualHeight))};
    SDL_RenderSetClipRect(display.renderer, nullptr);
    SDL_SetRenderDrawBlendMode(display.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(display.renderer, colour.r, colour.g, colour.b, 255);
    SDL_RenderFillRect(display.renderer, &picture);
    applyViewport();
}

} // namespace

namespace video {
SDL_Renderer* renderer() {
    return display.renderer;
}
SDL_Window* window() {
    return display.window;
}
bool isSoftware() {
    return display.renderer && display.software;
}
SDL_Surface* frameSurface() {
    return display.renderer ? display.canvas.surface() : nullptr;
}
SDL_Point windowToFrame(int x, int y) {
    return display.software && display.window ? display.canvas.toCanvas(display.window, x, y)
                                              : SDL_Point{x, y};
}
unsigned generation() {
    return display.generation;
}
void clearBeforeDrawing() {
    if (!display.clearPending) return;
    display.clearPending = false;
    const SDL_Color& c = display.clearColour;
    const bool bars = hasBars();
    // The bars are cleared black with the rest, the picture then takes the clear colour.
    SDL_SetRenderDrawColor(display.renderer, bars ? 0 : c.r, bars ? 0 : c.g, bars ? 0 : c.b, 255);
    SDL_RenderClear(display.renderer);
    if (bars && (c.r != 0 || c.g != 0 || c.b != 0)) fillPicture(c);
}
void forgetShownPicture() {
    display.shownValid = false;
}
void skipClear() {
    if (!display.clearPending) return;
    display.clearPending = false;
    if (!hasBars()) return;
    SDL_SetRenderDrawColor(display.renderer, 0, 0, 0, 255);
    SDL_RenderClear(display.renderer);
}
} // namespace video

bool openDisplay(int width, int height, int depth, int hz) {
    display.fullscreen = depth != 0;
    display.shownValid = false;
    display.requestedWidth = width;
    display.requestedHeight = height;
    display.framePeriodMs = 1000.0 / (hz > 0 ? hz : 60);
    if (display.window) {
        showMode(width, height);
        return true;
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        debugLog(std::string("Cannot start the video : ") + SDL_GetError());
        return false;
    }
    if (!createWindowAndRenderer(width, height)) return false;
    // Placed before the window manager framed it, the window is placed again once framed.
    display.framesToRefit = display.fullscreen ? 0 : 120;
    setVirtualResolution(display.virtualWidth, display.virtualHeight);
    display.nextFrameMs = preciseNowMs() + display.framePeriodMs;
    return true;
}

void closeDisplay() {
    if (!display.window) return;
    clearTextCache();
    SDL_DestroyRenderer(display.renderer);
    display.canvas.destroy();
    SDL_DestroyWindow(display.window);
    display.renderer = nullptr;
    display.window = nullptr;
    display.clearPending = false;
    display.shownValid = false;
    ++display.generation;
}

bool displayOpen() {
    return display.window != nullptr;
}
bool isFullscreen() {
    return display.window && display.fullscreen;
}

void setWindowTitle(const std::string& title) {
    display.title = title;
    if (display.window) SDL_SetWindowTitle(display.window, title.c_str());
}

std::string windowTitle() {
    return display.title;
}

void setWindowIcon(const std::string& imagePath) {
    if (!display.window) return;
    SurfacePtr icon = loadPictureFile(resolvePath(imagePath));
    if (!icon) {
        debugLog("Cannot load the window icon : " + imagePath);
        return;
    }
    SDL_SetWindowIcon(display.window, icon.get());
}

namespace {

// A new virtual size needs a canvas of that size and a renderer drawing into it; the textures of
// the old renderer are gone with it.
void fitCanvas() {
    if (display.canvas.width() == canvasWidth() && display.canvas.height() == canvasHeight()) return;
    clearTextCache();
    SDL_DestroyRenderer(display.renderer);
    ++display.generation;
    display.shownValid = false;
    display.renderer = createCanvasRenderer();
    if (!display.renderer) debugLog(std::string("Cannot create the renderer : ") + SDL_GetError());
}

} // namespace

void setVirtualResolution(double width, double height) {
    display.virtualWidth = width;
    display.virtualHeight = height;
    drawState().viewport = {0, 0, 0, 0};
    if (!display.renderer) return;
    if (display.software)
        fitCanvas();
    else
        SDL_RenderSetLogicalSize(display.renderer, canvasWidth(), canvasHeight());
    applyViewport();
}

double virtualWidth() {
    return display.virtualWidth;
}
double virtualHeight() {
    return display.virtualHeight;
}

namespace {

// The window's size in pixels; the requested size while no window is open.
SDL_Point outputSize() {
    SDL_Point size{display.requestedWidth, display.requestedHeight};
    if (display.software && display.window)
        SDL_GetWindowSize(display.window, &size.x, &size.y);
    else if (display.renderer)
        SDL_GetRendererOutputSize(display.renderer, &size.x, &size.y);
    return size;
}

} // namespace

int graphicsWidth() {
    return outputSize().x;
}

int graphicsHeight() {
    return outputSize().y;
}

namespace {

std::uint64_t noteClear(const DrawState& state, const SDL_Rect& area) {
    FrameSignature signature;
    for (int value : {-1, int{state.clearRed}, int{state.clearGreen}, int{state.clearBlue}, area.x, area.y,
                      area.w, area.h})
        signature.add(value);
    drawnFrame().add(signature.value());
    return signature.value();
}

// The area's share of a part of the frame drawn again, filled straight in the canvas: SDL's
// renderer visits the whole area for a fill however small the clip.
void clearPart(const SDL_Color& colour, const SDL_Rect& area, const SDL_Rect& part) {
    SDL_Surface* canvas = display.canvas.surface();
    SDL_Rect inside;
    if (!canvas || !SDL_IntersectRect(&area, &part, &inside)) return;
    SDL_RenderFlush(display.renderer);
    SDL_FillRect(canvas, &inside, SDL_MapRGB(canvas->format, colour.r, colour.g, colour.b));
}

// Clears the area in the colour. The clear of the whole frame waits for its first draw: most
// screens begin with a picture over the whole frame, which makes it needless.
void clearArea(const SDL_Color& colour, const SDL_Rect& area, bool whole) {
    SDL_Rect part;
    if (drawingPart(part)) {
        clearPart(colour, area, part);
        return;
    }
    if (whole) {
        display.clearPending = true;
        display.clearColour = colour;
        return;
    }
    SDL_SetRenderDrawBlendMode(display.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(display.renderer, colour.r, colour.g, colour.b, 255);
    SDL_RenderFillRect(display.renderer, &area);
}

} // namespace

void cls() {
    if (!display.renderer) return;
    // A frame drawn and never presented ends here: what the renderer queued for it runs now, and
    // the text cache ages, so loops that draw offscreen stay flat in memory.
    SDL_RenderFlush(display.renderer);
    if (textDrawnSinceEviction()) evictUnusedText();
    const DrawState& state = drawState();
    const SDL_Rect area = viewportRect();
    const std::uint64_t signature = noteClear(state, area);
    const bool whole = area.x <= 0 && area.y <= 0 && area.x + area.w >= std::ceil(display.virtualWidth) &&
                       area.y + area.h >= std::ceil(display.virtualHeight);
    const SDL_Color colour{state.clearRed, state.clearGreen, state.clearBlue, 255};
    if (holdingDraws()) {
        // Whatever was held before a clear of the whole frame would never show.
        if (whole) dropHeldCalls();
        holdForLater([=] { clearArea(colour, area, whole); }, signature, {area, whole, false});
        return;
    }
    video::clearBeforeDrawing();
    clearArea(colour, area, whole);
}

namespace {

// Ends the frame drawn since the last one: true when it shows exactly what the window shows.
bool sameAsShown() {
    const std::uint64_t drawn = drawnFrame().value();
    drawnFrame().restart();
    const bool same = display.shownValid && drawn == display.shownSignature;
    display.shownSignature = drawn;
    display.shownValid = true;
    display.unchangedFrames = same ? display.unchangedFrames + 1 : 0;
    return same;
}

void endFrame() {
    if (display.window) refitOnceFramed();
    ++display.frames;
    evictUnusedText();
}

// Shows the frame. From the canvas only its changed parts are copied while the window still
// shows the frame before.
void present(const FrameChange& change, bool windowKeepsPicture) {
    if (display.renderer) {
        video::clearBeforeDrawing();
        if (display.software) {
            SDL_RenderFlush(display.renderer);
            const bool byParts = windowKeepsPicture && !change.whole;
            display.canvas.present(display.window, byParts ? &change.parts : nullptr);
        } else {
            SDL_RenderPresent(display.renderer);
        }
    }
    ++display.presented;
    endFrame();
}

// A frame the same as the one shown is drawn but not presented: the window keeps its picture.
void keepShownPicture() {
    if (display.renderer) {
        video::clearBeforeDrawing();
        SDL_RenderFlush(display.renderer);
    }
    endFrame();
}

// At rest the next frame waits for an event, or a tenth of a second, after its ordinary slot.
void paceAtRest() {
    paceFrame();
    if (virtualClockOn() || display.unchangedFrames < kFramesToRest) return;
    SDL_WaitEventTimeout(nullptr, kRestMs);
    display.nextFrameMs = preciseNowMs() + display.framePeriodMs;
}

} // namespace

void flip() {
    const bool windowKeepsPicture = display.shownValid;
    const FrameChange change = drawHeldFrame();
    if (sameAsShown()) {
        keepShownPicture();
        paceAtRest();
    } else {
        present(change, windowKeepsPicture);
        paceFrame();
    }
    if (display.frameHook) display.frameHook(display.frames);
}

void flipNow() {
    const bool windowKeepsPicture = display.shownValid;
    const FrameChange change = drawHeldFrame();
    sameAsShown();
    present(change, windowKeepsPicture);
    if (virtualClockOn())
        advanceClock(1000.0 / 60.0);
    else
        display.nextFrameMs = preciseNowMs() + display.framePeriodMs;
    if (display.frameHook) display.frameHook(display.frames);
}

void idleFrame() {
    dropHeldCalls();
    drawnFrame().restart();
    ++display.frames;
    if (virtualClockOn()) {
        advanceClock(1000.0 / 60.0);
    } else {
        SDL_WaitEventTimeout(nullptr, kRestMs);
        display.nextFrameMs = preciseNowMs() + display.framePeriodMs;
    }
    if (display.frameHook) display.frameHook(display.frames);
}

long frameNumber() {
    return display.frames;
}

long framesPresented() {
    return display.presented;
}

void setFrameHook(std::function<void(long)> hook) {
    display.frameHook = std::move(hook);
}

void showPointer() {
    SDL_ShowCursor(SDL_ENABLE);
}
void hidePointer() {
    SDL_ShowCursor(SDL_DISABLE);
}

void movePointer(int x, int y) {
    if (!display.renderer) return;
    SDL_Point real{x, y};
    if (display.software)
        real = display.canvas.toWindow(display.window, x, y);
    else
        SDL_RenderLogicalToWindow(display.renderer, static_cast<float>(x), static_cast<float>(y), &real.x,
                                  &real.y);
    SDL_WarpMouseInWindow(display.window, real.x, real.y);
}

bool captureFrame(const std::string& pngPath) {
    if (!display.renderer) return false;
    drawHeldCallsNow();
    video::clearBeforeDrawing();
    SDL_Rect viewport;
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetViewport(display.renderer, &viewport);
    SDL_RenderGetScale(display.renderer, &scaleX, &scaleY);
    int w = static_cast<int>(std::floor(viewport.w * scaleX));
    int h = static_cast<int>(std::floor(viewport.h * scaleY));
    SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!frame) return false;
    if (SDL_RenderReadPixels(display.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels,
                             frame->pitch) != 0)
        return false;
    // The frame is opaque whatever the blending left in the alpha bytes.
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame->pixels) + y * frame->pitch);
        for (int x = 0; x < w; ++x)
            row[x] |= 0xff000000u;
    }
    if (!savePicturePng(frame.get(), pngPath)) {
        debugLog("Cannot write the capture : " + pngPath);
        return false;
    }
    return true;
}

unsigned int framePixel(int x, int y) {
    if (!display.renderer) return 0;
    drawHeldCallsNow();
    video::clearBeforeDrawing();
    SDL_Point real = realPixel(x, y);
    SDL_Rect rect{real.x, real.y, 1, 1};
    Uint32 pixel = 0;
    if (SDL_RenderReadPixels(display.renderer, &rect, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) return 0;
    return pixel | 0xff000000u;
}

} // namespace engine
