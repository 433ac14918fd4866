/*
 * Holds the fixed table of languages and their words, built once on the first call and then shared
 * by reference. It also turns a picture's name that contains "#LANG#" into that language's name.
 */
#include "wording.h"

const std::vector<Wording>& wordings() {
    static const std::vector<Wording> all = {
        {"en",
         "Ready? Go!",
         "Victory!",
         "Not enough coins!",
         "No more moves!",
         {"Great!", "Superb!", "Brilliant!", "Amazing!", "Magnificent!"},
         "Sunstone",
         "Quest"},
        {"de",
         "Bereit? Los!",
         "Gewonnen!",
         "Nicht genug Münzen!",
         "Keine Züge mehr!",
         {"Klasse!", "Super!", "Brillant!", "Fantastisch!", "Sagenhaft!"},
         "Sonnenstein",
         "Die Suche"},
    };
    return all;
}

std::string inLanguage(const std::string& relPath, const Wording& wording) {
    std::string path = relPath;
    // Six is the length of "#LANG#", and each pass searches again from the front; e.g.
    // "#LANG#/title.png" with "de" gives "de/title.png".
    for (auto at = path.find("#LANG#"); at != std::string::npos; at = path.find("#LANG#"))
        path.replace(at, 6, wording.language);
    return path;
}
