#include "graphs/graph_window.h"

#include "graphs/graph_messages.h"
#include "graphs/graph_printing.h"
#include "graphs/picture_saving.h"
#include "input/data_entry_dialog.h"
#include "platform/menu.h"
#include "resources/ids.h"

namespace lumora::graphs {
namespace {

constexpr platform::Point windowPosition{100, 30};
constexpr platform::Size windowSize{400, 430};
constexpr std::string_view menuName = "GRAPH";

}  // namespace

GraphWindow::GraphWindow(const GraphsContext& context, const GraphKind& kind, GraphPicture& picture)
    : context_(context), kind_(kind), picture_(picture) {}

// The window goes first, while its handler is still whole.
GraphWindow::~GraphWindow() { window_.reset(); }

void GraphWindow::open(bool commandsHeld) {
    platform::WindowAttributes attributes;
    attributes.caption = kind_.caption;
    attributes.position = windowPosition;
    attributes.size = windowSize;
    attributes.menu = menuName;
    attributes.parent = context_.mainWindow;
    attributes.resizable = false;
    window_ = context_.services.windows.create(attributes, *this);
    holdCommands(commandsHeld);
    window_->show();
}

bool GraphWindow::exists() const { return window_ && window_->exists(); }

void GraphWindow::close() {
    if (exists()) window_->destroy();
}

// What a paint has to tell the user waits until the new picture is on the screen: a box shown
// from inside the paint would stand over the picture the window showed before.
void GraphWindow::showAgain() {
    if (!exists()) return;
    window_->show();
    window_->invalidate(platform::Erase::Yes);
    commandPaint_ = true;
    window_->updateNow();
    commandPaint_ = false;
    if (exists()) afterPaint();
}

void GraphWindow::holdCommands(bool held) {
    platform::Menu* menu = exists() ? window_->menu() : nullptr;
    if (!menu) return;
    menu->enableTopLevel(resources::position::graphPrint, !held);
    menu->redraw();
}

platform::WindowHandle GraphWindow::handle() const { return window_ ? window_->handle() : platform::WindowHandle{}; }

void GraphWindow::command(platform::CommandId id) {
    namespace command = resources::command;
    switch (id) {
        case command::printScaleFactors: runSettingDialog(PrintSettingPair::scaleFactors, kind_.scaleFactors); break;
        case command::printOffsets: runSettingDialog(PrintSettingPair::offsets, kind_.offsets); break;
        case command::printBegin: beginPrint(); break;
        case command::savePicture: savePicture(); break;
        case command::infoScaling: showInformation("SCALHLP"); break;
        case command::infoOffsets: showInformation("POSHLP"); break;
        default: break;
    }
}

// Every paint draws the whole graph anew on a white picture, so nothing of an earlier drawing
// (another quantity's curves, a refused graph) and nothing of the screen survives in it; then the
// part to update is copied to the screen. The picture is made once per window kind, as large as
// the client area.
void GraphWindow::paint(platform::Surface& surface, platform::Rect update) {
    if (!exists()) return;
    const platform::Size client = window_->clientSize();
    const platform::Rect area = update.empty() ? platform::Rect{0, 0, client.width, client.height} : update;
    if (!picture_.made || !picture_.surface) {
        picture_.surface = surface.createMemorySurface(client);
        picture_.made = true;
    }
    platform::MemorySurface& picture = *picture_.surface;
    picture.clear();
    drawGraph(picture);
    surface.copyFrom(picture, area, {area.left, area.top});
    painted_ = true;
    if (!commandPaint_) afterPaint();
}

void GraphWindow::destroyed() {
    picture_.made = false;
    picture_.surface.reset();
    painted_ = false;
}

void GraphWindow::runSettingDialog(PrintSettingPair pair, const PrintSettingForm& form) {
    const DialogServices services = dialogServices(context_.services, handle(), "");
    const platform::DialogOutcome outcome =
        runPrintSettingDialog(pair, form, context_.print, context_.settings, context_.services.profiles, services);
    // The graph is drawn again on a clean client area.
    if (outcome.status == platform::DialogStatus::Ended && exists()) window_->invalidate(platform::Erase::Yes);
}

// The printer gets the window's drawing itself, placed by the print settings, at its own
// resolution.
void GraphWindow::beginPrint() {
    if (!picture_.surface) {
        MessageOwner(context_.services.messageBoxes, handle()).show(messages::bitmapNotFound);
        return;
    }
    if (!printableStretch(picture_.surface->size(), context_.print)) {
        MessageOwner(context_.services.messageBoxes, handle()).show(messages::degenerateStretch);
        return;
    }
    printGraph([this](platform::Surface& printed) { drawGraph(printed); }, picture_.surface->size(), context_.print,
               context_.services.profiles, context_.services.printers);
}

void GraphWindow::savePicture() {
    if (!exists()) return;
    savePictureFile(
        [this](platform::Surface& saved) { drawGraph(saved); }, window_->clientSize(),
        {context_.services.fileDialogs, context_.services.messageBoxes, context_.services.pictureFiles, handle()});
}

void GraphWindow::showInformation(std::string_view dialog) {
    platform::InformationDialog information;
    context_.services.dialogs.run(dialog, handle(), information);
}

}  // namespace lumora::graphs
