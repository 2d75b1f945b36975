#include <gtest/gtest.h>

#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <cstdlib>
#include <fstream>

#include "platform/qt/qt_platform.h"
#include "platform/scripted/temporary_folder.h"
#include "qt_application.h"
#include "resources/catalog.h"
#include "resources/ids.h"

namespace lumora::platform::qt {
namespace {

using scripted::TemporaryFolder;

TEST(QtFileDialogs, ReturnTheChosenPathAsTypedOrNothing) {
    TemporaryFolder folder;
    WidgetHandles owners;
    QtFileDialogs dialogs(owners);
    std::string chosen = (folder.path() / "Report.Final").string();
    test::whenModal<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "File Save As");
        dialog.selectFile(QString::fromStdString(chosen));
        static_cast<QDialog&>(dialog).accept();  // as the Save button does
    });
    EXPECT_EQ(dialogs.saveAs({}, ""), chosen);
    test::whenModal<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(dialogs.saveAs({}, ""), std::nullopt);
}

TEST(QtHelpViewer, OpensTheHelpFileOrSaysItIsMissing) {
    TemporaryFolder folder;
    std::ofstream(folder.path() / "lumora.hlp") << "<html><body><h1>Lumora Help Index</h1></body></html>";
    QtSystemInfo system;
    QtHelpViewer help(system);
    help.showIndex((folder.path() / "lumora.hlp").string(), {});
    ASSERT_NE(help.window(), nullptr);
    EXPECT_TRUE(help.window()->isVisible());
    EXPECT_TRUE(help.window()->toPlainText().contains("Lumora Help Index"));
    help.showIndex("WINHELP.HLP", {});
    EXPECT_TRUE(help.window()->toPlainText().contains("cannot be found"));
    EXPECT_TRUE(help.window()->toPlainText().contains(QString::fromStdString(system.programPath()).section('/', 0, -2)))
        << "a bare name is looked for beside the program";
}

// A data-entry dialog of the usual kind: Help! opens the help file, OK and Cancel end it.
struct HelpfulDialog final : DialogProcedure {
    HelpfulDialog(HelpViewer& help, std::string file) : help(help), file(std::move(file)) {}
    void initialise(Dialog&) override {}
    void command(Dialog& dialog, ControlId id) override {
        if (id == resources::control::help) help.showIndex(file, {});
        if (id == okId || id == cancelId) dialog.end(id);
    }
    HelpViewer& help;
    std::string file;
};

// Help is not blocked by a modal dialog, whether the dialog's Help! button opened it or it was
// open before: it takes keys from the window system and scrolls while the dialog is open.
TEST(QtHelpViewer, ScrollsWhileADialogIsOpen) {
    TemporaryFolder folder;
    const std::string file = (folder.path() / "lumora.hlp").string();
    {
        std::ofstream page(file);
        page << "<html><body><h1>Lumora Help Index</h1>";
        for (int i = 0; i < 300; ++i) page << "<p>Paragraph " << i << " of the help.</p>";
        page << "</body></html>";
    }
    QtPlatform ui(resources::catalog());
    auto& help = dynamic_cast<QtHelpViewer&>(ui.services().help);
    HelpfulDialog procedure(help, file);
    for (bool openedBefore : {false, true}) {
        SCOPED_TRACE(openedBefore ? "help open before the dialog" : "help from the dialog's Help! button");
        if (openedBefore) help.showIndex(file, {});
        int scrolledFrom = -1;
        int scrolledTo = -1;
        test::whenModal<QDialog>([&](QDialog& dialog) {
            if (!openedBefore) dialog.findChild<QPushButton*>(QString::number(resources::control::help))->click();
            QTextBrowser* window = help.window();
            ASSERT_NE(window, nullptr);
            QCoreApplication::processEvents();
            ASSERT_GT(window->verticalScrollBar()->maximum(), 0) << "the page is longer than the window";
            scrolledFrom = window->verticalScrollBar()->value();
            QTest::keyClick(window->windowHandle(), Qt::Key_PageDown);
            QTest::keyClick(window->windowHandle(), Qt::Key_PageDown);
            scrolledTo = window->verticalScrollBar()->value();
            EXPECT_EQ(QApplication::activeModalWidget(), &dialog) << "the dialog is still open";
            dialog.findChild<QPushButton*>(QString::number(resources::control::ok))->click();
        });
        EXPECT_EQ(ui.services().dialogs.run("case_1", {}, procedure).result, okId);
        EXPECT_GT(scrolledTo, scrolledFrom) << "the keys reached the help window";
        EXPECT_EQ(help.window()->windowHandle()->transientParent(), nullptr) << "the dialog is gone";
    }
}

TEST(QtConsole, OpensOnTheFirstWrite) {
    QtConsole console;
    EXPECT_EQ(console.window(), nullptr);
    testing::internal::CaptureStderr();
    console.write(" *** FATAL ERROR IN FUNCTION GAMMA ***\n\r THE VALUE OF X ");
    console.write("    34.500\n\r");
    std::string echoed = testing::internal::GetCapturedStderr();
    ASSERT_NE(console.window(), nullptr);
    EXPECT_TRUE(console.window()->isVisible());
    EXPECT_EQ(console.window()->toPlainText(), " *** FATAL ERROR IN FUNCTION GAMMA ***\n THE VALUE OF X     34.500\n");
    EXPECT_EQ(echoed, " *** FATAL ERROR IN FUNCTION GAMMA ***\n\r THE VALUE OF X     34.500\n\r");
}

TEST(QtPlatformProfiles, LiveInTheConfigHome) {
    TemporaryFolder folder;
    const char* before = std::getenv("XDG_CONFIG_HOME");
    std::string saved = before ? before : "";
    setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
    {
        QtPlatform ui(resources::catalog());
        EXPECT_EQ(ui.services().profiles.writePrivate("LUMORA.INI", "lumora", "ncheck", " 20"), ProfileStatus::Written);
        EXPECT_TRUE(std::filesystem::exists(folder.path() / "lumora" / "LUMORA.INI"));
        auto printer = parsePrinterDescription(ui.services().profiles.readSystem("windows", "device", ",,,", 80));
        EXPECT_FALSE(printer.device.empty()) << "the system's default printer, or a PDF file";
    }
    if (before)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace lumora::platform::qt
