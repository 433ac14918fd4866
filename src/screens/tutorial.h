#pragma once
#include "core/ekran.h"

// The tutorial and help pages, shown over the screen that opened them.
class TTutorial : public TEkran {
  public:
    // Shows tip number tip over ekran until the player closes it (with the browsing buttons when
    // showAll is 1); returns 0. The tips themselves come with the tutorial screen; until then
    // nothing is shown and the call returns at once.
    virtual int mainloop(TEkran& ekran, int tip, int showAll);
};
