#pragma once

#include <map>
#include <vector>

#include "platform/handles.h"

namespace lumora::platform {

// The windows of one window system that still exist, by handle and so in order of creation.
// `W` needs handle(), parent() and destroy().
template <typename W>
class WindowRegistry {
public:
    void add(W& window) { windows_[window.handle().value] = &window; }
    void remove(WindowHandle handle) { windows_.erase(handle.value); }

    W* find(WindowHandle handle) const {
        auto found = windows_.find(handle.value);
        return found == windows_.end() ? nullptr : found->second;
    }
    W* newest() const { return windows_.empty() ? nullptr : windows_.rbegin()->second; }

    std::vector<WindowHandle> handles() const {
        std::vector<WindowHandle> all;
        for (const auto& [value, window] : windows_) all.push_back(WindowHandle{value});
        return all;
    }

    // Destroys the pop-ups of `parent` (and theirs); each destroy() may remove further windows.
    void destroyChildrenOf(WindowHandle parent) {
        for (auto handle : handles())
            if (W* window = find(handle); window && window->parent() == parent) window->destroy();
    }

private:
    std::map<int, W*> windows_;
};

}  // namespace lumora::platform
