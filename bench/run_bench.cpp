// Whole distribution runs through the Run command, headless (Qt's offscreen platform), on the real
// libscatcal.so: time per run and per radius, the price of dispatching Qt's messages between
// slices against not dispatching at all, the longest interval between two message checks, and
// the price of showing the run's progress on the window's status line.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "driver/mie_cycle.h"
#include "driver/report_file.h"
#include "driver/run_command.h"
#include "model/distribution_setup.h"
#include "model/init_model_data.h"
#include "model/number_text.h"
#include "platform/qt/qt_platform.h"
#include "resources/catalog.h"

namespace {

using namespace lumora;
using Clock = std::chrono::steady_clock;

// Forwards to a pump (or to none) and keeps the longest interval between two calls.
class GapMeter final : public platform::MessagePump {
public:
    explicit GapMeter(platform::MessagePump* next) : next_(next) {}
    void dispatchWaiting() override {
        const Clock::time_point now = Clock::now();
        if (last_) longest_ = std::max(longest_, now - *last_);
        ++calls_;
        if (next_) next_->dispatchWaiting();
        last_ = Clock::now();
    }
    void restart() {
        last_.reset();
        longest_ = {};
        calls_ = 0;
    }
    double longestMs() const { return std::chrono::duration<double, std::milli>(longest_).count(); }
    long calls() const { return calls_; }

private:
    platform::MessagePump* next_;
    std::optional<Clock::time_point> last_;
    Clock::duration longest_{};
    long calls_ = 0;
};

class NoBoxes final : public platform::MessageBoxes {
public:
    platform::Answer show(const platform::MessageBoxRequest&) override { return platform::Answer::Ok; }
};

// Menus are not measured: the run's start and end go unheard.
class NoMenus final : public RunListener {
public:
    void runStarted() override {}
    void runDeclined() override {}
    void runEnded(GraphOffers) override {}
};

// What the main window does with the progress reports: a text and a bar on its status line.
class StatusLineProgress final : public ProgressListener {
public:
    explicit StatusLineProgress(platform::Window& window) : window_(window) {}
    void runProgress(const RunProgress& p) override {
        ++reports;
        const std::int64_t levelRadii = p.level > 0 ? std::int64_t{1} << (p.level - 1) : 2;
        window_.showStatus({"Run: level " + integerText(p.level, 0) + " of at most " + integerText(p.levels, 0) + ", " +
                                integerText(p.radiiDone, 0) + " radii done",
                            p.radiiDone - levelRadii - 1, levelRadii});
    }
    int reports = 0;

private:
    platform::Window& window_;
};

class NoPaint final : public platform::WindowHandler {
public:
    void command(platform::CommandId) override {}
    void paint(platform::Surface&, platform::Rect) override {}
};

// The program around the Run command: the Qt window system with a shown main window.
struct Program {
    Program() : qt(resources::catalog()) {
        platform::WindowAttributes attributes{
            "* Lumora 4.2 *", {50, 50}, {560, 400}, "LUMORA_1", "LUMORA_1", {}, true, true, true};
        window = qt.services().windows.create(attributes, handler);
        window->show();
        initModelData(state.model, state.settings, state.print, state.angles,
                      [](Settings&, PrintSettings&) { return false; });
    }

    // The fog model's dialog confirmed with its defaults, NHALV and delta as given.
    void chooseFog(int nhalv, float delta, std::int16_t NANG) {
        const int row = rows::modifiedGammaFog;
        ParamTable& t = state.model.paramTable;
        t.storeParam(row, field::delta, delta, realStoredText(delta));
        t.storeParam(row, field::nhalv, static_cast<float>(nhalv), integerStoredText(nhalv));
        state.model.selection = {ModelKind::sizeDistribution, static_cast<std::int16_t>(row), 5};
        state.model.distConstants = setupModifiedGamma({t.paramValue(row, field::rc), t.paramValue(row, field::alpha),
                                                        t.paramValue(row, field::gamma)},
                                                       qt.services().console)
                                        .constants;
        state.settings.NANG = NANG;
        buildAngleGrid(state.angles, NANG);
    }

