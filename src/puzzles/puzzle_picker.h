#pragma once
#include "core/ekran.h"

// The picker of the ten picture puzzles.
class TPuzzlePicker : public TEkran {};
