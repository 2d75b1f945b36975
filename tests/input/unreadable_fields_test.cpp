// A field whose text is no number the program can hold is refused with a message naming the field
// and the text, the field is selected and the dialog stays open with nothing stored; what the
// reading accepts on purpose (blanks anywhere, every exponent form) still reads.

#include "dialog_fixture.h"
#include "input/options_dialog.h"

namespace lumora::testing {
namespace {

namespace control = resources::control;
using platform::ControlId;

const std::string comma = "Use a decimal point, not a comma.";
const std::string realRange = "Numbers must be below 3.4E+38 in size.";
const std::string intRange = "Whole numbers lie between -32768 and 32767.";

struct Unreadable {
    const char* id;
    const char* dialog;
    int row;  // 0: the Options dialog
    ControlId field;
    const char* typed;
    Box refusal;
};

void PrintTo(const Unreadable& c, std::ostream* os) { *os << c.dialog << ": " << c.id; }

const Unreadable unreadableCases[] = {
    // A real field of a single-particle dialog.
    {"decimal comma", "CASE_1", rows::oneSizeParameter, control::sizeParameter::k, "0,01",
     unreadable("0,01", "Imaginary refractive index (k)", comma)},
    {"beyond the float range", "CASE_1", rows::oneSizeParameter, control::sizeParameter::k, "1e40",
     unreadable("1e40", "Imaginary refractive index (k)", realRange)},
    {"stored form beyond the float range", "CASE_1", rows::oneSizeParameter, control::sizeParameter::k, "3.4028E38",
     unreadable("3.4028E38", "Imaginary refractive index (k)", realRange)},
    {"exponent above 4999", "CASE_1", rows::oneSizeParameter, control::sizeParameter::x, "1e5000",
     unreadable("1e5000", "Size Parameter", realRange)},
    {"letters", "CASE_1", rows::oneSizeParameter, control::sizeParameter::x, "abc",
     unreadable("abc", "Size Parameter")},
    {"an empty field", "CASE_1", rows::oneSizeParameter, control::sizeParameter::m, "", unreadable("", "Real refractive index (m)")},
    {"a second point", "CASE_2", rows::oneRadius, control::radius::wavelength, "0.7.1",
     unreadable("0.7.1", "Wavelength (same units)")},
    {"a unit after the number", "CASE_3", rows::sizeParameterRange, control::sizeParameterRange::dx, "1um",
     unreadable("1um", "Mie-Size Increment (DX)")},
    {"an exponent without digits", "CASE_4", rows::radiusRange, control::radiusRange::wavelength, "1e",
     unreadable("1e", "Wavelength")},
    {"a sign alone", "CASE_4", rows::radiusRange, control::radiusRange::rMin, " - ",
     unreadable("-", "Minimum Radius (Rmin)")},
    // The size distributions, the fog model's field 5 under its own name.
    {"comma in a distribution's own field", "ID_1", rows::logNormal, control::distribution::sigma, "1,54",
     unreadable("1,54", "SIGMA", comma)},
    {"liquid water content", "ID_6", rows::modifiedGammaFog, control::distribution::numberDensity, "lots",
     unreadable("lots", "Liq. Water Content")},
    {"number density", "ID_5", rows::modifiedGamma, control::distribution::numberDensity, "1e39",
     unreadable("1e39", "Number density", realRange)},
    {"k of the rain model", "ID_8", rows::marshallPalmer, control::distribution::k, "0,5",
     unreadable("0,5", "Imag. Index (k)", comma)},
    {"hybrid junction radius", "ID_9", rows::hybrid, control::distribution::rMin, "x1",
     unreadable("x1", "R-MIN")},
    // Integer fields.
    {"NHALV 5.5", "ID_1", rows::logNormal, control::distribution::nhalv, "5.5",
     unreadable("5.5", "NHALV", "", "a whole number")},
    {"NHALV beyond 16 bits", "ID_2", rows::doubleExponential, control::distribution::nhalv, "40000",
     unreadable("40000", "NHALV", intRange, "a whole number")},
    {"NHALV in exponent form", "ID_3", rows::powerLaw, control::distribution::nhalv, "1e1",
     unreadable("1e1", "NHALV", "", "a whole number")},
    {"NANG of letters", "OPTIONS_1", 0, control::options::nang, "abc",
     unreadable("abc", "No. of angles (NANG)", "", "a whole number")},
    {"NANG beyond 16 bits", "OPTIONS_1", 0, control::options::nang, "99999",
     unreadable("99999", "No. of angles (NANG)", intRange, "a whole number")},
    {"NCHECK with a comma", "OPTIONS_1", 0, control::options::ncheck, "2,0",
     unreadable("2,0", "NCHECK", comma, "a whole number")},
};

class UnreadableFields : public DialogTest, public ::testing::WithParamInterface<Unreadable> {
protected:
    platform::DialogOutcome open(int row, DialogScript script)
    {
        if (row != 0) return openModel(row, std::move(script));
        ui.dialogs.queue(std::move(script));
        return runOptionsDialog(settings, print, angles, ui.profiles, services);
    }

