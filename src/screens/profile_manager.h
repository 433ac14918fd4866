#pragma once
#include "shell/ekran.h"

// The profile manager: the list of players, with new, rename and delete.
class TProfileManager : public TEkran {
  public:
    // Writes the profile list and every profile; there are none to write yet.
    void saveProfiles() {}
};
