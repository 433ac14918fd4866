#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/temp_folder.h"

// The headless test harness: boots the engine with the dummy video and audio drivers, the
// software renderer and the virtual clock, in a fresh working folder whose "game" is the built
// game or a fixture, with a fresh user folder. Scripts of input events are keyed by frame
// number, and observers run after presented frames, so a scenario reads:
//
//     sqtest::Harness h;                      // the built game/
//     h.at(10).click(512, 384);               // seen by the update of frame 11
//     h.at(40).call([&] { EXPECT_EQ(...); }); // state after 40 frames
//     h.at(41).end();                         // unwinds the screen loops
//     h.run([&] { screen.mainLoop(); });
//
// Frame numbers count presented frames since the harness started: events "at N" are delivered
// by the first engine::pollEvents after N frames were presented (at 0: the very first one);
// calls "at N" run right after frame N was presented, when it can still be captured or probed.
namespace sqtest {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
    // Every channel within tolerance of the other's.
    bool near(const Rgb& other, int tolerance = 8) const;
};
std::ostream& operator<<(std::ostream& out, const Rgb& colour);

class Harness;

// The events and checks of one frame of a script; every call returns the step for chaining.
class Step {
  public:
    Step(Harness& harness, long frame) : harness_(harness), frame_(frame) {}

    Step& move(double x, double y);
    Step& press(int button = 1);
    Step& release(int button = 1);
    // Move there and press; the release follows one frame later.
    Step& click(double x, double y, int button = 1);
    // Press at (x1, y1), move in even steps over frames frames, release at (x2, y2) one frame later.
    Step& drag(double x1, double y1, double x2, double y2, int frames = 10, int button = 1);
    Step& wheel(int delta);
    Step& keyDown(int key);
    Step& keyUp(int key);
    // Down now, up one frame later.
    Step& key(int key);
    // Each code point of the UTF-8 text as a typed character.
    Step& type(const std::string& text);
    Step& quit();
    Step& focus(bool focused);
    // Ends the program (engine::endProgram) after this frame: run() then returns.
    Step& end();
    Step& call(std::function<void()> check);

  private:
    Harness& harness_;
    long frame_;
};

class Harness {
  public:
    struct Options {
        std::string gameDir;     // empty: the built game (builtGame())
        bool openDisplay = true; // 1024 x 768 window on the dummy driver
        bool openAudio = true;   // the dummy audio driver
        // The dummy driver mixes in real time, so a short effect may end before a busy test
        // looks; held, the mixer stands still and a sound plays until it is stopped.
        bool holdAudio = false;
        long frameLimit = 20000;            // run() gives up (and fails the test) after this many frames
        std::vector<std::string> flagFiles; // created in the working folder ("noLogo.txt", ...)
    };

    Harness();
    explicit Harness(Options options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    static std::string builtGame();
    static std::string fixture(const std::string& name);

    // The working folder (holds "game"), the game folder and the user data folder.
    const std::string& workDir() const { return workDir_; }
    const std::string& gameDir() const { return gameDir_; }
    const std::string& dataHome() const { return dataHome_; }
    // The game's own user folder inside the data home.
    std::string userDir() const;

    Step at(long frame) { return Step(*this, frame); }
    // Runs after every presented frame, with its number.
    void onFrame(std::function<void(long)> observer);

    // Runs body (typically a screen loop) until it returns or the program ends; true when it
    // ended through engine::endProgram. Exceeding the frame limit fails the test and ends it.
    bool run(const std::function<void()>& body);
    // For engine-level tests: n frames of poll, clear, draw, flip.
    void runFrames(int n, const std::function<void()>& draw = {});

    // The player drags the open window to this size (the dummy desktop is only 1024 x 768, so a
    // larger window is had this way, not by opening one).
    static void resizeWindow(int width, int height);

    long frame() const;
    // Reads the frame last presented (or being drawn).
    Rgb pixel(int x, int y) const;
    // Reads a pixel of the window as last presented, in window pixels, letterbox bars included.
    static Rgb windowPixel(int x, int y);
    // Writes the current frame as captures/<name>.png under the test program's folder.
    std::string capture(const std::string& name) const;

    // The debug log written since the harness started.
    const std::string& log() const { return log_; }
    bool logContains(const std::string& text) const { return log_.find(text) != std::string::npos; }

    // Writes a file (bytes as given) under the working folder, creating folders.
    void writeFile(const std::string& relativePath, const std::string& bytes) const;

  private:
    friend class Step;
    void schedule(long frame, std::function<void()> action);
    void afterFrame(long frame);
    void deliverDue(long frame);

    Options options_;
    TempFolder root_;
    std::string workDir_, gameDir_, dataHome_, previousDir_, captureDir_;
    std::string previousDataHome_;
    bool hadDataHome_ = false;
    long startFrame_ = 0;
    std::multimap<long, std::function<void()>> script_;
    std::vector<std::function<void(long)>> observers_;
    std::string log_;
    bool limitHit_ = false;
};

} // namespace sqtest
