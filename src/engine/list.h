#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// The game's one container: an ordered list of shared objects, appended to and walked in
// order, where the member being walked (or any other) may be removed during the walk.
// Removal leaves an empty slot that the walk skips; slots are compacted once no walk runs.
template <class T> class List {
  public:
    using Ptr = std::shared_ptr<T>;

    void append(Ptr item) { items_.push_back(std::move(item)); }
    void prepend(Ptr item) { items_.insert(items_.begin(), std::move(item)); }

    void remove(const Ptr& item) {
        for (auto& slot : items_)
            if (slot == item) {
                slot.reset();
                ++holes_;
                break;
            }
        compactIfIdle();
    }

    void clear() {
        for (auto& slot : items_)
            slot.reset();
        holes_ = items_.size();
        compactIfIdle();
    }

    int count() const { return static_cast<int>(items_.size() - holes_); }
    bool empty() const { return count() == 0; }

    bool contains(const Ptr& item) const {
        return std::find(items_.begin(), items_.end(), item) != items_.end();
    }

    // Calls fn on every member in order; fn may append (new members are walked too) or remove.
    void forEach(const std::function<void(const Ptr&)>& fn) {
        ++walking_;
        for (size_t i = 0; i < items_.size(); ++i) {
            Ptr item = items_[i];
            if (item) fn(item);
        }
        --walking_;
        compactIfIdle();
    }

    // Removes every member for which pred is true, keeping the order of the rest.
    void removeIf(const std::function<bool(const Ptr&)>& pred) {
        for (auto& slot : items_)
            if (slot && pred(slot)) {
                slot.reset();
                ++holes_;
            }
        compactIfIdle();
    }

    // Stable sort by a "less" comparison, ascending or descending.
    void sort(const std::function<bool(const T&, const T&)>& less, bool ascending = true) {
        compact();
        std::stable_sort(items_.begin(), items_.end(),
                         [&](const Ptr& a, const Ptr& b) { return ascending ? less(*a, *b) : less(*b, *a); });
    }

    Ptr first() const {
        for (auto& slot : items_)
            if (slot) return slot;
        return nullptr;
    }

    // Snapshot of the live members, for callers that index or iterate with range-for.
    std::vector<Ptr> members() const {
        std::vector<Ptr> out;
        out.reserve(items_.size());
        for (auto& slot : items_)
            if (slot) out.push_back(slot);
        return out;
    }

  private:
    void compactIfIdle() {
        if (walking_ == 0) compact();
    }
    void compact() {
        if (holes_ == 0) return;
        items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
        holes_ = 0;
    }

    std::vector<Ptr> items_;
    size_t holes_ = 0;
    int walking_ = 0;
};

} // namespace engine
