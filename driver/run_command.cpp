#include "driver/run_command.h"

#include <algorithm>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "driver/integration.h"
#include "driver/mie_cycle.h"
#include "driver/report_pieces.h"
#include "driver/run_messages.h"
#include "platform/scroller.h"

namespace lumora {
namespace {

using platform::Answer;

constexpr double pi = std::numbers::pi;

class Run {
public:
    explicit Run(RunContext& context)
        : c_(context),
          flags_(context.state.run.flags),
          counters_(context.state.run.counters),
          v_(context.state.run.values),
          sizes_(context.state.run.sizeResults),
          writer_(context.reportFile),
          meter_(context.progress, context.clock),
          control_{context.pump, context.state.run.flags.stopRequested, context.state.settings.NCHECK, &meter_},
          owner_(context.mainWindow.handle()) {}

    RunOutcome execute();

private:
    // The kinds. Each gives nothing when the run goes on to its end, or how it ended early.
    std::optional<RunOutcome> oneSizeParameter();
    std::optional<RunOutcome> sizeParameterRange();
    std::optional<RunOutcome> radii();
    std::optional<RunOutcome> distribution();

    RunOutcome completed();
    RunOutcome stopPath();
    RunOutcome writeFailure();

    float value(int field) const { return c_.state.model.paramTable.paramValue(row(), field); }
    int row() const { return c_.state.model.selection.modelRow; }
    ModelKind kind() const { return c_.state.model.selection.modelKind; }
    std::int16_t& NANG() { return c_.state.settings.NANG; }

    void mie() { mieCycle(control_, v_.M, v_.K, v_.X, v_.results, c_.state.angles, NANG(), v_.IERR); }
    // The IERR warning box at the first size of the run that has a positive code; later ones
    // are counted for ierrSummary.
    void warnOnIerr();
    // After the run: one box for the sizes after the first that had a positive code.
    void ierrSummary();
    // After each computation of a single size: the phase-function flag and the scaling.
    void keepAngular();

    // One size of a range: lets waiting messages through, sets the size, computes and warns.
    // False when STOP came first or during the computation.
    template <typename SetSize>
    bool computeRangeSize(SetSize setSize);
    // The size graph's row i (1-based; sizes beyond the table's rows are not kept).
    void storeSizeRow(int i, float size, const ScatteringResults& q);
    // The export tables, emptied for `sizes` rows and their angles, then one row and its angles.
    void startTables(int sizes, bool crossSections);
    void keepTableRow(float size, const ScatteringResults& q, std::int16_t IERR);

    void write(const std::vector<std::string>& lines);
    void writeAngularTable();
    // After a row of a range or a distribution: its angular table and a separator, with angles.
    void writeAngularBlock();
    // A new view line, which the view's scroll range takes in at once.
    void view(std::string_view text);
    void headingLines();
    // A heading repeat when the view is full: blanks(78), then the heading again.
    void repeatHeading();
    void updateView();

    void offerSizeGraphs() { graphOffers_.sizeGraphs = true; }
    void offerPhaseGraph() { graphOffers_.phaseGraph = true; }
    void ended() { c_.listener.runEnded(graphOffers_); }

