/*
 * Keeps every timer in one static list and measures frames: Update takes the milliseconds since
 * the previous Update as the frame's length and counts frames until each one-second window ends.
 */
#include "core/delta_time.h"

#include "engine/clock.h"

engine::List<TDeltaTime>& deltaTimers() {
    static engine::List<TDeltaTime> timers;
    return timers;
}

void TDeltaTime::Destroy() {
    auto& timers = deltaTimers();
    for (const auto& timer : timers.members())
        if (timer.get() == this) timers.remove(timer);
}

std::shared_ptr<TDeltaTime> TDeltaTime::Create(float fps) {
    auto timer = std::make_shared<TDeltaTime>();
    timer->SetFPS(fps);
    deltaTimers().append(timer);
    return timer;
}

void TDeltaTime::Update() {
    CurrTime = engine::millisecs();
    ElapsedTime = CurrTime - OldTime;
    OldTime = CurrTime;
    if (CheckTime < CurrTime) {
        CheckTime = CurrTime + 1000;
        CurrFps = FPSCounter;
        FPSCounter = 0;
    } else {
        FPSCounter += 1;
    }
}

void TDeltaTime::SetFPS(float fps) {
    dFps = fps;
    // At 60 fps dDelta is 1000/60, about 16.67 ms, so a 33 ms frame gives CurrDelta near 2.
    dDelta = 1000.0f / fps;
}
