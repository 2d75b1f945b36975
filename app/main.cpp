#include <QApplication>

#include "input/settings.h"
#include "platform/qt/qt_platform.h"
#include "resources/catalog.h"
#include "shell/startup.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumora"));
    lumora::platform::qt::QtPlatform platform(lumora::resources::catalog());
    lumora::platform::Services services = platform.services();
    lumora::shell::ProgramState state;
    lumora::shell::PlugIns plugIns = lumora::shell::placeholderPlugIns();
    return lumora::shell::runLumora(services, state, plugIns, lumora::readSettings);
}
