#pragma once
#include "canvas.h"
#include "style.h"

// Orlo, the old keeper of the sun stone: a robed wizard in a tall hat with a
// staff and a lantern that holds a spark of the stone. Drawn as a dark
// silhouette with a rim of light on the side facing the scene's light, warmed
// from within by his own lantern.

enum class WizardPose {
    Walking, // staff on the ground, lantern hanging from its hook
    Raising, // staff lifted high, lantern above his hat
    Offering // lantern held out in his hand, staff resting behind him
};

struct WizardLook {
    double x = 0, y = 0; // on the ground between his feet
    double height = 300; // feet to hat tip, in pixels
    int facing = 1;      // 1 faces right, -1 faces left
    WizardPose pose = WizardPose::Walking;
    Colour body{0.17, 0.12, 0.30};
    Colour rim{1.0, 0.82, 0.55};
    Pt toLight{-0.8, -0.6}; // direction from him toward the scene's main light
    double lantern = 0.5;   // how bright the spark in the lantern burns, 0..1

    // The same look moved, turned round or in another pose.
    WizardLook at(Pt feet) const;
    WizardLook turned() const;
    WizardLook posed(WizardPose other) const;
};

// Paints him onto the canvas and returns where his lantern hangs.
Pt paintWizard(Canvas& canvas, const WizardLook& look);

// The lantern's glow alone, for scenes that show it without him.
void paintLanternGlow(Canvas& canvas, Pt at, double size, double brightness);
