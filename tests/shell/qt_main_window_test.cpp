#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QTimer>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "model/model_table.h"
#include "platform/qt/qt_platform.h"
#include "platform/scripted/scripted_platform.h"
#include "platform/scripted/temporary_folder.h"
#include "resources/catalog.h"
#include "resources/ids.h"
#include "shell/startup.h"

namespace lumora::shell {
namespace {

QApplication& application() {
    static int argc = 1;
    static char name[] = "lumora";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

QMainWindow* mainFrame() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* frame = qobject_cast<QMainWindow*>(widget); frame && frame->windowTitle() == "* Lumora 4.2 *")
            return frame;
    return nullptr;
}

// The client area: the child of the central widget that is not a scroll bar.
QWidget* clientArea(QMainWindow& frame) {
    for (QWidget* child : frame.centralWidget()->findChildren<QWidget*>())
        if (!qobject_cast<QScrollBar*>(child)) return child;
    return nullptr;
}

// The top-level entries, the Help popup at the right end of the bar included.
QList<QAction*> topLevels(QMainWindow& frame) {
    QList<QAction*> all = frame.menuBar()->actions();
    if (auto* corner = qobject_cast<QMenuBar*>(frame.menuBar()->cornerWidget(Qt::TopRightCorner)))
        all += corner->actions();
    return all;
}

QAction* action(QMainWindow& frame, const QString& popup, const QString& item) {
    for (QAction* top : topLevels(frame))
        if (top->text() == popup && top->menu())
            for (QAction* entry : top->menu()->actions())
                if (entry->text() == item) return entry;
    return nullptr;
}

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The report file after a run of the defaults of `row` on the scripted window system.
std::string scriptedReportOf(int row) {
    platform::scripted::TemporaryFolder settings;
    platform::scripted::TemporaryFolder folder;
    platform::scripted::CurrentFolderScope inFolder{folder.path()};
    platform::scripted::ScriptedPlatform ui{resources::catalog(), settings.path()};
    platform::Services services = ui.services();
    ProgramState state;
    const auto main = startLumora(services, state);
    selectModel(state.model.selection, row);
    main->command(resources::command::run);
    return contentsOf(folder.path() / "lumora.tmp");
}

struct QtMainWindowTest : testing::Test {
    QtMainWindowTest() {
        application();
        main = startLumora(services, state);
    }
    // A closed window's frame is deleted later; without an event loop that is now, so that the
    // next test finds only its own frame.
    ~QtMainWindowTest() override {
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    platform::scripted::TemporaryFolder work;
    platform::scripted::CurrentFolderScope inWork{work.path()};
    platform::qt::QtPlatform platform{resources::catalog()};
    platform::Services services = platform.services();
    ProgramState state;
    std::unique_ptr<MainWindow> main;
};

TEST_F(QtMainWindowTest, ConstructsWithItsCaptionSizeAndWholeMenu) {
    ASSERT_NE(main, nullptr);
    QMainWindow* frame = mainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->height(), 400);
    // The view shows the widest report line (80 characters drawn) whole at start-up.
    const QFontMetrics fixed(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QScrollBar* vertical = nullptr;
    for (auto* bar : frame->findChildren<QScrollBar*>())
        if (bar->orientation() == Qt::Vertical) vertical = bar;
    ASSERT_NE(vertical, nullptr);
    EXPECT_GE(vertical->mapTo(frame, QPoint(0, 0)).x(), fixed.horizontalAdvance(QString(80, QChar('0'))));
    EXPECT_EQ(frame->pos(), QPoint(50, 50));

    QStringList bar;
    for (QAction* top : topLevels(*frame))
        if (!top->isSeparator()) bar << top->text();
    EXPECT_EQ(bar.join("|").toStdString(), "&File|&Model|&Options|&Graph|R&eset|&Run|&STOP!|&Help");

    QAction* save = action(*frame, "&File", "&Save");
    QAction* exit = action(*frame, "&File", "E&xit");
    QAction* firstModel = action(*frame, "&Model", "Single Mie Si&ze-Parameter");
    ASSERT_TRUE(save && exit && firstModel);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_TRUE(exit->isEnabled());
    EXPECT_TRUE(firstModel->isChecked());
    QAction* about = action(*frame, "&Help", "&About Lumora");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isEnabled());
    EXPECT_FALSE(action(*frame, "&Model", "&Double Exponential Distribution")->isChecked());
    EXPECT_TRUE(std::filesystem::exists(work.path() / "lumora.tmp"));
}

// Rows of the client area that hold dark pixels.
std::vector<int> inkedRows(const QImage& image) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                rows.push_back(y);
                break;
            }
    return rows;
}

