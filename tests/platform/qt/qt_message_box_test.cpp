#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "platform/qt/qt_platform.h"
#include "qt_application.h"
#include "resources/catalog.h"

namespace lumora::platform::qt {
namespace {

TEST(QtMessageBoxes, ShowTheRequestAndReturnTheButtonPressed) {
    QtPlatform ui(resources::catalog());
    test::whenModal<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "* File Already Exists! *");
        EXPECT_EQ(box.text(), "Overwrite file: /tmp/x ?\nsecond line");
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        EXPECT_EQ(box.buttons().size(), 3);
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
        box.button(QMessageBox::Yes)->click();
    });
    Answer answer = ui.services().messageBoxes.show({{},
                                                     "Overwrite file: /tmp/x ?\r\nsecond line",
                                                     "* File Already Exists! *",
                                                     MessageButtons::YesNoCancel,
                                                     MessageIcon::Question,
                                                     DefaultButton::Second});
    EXPECT_EQ(answer, Answer::Yes);
}

TEST(QtMessageBoxes, EscapeOnAYesNoQuestionAnswersNo) {
    QtPlatform ui(resources::catalog());
    test::whenModal<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    EXPECT_EQ(ui.services().messageBoxes.show(
                  {{}, "Abort calculation loop?", "I N T E R R U P T!", MessageButtons::YesNo, MessageIcon::Question}),
              Answer::No);
    test::whenModal<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(
        ui.services().messageBoxes.show(
            {{}, "NCHECK must be > 0!", "Error in value of NCHECK!", MessageButtons::Ok, MessageIcon::Exclamation}),
        Answer::Ok);
}

}  // namespace
}  // namespace lumora::platform::qt