    // One whole run, with its progress told to `progress` when given; the view and the report
    // start empty each time.
    void run(platform::MessagePump& pump, ProgressListener* progress = nullptr) {
        lines.clear();
        file.bytes.clear();
        state.run.counters = {};
        RunContext context{state, lines, file, dataChanged, viewPageLines, menus, *window, boxes, pump, progress};
        runCommand(context);
    }

    platform::qt::QtPlatform qt;
    NoPaint handler;
    std::unique_ptr<platform::Window> window;
    ProgramState state;
    ReportLines lines;
    ReportInMemory file{"lumora.tmp"};
    NoBoxes boxes;
    NoMenus menus;
    bool dataChanged = false;
    std::int16_t viewPageLines = 22;
};

Program* program = nullptr;

// Args: NHALV, -log10(delta), pumped (1 Qt's pump, 0 none).
void BM_FogRun(benchmark::State& state) {
    const int nhalv = static_cast<int>(state.range(0));
    const float delta = state.range(1) == 2 ? 0.01f : 1.0e-11f;
    GapMeter meter(state.range(2) ? &program->qt.services().pump : nullptr);
    program->chooseFog(nhalv, delta, 181);
    double longest = 0;
    for (auto _ : state) {
        meter.restart();
        program->run(meter);
        longest = std::max(longest, meter.longestMs());
    }
    const auto radii = static_cast<double>(program->state.run.values.radiiUsed);
    state.counters["radii"] = radii;
    state.counters["per_radius"] = benchmark::Counter(static_cast<double>(state.iterations()) * radii,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["checks"] = static_cast<double>(meter.calls());
    state.counters["max_gap_ms"] = longest;
}
BENCHMARK(BM_FogRun)
    ->ArgNames({"NHALV", "delta_exp", "qt_pump"})
    ->ArgsProduct({{5, 9}, {2, 11}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The longest interval between two message checks of one Mie computation at the edges of what
// the dialogs accept: X up to 400, 181 angles, NCHECK 20, refractive indices from water to a
// strongly absorbing m = 10 - 10i (whose term estimate makes the routine work in blocks), and
// M = 1e8, far outside optics, whose continued fraction is given up after 2097152 steps.
void BM_WorstSlice(benchmark::State& state) {
    const float X0 = static_cast<float>(state.range(0));
    const float M0 = static_cast<float>(state.range(1)) / 100.0f;
    const float K0 = static_cast<float>(state.range(2)) / 100.0f;
    GapMeter meter(&program->qt.services().pump);
    AngularArrays angles;
    std::int16_t NANG = 181, NCHECK = 20, IERR = 0;
    buildAngleGrid(angles, NANG);
    bool stop = false;
    CycleControl control{meter, stop, NCHECK};
    double longest = 0;
    for (auto _ : state) {
        float X = X0, M = M0, K = K0;
        ScatteringResults q;
        meter.restart();
        mieCycle(control, M, K, X, q, angles, NANG, IERR);
        longest = std::max(longest, meter.longestMs());
    }
    state.counters["slices"] = static_cast<double>(meter.calls());
    state.counters["max_gap_ms"] = longest;
}
BENCHMARK(BM_WorstSlice)
    ->ArgNames({"X", "M_x100", "K_x100"})
    ->Args({400, 133, 0})
    ->Args({400, 212, 50})
    ->Args({400, 1000, 1000})
    ->Args({100, 1000, 1000})
    ->Args({400, 10000000000, 0})
    ->Unit(benchmark::kMillisecond);

// Median time of `repeats` whole runs with the given pump and progress listener.
double medianRunMs(platform::MessagePump& pump, int repeats, ProgressListener* progress = nullptr) {
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        const Clock::time_point start = Clock::now();
        program->run(pump, progress);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The price of staying responsive, as one figure per run: Qt's pump against none, alternating
// so that both see the same machine load.
void responsivenessSummary() {
    std::printf("\nPrice of staying responsive (fog model, NANG 181, NCHECK 20, medians of 15 runs):\n");
    for (int nhalv : {5, 9}) {
        for (float delta : {0.01f, 1.0e-11f}) {
            program->chooseFog(nhalv, delta, 181);
            GapMeter none(nullptr), qtPump(&program->qt.services().pump);
            double withoutMs = 0, withMs = 0;
            for (int round = 0; round < 3; ++round) {
                withoutMs += medianRunMs(none, 5);
                withMs += medianRunMs(qtPump, 5);
            }
            qtPump.restart();
            program->run(qtPump);
            std::printf(
                "  NHALV %d, delta %.0e: %4d radii, no pumping %8.2f ms, Qt pump %8.2f ms, extra %+5.1f %%, "
                "%ld checks, longest interval %.3f ms\n",
                nhalv, static_cast<double>(delta), static_cast<int>(program->state.run.values.radiiUsed), withoutMs / 3,
                withMs / 3, 100.0 * (withMs / withoutMs - 1.0), qtPump.calls(), qtPump.longestMs());
        }
    }
}

// Milliseconds of processor time of one whole run: on a shared machine the time other
// programs take does not count.
double runCpuMs(platform::MessagePump& pump, ProgressListener* progress) {
    const std::clock_t start = std::clock();
    program->run(pump, progress);
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The price of the progress display (NHALV 16, 65,537 radii: well over the half second before
// the first report), with Qt's pump. Two figures: the whole runs with and without the status line,
// alternating run by run (processor time; within the noise of a shared machine), and the cost of
// its parts, each measured alone: one pass of the meter (its clock read at every 16th) and one
// report (the status line drawn by the next dispatch), times how often a run has them.
void progressSummary() {
    constexpr int pairs = 15;
    program->chooseFog(16, 1.0e-11f, 181);
    platform::MessagePump& qtPump = program->qt.services().pump;
    StatusLineProgress status(*program->window);
    GapMeter counted(&qtPump);
    runCpuMs(counted, nullptr);
    const long passes = counted.calls();
    std::vector<double> without, with;
    for (int i = 0; i < pairs; ++i) {
        without.push_back(runCpuMs(qtPump, nullptr));
        with.push_back(runCpuMs(qtPump, &status));
    }
    const double withoutMs = median(without), withMs = median(with);
    const double reportsPerRun = static_cast<double>(status.reports) / pairs;

    constexpr int ticks = 10'000'000;
    ProgressMeter meter(&status, ProgressClock::now);  // not due within the loop: no report
    const Clock::time_point tickStart = Clock::now();
    for (int i = 0; i < ticks; ++i) meter.tick();
    const double tickNs = std::chrono::duration<double, std::nano>(Clock::now() - tickStart).count() / ticks;

    constexpr int reports = 200;
    RunProgress counts{.distribution = true, .level = 16, .levels = 16, .radiiDone = 40000};
    const Clock::time_point reportStart = Clock::now();
    for (int i = 0; i < reports; ++i) {
        counts.radiiDone += 100;
        status.runProgress(counts);
        qtPump.dispatchWaiting();
    }
    const double reportMs = std::chrono::duration<double, std::milli>(Clock::now() - reportStart).count() / reports;
    const double partsMs = passes * tickNs * 1e-6 + reportsPerRun * reportMs;

    std::printf(
        "\nPrice of the progress display (fog model, NHALV 16, %d radii, NANG 181, Qt pump):\n"
        "  whole runs (processor time, medians of %d): without %.1f ms, with the status line %.1f ms, "
        "extra %+.2f %%\n"
        "  its parts: %ld passes x %.2f ns + %.1f reports x %.3f ms = %.2f ms, %.2f %% of the run\n",
        static_cast<int>(program->state.run.values.radiiUsed), pairs, withoutMs, withMs,
        100.0 * (withMs / withoutMs - 1.0), passes, tickNs, reportsPerRun, reportMs, partsMs,
        100.0 * partsMs / withoutMs);
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    Program headless;
    program = &headless;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    responsivenessSummary();
    progressSummary();
    return 0;
}
