/*
 * Runs a swap frame by frame. CountVectors gives each chip its step in cells toward the other
 * chip's cell. update raises p by 0.05 per frame, scaled by frameDelta, and hands each chip its
 * share of the glide; when p reaches 1, Swap moves the chips between cells. Reverse recounts the
 * steps from the new cells and restarts at p 0, so the chips glide back.
 */
#include "match3/m3_pair.h"

#include <algorithm>

#include "core/globals.h"
#include "engine/maths.h"
#include "match3/chip.h"
#include "match3/tile.h"

TM3Pair::Step TM3Pair::update() {
    if (chip1->tile->chip != chip1 || chip2->tile->chip != chip2) return STEP_BROKEN;
    p = std::min(1.0f, p + 0.05f * frameDelta);
    glideChips();
    if (p < 1) return STEP_GLIDING;
    Swap();
    return STEP_ARRIVED;
}

void TM3Pair::glideChips() {
    chip1->glideX = GetXVector(*chip1);
    chip1->glideY = GetYVector(*chip1);
    chip2->glideX = GetXVector(*chip2);
    chip2->glideY = GetYVector(*chip2);
}

void TM3Pair::Swap() {
    TTile* first = chip1->tile;
    TTile* second = chip2->tile;
    second->PutChip(chip1);
    first->PutChip(chip2);
}

void TM3Pair::Reverse() {
    CountVectors();
    p = 0;
    glideChips();
}

float TM3Pair::GetXVector(const TChip& chip) const {
    // The glide eases out: at p 0.5 a chip has covered sin 45°, about 0.71 of a cell.
    const double glide = engine::sinDeg(p * 90);
    if (&chip == chip1.get()) return static_cast<float>(glide * vx1);
    if (&chip == chip2.get()) return static_cast<float>(glide * vx2);
    return 0;
}

float TM3Pair::GetYVector(const TChip& chip) const {
    const double glide = engine::sinDeg(p * 90);
    if (&chip == chip1.get()) return static_cast<float>(glide * vy1);
    if (&chip == chip2.get()) return static_cast<float>(glide * vy2);
    return 0;
}

void TM3Pair::CountVectors() {
    vx1 = chip2->tile->c - chip1->tile->c;
    vy1 = chip2->tile->r - chip1->tile->r;
    vx2 = -vx1;
    vy2 = -vy1;
    glideChips();
}

void TM3Pair::release() {
    for (TChip* chip : {chip1.get(), chip2.get()}) {
        chip->pair = nullptr;
        chip->glideX = chip->glideY = 0;
    }
}
