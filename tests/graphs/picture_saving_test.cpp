// "Save Picture..." of the graph windows: the file dialog, the format by extension, the overwrite
// question, failures, and that the file holds the window's own drawing.

#include <fstream>
#include <sstream>
#include <tuple>

#include "graphs/picture_saving.h"
#include "graphs_fixture.h"

namespace lumora::testing {
namespace {

namespace command = resources::command;
using platform::PictureFormat;
using Values = std::tuple<float, float, float, float>;

const char* const refusedFormat =
    "A graph is saved as an SVG or a PNG picture:\nplease end the file name with .svg or .png.";

std::string contentsOf(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SavePicture : public GraphsTest {
protected:
    SavePicture()
    {
        storeRange(5, 1.0f, 1.0f, [](int i) { return Values{0.5f * i, 1.0f, 0.1f, 0.2f}; });
        graphs.command(command::graphAllFour);
        window = graphWindow();
        ui.windows.paintInvalid();
    }

    std::string inFolder(const char* name) const { return (folder.path() / name).string(); }
    void save() { choose(*window, command::savePicture); }

    ScriptedWindow* window = nullptr;
};

TEST_F(SavePicture, TheExtensionChoosesTheFormatAndTheFileHoldsTheWindowsDrawing)
{
    ui.fileDialogs.choose(inFolder("graph.SVG"));
    save();
    ui.fileDialogs.choose(inFolder("graph.png"));
    save();

    const auto& written = ui.pictureFiles.written();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].format, PictureFormat::Svg);
    EXPECT_EQ(written[1].format, PictureFormat::Png);
    EXPECT_EQ(written[1].file, folder.path() / "graph.png");
    EXPECT_EQ(written[0].drawing->size(), window->clientSize());
    const RecordingSurface shown = lastDrawing(*pictureOf(*window));
    for (const auto& picture : written) {
        EXPECT_EQ(picture.drawing->textStrings(), shown.textStrings());
        EXPECT_EQ(picture.drawing->lines().size(), shown.lines().size());
    }
    EXPECT_EQ(ui.fileDialogs.shown().at(0).owner, window->handle());
    EXPECT_TRUE(ui.messageBoxes.shown().empty());
}

TEST_F(SavePicture, AnotherExtensionIsRefusedAndTheFileDialogComesBack)
{
    for (const char* name : {"graph.jpg", "graph", "graph.svg.txt"}) {
        ui.fileDialogs.choose(inFolder(name));
        ui.messageBoxes.expect(refusedFormat, Answer::Ok);
    }
    ui.fileDialogs.cancel();
    save();
    EXPECT_TRUE(ui.pictureFiles.written().empty());
    EXPECT_EQ(ui.fileDialogs.shown().size(), 4u);
    ASSERT_EQ(ui.messageBoxes.shown().size(), 3u);
    EXPECT_EQ(ui.messageBoxes.shown()[0].caption, "Picture Not Saved");
    EXPECT_EQ(ui.messageBoxes.shown()[0].owner, window->handle());
}

// No chooses another name, Cancel ends the command, Yes replaces the file.
TEST_F(SavePicture, AnExistingFileIsReplacedOnlyOnYes)
{
    const std::string existing = inFolder("graph.svg");
    std::ofstream(existing) << "an earlier picture";
    const std::string question = "Overwrite file: " + existing + " ?";
    ui.fileDialogs.choose(existing);
    ui.messageBoxes.expect(question, Answer::No);
    ui.fileDialogs.choose(existing);
    ui.messageBoxes.expect(question, Answer::Cancel);
    save();
    EXPECT_EQ(ui.fileDialogs.shown().size(), 2u);
    EXPECT_TRUE(ui.pictureFiles.written().empty());
    EXPECT_EQ(contentsOf(existing), "an earlier picture");
    EXPECT_EQ(ui.messageBoxes.shown().at(0).caption, "* File Already Exists! *");

    ui.fileDialogs.choose(existing);
    ui.messageBoxes.expect(question, Answer::Yes);
    save();
    ASSERT_EQ(ui.pictureFiles.written().size(), 1u);
    EXPECT_EQ(contentsOf(existing), "scripted SVG picture\n");
}

TEST_F(SavePicture, AFailedWriteSaysWhyAndTheFileDialogComesBack)
{
    ui.pictureFiles.failing = true;
    const std::string file = inFolder("graph.png");
    ui.fileDialogs.choose(file);
    ui.messageBoxes.expect(
        "The picture could not be saved as " + file + ":\nNo space left on device\n\nPlease choose another name.",
        Answer::Ok);
    ui.fileDialogs.cancel();
    save();
    EXPECT_EQ(ui.messageBoxes.shown().at(0).caption, "Picture Not Saved");
    EXPECT_EQ(ui.fileDialogs.shown().size(), 2u);
}

TEST(PictureFormats, TheExtensionInAnyCaseNamesTheFormat)
{
    EXPECT_EQ(graphs::pictureFormatOf("/tmp/a.svg"), PictureFormat::Svg);
    EXPECT_EQ(graphs::pictureFormatOf("a.SvG"), PictureFormat::Svg);
    EXPECT_EQ(graphs::pictureFormatOf("graph.PNG"), PictureFormat::Png);
    EXPECT_EQ(graphs::pictureFormatOf("graph.png.bak"), std::nullopt);
    EXPECT_EQ(graphs::pictureFormatOf("svg"), std::nullopt);
    EXPECT_EQ(graphs::pictureFormatOf(".png"), std::nullopt) << "a hidden file's name, not an extension";
}

}  // namespace
}  // namespace lumora::testing
