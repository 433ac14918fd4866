#pragma once
#include <map>
#include <string>

#include "engine/image.h"

// The pictures one data file names (the tips, a story), each decoded once: a picture named many
// times, under any spelling of its path, is one shared image, so a small file cannot make the
// game decode the same large picture over and over. A picture that cannot be loaded is one line
// on the debug log and draws nothing.
class PictureSet {
  public:
    // owner names the data file in the log line of a missing picture.
    explicit PictureSet(std::string owner) : owner_(std::move(owner)) {}

    // The picture at path (loaded with the default flags), shared with every earlier request.
    engine::ImagePtr get(const std::string& path);
    // How many distinct pictures were asked for.
    size_t size() const { return pictures_.size(); }

  private:
    std::string owner_;
    std::map<std::string, engine::ImagePtr> pictures_;
};
