#pragma once
#include "core/ekran.h"

// The screen that awards an artifact over the map.
class TGiveArtefact : public TEkran {};
