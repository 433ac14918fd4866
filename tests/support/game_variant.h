#pragma once
#include <map>
#include <optional>
#include <string>

#include "support/temp_folder.h"

namespace sqtest {

// The built game with some of its files replaced or taken away, for scenarios on damaged or
// missing content: every other file is a link to the built one, so nothing is copied. Give
// path() to Harness::Options::gameDir.
class GameVariant {
  public:
    // Relative paths under game/ and their new bytes; std::nullopt takes the file away.
    explicit GameVariant(const std::map<std::string, std::optional<std::string>>& changes);

    const std::string& path() const { return path_; }

  private:
    TempFolder root_;
    std::string path_;
};

} // namespace sqtest
