#pragma once
#include "core/ekran.h"

// The text-entry dialog for a profile's name, shown over the screen that opened it.
class TEnterText : public TEkran {};
