#include "engine/picture_group.h"

#include <algorithm>
#include <system_error>

#include "engine/image_data.h"
#include "engine/picture_codec.h"

namespace engine {

namespace {

PictureGroup* collectingGroup = nullptr;

} // namespace

PictureGroup::~PictureGroup() {
    while (showings_ > 0)
        hide();
    if (decodingAhead_.valid()) decodingAhead_.wait();
}

PictureGroup::Collecting::Collecting(PictureGroup& group) : previous_(collectingGroup) {
    collectingGroup = &group;
}

PictureGroup::Collecting::~Collecting() {
    collectingGroup = previous_;
}

PictureGroup* PictureGroup::collecting() {
    return collectingGroup;
}

void PictureGroup::add(const ImagePtr& image) {
    if (!image) return;
    std::erase_if(members_, [](const std::weak_ptr<Image>& member) { return member.expired(); });
    const bool known = std::any_of(members_.begin(), members_.end(), [&](const std::weak_ptr<Image>& member) {
        return member.lock() == image;
    });
    if (known) return;
    members_.push_back(image);
    // A picture joining a group on show counts as shown by it, and is needed now.
    if (showings_ > 0) {
        ++image->uses;
        image->decode();
    }
}

void PictureGroup::decodeAhead() {
    auto tasks = std::make_shared<std::vector<std::packaged_task<StripPixels()>>>();
    for (const auto& member : members_)
        if (ImagePtr image = member.lock())
            if (auto task = image->decodeAhead(); task.valid()) tasks->push_back(std::move(task));
    if (tasks->empty()) return;
    if (decodingAhead_.valid()) decodingAhead_.wait();
    // The tasks own copies of what they need and hand their pixels over through their futures:
    // the thread touches nothing the caller uses meanwhile.
    const auto decodeAll = [tasks] {
        for (auto& task : *tasks)
            task();
    };
    try {
        decodingAhead_ = std::async(std::launch::async, [decodeAll] {
            decodeAll();
            endDecodingThread();
        });
    } catch (const std::system_error&) {
        // No thread to spare: the pictures are decoded here and now.
        decodeAll();
    }
}

void PictureGroup::show() {
    if (showings_++ > 0) return;
    for (const auto& member : members_)
        if (ImagePtr image = member.lock()) {
            ++image->uses;
            image->decode();
        }
}

void PictureGroup::hide() {
    if (showings_ == 0 || --showings_ > 0) return;
    for (const auto& member : members_)
        if (ImagePtr image = member.lock()) {
            image->uses = std::max(0, image->uses - 1);
            if (image->uses == 0 && image->decodedBytes() >= kReleasedFromBytes) image->release();
        }
}

size_t PictureGroup::size() const {
    return static_cast<size_t>(
        std::count_if(members_.begin(), members_.end(),
                      [](const std::weak_ptr<Image>& member) { return !member.expired(); }));
}

} // namespace engine
