#pragma once
#include <string>
#include <string_view>

// The rules of a player's name, the ones the name entry applies while the player types: at most
// ten characters, letters a to z turned to upper case, and none of the characters a name may not
// hold (blanks, punctuation, the data file's own signs, control characters).
constexpr int maxProfileNameLength = 10;

// True for a character a saved name can hold: a code point that is no control code and none of
// the data file's own signs (double quote, braces, equals sign). Names saved before these rules
// may hold more than the entry takes, but never other characters.
bool profileNameHolds(char32_t character);

// The characters that cannot be typed into a name (blanks and punctuation), in the entry's order.
std::u32string_view forbiddenNameCharacters();

// True when the name entry takes the character (before it is turned to upper case).
bool profileNameAccepts(char32_t character);

// The text held to those rules: every character the entry would refuse is dropped, letters a to
// z become upper case, and the rest ends after ten characters. "" when nothing usable remains.
std::string cleanProfileName(const std::string& text);
