/*
 * Eases a value toward its target by speed times the global frameDelta, clamping any overshoot.
 */
#include "core/easing.h"

#include "core/globals.h"

void easeToward(float& value, float target, float speed) {
    if (value < target) {
        value += speed * frameDelta;
        if (value > target) value = target;
    }
    if (value > target) {
        value -= speed * frameDelta;
        if (value < target) value = target;
    }
}
