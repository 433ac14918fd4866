#pragma once
#include "core/ekran.h"

// The summary shown over the board after a won level, which pays the time bonus.
class TLevelSummary : public TEkran {};
