// What every model's dialog shares: Cancel leaves the model selection, the table and the
// constants exactly as they were before the dialog opened, also after a refused OK; OK on a
// dialog reopened unchanged is always accepted; m and k are judged alike, up to 1000.

#include "dialog_fixture.h"

namespace lumora::testing {
namespace {

namespace control = resources::control;
using platform::ControlId;

struct ModelDialog {
    int row;
    const char* dialog;
    ControlId m;  // refused as 0 by every dialog
    ControlId k;
};

const ModelDialog modelDialogs[] = {
    {rows::oneSizeParameter, "CASE_1", control::sizeParameter::m, control::sizeParameter::k},
    {rows::oneRadius, "CASE_2", control::radius::m, control::radius::k},
    {rows::sizeParameterRange, "CASE_3", control::sizeParameterRange::m, control::sizeParameterRange::k},
    {rows::radiusRange, "CASE_4", control::radiusRange::m, control::radiusRange::k},
    {rows::logNormal, "ID_1", control::distribution::m, control::distribution::k},
    {rows::doubleExponential, "ID_2", control::distribution::m, control::distribution::k},
    {rows::powerLaw, "ID_3", control::distribution::m, control::distribution::k},
    {rows::modifiedGamma, "ID_5", control::distribution::m, control::distribution::k},
    {rows::modifiedGammaFog, "ID_6", control::distribution::m, control::distribution::k},
    {rows::marshallPalmer, "ID_8", control::distribution::m, control::distribution::k},
    {rows::hybrid, "ID_9", control::distribution::m, control::distribution::k},
};

const Box realIndex{"Real part of refractive index must be > 0!", "Refractive Index Check"};
const Box imagIndex{"Imag. part of refractive index must be >= 0!", "Refractive Index Check"};
const Box realIndexTooLarge{"Real part of refractive index must be <= 1000!\n(allowed: 0 < m <= 1000)",
                            "Refractive Index Check"};
const Box imagIndexTooLarge{"Imag. part of refractive index must be <= 1000!\n(allowed: 0 <= k <= 1000)",
                            "Refractive Index Check"};

// Indices far outside physics are refused in every dialog that takes them, with the range; the
// bounds themselves are accepted.
TEST_F(DialogTest, EveryDialogJudgesMAndKAlikeUpTo1000)
{
    struct Index {
        const char *m, *k;
        std::vector<Box> boxes;  // empty: accepted
    };
    const Index indices[] = {
        {"1000", "1000", {}},
        {"1000.1", "0", {realIndexTooLarge}},
        {"1e30", "0", {realIndexTooLarge}},
        {"1.5", "1e4", {imagIndexTooLarge}},
        {"-1", "0", {realIndex}},
        {"1.5", "-0.001", {imagIndex}},
    };
    for (const ModelDialog& d : modelDialogs) {
        for (const Index& index : indices) {
            expectBoxes(index.boxes);
            DialogScript script(d.dialog);
            script.type(d.m, index.m).type(d.k, index.k).press(platform::okId);
            if (!index.boxes.empty()) script.press(platform::cancelId);
            EXPECT_EQ(openModel(d.row, script).result, index.boxes.empty() ? platform::okId : platform::cancelId)
                << d.dialog << " m " << index.m << " k " << index.k;
        }
    }
}

void expectSameTable(const ParamTable& table, const ParamTable& before, const char* dialog)
{
    for (int row = 1; row <= paramRows; ++row)
        for (int field = 1; field <= paramFields; ++field) {
            EXPECT_EQ(table.paramText(row, field), before.paramText(row, field)) << dialog << " " << row << "/" << field;
            EXPECT_EQ(table.paramValue(row, field), before.paramValue(row, field)) << dialog << " " << row << "/" << field;
        }
}

TEST_F(DialogTest, CancelAfterARefusedOkLeavesTheModelAndTheTableAsTheyWere)
{
    for (const ModelDialog& d : modelDialogs) {
        // A range of size parameters is current (a log-normal one for the range's own dialog).
        const int current = d.row == rows::sizeParameterRange ? rows::logNormal : rows::sizeParameterRange;
        selectModel(model.selection, current);
        model.distConstants.c1 = 1.25f;
        const ModelSelection before = model.selection;
        const ParamTable table = model.paramTable;
        expectBoxes({realIndex});
        DialogScript script(d.dialog);
        script.type(d.m, "0");
        if (d.row != rows::marshallPalmer) script.type(control::distribution::rMin, "0.5");  // field 101
        openModel(d.row, script.press(platform::okId).press(platform::cancelId));
        EXPECT_EQ(model.selection.modelKind, before.modelKind) << d.dialog;
        EXPECT_EQ(model.selection.modelRow, before.modelRow) << d.dialog;
        EXPECT_EQ(model.selection.modelMenuPosition, before.modelMenuPosition) << d.dialog;
        EXPECT_EQ(model.distConstants.c1, 1.25f) << d.dialog;
        expectSameTable(model.paramTable, table, d.dialog);
    }
    EXPECT_EQ(sizeCount, 10) << "only an accepted \"CASE_1\" sets the count";
}

TEST_F(DialogTest, OkOnAnUnchangedDialogIsAcceptedForEveryModel)
{
    for (const ModelDialog& d : modelDialogs) {
        ASSERT_EQ(openModel(d.row, DialogScript(d.dialog).press(platform::okId)).result, platform::okId) << d.dialog;
        const ParamTable accepted = model.paramTable;
        const DistConstants constants = model.distConstants;
        ASSERT_EQ(openModel(d.row, DialogScript(d.dialog).press(platform::okId)).result, platform::okId)
            << d.dialog << " reopened";
        expectSameTable(model.paramTable, accepted, d.dialog);
        EXPECT_EQ(model.distConstants.c1, constants.c1) << d.dialog;
        EXPECT_EQ(model.distConstants.c4, constants.c4) << d.dialog;
    }
    EXPECT_TRUE(ui.messageBoxes.shown().empty());
}

// The stored texts have four digits; reopened unchanged, the fields stand for the values
// accepted, not for their rounded texts (44.57 at 0.7 would give X above 400).
TEST_F(DialogTest, OkOnAnUnchangedDialogReadsTheValuesAcceptedNotTheirRoundedTexts)
{
    namespace id = control::radius;
    ASSERT_EQ(openModel(rows::oneRadius, DialogScript("CASE_2")
                                             .type(id::r, "44.5658")
                                             .type(id::wavelength, "0.70004")
                                             .press(platform::okId))
                  .result,
              platform::okId);
    EXPECT_EQ(text(rows::oneRadius, field::first), " 4.457E+01");
    ASSERT_EQ(openModel(rows::oneRadius, DialogScript("CASE_2").press(platform::okId)).result, platform::okId);
    EXPECT_EQ(value(rows::oneRadius, field::first), 44.5658f);
    EXPECT_EQ(value(rows::oneRadius, field::wavelength), 0.70004f);

    expectBoxes({{"Radius value is out of usable range!", "Radius Value Check"}});
    openModel(rows::oneRadius,
              DialogScript("CASE_2").type(id::r, "44.57").press(platform::okId).press(platform::cancelId));
    EXPECT_EQ(value(rows::oneRadius, field::first), 44.5658f) << "a changed text is read as typed";
}

}  // namespace
}  // namespace lumora::testing
