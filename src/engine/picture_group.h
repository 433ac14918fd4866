#pragma once
#include <future>
#include <memory>
#include <vector>

#include "engine/image.h"

namespace engine {

// The pictures one screen draws. Pictures loaded from files while a group collects wait to be
// decoded until the group is shown, so the game starts without decoding what it may never show;
// when the group is hidden again, its large pictures that no shown group still uses give their
// pixels back, so a screen left behind keeps nothing big in memory. Small ones stay decoded.
class PictureGroup {
  public:
    PictureGroup() = default;
    ~PictureGroup();
    PictureGroup(const PictureGroup&) = delete;
    PictureGroup& operator=(const PictureGroup&) = delete;

    // While it lives, pictures loaded from files join the group and wait to be decoded.
    class Collecting {
      public:
        explicit Collecting(PictureGroup& group);
        ~Collecting();
        Collecting(const Collecting&) = delete;
        Collecting& operator=(const Collecting&) = delete;

      private:
        PictureGroup* previous_;
    };

    // While it lives the group counts as shown.
    class Shown {
      public:
        explicit Shown(PictureGroup& group) : group_(&group) { group.show(); }
        ~Shown() {
            if (group_) group_->hide();
        }
        Shown(Shown&& other) noexcept : group_(other.group_) { other.group_ = nullptr; }
        Shown(const Shown&) = delete;
        Shown& operator=(const Shown&) = delete;
        Shown& operator=(Shown&&) = delete;

      private:
        PictureGroup* group_;
    };

    // The group collecting now, or nullptr.
    static PictureGroup* collecting();

    // Adds a picture (a null one is left out); one already in the group is not added twice.
    void add(const ImagePtr& image);
    // Reads the files of the pictures that wait, on this thread, and decodes them on a thread of
    // the group's own while the caller goes on; showing the group takes their pixels, waiting for
    // any not decoded yet. For a group that will be shown soon.
    void decodeAhead();
    // Decodes every picture of the group now and counts it as shown by the group.
    void show();
    // Ends one showing; when the last ends, the large pictures nobody shows are released.
    void hide();
    bool shown() const { return showings_ > 0; }
    // How many of its pictures are still alive.
    size_t size() const;

  private:
    std::vector<std::weak_ptr<Image>> members_;
    int showings_ = 0;
    // The thread decoding ahead; waited for before another starts and when the group goes.
    std::future<void> decodingAhead_;
};

// Pictures from this many decoded bytes on are released when no shown group uses them.
constexpr size_t kReleasedFromBytes = 1024 * 1024;

} // namespace engine
