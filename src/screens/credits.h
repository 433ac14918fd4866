#pragma once
#include "shell/ekran.h"

// The credits roll.
class TCredits : public TEkran {};
