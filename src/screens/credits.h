#pragma once
#include "core/ekran.h"

// The credits roll.
class TCredits : public TEkran {};
