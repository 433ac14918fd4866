#pragma once
#include "shell/ekran.h"

// The screen that awards an artifact over the map.
class TGiveArtefact : public TEkran {};
