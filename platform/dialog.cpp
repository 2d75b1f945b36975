#include "platform/dialog.h"

namespace lumora::platform {

void InformationDialog::command(Dialog& dialog, ControlId id) {
    if (id == okId || id == cancelId) dialog.end(id);
}

}  // namespace lumora::platform
