#pragma once
#include "shell/ekran.h"

// The tutorial and help pages, shown over the screen that opened them.
class TTutorial : public TEkran {};
