#pragma once
#include "core/ekran.h"

// The pairs puzzle: a picture cut into shuffled tiles that are swapped two at a time.
class TMiniPuzzle : public TEkran {};
