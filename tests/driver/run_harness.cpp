#include "run_harness.h"

#include <cmath>

#include "model/distribution_setup.h"
#include "shell/menu_state.h"
#include "expected_text.h"
#include "model/init_model_data.h"
#include "resources/catalog.h"
#include "resources/ids.h"

namespace lumora::testing {

std::optional<std::string> MemoryReportFile::append(std::string_view text)
{
    ++appends;
    if (failFromAppend && appends >= *failFromAppend) return std::string("No space left on device");
    bytes += text;
    return std::nullopt;
}

void MainWindowStub::command(platform::CommandId id)
{
    commands.push_back(id);
    if (id == resources::command::stop || id == resources::command::fileExit)
        askToAbortRun(harness_.data.flags, harness_.ui.messageBoxes, harness_.window->handle());
}

void RunListenerStub::runStarted()
{
    offers = {.runActive = true};
    showMenus();
}

void RunListenerStub::runDeclined()
{
    ++harness_.resets;
    harness_.lines.clear();
    harness_.data.counters = {};
    harness_.dataChanged = false;
    harness_.data.flags.sizeGraphReady = false;
    harness_.data.flags.phaseGraphReady = false;
}

void RunListenerStub::runEnded(GraphOffers graphs)
{
    offers = {.report = true, .sizeGraphs = graphs.sizeGraphs, .phaseGraph = graphs.phaseGraph};
    showMenus();
}

void RunListenerStub::showMenus()
{
    applyMenuState(*harness_.window->menu(), menuStateFor(offers, harness_.model.selection.modelMenuPosition));
}

RunHarness::RunHarness() : ui(resources::catalog(), folder.path())
{
    platform::WindowAttributes attributes{"* Lumora 4.2 *", {50, 50}, {560, 400}, "LUMORA_1", "LUMORA_1", {}, true, true};
    window = ui.windows.create(attributes, handler);
    platform::Scroller& scroller = *window->scroller();
    scroller.setUnits(8, 16);
    scroller.setRanges(80, 200);
    // The main window's construction: the graph, save and print items grayed.
    listener.showMenus();
    window->show();
    initModelData(model, settings, print, angles, [](Settings&, PrintSettings&) { return false; });
}

RunOutcome RunHarness::run()
{
    RunContext context{state,
                       lines,
                       file,
                       dataChanged,
                       viewPageLines,
                       listener,
                       *window,
                       ui.messageBoxes,
                       ui.pump,
                       progress,
                       clock};
    return runCommand(context);
}

void RunHarness::setField(int row, int number, float value)
{
    const bool integer = number == field::count || number == field::nhalv;
    model.paramTable.storeParam(row, number, value,
                                integer ? integerStoredText(static_cast<int>(value)) : realStoredText(value));
}

void RunHarness::setAngles(std::int16_t NANG)
{
    settings.NANG = NANG;
    buildAngleGrid(angles, NANG);
}

void RunHarness::choose(int row)
{
    ParamTable& table = model.paramTable;
    const auto value = [&](int field) { return table.paramValue(row, field); };
    const auto store = [&](int field) { table.storeParam(row, field, value(field), realStoredText(value(field))); };
    const ModelRowInfo& info = modelRowInfo(row);
    model.selection = {info.kind, static_cast<std::int16_t>(row), info.menuPosition};

    if (info.kind != ModelKind::sizeDistribution) {
        for (int f : {field::first, field::wavelength, field::m, field::k}) store(f);
        if (row == rows::sizeParameterRange || row == rows::radiusRange) {
            for (int f : {field::last, field::step}) store(f);
            const float count = std::trunc((value(field::last) - value(field::first)) / value(field::step)) + 1.0f;
            table.storeParam(row, field::count, count, table.paramText(row, field::count));
        }
        if (row == rows::oneSizeParameter) data.sizeResults.sizeCount = 1;
        return;
    }

    CommonValues common = loadRowForEdit(model).values;
    for (int f = field::k + 1; f <= field::k + 3; ++f) store(f);  // the model's own parameters
    DistributionSetup setup;
    platform::scripted::ScriptedConsole console;
    switch (row) {
    case rows::logNormal:
        setup = setupLogNormal({common.rMin, common.rMax, value(field::rBar), value(field::sigma)});
        break;
    case rows::doubleExponential:
        setup = setupDoubleExponential({value(field::a), value(field::b), value(field::q)});
        break;
    case rows::powerLaw:
        setup = setupPowerLaw({value(field::exponent), common.rMin, common.rMax});
        break;
    case rows::modifiedGamma:
    case rows::modifiedGammaFog:
        setup = setupModifiedGamma({value(field::rc), value(field::alpha), value(field::gamma)}, console);
        break;
    case rows::marshallPalmer:
        setup = setupMarshallPalmer({value(field::rainRate)});
        break;
    case rows::hybrid:
        setup = setupHybrid({common.rMin, common.rMax, value(field::rBar), value(field::sigma), value(field::pwr)});
        break;
    default:
        break;
    }
    // The rain model fixes the range and the number density, values and texts; the log-normal
    // model's automatic range changes the values only; the hybrid's integration starts at 0,
    // stored as "0.0".
    if (row == rows::marshallPalmer) {
        common.rMin = *setup.rMin;
        common.rMax = *setup.rMax;
        common.numberDensity = *setup.numberDensity;
    }
    storeRowFromEdit(model, common);
    if (row == rows::logNormal && setup.rMin) {
        table.storeParam(row, field::rMin, *setup.rMin, table.paramText(row, field::rMin));
        table.storeParam(row, field::rMax, *setup.rMax, table.paramText(row, field::rMax));
    }
    if (row == rows::hybrid) table.storeParam(row, field::rMin, 0.0f, "0.0");
    model.distConstants = setup.constants;
}

void RunHarness::stopAtPumpCall(int pumpCall)
{
    ui.windows.queue(platform::scripted::ChooseCommand{window->handle(), resources::command::stop}, pumpCall);
    ui.messageBoxes.expect("Abort calculation loop?", platform::Answer::Yes);
}

std::vector<std::string> RunHarness::viewTexts() const
{
    std::vector<std::string> texts;
    for (const auto& line : lines) texts.push_back(line.text);
    return texts;
}

std::vector<std::string> RunHarness::reportLines() const { return fileLines(file.bytes); }

platform::scripted::ScriptedWindow& RunHarness::scriptedWindow() { return *ui.windows.find(window->handle()); }

Reals RunHarness::cosines() const
{
    const auto count = static_cast<std::size_t>(settings.NANG);
    return Reals(angles.MU.begin(), angles.MU.begin() + static_cast<std::ptrdiff_t>(count));
}

Reals RunHarness::degrees() const
{
    const auto count = static_cast<std::size_t>(settings.NANG);
    return Reals(angles.thetaDegrees.begin(), angles.thetaDegrees.begin() + static_cast<std::ptrdiff_t>(count));
}

platform::scripted::ScriptedMenu& RunHarness::menu() { return *scriptedWindow().scriptedMenu(); }

}  // namespace lumora::testing
