// The check routines the print dialogs share, and the limits of the radius advisories.

#include "dialog_fixture.h"
#include "input/checks.h"

namespace lumora::testing {
namespace {

TEST_F(DialogTest, PrintScalesMustBePositiveAndOffsetsNotNegative)
{
    const MessageOwner owner(ui.messageBoxes, mainWindow);
    struct Pair {
        float x, y;
        bool scalesAccepted, offsetsAccepted;
    };
    for (const Pair& p : {Pair{1.0f, 2.0f, true, true}, Pair{0.0f, 1.0f, false, true}, Pair{1.0f, 0.0f, false, true},
                          Pair{-1.0f, 1.0f, false, false}, Pair{1.0f, -0.5f, false, false}}) {
        if (!p.scalesAccepted) expectBoxes({{"Negative or zero scaling factors not allowed!", " error !"}});
        EXPECT_EQ(checkPrintScales(owner, p.x, p.y), p.scalesAccepted) << p.x << ", " << p.y;
        if (!p.offsetsAccepted) expectBoxes({{"Negative offsets not allowed!", " error !"}});
        EXPECT_EQ(checkPrintOffsets(owner, p.x, p.y), p.offsetsAccepted) << p.x << ", " << p.y;
    }
}

TEST_F(DialogTest, AdvisoriesAtExtremeWavelengthsNeitherFailNorAsk)
{
    const MessageOwner owner(ui.messageBoxes, mainWindow);
    const SizeLimits limits = sizeLimitsOf(model);
    EXPECT_TRUE(adviseRmax(owner, 1.0f, 2.0f, 3.0e38f, limits)) << "the advised maximum is beyond the 32-bit range";
    EXPECT_TRUE(adviseRmin(owner, 1.0f, 1.0e-30f, limits));
}

TEST_F(DialogTest, Row10HasNoDialog)
{
    EXPECT_EQ(runModelDialog(10, model, sizeCount, services).status, platform::DialogStatus::NoResource);
    EXPECT_EQ(runModelDialog(13, model, sizeCount, services).status, platform::DialogStatus::NoResource);
}

}  // namespace
}  // namespace lumora::testing
