// The single-particle dialogs "CASE_1" to "CASE_4": their checks in order, what they store and
// when the model becomes current.

#include "dialog_fixture.h"

namespace lumora::testing {
namespace {

using platform::ControlId;

const Box sizeParameter{"Cannot handle X < 0.0001 or X > 400.", " Sorry !"};
const Box realIndex{"Real part of refractive index must be > 0!", "Refractive Index Check"};
const Box imagIndex{"Imag. part of refractive index must be >= 0!", "Refractive Index Check"};
const Box radiusSize{"Radius value is out of usable range!", "Radius Value Check"};
const Box xStep{"X increment must be > 0", "X Incrment Check"};
const Box xMin{"X-min must be at least 0.01!", "X-min Check"};
const Box xMaxLimit{"This version limited to X-max <= 400.0", "X-max Check"};
const Box xMaxBelowXmin{"X-max must be larger than X-min!", "X-max < Xmin Check"};
const Box tooManySizes{"Cannot handle fewer than 1 or more than 101 sizes", " Sorry !"};
const Box rStep{"Increment for radii must be positive!", "Second Range Error !"};

const EntryCase entryCases[] = {
    {"X 0.005 is above the real lower bound 0.0001", "CASE_1", 4, {{control::sizeParameter::x, "0.005"}}, {}, true},
    {"X 0.0001 is the lower bound", "CASE_1", 4, {{control::sizeParameter::x, "0.0001"}}, {}, true},
    {"X 0.00005", "CASE_1", 4, {{control::sizeParameter::x, "0.00005"}}, {sizeParameter}, false},
    {"X 400", "CASE_1", 4, {{control::sizeParameter::x, "400"}}, {}, true},
    {"X 400.01", "CASE_1", 4, {{control::sizeParameter::x, "400.01"}}, {sizeParameter}, false},
    {"k 0", "CASE_1", 4, {{control::sizeParameter::k, "0"}}, {}, true},
    {"k -0.001", "CASE_1", 4, {{control::sizeParameter::k, "-0.001"}}, {imagIndex}, false},
    {"m 0", "CASE_1", 4, {{control::sizeParameter::m, "0"}}, {realIndex}, false},
    {"the first refusal ends the checks", "CASE_1", 4, {{control::sizeParameter::x, "0"}, {control::sizeParameter::m, "0"}, {control::sizeParameter::k, "-1"}}, {sizeParameter}, false},

    {"radius 1 at 0.7 gives X 8.98", "CASE_2", 7, {{control::radius::r, "1"}, {control::radius::wavelength, "0.7"}}, {}, true},
    {"wavelength 0 is not divided by", "CASE_2", 7, {{control::radius::wavelength, "0"}}, {radiusSize}, false},
    {"a negative wavelength meets the radius check first", "CASE_2", 7, {{control::radius::wavelength, "-0.7"}}, {radiusSize}, false},
    {"radius 100 at 0.7 gives X 898", "CASE_2", 7, {{control::radius::r, "100"}}, {radiusSize}, false},
    {"m before the wavelength", "CASE_2", 7, {{control::radius::r, "-1"}, {control::radius::wavelength, "-0.7"}, {control::radius::m, "0"}}, {realIndex}, false},
    {"wavelength before k", "CASE_2", 7, {{control::radius::r, "-1"}, {control::radius::wavelength, "-0.7"}, {control::radius::k, "-1"}}, {wavelengthBox}, false},

    {"Xmax 101 gives 101 sizes", "CASE_3", 11, {{control::sizeParameterRange::xMin, "1"}, {control::sizeParameterRange::xMax, "101"}, {control::sizeParameterRange::dx, "1"}}, {}, true},
    {"Xmax 102 gives 102 sizes", "CASE_3", 11, {{control::sizeParameterRange::xMin, "1"}, {control::sizeParameterRange::xMax, "102"}, {control::sizeParameterRange::dx, "1"}}, {tooManySizes}, false},
    {"Xmax = Xmin gives 1 size", "CASE_3", 11, {{control::sizeParameterRange::xMin, "5"}, {control::sizeParameterRange::xMax, "5"}}, {}, true},
    {"DX 0 ends the checks before any other", "CASE_3", 11, {{control::sizeParameterRange::xMin, "0"}, {control::sizeParameterRange::dx, "0"}}, {xStep}, false},
    {"Xmin 0.00005", "CASE_3", 11, {{control::sizeParameterRange::xMin, "0.00005"}}, {xMin}, false},
    {"Xmax 500 above Xmin", "CASE_3", 11, {{control::sizeParameterRange::xMax, "500"}}, {xMaxLimit}, false},
    {"Xmax 500 below Xmin: both messages", "CASE_3", 11, {{control::sizeParameterRange::xMin, "600"}, {control::sizeParameterRange::xMax, "500"}}, {xMaxLimit, xMaxBelowXmin}, false},
    {"a count beyond every integer", "CASE_3", 11, {{control::sizeParameterRange::xMax, "400"}, {control::sizeParameterRange::dx, "1e-30"}}, {tooManySizes}, false},

    {"DR 0: the advisories run, no other check", "CASE_4", 12, {{control::radiusRange::dr, "0"}, {control::radiusRange::m, "0"}}, {rStep}, false},
    {"DR 0 and the R-max question", "CASE_4", 12, {{control::radiusRange::rMax, "100"}, {control::radiusRange::dr, "0"}},
     {rStep, rMaxAdvice("   44.5634", Answer::Yes)}, false},
    {"wavelength 0 advises 0 and is refused last", "CASE_4", 12, {{control::radiusRange::wavelength, "0"}},
     {rMaxAdvice("    0.0000", Answer::Yes), wavelengthBox}, false},
    {"Rmax 200 at 10 gives 200 radii", "CASE_4", 12, {{control::radiusRange::rMax, "200"}, {control::radiusRange::wavelength, "10"}}, {tooManySizes}, false},
    {"k before the wavelength, after a negative advice", "CASE_4", 12, {{control::radiusRange::wavelength, "-1"}, {control::radiusRange::k, "-1"}},
     {rMaxAdvice("  -63.6620", Answer::Yes), imagIndex}, false},
};

class CaseDialogs : public DialogTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(CaseDialogs, ChecksInOrder) { runEntry(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, CaseDialogs, ::testing::ValuesIn(entryCases), entryName);

TEST_F(DialogTest, OpeningShowsTheStoredTextsAndOkStoresTheStoredForms)
{
    ASSERT_EQ(openModel(4, DialogScript("CASE_1").type(control::sizeParameter::x, "1 .5").type(control::sizeParameter::m, "1.42").press(control::ok)).result, platform::okId);
    EXPECT_EQ(ui.dialogs.shown()[0].openingTexts,
              (std::map<ControlId, std::string>{{control::sizeParameter::x, padded("1.0")}, {control::sizeParameter::m, padded("1.42")}, {control::sizeParameter::k, padded("0.002")}}));
    EXPECT_EQ(value(4, field::first), 1.5f) << "blanks are removed wherever they stand";
    EXPECT_EQ(text(4, field::first), " 1.500E+00");
    EXPECT_EQ(value(4, field::m), 1.42f);
    EXPECT_EQ(text(4, field::k), " 2.000E-03");
    EXPECT_EQ(sizeCount, 1);

    openModel(4, DialogScript("CASE_1").press(control::cancel));
    EXPECT_EQ(ui.dialogs.shown()[1].openingTexts.at(control::sizeParameter::m), " 1.420E+00");
}

TEST_F(DialogTest, HelpOpensTheIndexAndLeavesTheDialogAsItIs)
{
    openModel(7, DialogScript("CASE_2").type(control::radius::r, "3").press(control::help).press(control::help).press(control::cancel));
    ASSERT_EQ(ui.help.shown().size(), 2u);
    EXPECT_EQ(ui.help.shown()[0].file, helpFile);
    EXPECT_EQ(ui.help.shown()[0].owner, mainWindow);
    EXPECT_EQ(ui.dialogs.shown()[0].owner, mainWindow);
    EXPECT_EQ(ui.dialogs.shown()[0].closingTexts.at(control::radius::r), "3");
    EXPECT_EQ(model.selection.modelKind, ModelKind::none) << "help and cancel select nothing";
}

TEST_F(DialogTest, ASingleRadiusNeverWritesTheIncrementOrTheCount)
{
    ASSERT_EQ(openModel(7, DialogScript("CASE_2").type(control::radius::r, "2").type(control::radius::wavelength, "0.5").type(control::radius::k, "0").press(control::ok)).result,
              platform::okId);
    EXPECT_EQ(value(7, field::first), 2.0f);
    EXPECT_EQ(text(7, field::wavelength), " 5.000E-01");
    EXPECT_EQ(text(7, field::k), " 0.000E+00");
    EXPECT_EQ(text(7, field::step), padded("0.0"));
    EXPECT_EQ(value(7, field::step), 0.0f);
    EXPECT_EQ(text(7, field::count), padded("1"));
    EXPECT_EQ(value(7, field::count), 1.0f);
}

TEST_F(DialogTest, RangesStoreTheirCountAsTheValueOfField4)
{
    struct Range {
        int row;
        const char* dialog;
        ControlId firstId, lastId, stepId;
        const char *first, *last, *step;
        float count;
    };
    for (const Range& r : {Range{11, "CASE_3", control::sizeParameterRange::xMin, control::sizeParameterRange::xMax, control::sizeParameterRange::dx, "1", "10", "1", 10.0f},
                           Range{11, "CASE_3", control::sizeParameterRange::xMin, control::sizeParameterRange::xMax, control::sizeParameterRange::dx, "1", "10", "0.09", 100.0f},  // 9 / 0.0900000036 is just below 100
                           Range{12, "CASE_4", control::radiusRange::rMin, control::radiusRange::rMax, control::radiusRange::dr, "1", "10", "1", 10.0f}, Range{12, "CASE_4", control::radiusRange::rMin, control::radiusRange::rMax, control::radiusRange::dr, "1", "2", "0.3", 4.0f}}) {
        ASSERT_EQ(openModel(r.row, DialogScript(r.dialog).type(r.firstId, r.first).type(r.lastId, r.last).type(r.stepId, r.step).press(control::ok))
                      .result,
                  platform::okId);
        EXPECT_EQ(value(r.row, field::count), r.count) << r.dialog << " step " << r.step;
        EXPECT_EQ(text(r.row, field::count), padded("10")) << "the count's text stays";
        EXPECT_EQ(value(r.row, field::step), std::stof(r.step));
    }
}

TEST_F(DialogTest, TheRadiusAdvisoriesAskAndOnlyYesGoesOn)
{
    expectBoxes({rMinAdvice("   0.00001", Answer::No), rMinAdvice("   0.00001", Answer::Cancel),
                 rMinAdvice("   0.00001", Answer::Yes)});
    const auto outcome = openModel(12, DialogScript("CASE_4").type(control::radiusRange::rMin, "0.000001").press(control::ok).press(control::ok).press(control::ok));
    EXPECT_EQ(outcome.result, platform::okId);
    EXPECT_EQ(value(12, field::first), 0.000001f);
    EXPECT_EQ(ui.messageBoxes.shown()[0].buttons, platform::MessageButtons::YesNoCancel);
    EXPECT_EQ(ui.messageBoxes.shown()[0].owner, ui.dialogs.shown()[0].handle);

    expectBoxes({rMaxAdvice("   44.5634", Answer::No), rMaxAdvice("   44.5634", Answer::Yes), rMaxBelowRmin});
    openModel(12, DialogScript("CASE_4").type(control::radiusRange::rMin, "200").type(control::radiusRange::rMax, "100").press(control::ok).press(control::ok).press(control::cancel));
    EXPECT_EQ(value(12, field::last), 10.0f) << "R-max above its advice but not above R-min";
}

}  // namespace
}  // namespace lumora::testing
