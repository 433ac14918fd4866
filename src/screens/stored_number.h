#pragma once
#include <string>

class TRCMFile;

// A number entry read as the whole number the game keeps: truncated toward zero, 0 when
// missing. Values far beyond anything the game writes (a damaged or edited file) are held
// within a billion either way, so arithmetic on them can never overflow.
int readWholeNumber(const TRCMFile& file, const std::string& path);
