// The default table, the start-up initialisation and the edit copies of a distribution row.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/init_model_data.h"

namespace lumora {
namespace {

bool failingReader(Settings&, PrintSettings&) { return false; }

struct Started {
    ModelData model;
    Settings settings;
    PrintSettings print;
    AngularArrays angles;
};

Started startUp(const SettingsReader& reader = failingReader)
{
    Started s;
    initModelData(s.model, s.settings, s.print, s.angles, reader);
    return s;
}

struct FieldCase {
    const char* id;
    int row;
    int field;
    std::string text;
    float value;
};

const FieldCase defaultCases[] = {
    {"0.001 padded with seven blanks", 1, field::rMin, "0.001       ", 0.001f},
    {"125.0", 1, field::numberDensity, "125.0       ", 125.0f},
    {"row 1 placeholder of 12 digits", 1, 11, "123456789012", 1.23456789012e11f},
    {"row 2 Q", 2, field::q, "0.25        ", 0.25f},
    {"row 4 placeholder", 4, 2, "123456789   ", 123456792.0f},
    {"row 5 exponent text", 5, field::rMin, "2.785E-02   ", 0.02785f},
    {"row 6 k", 6, field::k, "3.35E-8     ", 3.35e-8f},
    {"row 7 increment", 7, field::step, "0.0         ", 0.0f},
    {"row 7 count", 7, field::count, "1           ", 1.0f},
    {"row 8 R-MAX", 8, field::rMax, "2.500E+03   ", 2500.0f},
    {"row 8 k", 8, field::k, "0.49956     ", 0.49956f},
    {"row 9 PWR", 9, field::pwr, "3.0         ", 3.0f},
    {"row 11 count", 11, field::count, "10          ", 10.0f},
    {"row 12 m", 12, field::m, "1.333       ", 1.333f},
    {"row 12 last placeholder", 12, 12, "123456789   ", 123456792.0f},
};

TEST(DefaultTable, TextsAndValues)
{
    ParamTable table;
    loadDefaultTable(table);
    for (const FieldCase& c : defaultCases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(table.paramText(c.row, c.field), c.text);
        EXPECT_EQ(table.paramValue(c.row, c.field), c.value);
    }
}

TEST(DefaultTable, EveryTextIsPaddedToTwelveAndRowTenIsEmpty)
{
    ParamTable table;
    loadDefaultTable(table);
    for (int row = 1; row <= paramRows; ++row) {
        for (int field = 1; field <= paramFields; ++field) {
            SCOPED_TRACE("row " + std::to_string(row) + " field " + std::to_string(field));
            const std::string& text = table.paramText(row, field);
            if (row == rows::unused) {
                EXPECT_EQ(text, "");
                EXPECT_EQ(table.paramValue(row, field), 0.0f);
            } else {
                EXPECT_EQ(text.size(), paramTextLength);
                EXPECT_EQ(table.paramValue(row, field), tableValueOfText(text));
            }
        }
    }
}

TEST(DefaultTable, ConversionRule)
{
    EXPECT_EQ(tableValueOfText("0.001       "), 0.001f);  // fails at 6, first 5 convert
    EXPECT_EQ(tableValueOfText("1x"), 1.0f);               // fails at 2, "1" converts
    EXPECT_EQ(tableValueOfText("x1"), 0.0f);               // fails at 1, "" fails too
    EXPECT_EQ(tableValueOfText("1E5000"), 0.0f);           // fails at 6, "1E500" fails too
    EXPECT_EQ(tableValueOfText(""), 0.0f);
}

TEST(ParamTable, StoreCutsTheTextToTwelve)
{
    ParamTable table;
    table.storeParam(3, field::exponent, 2.5f, "0123456789ABCDEF");
    EXPECT_EQ(table.paramText(3, field::exponent), "0123456789AB");
    EXPECT_EQ(table.paramValue(3, field::exponent), 2.5f);
}

TEST(InitModelData, StartUpValues)
{
    const Started s = startUp();
    EXPECT_EQ(s.model.selection.modelKind, ModelKind::none);
    EXPECT_EQ(s.model.selection.modelRow, 0);
    EXPECT_EQ(s.model.selection.modelMenuPosition, 0);
    EXPECT_EQ(s.model.sizeLimitLow, 0.0001f);
    EXPECT_EQ(s.model.sizeLimitHigh, 400.0f);
    for (float c : {s.model.distConstants.c1, s.model.distConstants.c2, s.model.distConstants.c3,
                    s.model.distConstants.c4, s.model.distConstants.c5, s.model.distConstants.c6,
                    s.model.distConstants.c7, s.model.distConstants.c8}) {
        EXPECT_EQ(c, -999.99f);
    }
    EXPECT_EQ(s.settings.NCHECK, 20);
    EXPECT_EQ(s.settings.ncheckText, "20");
    EXPECT_EQ(s.settings.NANG, 37);
    EXPECT_EQ(s.model.paramTable.paramText(rows::oneSizeParameter, field::first), "1.0         ");
}

TEST(InitModelData, ModelNames)
{
    const Started s = startUp();
    const std::string expected[paramRows + 1] = {"",
                                                 "Log-Normal Model",
                                                 "Double Exponential Model",
                                                 "Power Law Model",
                                                 "",
                                                 "Modified Gamma Distribution",
                                                 "Modified Gamma Fog Model",
                                                 "",
                                                 "Marshall-Palmer Rain Model",
                                                 "Hybrid Log-Normal/Power Law Model",
                                                 "",
                                                 "",
                                                 ""};
    for (int row = 1; row <= paramRows; ++row) EXPECT_EQ(s.model.modelName[static_cast<std::size_t>(row)], expected[row]) << row;
}

TEST(InitModelData, UnreadableSettingsFileLeavesBuiltInValues)
{
    const Started s = startUp();
    EXPECT_EQ(s.print.printScaleX, 1.0f);
    EXPECT_EQ(s.print.printScaleXText, "1.0");
    EXPECT_EQ(s.print.printScaleY, 1.0f);
    EXPECT_EQ(s.print.printScaleYText, "1.0");
    EXPECT_EQ(s.print.printOffsetX, 0.0f);
    EXPECT_EQ(s.print.printOffsetXText, "0");
    EXPECT_EQ(s.print.printOffsetY, 0.0f);
    EXPECT_EQ(s.print.printOffsetYText, "0");
    EXPECT_EQ(s.settings.NANG, 37);
    EXPECT_EQ(s.settings.NCHECK, 20);
    // The grid of 37 angles in steps of 5 degrees.
    EXPECT_EQ(s.angles.angleStep, 5.0f);
    for (int j = 1; j <= 37; ++j) {
        const auto i = static_cast<std::size_t>(j - 1);
        EXPECT_EQ(s.angles.thetaDegrees[i], 5.0f * static_cast<float>(j - 1));
        EXPECT_NEAR(s.angles.MU[i], std::cos(5.0 * (j - 1) * degreesToRadians), 1e-7);
    }
    EXPECT_EQ(s.angles.MU[0], 1.0f);
    EXPECT_EQ(s.angles.MU[36], -1.0f);
}

TEST(InitModelData, SettingsFileIsReadAfterTheTableAndBeforeTheGrid)
{
    const Started s = startUp([](Settings& file, PrintSettings& filePrint) {
        EXPECT_EQ(file.NCHECK, 20);  // step 1 has run
        file.NANG = 19;
        file.NCHECK = 30;
        filePrint.printScaleX = 2.0f;
        filePrint.printScaleXText = " 2.000E+00";
        return true;
    });
    EXPECT_EQ(s.settings.NCHECK, 30);
    EXPECT_EQ(s.print.printScaleX, 2.0f);
    EXPECT_EQ(s.print.printScaleXText, " 2.000E+00");
    EXPECT_EQ(s.angles.angleStep, 10.0f);
    EXPECT_EQ(s.angles.thetaDegrees[18], 180.0f);
}

TEST(AngleGrid, EdgeCounts)
{
    AngularArrays one;
    buildAngleGrid(one, 1);
    EXPECT_EQ(one.thetaDegrees[0], 0.0f);
    EXPECT_EQ(one.MU[0], 1.0f);
    EXPECT_EQ(one.angleStep, 0.0f);

    AngularArrays full;
    buildAngleGrid(full, 181);
    EXPECT_EQ(full.angleStep, 1.0f);
    EXPECT_EQ(full.thetaDegrees[180], 180.0f);

    AngularArrays none;
    none.MU[0] = 7.0f;
    buildAngleGrid(none, 0);
    EXPECT_EQ(none.MU[0], 7.0f);  // nothing built

    AngularArrays tooMany;
    buildAngleGrid(tooMany, 500);  // never writes past the 181 entries (ASan watches)
    EXPECT_EQ(tooMany.thetaDegrees[0], 0.0f);
}

TEST(EditCopies, LoadRoundsNhalvAndStoreWritesStoredTexts)
{
    Started s = startUp();
    s.model.selection.modelRow = rows::logNormal;
    s.model.paramTable.storeParam(rows::logNormal, field::nhalv, 5.6f, "5.6");
    const CommonFieldsForEdit edit = loadRowForEdit(s.model);
    EXPECT_EQ(edit.texts[0], "0.001       ");
    EXPECT_EQ(edit.texts[3], "5.6");
    EXPECT_EQ(edit.values.nhalv, 6);
    EXPECT_EQ(edit.values.rMin, 0.001f);
    EXPECT_EQ(edit.values.numberDensity, 125.0f);
    EXPECT_EQ(edit.values.k, 0.468f);

    CommonValues entered = edit.values;
    entered.nhalv = 12;
    entered.wavelength = 0.7f;
    storeRowFromEdit(s.model, entered);
    const ParamTable& t = s.model.paramTable;
    EXPECT_EQ(t.paramText(rows::logNormal, field::rMin), " 1.000E-03");
    EXPECT_EQ(t.paramText(rows::logNormal, field::nhalv), "12");
    EXPECT_EQ(t.paramValue(rows::logNormal, field::nhalv), 12.0f);
    EXPECT_EQ(t.paramText(rows::logNormal, field::wavelength), " 7.000E-01");
    EXPECT_EQ(t.paramValue(rows::logNormal, field::wavelength), 0.7f);
    EXPECT_EQ(t.paramText(rows::logNormal, field::rBar), "0.37        ");  // own fields untouched
}

}  // namespace
}  // namespace lumora
