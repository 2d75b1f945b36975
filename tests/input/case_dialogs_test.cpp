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
    {"X 0.005 is above the real lower bound 0.0001", "CASE_1", 4, {{101, "0.005"}}, {}, true},
    {"X 0.0001 is the lower bound", "CASE_1", 4, {{101, "0.0001"}}, {}, true},
    {"X 0.00005", "CASE_1", 4, {{101, "0.00005"}}, {sizeParameter}, false},
    {"X 400", "CASE_1", 4, {{101, "400"}}, {}, true},
    {"X 400.01", "CASE_1", 4, {{101, "400.01"}}, {sizeParameter}, false},
    {"k 0", "CASE_1", 4, {{103, "0"}}, {}, true},
    {"k -0.001", "CASE_1", 4, {{103, "-0.001"}}, {imagIndex}, false},
    {"m 0", "CASE_1", 4, {{102, "0"}}, {realIndex}, false},
    {"the first refusal ends the checks", "CASE_1", 4, {{101, "0"}, {102, "0"}, {103, "-1"}}, {sizeParameter}, false},

    {"radius 1 at 0.7 gives X 8.98", "CASE_2", 7, {{101, "1"}, {102, "0.7"}}, {}, true},
    {"wavelength 0 is not divided by", "CASE_2", 7, {{102, "0"}}, {radiusSize}, false},
    {"a negative wavelength meets the radius check first", "CASE_2", 7, {{102, "-0.7"}}, {radiusSize}, false},
    {"radius 100 at 0.7 gives X 898", "CASE_2", 7, {{101, "100"}}, {radiusSize}, false},
    {"m before the wavelength", "CASE_2", 7, {{101, "-1"}, {102, "-0.7"}, {103, "0"}}, {realIndex}, false},
    {"wavelength before k", "CASE_2", 7, {{101, "-1"}, {102, "-0.7"}, {104, "-1"}}, {wavelengthBox}, false},

    {"Xmax 101 gives 101 sizes", "CASE_3", 11, {{101, "1"}, {102, "101"}, {103, "1"}}, {}, true},
    {"Xmax 102 gives 102 sizes", "CASE_3", 11, {{101, "1"}, {102, "102"}, {103, "1"}}, {tooManySizes}, false},
    {"Xmax = Xmin gives 1 size", "CASE_3", 11, {{101, "5"}, {102, "5"}}, {}, true},
    {"DX 0 ends the checks before any other", "CASE_3", 11, {{101, "0"}, {103, "0"}}, {xStep}, false},
    {"Xmin 0.00005", "CASE_3", 11, {{101, "0.00005"}}, {xMin}, false},
    {"Xmax 500 above Xmin", "CASE_3", 11, {{102, "500"}}, {xMaxLimit}, false},
    {"Xmax 500 below Xmin: both messages", "CASE_3", 11, {{101, "600"}, {102, "500"}}, {xMaxLimit, xMaxBelowXmin}, false},
    {"a count beyond every integer", "CASE_3", 11, {{102, "400"}, {103, "1e-30"}}, {tooManySizes}, false},

    {"DR 0: the advisories run, no other check", "CASE_4", 12, {{103, "0"}, {105, "0"}}, {rStep}, false},
    {"DR 0 and the R-max question", "CASE_4", 12, {{102, "100"}, {103, "0"}},
     {rStep, rMaxAdvice("   44.5634", Answer::Yes)}, false},
    {"wavelength 0 advises 0 and is refused last", "CASE_4", 12, {{104, "0"}},
     {rMaxAdvice("    0.0000", Answer::Yes), wavelengthBox}, false},
    {"Rmax 200 at 10 gives 200 radii", "CASE_4", 12, {{102, "200"}, {104, "10"}}, {tooManySizes}, false},
    {"k before the wavelength, after a negative advice", "CASE_4", 12, {{104, "-1"}, {106, "-1"}},
     {rMaxAdvice("  -63.6620", Answer::Yes), imagIndex}, false},
};

