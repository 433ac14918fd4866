#pragma once
#include <string>
#include <vector>

// One "key = values" line of a data file. Values are kept as text for both kinds of entry;
// number entries are converted only when read as numbers.
class TRCMEntry {
  public:
    enum Type { TEXT = 0, NUMBER = 1 };

    std::string _id;
    std::vector<std::string> _value;
    int _type = TEXT;

    // The entry's line without indentation or line break, as the writer puts it in a file.
    std::string toTxt() const;
    // Stores value at index, growing the values with empty texts when they are too short.
    void setValue(const std::string& value, int index);
    static std::vector<std::string> createArray(int n);
};
