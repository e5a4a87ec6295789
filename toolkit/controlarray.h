#pragma once

#include <cassert>
#include <vector>

#include "toolkit/control.h"

namespace toolkit {

// A family of like controls addressed by a 16-bit index, from 0 to size() - 1.
template <class T>
class ControlArray {
public:
    explicit ControlArray(Index count) : items_(static_cast<std::size_t>(count)) {
        for (Index i = 0; i < count; ++i) items_[static_cast<std::size_t>(i)].index_ = i;
    }

    Index size() const { return static_cast<Index>(items_.size()); }
    bool holds(Index i) const { return i >= 0 && i < size(); }

    // The control with index i; the game addresses only indices the array holds.
    T& operator()(Index i) {
        assert(holds(i));
        return items_[static_cast<std::size_t>(i)];
    }
    const T& operator()(Index i) const {
        assert(holds(i));
        return items_[static_cast<std::size_t>(i)];
    }

    // Checked access: an index the array does not hold is an error, reported as nullptr, that
    // fails the one step that asked for it. No memory outside the array is ever touched.
    T* at(Index i) { return holds(i) ? &items_[static_cast<std::size_t>(i)] : nullptr; }

    // One handler for an event of every control in the array; it receives the control's index.
    template <class H>
    void connect(Event<> T::*event, H handler) {
        for (T& item : items_) (item.*event).connect([handler, i = item.index()] { handler(i); });
    }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

private:
    std::vector<T> items_;
};

}  // namespace toolkit
