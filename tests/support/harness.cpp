/*
 * Sets up a separate, headless run of the engine. The constructor makes a temporary working folder
 * linked to the game, points XDG_DATA_HOME at a temporary data folder, and starts the virtual
 * clock at 0. It also resets drawing and input and installs a frame hook; the destructor undoes
 * each of these. Steps put closures into a multimap keyed by frame. After each presented frame the
 * hook runs the observers, delivers every entry that is due, and ends the program once the frame
 * limit is reached. run catches engine::ProgramEnd to tell an ended program from a body that
 * simply returned.
 */
#include "support/harness.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "engine/clock.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/pixmap.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "engine/video.h"
#include "gui/gui_context.h"

namespace fs = std::filesystem;

namespace sqtest {

namespace {

// Pauses or resumes the mixer's playback device; the mixer does not name it, so it is found
// among the open devices (it is the only one the tests open).
void holdMixer(bool held) {
    // Device ids 2 through 15 are tried, and only devices that are not stopped are paused or
    // resumed.
    for (SDL_AudioDeviceID device = 2; device < 16; ++device)
        if (SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED) SDL_PauseAudioDevice(device, held ? 1 : 0);
}

} // namespace

// With tolerance 8, (100, 50, 0) is near (108, 42, 5), but (109, 50, 0) is not.
bool Rgb::near(const Rgb& other, int tolerance) const {
    return std::abs(r - other.r) <= tolerance && std::abs(g - other.g) <= tolerance &&
           std::abs(b - other.b) <= tolerance;
}

std::ostream& operator<<(std::ostream& out, const Rgb& colour) {
    return out << "rgb(" << colour.r << ", " << colour.g << ", " << colour.b << ")";
}

// ---- Step -------------------------------------------------------------------------------------

Step& Step::move(double x, double y) {
    harness_.schedule(frame_, [x, y] { engine::injectMouseMove(x, y); });
    return *this;
}

Step& Step::press(int button) {
    harness_.schedule(frame_, [button] { engine::injectMouseButton(button, true); });
    return *this;
}

Step& Step::release(int button) {
    harness_.schedule(frame_, [button] { engine::injectMouseButton(button, false); });
    return *this;
}

// The press goes into this frame and the release into the next, through a fresh Step for frame_ +
// 1.
Step& Step::click(double x, double y, int button) {
    move(x, y).press(button);
    harness_.at(frame_ + 1).release(button);
    return *this;
}

// A frames value of zero or less is taken as 1. For example, from (0, 0) to (100, 0) over 10
// frames: the move at frame_ + 1 reaches 10, the one at frame_ + 10 reaches 100, and the release
// comes at frame_ + 11.
Step& Step::drag(double x1, double y1, double x2, double y2, int frames, int button) {
    move(x1, y1).press(button);
    int steps = frames > 0 ? frames : 1;
    for (int i = 1; i <= steps; ++i)
        harness_.at(frame_ + i).move(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
    harness_.at(frame_ + steps + 1).release(button);
    return *this;
}

Step& Step::wheel(int delta) {
    harness_.schedule(frame_, [delta] { engine::injectMouseWheel(delta); });
    return *this;
}

Step& Step::keyDown(int key) {
    harness_.schedule(frame_, [key] { engine::injectKey(key, true); });
    return *this;
}

Step& Step::keyUp(int key) {
    harness_.schedule(frame_, [key] { engine::injectKey(key, false); });
    return *this;
}

Step& Step::key(int key) {
    keyDown(key);
    harness_.at(frame_ + 1).keyUp(key);
    return *this;
}

// All characters share one frame. The multimap keeps entries with equal keys in insertion order,
// so they arrive in the order of the text.
Step& Step::type(const std::string& text) {
    for (char32_t cp : engine::utf8ToCodePoints(text))
        harness_.schedule(frame_, [cp] { engine::injectChar(static_cast<int>(cp)); });
    return *this;
}

Step& Step::quit() {
    harness_.schedule(frame_, [] { engine::injectQuit(); });
    return *this;
}

Step& Step::focus(bool focused) {
    harness_.schedule(frame_, [focused] { engine::injectFocus(focused); });
    return *this;
}

Step& Step::end() {
    harness_.schedule(frame_, [] { engine::endProgram(); });
    return *this;
}

Step& Step::call(std::function<void()> check) {
    harness_.schedule(frame_, std::move(check));
    return *this;
}

// ---- Harness ----------------------------------------------------------------------------------

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options) : options_(std::move(options)) {
    previousDir_ = engine::currentDir();
    std::error_code ec;
    // This works only where /proc exists; if the link cannot be read, captures go under the folder
    // that was current before.
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    captureDir_ = (ec ? fs::path(previousDir_) : program.parent_path()).string() + "/captures";
    workDir_ = root_.path() + "/work";
    dataHome_ = root_.path() + "/data";
    gameDir_ = options_.gameDir.empty() ? builtGame() : options_.gameDir;
    fs::create_directories(workDir_);
    fs::create_directories(dataHome_);
    // The link is made only when the game folder exists, so a missing gameDir leaves a working
    // folder without "game".
    if (fs::exists(gameDir_)) fs::create_directory_symlink(fs::absolute(gameDir_), workDir_ + "/game");
    // Flag files are written after the link, relative to the working folder.
    for (const std::string& flag : options_.flagFiles)
        writeFile(flag, "");

    // The previous value, or its absence, is kept so the destructor can put it back exactly.
    const char* oldHome = std::getenv("XDG_DATA_HOME");
    hadDataHome_ = oldHome != nullptr;
    if (oldHome) previousDataHome_ = oldHome;
    setenv("XDG_DATA_HOME", dataHome_.c_str(), 1);
    engine::changeDir(workDir_);

    engine::setLogCapture(&log_);
    engine::useVirtualClock(true);
    engine::setVirtualClock(0.0);
    // The display is opened only once per process; later harnesses reuse the open one.
    if (options_.openDisplay && !engine::displayOpen()) engine::openDisplay(1024, 768, 0, 60);
    engine::setVirtualResolution(1024, 768);
    engine::resetDrawState();
    engine::resetInput();
    // No keyboard steering carried over from an earlier run in the same test program.
    guiContext().keysInUse = 0;
    engine::resetCollisions();
    if (options_.openAudio) engine::openAudio();
    if (options_.holdAudio) holdMixer(true);
    startFrame_ = engine::frameNumber();
    // Frame numbers are counted from startFrame_, so observers, scheduled steps and frame() all
    // use the same count starting at 0.
    engine::setFrameHook([this](long presented) { afterFrame(presented - startFrame_); });
}

Harness::~Harness() {
    if (options_.holdAudio) holdMixer(false);
    // The hook is removed first, so no frame after this point can call into the harness being
    // destroyed.
    engine::setFrameHook({});
    engine::setLogCapture(nullptr);
    engine::resetInput();
    engine::resetDrawState();
    engine::changeDir(previousDir_);
    if (hadDataHome_)
        setenv("XDG_DATA_HOME", previousDataHome_.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

std::string Harness::builtGame() {
    return SQ_GAME_DIR;
}
std::string Harness::fixture(const std::string& name) {
    return std::string(SQ_FIXTURES_DIR) + "/" + name;
}

std::string Harness::userDir() const {
    return dataHome_ + "/hollowpine/SunstoneQuest";
}

void Harness::onFrame(std::function<void(long)> observer) {
    observers_.push_back(std::move(observer));
}

void Harness::schedule(long frame, std::function<void()> action) {
    script_.emplace(frame, std::move(action));
}

// Each action is taken out before it runs. Actions that schedule more, such as a click adding its
// release, therefore change the map safely, and new entries already due run in the same loop.
void Harness::deliverDue(long frame) {
    while (!script_.empty() && script_.begin()->first <= frame) {
        auto action = std::move(script_.begin()->second);
        script_.erase(script_.begin());
        action();
    }
}

// Observers see the frame before due actions run. The limit check comes last, so actions due on
// the limit frame still run.
void Harness::afterFrame(long frame) {
    for (auto& observer : observers_)
        observer(frame);
    deliverDue(frame);
    if (frame >= options_.frameLimit) {
        limitHit_ = true;
        engine::endProgram();
    }
}

// Delivering before the body lets "at 0" events reach the very first pollEvents. A body that
// returns normally gives false, and exceptions other than ProgramEnd pass through.
bool Harness::run(const std::function<void()>& body) {
    limitHit_ = false;
    bool ended = false;
    try {
        deliverDue(frame());
        body();
    } catch (const engine::ProgramEnd&) {
        ended = true;
    }
    if (limitHit_) ADD_FAILURE() << "the scenario did not finish within " << options_.frameLimit << " frames";
    return ended && !limitHit_;
}

void Harness::runFrames(int n, const std::function<void()>& draw) {
    deliverDue(frame());
    for (int i = 0; i < n; ++i) {
        engine::pollEvents();
        engine::cls();
        if (draw) draw();
        engine::flip();
    }
}

long Harness::frame() const {
    return engine::frameNumber() - startFrame_;
}

// The pixel is packed as ARGB; for example, 0xFF336699 gives rgb(51, 102, 153).
Rgb Harness::pixel(int x, int y) const {
    unsigned int argb = engine::framePixel(x, y);
    return {static_cast<int>(argb >> 16 & 0xff), static_cast<int>(argb >> 8 & 0xff),
            static_cast<int>(argb & 0xff)};
}

// Points outside the surface, or no surface, read as black.
Rgb Harness::windowPixel(int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(engine::video::window());
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return {};
    Uint32 value = 0;
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    SDL_memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return {r, g, b};
}

void Harness::resizeWindow(int width, int height) {
    SDL_SetWindowSize(engine::video::window(), width, height);
    engine::pollEvents();
}

// A failed capture records a failure but still returns the path.
std::string Harness::capture(const std::string& name) const {
    std::error_code ec;
    fs::create_directories(captureDir_, ec);
    std::string path = captureDir_ + "/" + name + ".png";
    EXPECT_TRUE(engine::captureFrame(path)) << "capture " << path;
    return path;
}

void Harness::writeFile(const std::string& relativePath, const std::string& bytes) const {
    fs::path path = fs::path(workDir_) / relativePath;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

} // namespace sqtest
