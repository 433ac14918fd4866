#pragma once
#include "core/ekran.h"

// The pop-up question with OK and Cancel, shown over the screen that opened it.
class TPopUp : public TEkran {};
