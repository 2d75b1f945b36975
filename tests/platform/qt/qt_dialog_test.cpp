#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/qt/qt_dialog_builder.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_text.h"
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
        const DialogTemplate& resource = *findDialog(resources::catalog(), "CASE_1");
        DialogUnits units = dialogUnitsFor(resource, dialog.font());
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

// Selects field 102 on OK and stays open until Cancel.
struct SelectingProcedure final : DialogProcedure {
    void initialise(Dialog& dialog) override { dialog.setText(102, "1234567890123456"); }
    void command(Dialog& dialog, ControlId id) override {
        if (id == okId) dialog.selectField(102);
        if (id == cancelId) dialog.end(id);
    }
};

TEST_F(QtDialogTest, EditFieldsTakeNoMoreThanTheyAreReadWithAndCanBeSelected) {
    test::whenModal<QDialog>([](QDialog& dialog) {
        auto* x = dialog.findChild<QLineEdit*>("101");
        auto* m = dialog.findChild<QLineEdit*>("102");
        EXPECT_EQ(x->maxLength(), 14);
        EXPECT_EQ(m->text(), "12345678901234") << "set by the procedure, cut to the limit";
        x->clear();
        QTest::keyClicks(x, "123456789012345");
        EXPECT_EQ(x->text(), "12345678901234") << "the 15th character cannot be typed";
        dialog.findChild<QPushButton*>("1")->click();
        EXPECT_EQ(dialog.focusWidget(), m);
        EXPECT_EQ(m->selectedText(), m->text());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    SelectingProcedure selecting;
    EXPECT_EQ(ui.services().dialogs.run("CASE_1", {}, selecting).result, cancelId);
}

// Every edit field shows the widest text it can take whole, and every dialog is wide enough for
// its caption in the title bar's bold face.
TEST_F(QtDialogTest, FieldsHoldTheirWidestTextAndDialogsTheirCaption) {
    for (const DialogTemplate& resource : resources::catalog().dialogs) {
        BuiltDialog built = buildDialog(resource, nullptr, resources::catalog());
        QDialog& dialog = *built.widget;
        const QFontMetrics metrics(dialog.font());
        QFont bold = dialog.font();
        bold.setBold(true);
        EXPECT_GT(dialog.width(), QFontMetrics(bold).horizontalAdvance(toQt(resource.caption)) + 60) << resource.name;
        for (auto* edit : dialog.findChildren<QLineEdit*>()) {
            const QString widest = QString(edit->maxLength(), QChar('8'));
            const int needed = metrics.horizontalAdvance(widest) + 2 * 2;
            EXPECT_GE(edit->width(), needed) << resource.name << " " << edit->objectName().toStdString();
            EXPECT_LE(edit->x() + edit->width(), dialog.width()) << resource.name;
        }
    }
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
