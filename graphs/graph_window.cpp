#include "graphs/graph_window.h"

#include "graphs/graph_messages.h"
#include "graphs/graph_printing.h"
#include "input/data_entry_dialog.h"
#include "resources/ids.h"

namespace lumora::graphs {
namespace {

constexpr platform::Point windowPosition{100, 30};
constexpr platform::Size windowSize{400, 430};
constexpr std::string_view menuName = "GRAPH";

}  // namespace

GraphWindow::GraphWindow(const GraphsContext& context, const GraphKind& kind, GraphPicture& picture, bool& graphOpen)
    : context_(context), graphOpen_(graphOpen), kind_(kind), picture_(picture) {}

// The window goes first, while its handler is still whole.
GraphWindow::~GraphWindow() { window_.reset(); }

void GraphWindow::open() {
    platform::WindowAttributes attributes;
    attributes.caption = kind_.caption;
    attributes.position = windowPosition;
    attributes.size = windowSize;
    attributes.menu = menuName;
    attributes.parent = context_.mainWindow;
    attributes.resizable = false;
    window_ = context_.services.windows.create(attributes, *this);
    window_->show();
}

bool GraphWindow::exists() const { return window_ && window_->exists(); }

void GraphWindow::close() {
    if (exists()) window_->destroy();
}

platform::WindowHandle GraphWindow::handle() const { return window_ ? window_->handle() : platform::WindowHandle{}; }

void GraphWindow::command(platform::CommandId id) {
    namespace command = resources::command;
    switch (id) {
        case command::printScaleFactors: runSettingDialog(PrintSettingPair::scaleFactors, kind_.scaleFactors); break;
        case command::printOffsets: runSettingDialog(PrintSettingPair::offsets, kind_.offsets); break;
        case command::printBegin: beginPrint(); break;
        case command::infoScaling: showInformation("SCALHLP"); break;
        case command::infoOffsets: showInformation("POSHLP"); break;
        default: break;
    }
}

// The screen is copied into the picture, the graph drawn over it, and the part to update copied
// back. The picture is made once per window kind, as large as the client area.
void GraphWindow::paint(platform::Surface& surface, platform::Rect update) {
    if (!exists()) return;
    const platform::Size client = window_->clientSize();
    const platform::Rect area = update.empty() ? platform::Rect{0, 0, client.width, client.height} : update;
    if (!picture_.made || !picture_.surface) {
        picture_.surface = surface.createMemorySurface(client);
        picture_.made = true;
    }
    platform::MemorySurface* picture = picture_.surface.get();
    const platform::Size size = picture->size();
    picture->copyFrom(surface, {0, 0, size.width, size.height}, {0, 0});
    drawGraph(*picture);
    // A message box shown by the drawing lets the user close the window, and the picture with it.
    if (!exists() || picture_.surface.get() != picture) return;
    surface.copyFrom(*picture, area, {area.left, area.top});
    graphOpen_ = true;
}

void GraphWindow::destroyed() {
    picture_.made = false;
    picture_.surface.reset();
    graphOpen_ = false;
}

void GraphWindow::runSettingDialog(PrintSettingPair pair, const PrintSettingForm& form) {
    const DialogServices services = dialogServices(context_.services, handle(), "");
    const platform::DialogOutcome outcome =
        runPrintSettingDialog(pair, form, context_.print, context_.settings, context_.services.profiles, services);
    // The graph is drawn again on a clean client area.
    if (outcome.status == platform::DialogStatus::Ended && exists()) window_->invalidate(platform::Erase::Yes);
}

void GraphWindow::beginPrint() {
    if (!picture_.surface) {
        MessageOwner(context_.services.messageBoxes, handle()).show(messages::bitmapNotFound);
        return;
    }
    if (!printableStretch(*picture_.surface, context_.print)) {
        MessageOwner(context_.services.messageBoxes, handle()).show(messages::degenerateStretch);
        return;
    }
    printPicture(*picture_.surface, context_.print, context_.services.profiles, context_.services.printers);
}

void GraphWindow::showInformation(std::string_view dialog) {
    platform::InformationDialog information;
    context_.services.dialogs.run(dialog, handle(), information);
}

}  // namespace lumora::graphs
