#pragma once

// Moves value toward target by speed x frameDelta and stops exactly on the target, so an
// animation takes the same wall-clock time at any frame rate (speed 0.05: 20 frames at 60 Hz).
void easeToward(float& value, float target, float speed);
