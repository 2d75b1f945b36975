// The size-distribution dialogs "ID_1" to "ID_9": the order of their messages, what an accepted
// OK stores and puts in force, and what a refused one leaves as it was.

#include <cmath>
#include <map>

#include "dialog_fixture.h"
#include "model/number_text.h"

namespace lumora::testing {
namespace {

using platform::ControlId;

const Box numberDensity{"Particle Number density must be > zero!", "Number Density Error !"};
const Box nhalv{"NHALV must be > zero!", "Data Error !"};
const Box nhalvLongRun{"WARNING: NHALV > 9 MAY REQUIRE\nVERY LONG RUN TIMES", "WARNING"};
const Box delta{"Tolerance level (delta) must be > zero!", "Convergence Tolerance Level Value Error !"};
const Box deltaLarge{"Tolerance level seems rather large\nbut accepted as entered anyway.", "W A R N I N G"};
const Box realIndex{"Real part of refractive index must be > 0!", "Refractive Index Check"};
const Box imagIndex{"Imag. part of refractive index must be >= 0!", "Refractive Index Check"};
const Box rBar{"Value of R-BAR must be > zero!", "R-BAR Error !"};
const Box sigma{"Value of SIGMA must be > zero!", "SIGMA Error !"};
const Box sigmaIsOne{"Value of SIGMA must not be 1!", "SIGMA Error !"};
const Box q{"Value of Q must lie between 0 and 1.0!", "Double Exponential Data Error!"};
const Box rc{"Value of Rc must be > zero!", "Rc Error !"};
const Box gammaIsZero{"Value of GAMMA must not be zero!", "GAMMA Error !"};
const Box rainRate{"Rain rate must be > zero!", "Rainrate Error !"};
const Box junction{"R-MIN (junction radius) must be > zero!", "R-MIN Error !"};
const Box c3Unusable{"UNUSABLE VALUE OF C3 FOR HYBRID MODEL.\nPLEASE RE-EVALUATE YOUR INPUT DATA.",
                     "FATAL PROBLEM FOR HYBRID MODEL"};
const Box outOfRange{"Values too large or too small for this model - please re-enter!", "Distribution Data Error !"};

// The defaults' advised R-MIN limits: 0.0001 x wavelength / 2 pi at 10.60 ("ID_1") and 0.7.
const std::string rMinLimitAt10_6 = "   0.00017";
const std::string rMinLimitAt0_7 = "   0.00001";

const EntryCase entryCases[] = {
    {"defaults", "ID_1", 1, {}, {}, true},
    {"R-BAR 0 and SIGMA 0 both", "ID_1", 1, {{control::distribution::rBar, "0"}, {control::distribution::sigma, "0"}}, {rBar, sigma}, false},
    {"SIGMA 1", "ID_1", 1, {{control::distribution::sigma, "1.0"}}, {sigmaIsOne}, false},
    {"SIGMA below 0 only once", "ID_1", 1, {{control::distribution::sigma, "-1"}}, {sigma}, false},
    {"fields first then the radius question and the wavelength", "ID_1", 1,
     {{control::distribution::rBar, "0"}, {control::distribution::sigma, "0"}, {control::distribution::numberDensity, "0"}, {control::distribution::nhalv, "0"}, {control::distribution::delta, "0"}, {control::distribution::wavelength, "0"}},
     {rBar, sigma, numberDensity, nhalv, delta, rMaxAdvice("    0.0000", Answer::Yes), wavelengthBox}, false},
    {"NHALV 10 warns and is accepted", "ID_1", 1, {{control::distribution::nhalv, "10"}}, {nhalvLongRun}, true},
    {"delta 0.1 warns and is accepted", "ID_1", 1, {{control::distribution::delta, "0.1"}}, {deltaLarge}, true},
    {"delta 0.0999", "ID_1", 1, {{control::distribution::delta, "0.0999"}}, {}, true},
    {"a refusal and a warning", "ID_1", 1, {{control::distribution::nhalv, "0"}, {control::distribution::delta, "0.5"}}, {nhalv, deltaLarge}, false},
    {"R-min question answered No", "ID_1", 1, {{control::distribution::rMin, "0.00001"}}, {rMinAdvice(rMinLimitAt10_6, Answer::No)}, false},
    {"R-min question answered Yes", "ID_1", 1, {{control::distribution::rMin, "0.00001"}}, {rMinAdvice(rMinLimitAt10_6, Answer::Yes)}, true},
    {"R-max not above R-min", "ID_1", 1, {{control::distribution::rMin, "2"}, {control::distribution::rMax, "1"}}, {rMaxBelowRmin}, false},
    {"constants beyond the 32-bit range", "ID_1", 1, {{control::distribution::rMin, "1"}, {control::distribution::rMax, "1.00005"}, {control::distribution::sigma, "1e30"}}, {outOfRange}, false},

    {"Q 1", "ID_2", 2, {{control::distribution::q, "1"}}, {}, true},
    {"Q 1.01", "ID_2", 2, {{control::distribution::q, "1.01"}}, {q}, false},
    {"Q 0", "ID_2", 2, {{control::distribution::q, "0"}}, {q}, false},
    {"Q after the common fields", "ID_2", 2, {{control::distribution::q, "0"}, {control::distribution::nhalv, "0"}}, {nhalv, q}, false},
    {"A and B not judged", "ID_2", 2, {{control::distribution::a, "-1"}, {control::distribution::b, "-1"}}, {}, true},

    {"exponent not judged", "ID_3", 3, {{control::distribution::exponent, "-3"}}, {}, true},
    {"number density 0", "ID_3", 3, {{control::distribution::numberDensity, "0"}}, {numberDensity}, false},
    {"m judged as in the single-size dialogs", "ID_3", 3, {{control::distribution::m, "-1"}, {control::distribution::k, "-1"}}, {realIndex}, false},
    {"k judged as in the single-size dialogs", "ID_3", 3, {{control::distribution::k, "-1"}}, {imagIndex}, false},

    {"Rc 0 and GAMMA 0 both", "ID_5", 5, {{control::distribution::rc, "0"}, {control::distribution::gamma, "0"}}, {rc, gammaIsZero}, false},
    {"ALPHA not judged", "ID_5", 5, {{control::distribution::alpha, "-2"}}, {}, true},
    {"liquid water content 0", "ID_6", 6, {{control::distribution::numberDensity, "0"}}, {numberDensity}, false},
    {"GAMMA 0", "ID_6", 6, {{control::distribution::gamma, "0"}}, {gammaIsZero}, false},

    {"rain rate 0", "ID_8", 8, {{control::distribution::rainRate, "0"}}, {rainRate}, false},
    {"no radius questions, only the wavelength", "ID_8", 8, {{control::distribution::wavelength, "0"}}, {wavelengthBox}, false},

    {"own fields, then the common fields, then the junction radius", "ID_9", 9,
     {{control::distribution::rBar, "0"}, {control::distribution::sigma, "1"}, {control::distribution::rMin, "0"}, {control::distribution::nhalv, "0"}},
     {rBar, sigmaIsOne, nhalv, junction, rMinAdvice(rMinLimitAt0_7, Answer::No)}, false},
    {"PWR not judged", "ID_9", 9, {{control::distribution::pwr, "-1"}}, {}, true},
};

class DistributionDialogs : public DialogTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(DistributionDialogs, MessagesInOrder) { runEntry(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, DistributionDialogs, ::testing::ValuesIn(entryCases), entryName);

TEST_F(DialogTest, OpeningShowsTheRowAndCancelRestoresTheModelBefore)
{
    const ModelSelection before{ModelKind::sizeParameterRange, 11, 1};
    model.selection = before;
    expectBoxes({rBar});
    openModel(1, DialogScript("ID_1").type(control::distribution::rBar, "0").press(control::ok).press(control::cancel));

    EXPECT_EQ(ui.dialogs.shown()[0].openingTexts,
              (std::map<ControlId, std::string>{{control::distribution::rMin, padded("0.001")}, {control::distribution::rMax, padded("1.000")}, {control::distribution::nhalv, padded("5")},
                                                {control::distribution::delta, padded("0.01")}, {control::distribution::wavelength, padded("10.60")}, {control::distribution::m, padded("1.953")},
                                                {control::distribution::k, padded("0.468")}, {control::distribution::numberDensity, padded("125.0")}, {control::distribution::rBar, padded("0.37")},
                                                {control::distribution::sigma, padded("1.54")}}));
    EXPECT_EQ(model.selection.modelKind, before.modelKind);
    EXPECT_EQ(model.selection.modelRow, before.modelRow);
    EXPECT_EQ(model.selection.modelMenuPosition, before.modelMenuPosition);
    EXPECT_EQ(model.distConstants.c1, distConstantsUnset);
    EXPECT_EQ(text(1, field::rBar), padded("0.37"));
}

TEST_F(DialogTest, AnAcceptedOkMakesTheModelCurrentWithItsConstants)
{
    struct Accepted {
        int row;
        const char* dialog;
        int menuPosition;
    };
    for (const Accepted& a : {Accepted{1, "ID_1", 6}, Accepted{2, "ID_2", 10}, Accepted{3, "ID_3", 7},
                              Accepted{5, "ID_5", 4}, Accepted{6, "ID_6", 5}, Accepted{8, "ID_8", 8},
                              Accepted{9, "ID_9", 9}}) {
        model.distConstants = unsetDistConstants;
        ASSERT_EQ(openModel(a.row, DialogScript(a.dialog).enter()).result, platform::okId) << a.dialog;
        EXPECT_EQ(model.selection.modelKind, ModelKind::sizeDistribution) << a.dialog;
        EXPECT_EQ(model.selection.modelRow, a.row) << a.dialog;
        EXPECT_EQ(model.selection.modelMenuPosition, a.menuPosition) << a.dialog;
        EXPECT_NE(model.distConstants.c1, distConstantsUnset) << a.dialog;
    }
    EXPECT_FLOAT_EQ(model.distConstants.c6, 3.0f) << "the hybrid's PWR";
}

TEST_F(DialogTest, LogNormalAutomaticRangeChangesTheValuesAndKeepsTheTexts)
{
    ASSERT_EQ(openModel(1, DialogScript("ID_1")
                               .type(control::distribution::rMin, "1.0")
                               .type(control::distribution::rMax, "1.00005")
                               .type(control::distribution::rBar, "0.37")
                               .type(control::distribution::sigma, "1.54")
                               .press(control::ok))
                  .result,
              platform::okId);
    EXPECT_EQ(value(1, field::rMin), 0.0f);
    EXPECT_NEAR(value(1, field::rMax), 0.37 * std::pow(1.54, 4), 1e-5);
    EXPECT_EQ(text(1, field::rMin), " 1.000E+00");
    EXPECT_EQ(text(1, field::rMax), " 1.000E+00");
    EXPECT_EQ(text(1, field::sigma), " 1.540E+00");
    EXPECT_FLOAT_EQ(model.distConstants.c1, static_cast<float>(1.0 / (2.5066283 * std::log(1.54f))));
    EXPECT_FLOAT_EQ(model.distConstants.c3, std::log(0.37f));
}

TEST_F(DialogTest, RainModelFixesItsRangeAndComputesItsNumberDensity)
{
    ASSERT_EQ(openModel(8, DialogScript("ID_8").type(control::distribution::rainRate, "1").type(control::distribution::k, "0.5").press(control::ok)).result, platform::okId);
    EXPECT_EQ(value(8, field::rMin), 0.01f);
    EXPECT_EQ(text(8, field::rMin), " 1.000E-02");
    EXPECT_EQ(value(8, field::rMax), 2500.0f);
    EXPECT_EQ(text(8, field::rMax), " 2.500E+03");
    EXPECT_NEAR(value(8, field::numberDensity), 1.6e-5 / 0.0082, 1e-9) << "rain rate 1 mm/h";
    EXPECT_EQ(text(8, field::numberDensity), valueText10(value(8, field::numberDensity)));
    EXPECT_EQ(text(8, field::k), " 5.000E-01");
    EXPECT_EQ(text(8, field::rainRate), " 1.000E+00");
}

TEST_F(DialogTest, HybridStoresZeroForTheRunAndShowsTheJunctionRadiusWhenReopened)
{
    namespace id = control::distribution;
    ASSERT_EQ(openModel(rows::hybrid, DialogScript("ID_9").type(id::rMin, "0.8").press(control::ok)).result,
              platform::okId);
    EXPECT_EQ(text(rows::hybrid, field::rMin), "0.0") << "the integration starts at 0";
    EXPECT_EQ(value(rows::hybrid, field::rMin), 0.0f);
    EXPECT_FLOAT_EQ(model.distConstants.c4, 0.8f) << "the junction radius";

    model.distConstants = unsetDistConstants;
    ASSERT_EQ(openModel(rows::hybrid, DialogScript("ID_9").press(control::ok)).result, platform::okId)
        << "OK on the unchanged dialog";
    EXPECT_EQ(ui.dialogs.shown()[1].openingTexts.at(id::rMin), " 8.000E-01");
    EXPECT_FLOAT_EQ(model.distConstants.c4, 0.8f);
    EXPECT_EQ(text(rows::hybrid, field::rMin), "0.0");
}

TEST_F(DialogTest, UnusableC3LeavesTheRowTheModelAndTheConstantsAsTheyWere)
{
    namespace id = control::distribution;
    expectBoxes({c3Unusable});
    openModel(rows::hybrid, DialogScript("ID_9").type(id::sigma, "1.01").press(control::ok).press(control::cancel));
    EXPECT_EQ(text(rows::hybrid, field::sigma), padded("1.54"));
    EXPECT_EQ(text(rows::hybrid, field::rMin), padded("1.0"));
    EXPECT_EQ(model.selection.modelKind, ModelKind::none);
    EXPECT_EQ(model.selection.modelRow, 0) << "Cancel restores the row";
    EXPECT_EQ(model.distConstants.c8, distConstantsUnset);
}

TEST_F(DialogTest, ModifiedGammaReportsOutOfRangeGammaArgumentsOnTheConsole)
{
    ASSERT_EQ(openModel(5, DialogScript("ID_5").type(control::distribution::gamma, "0.5").press(control::ok)).result, platform::okId);
    EXPECT_NE(ui.console.text().find("*** FATAL ERROR IN FUNCTION GAMMA ***"), std::string::npos);
}

}  // namespace
}  // namespace lumora::testing