class CaseDialogs : public DialogTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(CaseDialogs, ChecksInOrder) { runEntry(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, CaseDialogs, ::testing::ValuesIn(entryCases), entryName);

TEST_F(DialogTest, OpeningShowsTheStoredTextsAndOkStoresTheStoredForms)
{
    ASSERT_EQ(openModel(4, DialogScript("CASE_1").type(101, "1 .5").type(102, "1.42").press(1)).result, platform::okId);
    EXPECT_EQ(ui.dialogs.shown()[0].openingTexts,
              (std::map<ControlId, std::string>{{101, padded("1.0")}, {102, padded("1.42")}, {103, padded("0.002")}}));
    EXPECT_EQ(value(4, 1), 1.5f) << "blanks are removed wherever they stand";
    EXPECT_EQ(text(4, 1), " 1.500E+00");
    EXPECT_EQ(value(4, 7), 1.42f);
    EXPECT_EQ(text(4, 8), " 2.000E-03");
    EXPECT_EQ(sizeCount, 1);

    openModel(4, DialogScript("CASE_1").press(2));
    EXPECT_EQ(ui.dialogs.shown()[1].openingTexts.at(102), " 1.420E+00");
}

TEST_F(DialogTest, HelpOpensTheIndexAndLeavesTheDialogAsItIs)
{
    openModel(7, DialogScript("CASE_2").type(101, "3").press(510).press(510).press(2));
    ASSERT_EQ(ui.help.shown().size(), 2u);
    EXPECT_EQ(ui.help.shown()[0].file, helpFile);
    EXPECT_EQ(ui.help.shown()[0].owner, mainWindow);
    EXPECT_EQ(ui.dialogs.shown()[0].owner, mainWindow);
    EXPECT_EQ(ui.dialogs.shown()[0].closingTexts.at(101), "3");
    EXPECT_EQ(model.selection.modelKind, ModelKind::none) << "help and cancel select nothing";
}

TEST_F(DialogTest, ASingleRadiusNeverWritesTheIncrementOrTheCount)
{
    ASSERT_EQ(openModel(7, DialogScript("CASE_2").type(101, "2").type(102, "0.5").type(104, "0").press(1)).result,
              platform::okId);
    EXPECT_EQ(value(7, 1), 2.0f);
    EXPECT_EQ(text(7, 6), " 5.000E-01");
    EXPECT_EQ(text(7, 8), " 0.000E+00");
    EXPECT_EQ(text(7, 3), padded("0.0"));
    EXPECT_EQ(value(7, 3), 0.0f);
    EXPECT_EQ(text(7, 4), padded("1"));
    EXPECT_EQ(value(7, 4), 1.0f);
}

TEST_F(DialogTest, RangesStoreTheirCountAsTheValueOfField4)
{
    struct Range {
        int row;
        const char* dialog;
        const char *first, *last, *step;
        float count;
    };
    for (const Range& r : {Range{11, "CASE_3", "1", "10", "1", 10.0f},
                           Range{11, "CASE_3", "1", "10", "0.09", 100.0f},  // 9 / 0.0900000036 is just below 100
                           Range{12, "CASE_4", "1", "10", "1", 10.0f}, Range{12, "CASE_4", "1", "2", "0.3", 4.0f}}) {
        ASSERT_EQ(openModel(r.row, DialogScript(r.dialog).type(101, r.first).type(102, r.last).type(103, r.step).press(1))
                      .result,
                  platform::okId);
        EXPECT_EQ(value(r.row, 4), r.count) << r.dialog << " step " << r.step;
        EXPECT_EQ(text(r.row, 4), padded("10")) << "the count's text stays";
        EXPECT_EQ(value(r.row, 3), std::stof(r.step));
    }
}

TEST_F(DialogTest, TheRadiusAdvisoriesAskAndOnlyYesGoesOn)
{
    expectBoxes({rMinAdvice("   0.00001", Answer::No), rMinAdvice("   0.00001", Answer::Cancel),
                 rMinAdvice("   0.00001", Answer::Yes)});
    const auto outcome = openModel(12, DialogScript("CASE_4").type(101, "0.000001").press(1).press(1).press(1));
    EXPECT_EQ(outcome.result, platform::okId);
    EXPECT_EQ(value(12, 1), 0.000001f);
    EXPECT_EQ(ui.messageBoxes.shown()[0].buttons, platform::MessageButtons::YesNoCancel);
    EXPECT_EQ(ui.messageBoxes.shown()[0].owner, ui.dialogs.shown()[0].handle);

    expectBoxes({rMaxAdvice("   44.5634", Answer::No), rMaxAdvice("   44.5634", Answer::Yes), rMaxBelowRmin});
    openModel(12, DialogScript("CASE_4").type(101, "200").type(102, "100").press(1).press(1).press(2));
    EXPECT_EQ(value(12, 2), 10.0f) << "R-max above its advice but not above R-min";
}

}  // namespace
}  // namespace lumora::testing
