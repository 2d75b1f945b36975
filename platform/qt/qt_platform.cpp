#include "platform/qt/qt_platform.h"

#include <QDir>
#include <QGuiApplication>

#include "platform/qt/qt_text.h"

namespace lumora::platform::qt {

QtPlatform::QtPlatform(const ResourceCatalog& catalog)
    : dialogs_(catalog, widgets_),
      windows_(catalog, widgets_),
      printers_(messageBoxes_, fromQt(QDir::homePath())),
      profiles_(settingsFolder(system_), FolderProfiles::printerFallback(describeDefaultPrinter)) {
    // The message loop ends when the program destroys its main window, not when the last
    // window happens to close.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

Services QtPlatform::services() {
    return Services{messageBoxes_, pump_, dialogs_, windows_, printers_,    profiles_,
                    fileDialogs_,  help_, console_, system_,  pictureFiles_};
}

}  // namespace lumora::platform::qt
