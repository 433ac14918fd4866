#pragma once
#include "shell/ekran.h"

// The picker of the ten picture puzzles.
class TPuzzlePicker : public TEkran {};