    Settings settings;
    PrintSettings print;
    AngularArrays angles;
};

TEST_P(UnreadableFields, AreRefusedSelectedAndNothingIsStored)
{
    const Unreadable& c = GetParam();
    const ParamTable before = model.paramTable;
    expectBoxes({c.refusal});
    const auto outcome =
        open(c.row, DialogScript(c.dialog).type(c.field, c.typed).press(platform::okId).press(platform::cancelId));

    EXPECT_EQ(outcome.result, platform::cancelId) << "the dialog stayed open after the refusal";
    EXPECT_EQ(ui.dialogs.shown().at(0).selections, std::vector<ControlId>{c.field});
    EXPECT_EQ(ui.messageBoxes.shown().at(0).owner, ui.dialogs.shown().at(0).handle);
    for (int field = 1; field <= paramFields; ++field)
        for (int row = 1; row <= paramRows; ++row)
            EXPECT_EQ(model.paramTable.paramText(row, field), before.paramText(row, field)) << row << "/" << field;
    EXPECT_EQ(model.selection.modelKind, ModelKind::none);
    EXPECT_EQ(settings.NANG, 37);
    EXPECT_EQ(settings.nangText, " 37");
    EXPECT_EQ(settings.NCHECK, 20);
}

INSTANTIATE_TEST_SUITE_P(Texts, UnreadableFields, ::testing::ValuesIn(unreadableCases),
                         [](const auto& info) {
                             std::string name = info.param.dialog + std::string("_");
                             for (const char* p = info.param.id; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// Only the first unreadable field is named, before any check speaks.
TEST_F(DialogTest, OnlyTheFirstUnreadableFieldIsRefusedAndNoCheckRuns)
{
    namespace id = control::distribution;
    expectBoxes({unreadable("?", "R-BAR")});
    openModel(rows::logNormal, DialogScript("ID_1")
                                   .type(id::rBar, "?")
                                   .type(id::sigma, "0")
                                   .type(id::k, "x")
                                   .press(platform::okId)
                                   .press(platform::cancelId));
    EXPECT_EQ(ui.dialogs.shown().at(0).selections, std::vector<ControlId>{id::rBar});
}

// Blanks anywhere, every exponent form and a number too small for the range still read.
TEST_F(DialogTest, WhatTheReadingAcceptsOnPurposeStillReads)
{
    namespace id = control::sizeParameter;
    struct Accepted {
        const char* typed;
        float k;
    };
    for (const Accepted& a : {Accepted{"1 000", 1000.0f}, Accepted{"  2.5  ", 2.5f}, Accepted{"1e2", 100.0f},
                              Accepted{"1E+2", 100.0f}, Accepted{"+1.5E-02", 0.015f}, Accepted{"25e-1", 2.5f},
                              Accepted{"0.000", 0.0f}, Accepted{"1e-50", 0.0f}, Accepted{"3 . 5 e 0", 3.5f}}) {
        ASSERT_EQ(openModel(rows::oneSizeParameter, DialogScript("CASE_1").type(id::k, a.typed).press(platform::okId))
                      .result,
                  platform::okId)
            << a.typed;
        EXPECT_EQ(value(rows::oneSizeParameter, field::k), a.k) << a.typed;
    }
    EXPECT_TRUE(ui.messageBoxes.shown().empty());
}

// Every edit field takes the 14 characters it is read with and no more, so a 15-character text
// cannot be typed: what the user sees is what is read.
TEST_F(DialogTest, AFifteenCharacterTextCannotBeTyped)
{
    for (const auto& dialog : resources::catalog().dialogs) {
        for (const auto& c : dialog.controls) {
            if (c.kind == platform::ControlKind::Edit) {
                EXPECT_EQ(c.maxLength, 14u) << dialog.name << " " << c.id;
            }
        }
    }

    namespace id = control::sizeParameter;
    ASSERT_EQ(openModel(rows::oneSizeParameter,
                        DialogScript("CASE_1").type(id::x, "123456789012345").press(platform::cancelId))
                  .result,
              platform::cancelId);
    EXPECT_EQ(ui.dialogs.shown().at(0).closingTexts.at(id::x), "12345678901234");
}

}  // namespace
}  // namespace lumora::testing
