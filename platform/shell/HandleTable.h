#pragma once
// The objects behind one kind of opaque handle. A handle is the object's
// number in the table, never its address, so a stale or foreign handle is
// found missing instead of being followed.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace platform {

template <class Handle, class T> class HandleTable {
public:
    Handle add(T value) {
        items_.emplace(++last_, std::move(value));
        return reinterpret_cast<Handle>(last_);
    }
    T* find(Handle h) {
        auto it = items_.find(key(h));
        return it == items_.end() ? nullptr : &it->second;
    }
    const T* find(Handle h) const {
        auto it = items_.find(key(h));
        return it == items_.end() ? nullptr : &it->second;
    }
    bool remove(Handle h) { return items_.erase(key(h)) > 0; }
    std::size_t size() const { return items_.size(); }
    // Every handle, in creation order.
    std::vector<Handle> handles() const {
        std::vector<Handle> out;
        out.reserve(items_.size());
        for (const auto& [id, item] : items_)
            out.push_back(reinterpret_cast<Handle>(id));
        return out;
    }

private:
    static std::uintptr_t key(Handle h) { return reinterpret_cast<std::uintptr_t>(h); }

    std::map<std::uintptr_t, T> items_;
    std::uintptr_t last_ = 0;
};

} // namespace platform