TEST_F(QtMainWindowTest, PaintedLinesLandOnTheirRows) {
    ASSERT_NE(main, nullptr);
    main->reportLines().push_back({0, std::string("  1.000E+00  2.000E+00\r\n") + '\0'});
    main->reportLines().push_back({2, std::string("WWWWWWWW\r\n") + '\0'});
    main->window().invalidate(platform::Erase::Yes);
    QWidget* client = clientArea(*mainFrame());
    ASSERT_NE(client, nullptr);
    QImage image = client->grab().toImage();
    const int line = main->lineHeight();
    ASSERT_GT(line, 4);

    std::vector<int> rows = inkedRows(image);
    ASSERT_FALSE(rows.empty());
    for (int y : rows) {
        const int lineNumber = y / line;
        EXPECT_TRUE(lineNumber == 0 || lineNumber == 2) << "ink on row " << y << ", in line " << lineNumber;
    }
    EXPECT_TRUE(std::ranges::any_of(rows, [&](int y) { return y / line == 0; }));
    EXPECT_TRUE(std::ranges::any_of(rows, [&](int y) { return y / line == 2; }));

    // Scrolled down by two lines (in a view long enough to scroll), the second line moves to the top.
    fitViewScroller(main->scroller(), 100);
    main->scroller().scrollTo(0, 2);
    image = client->grab().toImage();
    rows = inkedRows(image);
    ASSERT_FALSE(rows.empty());
    for (int y : rows) EXPECT_LT(y, line);
}

TEST_F(QtMainWindowTest, ARunOnQtsPumpFillsTheViewAndTheReport) {
    ASSERT_NE(main, nullptr);
    selectModel(state.model.selection, rows::radiusRange);
    main->command(resources::command::run);
    EXPECT_EQ(state.run.sizeResults.storedRows, 10);
    EXPECT_TRUE(main->dataChanged());
    EXPECT_FALSE(main->reportLines().empty());
    const std::string report = contentsOf(work.path() / "lumora.tmp");
    EXPECT_GT(std::ranges::count(report, '\n'), 10) << "a heading and ten radii at least";
    EXPECT_EQ(report, scriptedReportOf(rows::radiusRange)) << "Qt's pump changes nothing of what a run writes";
    QAction* save = action(*mainFrame(), "&File", "&Save");
    QAction* phaseGraph = action(*mainFrame(), "&Graph", "&Phase Function");
    ASSERT_TRUE(save && phaseGraph);
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(phaseGraph->isEnabled());
}

TEST_F(QtMainWindowTest, AMessageFromInsideAGraphsPaintIsAnsweredAndTheWindowLivesOn) {
    ASSERT_NE(main, nullptr);
    state.settings.crossSectionOption = true;
    selectModel(state.model.selection, rows::radiusRange);  // k = 0: no absorption to take a logarithm of
    main->command(resources::command::run);
    int boxes = 0;
    // Answers each modal box that appears, as the user would.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ++boxes;
            box->close();
        }
    });
    answer.start(50);
    main->command(resources::command::graphAbsorption);
    QElapsedTimer waited;
    waited.start();
    while (boxes == 0 && waited.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    for (int i = 0; i < 10; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(boxes, 1) << "shown once, not again on the repaints the box causes";
    EXPECT_TRUE(main->graphs().graphOpen());
    EXPECT_TRUE(main->window().exists());
}

}  // namespace
}  // namespace lumora::shell
