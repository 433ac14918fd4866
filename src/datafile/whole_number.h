#pragma once
#include <string>

class TRCMFile;

// A number from a data file as the whole number the game keeps: truncated toward zero, 0 for a
// non-number or an infinity. Values far beyond anything the game writes (a damaged or edited file) are held
// within a billion either way, so arithmetic on them can never overflow.
int wholeNumber(double value);

// Value `index` (from 0) of a data file entry read with wholeNumber; 0 when missing.
int readWholeNumber(const TRCMFile& file, const std::string& path, int index = 0);

// A count read from a data file (how many tips, pages, pictures follow), held to 0..maximum: the
// game's own files stay far below it, and a damaged or hostile file cannot make it read, decode
// and keep thousands of entries. A count above maximum is one line on the debug log.
int readCount(const TRCMFile& file, const std::string& path, int maximum);
