#pragma once

#include "platform/handles.h"

namespace lumora::platform {

// The menu bar of a window, built from a menu resource. A grayed item is shown but sends no
// command; a grayed top-level popup cannot be opened. Unknown ids and positions change nothing
// and read as grayed and unchecked.
class Menu {
public:
    virtual ~Menu() = default;

    // Enables or grays every item with this command id, at any depth.
    virtual void enableCommand(CommandId id, bool enabled) = 0;
    // Enables or grays the top-level entry at `position` (0 is the leftmost, separators count).
    virtual void enableTopLevel(int position, bool enabled) = 0;
    // Sets or removes the check mark of entry `itemPosition` of the popup at top-level `popupPosition`.
    virtual void checkAt(int popupPosition, int itemPosition, bool checked) = 0;
    // Shows the changes made since the last redraw, where the toolkit does not do so by itself.
    virtual void redraw() = 0;

    virtual bool commandEnabled(CommandId id) const = 0;
    virtual bool topLevelEnabled(int position) const = 0;
    virtual bool checkedAt(int popupPosition, int itemPosition) const = 0;
};

}  // namespace lumora::platform
