#pragma once
#include "engine/sound.h"

// The mixer's one music stream, shared by every streamed sound. Pieces on it are named by
// generation numbers (a new one for each cue), so an old number never reaches a later piece.
//
// One piece is heard at a time. A piece cued while another one is still heard waits: it counts
// as playing and keeps its volume and pause state, and it starts, fading in, as soon as the
// heard one is stopped or ends. A change of music therefore fades the old piece out first and
// the new one in after it, instead of mixing the two.
namespace engine::stream {

// The generation of the new piece, or -1 when the sound cannot be streamed.
int cue(const SoundPtr& sound, bool paused);
void stop(int generation);
void pause(int generation);
void resume(int generation);
void setVolume(int generation, double volume);
double volume(int generation);
bool playing(int generation);
bool paused(int generation);
// Stops the stream and forgets both pieces (the device is closing).
void clear();

} // namespace engine::stream
