#pragma once
#include "shell/ekran.h"

// The final jigsaw assembled from the artifacts.
class TArtPuzzle : public TEkran {};
