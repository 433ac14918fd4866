#pragma once
#include "core/ekran.h"

// The dialog that asks a returning player to continue the quest or start a new one.
class TContinueQuest : public TEkran {};
