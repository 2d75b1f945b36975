#pragma once

#include "platform/folder_profiles.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/qt/qt_picture_files.h"
#include "platform/qt/qt_printers.h"
#include "platform/qt/qt_pump.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_windows.h"
#include "platform/qt/widget_handles.h"
#include "platform/services.h"

namespace lumora::platform::qt {

// The window system on Qt 6. Create it once a QApplication exists and keep it for as long as
// the program runs; settings files live in settingsFolder().
class QtPlatform {
public:
    explicit QtPlatform(const ResourceCatalog& catalog);
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    Services services();

private:
    WidgetHandles widgets_;
    QtSystemInfo system_;
    QtMessageBoxes messageBoxes_{widgets_};
    QtPump pump_;
    QtDialogs dialogs_;
    QtWindows windows_;
    QtPrinters printers_;
    QtPictureFiles pictureFiles_;
    FolderProfiles profiles_;
    QtFileDialogs fileDialogs_{widgets_};
    QtHelpViewer help_{system_};
    QtConsole console_;
};

}  // namespace lumora::platform::qt
