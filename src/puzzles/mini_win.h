#pragma once
#include "core/ekran.h"

// The panel that shows a finished picture puzzle.
class TMiniWin : public TEkran {};
