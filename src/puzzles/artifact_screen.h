#pragma once
#include "core/ekran.h"

// The collection of the artifacts a profile has found.
class TArtifactScreen : public TEkran {};
