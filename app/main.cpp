#include <QApplication>

#include "platform/qt/qt_platform.h"
#include "resources/catalog.h"
#include "shell/startup.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumora"));
    lumora::platform::qt::QtPlatform platform(lumora::resources::catalog());
    lumora::platform::Services services = platform.services();
    lumora::ProgramState state;
    return lumora::shell::runLumora(services, state);
}
