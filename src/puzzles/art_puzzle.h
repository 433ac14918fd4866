#pragma once
#include "core/ekran.h"

// The final jigsaw assembled from the artifacts.
class TArtPuzzle : public TEkran {};
