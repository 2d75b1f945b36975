#include "window_run.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>

#include "batch_process.h"
#include "platform/console/console_message_boxes.h"
#include "platform/scripted/scripted_platform.h"
#include "platform/scripted/temporary_folder.h"
#include "resources/catalog.h"
#include "resources/ids.h"
#include "shell/startup.h"

namespace lumora::batch::test {

namespace command = resources::command;
using platform::scripted::ChooseCommand;
using platform::scripted::DialogScript;

const ModelCase everyModel[11] = {
    {"size", command::modelSingleSize, "CASE_1"},
    {"size-range", command::modelSizeRange, "CASE_3"},
    {"radius", command::modelSingleRadius, "CASE_2"},
    {"radius-range", command::modelRadiusRange, "CASE_4"},
    {"gamma", command::modelModifiedGamma, "ID_5"},
    {"fog", command::modelGammaFog, "ID_6"},
    {"log-normal", command::modelLogNormal, "ID_1"},
    {"power-law", command::modelPowerLaw, "ID_3"},
    {"rain", command::modelRain, "ID_8"},
    {"hybrid", command::modelHybrid, "ID_9"},
    {"double-exponential", command::modelDoubleExponential, "ID_2"},
};

WindowRun windowRun(const ModelCase& model)
{
    platform::scripted::TemporaryFolder settings, work;
    platform::scripted::CurrentFolderScope inWork(work.path());
    platform::scripted::ScriptedPlatform ui(resources::catalog(), settings.path());
    std::FILE* boxLog = std::tmpfile();
    platform::console::ConsoleMessageBoxes boxes(boxLog);
    platform::Services services{boxes,       ui.pump,        ui.dialogs, ui.windows, ui.printers,
                                ui.profiles, ui.fileDialogs, ui.help,    ui.console, ui.system, ui.pictureFiles};
    WindowRun run;
    auto main = shell::startLumora(services, run.state);
    EXPECT_NE(main, nullptr);
    if (main) {
        ui.dialogs.queue(DialogScript(model.dialog).press(platform::okId));
        ui.windows.queue(ChooseCommand{main->handle(), model.command});
        ui.windows.queue(ChooseCommand{main->handle(), command::run}, INT_MAX);
        ui.windows.runMessageLoop(main->window());
        run.report = contentsOf(work.path() / "lumora.tmp");
    }
    std::rewind(boxLog);
    for (int c; (c = std::fgetc(boxLog)) != EOF;) run.boxes += static_cast<char>(c);
    std::fclose(boxLog);
    return run;
}

}  // namespace lumora::batch::test
