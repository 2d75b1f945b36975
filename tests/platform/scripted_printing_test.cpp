#include <gtest/gtest.h>

#include "platform/scripted/scripted_platform.h"
#include "platform/scripted/temporary_folder.h"
#include "test_resources.h"

namespace lumora::platform::scripted {
namespace {

struct ScriptedPrinting : testing::Test {
    TemporaryFolder folder;
    ScriptedPlatform ui{test::catalog, folder.path()};
};

TEST_F(ScriptedPrinting, TheSystemProfileNamesTheScriptedPrinter) {
    auto description = parsePrinterDescription(ui.profiles.readSystem("windows", "device", ",,,", 80));
    EXPECT_EQ(description.device, ScriptedPrinters::defaultDevice);
    EXPECT_NE(ui.printers.open(description), nullptr);
    EXPECT_EQ(ui.printers.open(parsePrinterDescription(",,,")), nullptr);
    EXPECT_NE(findPrinter(ui.profiles, ui.printers), nullptr);
    ASSERT_EQ(ui.printers.opened().size(), 3u);
    EXPECT_EQ(ui.printers.opened()[2], description);
}

TEST_F(ScriptedPrinting, DocumentsKeepTheirPagesAndEndingTheLastPageAddsNoBlankOne) {
    auto printer = ui.printers.open({std::string(ScriptedPrinters::defaultDevice), "scripted", ""});
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(printer->verticalResolution(), 660);
    printer->textOut({1, 1}, "stray: outside a document");
    printer->startDocument("HardCopy");
    printer->textOut({1, 11}, "page one");
    printer->endPage();
    printer->textOut({1, 11}, "page two");
    printer->endPage();
    printer->endDocument();

    ASSERT_EQ(ui.printers.documents().size(), 1u);
    const PrintedDocument& document = *ui.printers.documents()[0];
    EXPECT_EQ(document.name, "HardCopy");
    EXPECT_TRUE(document.ended);
    ASSERT_EQ(document.pages.size(), 2u);
    EXPECT_EQ(document.pages[0]->textStrings(), (std::vector<std::string>{"page one"}));
    EXPECT_EQ(document.pages[1]->texts().at(0).at, (Point{1, 11}));
    EXPECT_EQ(document.pages[1]->texts().at(0).font, Font::Default);
    EXPECT_EQ(printer->fontMetrics(), ui.fonts.fixedPitch) << "printers default to their fixed-pitch font";
}

TEST_F(ScriptedPrinting, MemorySurfacesNameTheSourceOfTheirCopies) {
    RecordingSurface screen({400, 400}, ui.fonts.system, ui.fonts.fixedPitch);
    auto picture = screen.createMemorySurface({398, 390});
    EXPECT_EQ(picture->size(), (Size{398, 390}));
    picture->copyFrom(screen, {0, 0, 398, 390}, {0, 0});
    picture->clear();
    const auto& ops = static_cast<RecordingSurface&>(*picture).operations();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(std::get<CopyOp>(ops[0]).from, &screen);
    EXPECT_TRUE(std::holds_alternative<ClearOp>(ops[1]));
}

// A picture on a page is drawn with the screen's fonts, as a window draws it, and recorded
// with its place.
TEST_F(ScriptedPrinting, PicturesOnAPageRecordTheirDrawingAndPlace) {
    auto printer = ui.printers.open({std::string(ScriptedPrinters::defaultDevice), "", ""});
    printer->startDocument("HardCopy");
    FontMetrics measured;
    printer->drawPicture({398, 390}, {10, 20, 796, 780}, [&](Surface& surface) {
        measured = surface.fontMetrics();
        surface.textOut({54, 16}, "Q(ext)");
    });
    printer->endPage();
    printer->endDocument();

    const auto pictures = ui.printers.documents().at(0)->pages.at(0)->pictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].picture, (Size{398, 390}));
    EXPECT_EQ(pictures[0].target, (Rect{10, 20, 796, 780}));
    EXPECT_EQ(pictures[0].drawing->textStrings(), (std::vector<std::string>{"Q(ext)"}));
    EXPECT_EQ(measured, ui.fonts.system);
    EXPECT_EQ(ui.printers.documents()[0]->endedPages, 1);
}

}  // namespace
}  // namespace lumora::platform::scripted