    RunContext& c_;
    RunFlags& flags_;
    RunCounters& counters_;
    RunValues& v_;
    SizeResults& sizes_;
    ReportWriter writer_;
    ProgressMeter meter_;  // before control_, which points to it
    CycleControl control_;
    platform::WindowHandle owner_;
    GraphOffers graphOffers_;
    int ierrSizes_ = 0;          // sizes of this run with a positive IERR
    std::int16_t lastIerr_ = 0;  // the last of those codes
};

RunOutcome Run::execute() {
    const int kindNumber = static_cast<int>(kind());
    if (kindNumber < 1 || kindNumber > 10) {
        c_.messageBoxes.show(noModelBox(owner_));
        return RunOutcome::noModel;
    }
    c_.listener.runStarted();
    if (kind() == ModelKind::sizeParameterRange && c_.state.settings.crossSectionOption) {
        // Asked before the run touches anything, so that a caller who keeps the view after the
        // No (its Reset was cancelled) finds everything as it was.
        if (c_.messageBoxes.show(optionConflictBox(owner_)) != Answer::Yes) {
            c_.listener.runDeclined();
            ended();
            return RunOutcome::declined;
        }
        c_.state.settings.crossSectionOption = false;
    }
    startTables(0, false);

    flags_.runInProgress = false;
    if (counters_.lastLineNo == 0) counters_.lastLineNo = -1;
    counters_.linesSinceHeading = 0;
    ++counters_.runCount;
    if (counters_.runCount > 1) writer_.line(runSeparator());
    flags_.phaseGraphReady = false;
    flags_.sizeGraphReady = false;

    const ParamTable& table = c_.state.model.paramTable;
    v_.M = value(field::m);
    v_.K = value(field::k);
    v_.wavelength = value(field::wavelength);
    v_.wavelengthField = table.paramText(row(), field::wavelength);
    v_.mField = table.paramText(row(), field::m);
    v_.kField = table.paramText(row(), field::k);
    prepareRunTexts(v_);
    if (writer_.failed()) return writeFailure();

    std::optional<RunOutcome> early;
    switch (kind()) {
        case ModelKind::oneSizeParameter: early = oneSizeParameter(); break;
        case ModelKind::sizeParameterRange: early = sizeParameterRange(); break;
        case ModelKind::radii: early = radii(); break;
        case ModelKind::sizeDistribution: early = distribution(); break;
        default: break;  // kinds no dialog sets: nothing to compute
    }
    return early ? *early : completed();
}

std::optional<RunOutcome> Run::oneSizeParameter() {
    flags_.runInProgress = true;
    v_.X = value(field::first);
    meter_.counts().sizeCount = 1;
    headingLines();
    mie();
    if (flags_.stopRequested) return stopPath();
    meter_.counts().sizesDone = 1;
    warnOnIerr();
    keepAngular();

    startTables(1, false);
    keepTableRow(v_.X, v_.results, v_.IERR);
    write(singleSizeHeading());
    writer_.line(sizeParameterRow(v_.X, v_.results, v_));
    view(viewSizeParameterRow(v_.X, v_.results, v_));
    if (NANG() > 0) writeAngularTable();
    if (writer_.failed()) return writeFailure();
    offerPhaseGraph();
    flags_.runInProgress = false;
    return std::nullopt;
}

std::optional<RunOutcome> Run::sizeParameterRange() {
    flags_.runInProgress = true;
    sizes_.sizeCount = roundToInt16(value(field::count));
    const float X0 = value(field::first);
    const float dX = value(field::step);
    headingLines();
    sizes_.storedRows = 0;
    startTables(sizes_.sizeCount, false);
    meter_.counts().sizeCount = sizes_.sizeCount;
    for (int i = 1; i <= sizes_.sizeCount; ++i) {
        if (!computeRangeSize([&] { v_.X = static_cast<float>(i - 1) * dX + X0; })) return stopPath();
        keepTableRow(v_.X, v_.results, v_.IERR);

        if (i == 1 || NANG() > 0) write(rangeHeading());
        writer_.line(sizeParameterRow(v_.X, v_.results, v_));
        ++counters_.linesSinceHeading;
        // A size-parameter range repeats the heading when its count reaches page - 3, one row
        // earlier than radii and distributions (count > page - 2), and only on reaching it exactly.
        // The break points stay as they are so that the view and its printout keep their layout
        // line for line; the run tests hold them.
        if (counters_.linesSinceHeading == c_.viewPageLines - 3) repeatHeading();
        view(viewSizeParameterRow(v_.X, v_.results, v_));
        updateView();
        writeAngularBlock();
        storeSizeRow(i, v_.X, v_.results);
        if (writer_.failed()) return writeFailure();
    }
    flags_.runInProgress = false;
    offerSizeGraphs();
    offerPhaseGraph();
    return std::nullopt;
}

std::optional<RunOutcome> Run::radii() {
    flags_.runInProgress = true;
    sizes_.sizeCount = roundToInt16(value(field::count));
    const float R0 = value(field::first);
    const float dR = value(field::step);
    const bool crossSections = c_.state.settings.crossSectionOption;
    headingLines();
    sizes_.storedRows = 0;
    startTables(sizes_.sizeCount, crossSections);
    meter_.counts().sizeCount = sizes_.sizeCount;
    for (int i = 1; i <= sizes_.sizeCount; ++i) {
        const bool computed = computeRangeSize([&] {
            v_.R = static_cast<float>(i - 1) * dR + R0;
            v_.X = static_cast<float>(2.0 * pi * v_.R / v_.wavelength);
        });
        if (!computed) return stopPath();

        ScatteringResults& q = v_.results;
        if (crossSections) {
            // C = pi R^2 Q, in the square of the radius's unit.
            const auto area = [R = static_cast<double>(v_.R)](float Q) { return static_cast<float>(pi * R * R * Q); };
            q = {area(q.ext), area(q.sca), area(q.abs), area(q.bak)};
        }
        storeSizeRow(i, v_.R, q);
        keepTableRow(v_.R, q, v_.IERR);

        if (i == 1 || NANG() > 0) write(radiusHeading(crossSections));
        writer_.line(radiusRow(v_.R, q, v_));
        ++counters_.linesSinceHeading;
        if (counters_.linesSinceHeading > c_.viewPageLines - 2) repeatHeading();
        view(viewRadiusRow(v_.R, q, v_));
        updateView();
        writeAngularBlock();
        if (writer_.failed()) return writeFailure();
    }
    flags_.runInProgress = false;
    if (sizes_.sizeCount > 1) offerSizeGraphs();
    offerPhaseGraph();
    return std::nullopt;
}

std::optional<RunOutcome> Run::distribution() {
    flags_.runInProgress = true;
    IntegrationInput input;
    input.modelRow = row();
    input.constants = c_.state.model.distConstants;
    input.rMin = value(field::rMin);
    input.rMax = value(field::rMax);
    input.wavelength = v_.wavelength;
    input.M = v_.M;
    input.K = v_.K;
    input.delta = value(field::delta);
    input.NHALV = roundToInt16(value(field::nhalv));
    input.N = value(field::numberDensity);
    meter_.counts().distribution = true;
    meter_.counts().levels = input.NHALV;
    const IntegrationResult result =
        distributionIntegration(input, control_, c_.state.angles, NANG(), v_.IERR, c_.messageBoxes, owner_);
    v_.results = result.crossSections;
    v_.radiiUsed = result.radiiUsed;
    v_.convergenceReached = result.convergenceReached;
    if (flags_.stopRequested) return stopPath();
    startTables(1, false);
    c_.state.run.tables.convergenceReached = result.convergenceReached;
    keepTableRow(v_.wavelength, v_.results, result.warnedIerr);

    const std::string& modelName = c_.state.model.modelName[static_cast<std::size_t>(row())];
    c_.messageBoxes.show(distributionResultBox(owner_, v_.results, result.radiiUsed, modelName));
    flags_.sizeGraphReady = false;
    flags_.phaseGraphReady = true;

    const DistributionHeader header = distributionHeader({.modelRow = row(),
                                                          .modelName = modelName,
                                                          .table = c_.state.model.paramTable,
                                                          .radiiUsed = result.radiiUsed,
                                                          .convergenceReached = result.convergenceReached,
                                                          .numberFactor = result.numberFactor,
                                                          .afterFirstRun = counters_.runCount > 1});
    write(header.fileLines);
    for (const auto& line : header.viewLines) view(line);
    headingLines();
    write(distributionHeading());
    writer_.line(distributionRow(v_.results, v_));
    ++counters_.linesSinceHeading;
    if (counters_.linesSinceHeading > c_.viewPageLines - 2) repeatHeading();
    view(viewDistributionRow(v_.results, v_));
    updateView();
    writeAngularBlock();
    if (writer_.failed()) return writeFailure();
    flags_.runInProgress = false;
    offerSizeGraphs();
    offerPhaseGraph();
    return std::nullopt;
}

RunOutcome Run::completed() {
    ierrSummary();
    ++counters_.runCount;
    if (counters_.runCount > 1) view(viewEndSeparator());
    c_.dataChanged = true;
    if (platform::Scroller* scroller = c_.mainWindow.scroller()) scrollToLastLine(*scroller, counters_.lineCount);
    c_.mainWindow.invalidate(platform::Erase::Yes);
    c_.mainWindow.updateNow();
    ended();
    return RunOutcome::completed;
}

RunOutcome Run::stopPath() {
    flags_.runInProgress = false;
    flags_.stopRequested = false;
    ierrSummary();
    ended();
    return RunOutcome::stopped;
}

RunOutcome Run::writeFailure() {
    c_.messageBoxes.show(reportFileFailureBox(owner_, writer_.path(), writer_.reason()));
    flags_.runInProgress = false;
    flags_.stopRequested = false;
    ended();
    return RunOutcome::reportFileFailed;
}

template <typename SetSize>
bool Run::computeRangeSize(SetSize setSize) {
    c_.pump.dispatchWaiting();
    if (flags_.stopRequested) return false;
    setSize();
    mie();
    if (flags_.stopRequested) return false;
    ++meter_.counts().sizesDone;
    warnOnIerr();
    if (sizes_.sizeCount > 1) flags_.sizeGraphReady = true;
    keepAngular();
    return true;
}

void Run::storeSizeRow(int i, float size, const ScatteringResults& q) {
    if (i > maxSizes) return;
    sizes_.rows[static_cast<std::size_t>(i)] = {size, q.ext, q.sca, q.abs, q.bak};
    sizes_.storedRows = static_cast<std::int16_t>(i);
}

void Run::startTables(int sizes, bool crossSections) {
    RunTables& t = c_.state.run.tables;
    t.modelRow = row();
    t.crossSections = crossSections;
    t.convergenceReached = true;
    t.sizes.clear();
    t.angles.clear();
    // Room for the whole run now, so that no size allocates.
    const auto rows = static_cast<std::size_t>(std::clamp(sizes, 0, maxSizes));
    t.sizes.reserve(rows);
    t.angles.reserve(rows * static_cast<std::size_t>(std::clamp<int>(NANG(), 0, maxAngles)));
}

void Run::keepTableRow(float size, const ScatteringResults& q, std::int16_t IERR) {
    RunTables& t = c_.state.run.tables;
    t.sizes.push_back({size, q, v_.M, v_.K, IERR});
    const int sizeIndex = static_cast<int>(t.sizes.size());
    const AngularArrays& a = c_.state.angles;
    const auto count = static_cast<std::size_t>(std::clamp<int>(NANG(), 0, maxAngles));
    for (std::size_t j = 0; j < count; ++j)
        t.angles.push_back({sizeIndex, a.thetaDegrees[j], a.I1[j], a.I2[j], a.PFN[j]});
}

void Run::warnOnIerr() {
    if (v_.IERR <= 0) return;
    // IERR 1 and its kin are informational (the results are complete), and a box per size would
    // hold STOP off for as many boxes as there are sizes.
    if (ierrSizes_ == 0) c_.messageBoxes.show(ierrWarningBox(owner_, v_.IERR));
    ++ierrSizes_;
    lastIerr_ = v_.IERR;
}

void Run::ierrSummary() {
    if (ierrSizes_ > 1) c_.messageBoxes.show(ierrSummaryBox(owner_, lastIerr_, ierrSizes_, meter_.counts().sizesDone));
}

void Run::keepAngular() {
    if (NANG() <= 0) return;
    flags_.phaseGraphReady = true;
    normaliseAngular(c_.state.angles, NANG(), v_.results.sca, v_.X);
}

void Run::write(const std::vector<std::string>& lines) {
    for (const auto& line : lines) writer_.line(line);
}

void Run::writeAngularTable() {
    write(angularTableHeading());
    const auto count = static_cast<std::size_t>(std::clamp<int>(NANG(), 0, maxAngles));
    const AngularArrays& a = c_.state.angles;
    for (std::size_t j = 0; j < count; ++j) writer_.line(angularRow(a.thetaDegrees[j], a.I1[j], a.I2[j], a.PFN[j]));
}

void Run::writeAngularBlock() {
    if (NANG() <= 0) return;
    writeAngularTable();
    writer_.line(runSeparator());
}

void Run::view(std::string_view text) {
    appendViewLine(c_.reportLines, counters_, text);
    if (platform::Scroller* scroller = c_.mainWindow.scroller()) fitViewScroller(*scroller, counters_.lineCount);
}

void Run::headingLines() {
    for (const auto& line : viewHeadingLines(kind(), c_.state.settings.crossSectionOption, counters_.runCount))
        view(line);
}

void Run::repeatHeading() {
    view(viewBlankLine());
    headingLines();
    counters_.linesSinceHeading = 1;
}

void Run::updateView() {
    // A new line does not invalidate the view by itself.
    c_.mainWindow.invalidate(platform::Erase::No);
    c_.mainWindow.updateNow();
}

}  // namespace

RunOutcome runCommand(RunContext& context) { return Run(context).execute(); }

bool askToAbortRun(RunFlags& flags, platform::MessageBoxes& boxes, platform::WindowHandle owner) {
    if (!flags.runInProgress) return false;
    flags.stopRequested = boxes.show(abortQuestionBox(owner)) == Answer::Yes;
    return true;
}

}  // namespace lumora
