#include "shell/main_window.h"

#include <algorithm>

#include "shell/commands.h"
#include "shell/help_commands.h"
#include "shell/messages.h"
#include "shell/run_commands.h"

namespace lumora::shell {
namespace {

constexpr platform::Point framePosition{50, 50};
constexpr platform::Size smallestFrame{560, 400};
// The widest line of the view: a report line without its carriage return, line feed and zero.
constexpr int widestViewLine = static_cast<int>(reportLineLength) - 3;
constexpr int scrollBarAllowance = 24;  // the vertical scroll bar and the frame's edges

int fixedPitchLineHeight(const platform::Windows& windows) {
    platform::FontMetrics metrics = windows.screenFontMetrics(platform::Font::FixedPitch);
    return metrics.height + metrics.externalLeading;
}

// Wide enough at start-up to show the widest report line whole in the fixed-pitch font (the
// window system keeps the frame within the screen).
platform::Size frameSizeFor(const platform::Windows& windows) {
    const int charWidth = windows.screenFontMetrics(platform::Font::FixedPitch).averageCharWidth;
    return {std::max(smallestFrame.width, widestViewLine * charWidth + scrollBarAllowance), smallestFrame.height};
}

platform::WindowAttributes mainWindowAttributes(const platform::Windows& windows) {
    platform::WindowAttributes attributes;
    attributes.caption = mainCaption;
    attributes.position = framePosition;
    attributes.size = frameSizeFor(windows);
    attributes.menu = mainMenu;
    attributes.icon = mainIcon;
    attributes.scrollBars = true;
    attributes.statusLine = true;
    return attributes;
}

}  // namespace

MainWindow::MainWindow(platform::Services& services, ProgramState& state, std::unique_ptr<ReportFileOnDisk> report)
    : services_(services),
      state_(state),
      report_(std::move(report)),
      view_(fixedPitchLineHeight(services.windows)),
      window_(services.windows.create(mainWindowAttributes(services.windows), *this)) {
    view_.setUpScroller(scroller());
    graphs_ = std::make_unique<Graphs>(GraphsContext{services, handle(), state.run, state.model, state.settings,
                                                     state.print, state.angles, view_.lineHeight()});
    refreshMenus();
    // What the main window starts afresh, with the values of the structs' definitions.
    const Settings start;
    state_.run.counters = RunCounters{};
    state_.settings.NANG = start.NANG;
    state_.settings.nangText = start.nangText;
    state_.settings.crossSectionOption = start.crossSectionOption;
    state_.model.selection.modelKind = ModelSelection{}.modelKind;
    helpFilePath_ = helpFilePathFor(services.system.programPath());
}

MainWindow::~MainWindow() {
    graphs_.reset();
    window_.reset();
    report_.reset();
}

void MainWindow::command(platform::CommandId id) {
    dispatchCommand(id, *this);
    // The dialogs may have chosen another model, and every command may have changed what the
    // menus offer.
    if (window_->exists()) refreshMenus();
}

void MainWindow::paint(platform::Surface& surface, platform::Rect) { view_.paint(surface, scroller()); }

void MainWindow::resized(platform::Size client) {
    view_.resized(client);
    fitViewScroller(scroller(), state_.run.counters.lineCount);
}

void MainWindow::keyDown(platform::Key key) {
    ResultsView::scrollForKey(key, scroller(), state_.run.counters.lineCount);
}

bool MainWindow::canClose() { return closeAllowed(*this); }

void MainWindow::refreshMenus() {
    applyMenuState(*window_->menu(), menuStateFor(offers_, state_.model.selection.modelMenuPosition));
}

void MainWindow::endKeepingReport(int status) {
    exitStatus_ = status;
    report_->keepOnDisk();
    window_->destroy();
}

}  // namespace lumora::shell
