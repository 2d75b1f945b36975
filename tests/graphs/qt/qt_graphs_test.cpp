// The graphs on Qt without a display: what a repaint shows after quantity changes, a printed
// graph in a PDF file, and the SVG and PNG pictures.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QProcess>
#include <QXmlStreamReader>

#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "graphs/graph_printing.h"
#include "graphs/graphs.h"
#include "graphs/size_graph.h"
#include "model/model_table.h"
#include "platform/folder_profiles.h"
#include "platform/qt/qt_picture_files.h"
#include "platform/qt/qt_platform.h"
#include "platform/scripted/temporary_folder.h"
#include "resources/catalog.h"
#include "resources/ids.h"

namespace lumora::testing {
namespace {

namespace command = resources::command;
using platform::Size;

// One QApplication for the whole test program, gone before the program's statics are.
class QtApplication final : public ::testing::Environment {
public:
    void SetUp() override { application_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char name_[16] = "graphs_qt_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] ::testing::Environment* const application = ::testing::AddGlobalTestEnvironment(new QtApplication);

// The client area of the open size graph ("lumora Graphs"), or nullptr.
QWidget* sizeGraphClient()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* frame = qobject_cast<QMainWindow*>(widget);
            frame && frame->isVisible() && frame->windowTitle() == "lumora Graphs")
            return frame->centralWidget();
    return nullptr;
}

class MainWindowHandler final : public platform::WindowHandler {
public:
    void command(platform::CommandId) override {}
    void paint(platform::Surface&, platform::Rect) override {}
};

struct QtGraphs : ::testing::Test {
    QtGraphs()
    {
        mainWindow->show();
        // A range of size parameters from 1 to 9 whose four efficiencies differ everywhere.
        for (int i = 1; i <= 9; ++i)
            run.sizeResults.rows[i] = {static_cast<float>(i), 0.4f * i, 0.3f * i + 0.2f, 4.5f - 0.4f * i, 0.1f * i};
        run.sizeResults.sizeCount = 9;
        run.sizeResults.storedRows = 9;
        run.flags.sizeGraphReady = true;
        run.values.mField = realStoredText(1.33f);
        run.values.kField = realStoredText(0.001f);
        run.values.wavelengthField = realStoredText(0.5f);
        model.selection.modelKind = ModelKind::sizeParameterRange;
    }
    ~QtGraphs() override
    {
        graphs.reset();
        mainWindow.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    GraphsContext context()
    {
        const platform::FontMetrics font = services.windows.screenFontMetrics(platform::Font::Default);
        return {services, mainWindow->handle(), run, model, settings, print, angles, font.height + font.externalLeading};
    }

    // What the open size graph shows when it is painted now.
    static QImage shown()
    {
        QWidget* client = sizeGraphClient();
        return client ? client->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
    }

    platform::qt::QtPlatform platform{resources::catalog()};
    platform::Services services = platform.services();
    MainWindowHandler mainHandler;
    std::unique_ptr<platform::Window> mainWindow =
        services.windows.create({"* Lumora 4.2 *", {50, 50}, {560, 400}, "LUMORA_1", "", {}, true, true}, mainHandler);
    RunData run;
    ModelData model;
    Settings settings;
    PrintSettings print;
    AngularArrays angles;
    std::unique_ptr<Graphs> graphs = std::make_unique<Graphs>(context());
};

// Extinction, then scattering, then absorption while the window stays uncovered: every repaint,
// whole or of a part, shows what a fresh window shows for absorption, dot for dot.
TEST_F(QtGraphs, AfterQuantityChangesARepaintShowsWhatAFreshWindowShows)
{
    graphs->command(command::graphExtinction);
    QCoreApplication::processEvents();
    const QImage extinction = shown();
    ASSERT_FALSE(extinction.isNull());
    graphs->command(command::graphScattering);
    graphs->command(command::graphAbsorption);
    sizeGraphClient()->update(QRect(60, 30, 200, 200));  // a part uncovered
    QCoreApplication::processEvents();
    const QImage afterChanges = shown();

    graphs = std::make_unique<Graphs>(context());  // closes the window
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    graphs->command(command::graphAbsorption);
    QCoreApplication::processEvents();
    const QImage fresh = shown();
    ASSERT_FALSE(fresh.isNull());
    EXPECT_NE(fresh, extinction) << "the quantities differ on the screen";
    EXPECT_EQ(afterChanges.size(), fresh.size());
    EXPECT_TRUE(afterChanges == fresh) << "no curve of an earlier quantity is left";
}

std::string output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return process.readAllStandardOutput().toStdString();
}

std::size_t count(const std::string& text, const std::string& what)
{
    std::size_t found = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++found;
    return found;
}

graphs::SizeGraphInput allFour(const RunData& run, const ModelData& model, int lineHeight)
{
    return {run.sizeResults, false, model.selection.modelKind, run.values, graphs::GraphQuantity::allFour, lineHeight};
}

// The printed page holds the graph's lines as paths and its texts as text, and no image.
TEST_F(QtGraphs, APrintedGraphIsPathsAndTextOnThePdfPage)
{
    platform::scripted::TemporaryFolder folder;
    const std::string pdf = (folder.path() / "graph.pdf").string();
    platform::FolderProfiles profiles(folder.path(), platform::FolderProfiles::printerFallback(
                                                         [&] { return "PDF file,pdf," + pdf; }));
    print.printScaleX = 3.0f;
    print.printScaleY = 3.0f;
    print.printOffsetX = 150.0f;
    print.printOffsetY = 300.0f;
    const int lineHeight = context().lineHeight;
    graphs::printGraph([&](platform::Surface& surface) { graphs::drawSizeGraph(surface, allFour(run, model, lineHeight)); },
                       {400, 408}, print, profiles, services.printers);

    ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
    const std::string images = output("pdfimages", {"-list", QString::fromStdString(pdf)});
    EXPECT_EQ(count(images, "\n"), 2u) << "only the heading of the list: no image\n" << images;
    const std::string text = output("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    for (const char* label : {"Q's:", "Size parameter (X)", "M = 1.330E+00", "5.0", "9.0"})
        EXPECT_NE(text.find(label), std::string::npos) << label << " in\n" << text;
    EXPECT_EQ(count(text, "\f"), 1u) << "one page";
    const std::string svg = output("pdftocairo", {"-svg", QString::fromStdString(pdf), "-"});
    EXPECT_GT(count(svg, "<path"), 40u) << "the frame, the ticks, the legend's samples and four curves";

    // The picture is three times its window size: "Q's:" at x 15 and "Size" at x 130 of the
    // window lie 3 x 115 printer dots of 300 per inch apart.
    const std::string boxes = output("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
    const auto leftOf = [&](const std::string& word) {
        const auto at = boxes.find(">" + word + "<");
        EXPECT_NE(at, std::string::npos) << word << " in\n" << boxes;
        return at == std::string::npos ? 0.0 : std::stod(boxes.substr(boxes.rfind("xMin=\"", at) + 6));
    };
    EXPECT_NEAR(leftOf("Size") - leftOf("Q&apos;s:"), 3 * 115 * 72.0 / 300.0, 1.5);
}

// The SVG picture is well-formed XML with the graph's texts as text; the PNG picture has twice
// the window's pixels each way.
TEST_F(QtGraphs, PictureFilesAreSvgWithTextAndPngOfTwiceTheSize)
{
    platform::scripted::TemporaryFolder folder;
    platform::qt::QtPictureFiles files;
    const int lineHeight = context().lineHeight;
    const auto draw = [&](platform::Surface& surface) { graphs::drawSizeGraph(surface, allFour(run, model, lineHeight)); };
    const auto svg = folder.path() / "graph.svg";
    const auto png = folder.path() / "graph.png";
    EXPECT_EQ(files.write(svg, platform::PictureFormat::Svg, {400, 408}, draw).status,
              platform::PictureFileStatus::Written);
    EXPECT_EQ(files.write(png, platform::PictureFormat::Png, {400, 408}, draw).status,
              platform::PictureFileStatus::Written);

    QFile file(QString::fromStdString(svg.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::set<std::string> texts;
    bool inText = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) inText = xml.name() == u"text";
        if (xml.isEndElement()) inText = false;
        if (xml.isCharacters() && inText) texts.insert(xml.text().toString().trimmed().toStdString());
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    for (const char* label : {"Size parameter (X)", "0.0", "5.0", "1.0", "9.0", "Q's:", "EX", "M = 1.330E+00"})
        EXPECT_TRUE(texts.contains(label)) << label;

    const QImage picture(QString::fromStdString(png.string()));
    EXPECT_EQ(picture.size(), QSize(800, 816));
    EXPECT_EQ(picture.pixel(799, 815), qRgb(255, 255, 255)) << "on white";
    EXPECT_EQ(picture.pixel(2 * 200, 2 * 340), qRgb(0, 0, 0)) << "the bottom line of the frame";

    // A file that cannot be made is a failure with the system's reason, and leaves nothing.
    const auto nowhere = folder.path() / "no-such-folder" / "graph.svg";
    const platform::PictureFileResult failed = files.write(nowhere, platform::PictureFormat::Svg, {400, 408}, draw);
    EXPECT_EQ(failed.status, platform::PictureFileStatus::Failed);
    EXPECT_FALSE(failed.reason.empty());
}

}  // namespace
}  // namespace lumora::testing
