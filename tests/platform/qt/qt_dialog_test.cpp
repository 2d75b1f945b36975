#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/qt/qt_dialog_builder.h"
#include "platform/qt/qt_platform.h"
#include "qt_application.h"
#include "resources/catalog.h"
#include "resources/ids.h"

namespace lumora::platform::qt {
namespace {

namespace control = resources::control;

// Notes the buttons it is told of and ends on OK or Cancel with what CASE_1's X field and the
// check box of Options_1 hold.
struct EndingProcedure final : DialogProcedure {
    std::vector<ControlId> commands;
    std::string text;
    bool checked = false;
    void initialise(Dialog& dialog) override {
        dialog.setText(control::sizeParameter::x, " 1.000E+00");
        dialog.setChecked(control::options::crossSections, true);
    }
    void command(Dialog& dialog, ControlId id) override {
        commands.push_back(id);
        text = dialog.text(control::sizeParameter::x, 4);
        checked = dialog.checked(control::options::crossSections);
        if (id == okId || id == cancelId) dialog.end(id);
    }
};

struct QtDialogTest : testing::Test {
    QtPlatform ui{resources::catalog()};
    EndingProcedure procedure;
};

TEST_F(QtDialogTest, Case1HasItsControlsWithIdsLabelsAndDefaultButton) {
    test::whenModal<QDialog>([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Data Entry for Single Mie-Size Case");
        DialogUnits units = dialogUnitsOf(dialog.font());
        const DialogTemplate& resource = *findDialog(resources::catalog(), "CASE_1");
        EXPECT_EQ(dialog.size(), units.toPixels({0, 0, 165, 92}).size());
        for (ControlId id : {control::sizeParameter::x, control::sizeParameter::m, control::sizeParameter::k}) {
            auto* edit = dialog.findChild<QLineEdit*>(QString::number(id));
            ASSERT_NE(edit, nullptr) << id;
            EXPECT_EQ(edit->geometry(), units.toPixels(findControl(resource, id)->rect));
        }
        QStringList labels;
        for (auto* label : dialog.findChildren<QLabel*>()) labels << label->text();
        EXPECT_EQ(labels,
                  (QStringList{"Size Parameter", "Real refractive index (m)", "Imaginary refractive index (k)"}));
        auto* ok = dialog.findChild<QPushButton*>(QString::number(control::ok));
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(ok->text(), "&OK");
        EXPECT_EQ(dialog.findChild<QPushButton*>(QString::number(control::cancel))->text(), "&Cancel");
        EXPECT_FALSE(dialog.findChild<QPushButton*>(QString::number(control::help))->isDefault());
        EXPECT_EQ(dialog.findChild<QPushButton*>(QString::number(control::help))->text(), "&Help!");
        dialog.findChild<QPushButton*>(QString::number(control::help))->click();
        ok->click();
    });
    DialogOutcome outcome = ui.services().dialogs.run("case_1", {}, procedure);
    EXPECT_EQ(outcome.status, DialogStatus::Ended);
    EXPECT_EQ(outcome.result, okId);
    EXPECT_EQ(procedure.commands, (std::vector<ControlId>{control::help, control::ok}));
    EXPECT_EQ(procedure.text, " 1.0") << "the initial text, read with a limit of 4";
}

TEST_F(QtDialogTest, EnterPressesTheDefaultButtonAndEscapeCancels) {
    test::whenModal<QDialog>([](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>(QString::number(control::sizeParameter::x));
        edit->clear();
        QTest::keyClicks(edit, "0.5");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(ui.services().dialogs.run("CASE_1", {}, procedure).result, okId);
    EXPECT_EQ(procedure.text, "0.5");

    test::whenModal<QDialog>([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(ui.services().dialogs.run("CASE_1", {}, procedure).result, cancelId);
    EXPECT_EQ(procedure.commands, (std::vector<ControlId>{control::ok, control::cancel}));
}

TEST_F(QtDialogTest, CheckBoxesAndMissingResources) {
    test::whenModal<QDialog>([](QDialog& dialog) {
        auto* box = dialog.findChild<QCheckBox*>(QString::number(control::options::crossSections));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "          Compute Cross-Sections");
        EXPECT_TRUE(box->isChecked()) << "set by the procedure";
        box->click();
        dialog.findChild<QPushButton*>(QString::number(control::ok))->click();
    });
    EXPECT_EQ(ui.services().dialogs.run("Options_1", {}, procedure).result, okId);
    EXPECT_FALSE(procedure.checked);
    EXPECT_EQ(ui.services().dialogs.run("NO_SUCH_DIALOG", {}, procedure).status, DialogStatus::NoResource);
}

}  // namespace
}  // namespace lumora::platform::qt
