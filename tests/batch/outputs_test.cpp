// lumora-batch's csv and json: the numbers of the run at full precision, the tables' headings
// with their units, and the json's keys and types.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>

#include "batch/models.h"
#include "batch_process.h"
#include "csv_reading.h"
#include "driver/run_messages.h"
#include "model/number_text.h"
#include "platform/scripted/temporary_folder.h"
#include "window_run.h"

namespace lumora::batch::test {
namespace {

const ModelCase& modelCase(std::string_view name)
{
    return *std::find_if(std::begin(everyModel), std::end(everyModel), [&](const ModelCase& m) { return m.name == name; });
}

// The report's angular rows (the 37-character lines) in order.
std::vector<std::string> angularRows(const std::string& report)
{
    std::vector<std::string> rows;
    for (std::size_t from = 0; from < report.size();) {
        const std::size_t end = report.find("\r\n", from);
        if (end - from == 37) rows.push_back(report.substr(from, 37));
        from = end + 2;
    }
    return rows;
}

TEST(BatchCsv, ARangeRunReadsBackAsTheRunsStoredNumbers)
{
    const WindowRun window = windowRun(modelCase("size-range"));
    const Finished batch = runBatchProgram({"size-range", "--format", "csv"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    const std::vector<CsvTable> tables = readCsv(batch.out);
    ASSERT_EQ(tables.size(), 2u);

    // Nine significant digits read back as the very floats the size graph keeps.
    const CsvTable& sizes = tables[0];
    const SizeResults& stored = window.state.run.sizeResults;
    ASSERT_EQ(static_cast<int>(sizes.rows.size()), stored.storedRows);
    for (std::size_t i = 0; i < sizes.rows.size(); ++i) {
        const SizeResultRow& row = stored.rows[i + 1];
        const std::vector<float> expected{row.size, row.ext, row.sca, row.abs, row.bak,
                                          window.state.run.values.M, window.state.run.values.K, 0.0f};
        EXPECT_EQ(sizes.rows[i], expected) << "size " << i + 1;
    }

    // Every angle of every size: the report's four digits, and the last size's arrays exactly.
    const CsvTable& angles = tables[1];
    const std::vector<std::string> report = angularRows(window.report);
    ASSERT_EQ(angles.rows.size(), report.size());
    ASSERT_EQ(angles.rows.size(), 10u * 37);
    for (std::size_t i = 0; i < angles.rows.size(); ++i) {
        const std::vector<float>& a = angles.rows[i];
        EXPECT_EQ(a[0], static_cast<float>(i / 37 + 1));
        EXPECT_EQ(fixedText(a[1], 7, 2) + valueText10(a[2]) + valueText10(a[3]) + valueText10(a[4]), report[i]);
    }
    const AngularArrays& last = window.state.angles;
    for (std::size_t j = 0; j < 37; ++j) {
        const std::vector<float>& a = angles.rows[9 * 37 + j];
        EXPECT_EQ(a, (std::vector<float>{10.0f, last.thetaDegrees[j], last.I1[j], last.I2[j], last.PFN[j]}));
    }
}

TEST(BatchCsv, HeadingsNameEachColumnWithItsUnit)
{
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> heading;
    };
    const Case cases[] = {
        {{"size", "--angles", "0"}, {"x", "Qext", "Qsca", "Qabs", "Qbak", "M", "K", "IERR"}},
        {{"radius-range", "--cross-sections"},
         {"radius [wavelength unit]", "Cext [wavelength unit^2]", "Csca [wavelength unit^2]",
          "Cabs [wavelength unit^2]", "Cbak [wavelength unit^2]", "M", "K", "IERR"}},
        {{"rain"},
         {"wavelength [um]", "Cext [cm^2/cm^3]", "Csca [cm^2/cm^3]", "Cabs [cm^2/cm^3]", "Cbak [cm^2/cm^3]", "M", "K",
          "IERR"}},
    };
    const std::vector<std::string> angleHeading{"size", "angle [deg]", "I1", "I2", "PFN"};
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--format", "csv"});
        const Finished batch = runBatchProgram(arguments);
        ASSERT_EQ(batch.status, 0) << batch.err;
        const std::vector<CsvTable> tables = readCsv(batch.out);
        ASSERT_FALSE(tables.empty());
        EXPECT_EQ(tables[0].heading, c.heading);
        EXPECT_FALSE(tables[0].rows.empty());
        const bool withAngles = arguments[1] != "--angles";
        ASSERT_EQ(tables.size(), withAngles ? 2u : 1u);
        if (withAngles) {
            EXPECT_EQ(tables[1].heading, angleHeading);
        }
    }
}

// The json's schema: what each key holds.
enum class Kind { string, number, integer, boolean, object, array };

bool holds(const nlohmann::json& value, Kind kind)
{
    switch (kind) {
        case Kind::string: return value.is_string();
        case Kind::number: return value.is_number();
        case Kind::integer: return value.is_number_integer();
        case Kind::boolean: return value.is_boolean();
        case Kind::object: return value.is_object();
        case Kind::array: return value.is_array();
    }
    return false;
}

struct Key {
    const char* name;
    Kind kind;
};

// `object` has exactly these keys, each of its kind.
void expectKeys(const nlohmann::json& object, std::initializer_list<Key> keys, const std::string& where)
{
    ASSERT_TRUE(object.is_object()) << where;
    std::set<std::string> expected;
    for (const Key& key : keys) {
        expected.insert(key.name);
        ASSERT_TRUE(object.contains(key.name)) << where << " lacks " << key.name;
        EXPECT_TRUE(holds(object[key.name], key.kind)) << where << "." << key.name << ": " << object[key.name];
    }
    std::set<std::string> actual;
    for (const auto& item : object.items()) actual.insert(item.key());
    EXPECT_EQ(actual, expected) << where;
}

void expectTable(const nlohmann::json& table, std::size_t columns, const std::string& where)
{
    expectKeys(table, {{"columns", Kind::array}, {"rows", Kind::array}}, where);
    ASSERT_EQ(table["columns"].size(), columns) << where;
    for (const auto& column : table["columns"]) expectKeys(column, {{"name", Kind::string}, {"unit", Kind::string}}, where);
    EXPECT_FALSE(table["rows"].empty()) << where;
    for (const auto& row : table["rows"]) {
        ASSERT_TRUE(row.is_array()) << where;
        ASSERT_EQ(row.size(), columns) << where;
        for (const auto& cell : row) EXPECT_TRUE(cell.is_number()) << where << ": " << cell;
    }
}

TEST(BatchJson, OneObjectWithModelParametersSettingsTablesAndWarnings)
{
    const Finished batch =
        runBatchProgram({"fog", "--set", "nhalv=2", "--set", "m=1.33", "--angles", "19", "--format", "json"});
    ASSERT_EQ(batch.status, 3) << "two halvings do not converge: " << batch.err;
    ASSERT_NE(batch.err.find("W A R N I N G: CONVERGENCE NOT ACHIEVED\n"), std::string::npos) << batch.err;
    const nlohmann::json json = nlohmann::json::parse(batch.out);

    expectKeys(json,
               {{"model", Kind::string}, {"completed", Kind::boolean}, {"parameters", Kind::object},
                {"settings", Kind::object}, {"tables", Kind::object}, {"warnings", Kind::array}},
               "json");
    EXPECT_EQ(json["model"], "fog");
    EXPECT_EQ(json["completed"], true);

    // Every field of the model, as entered or as the dialog showed it.
    const BatchModel& fog = *findModel("fog");
    std::set<std::string> names;
    for (auto part : fog.parts)
        for (const BatchField& field : part) names.insert(std::string(field.name));
    std::set<std::string> keys;
    for (const auto& item : json["parameters"].items()) {
        keys.insert(item.key());
        EXPECT_TRUE(item.value().is_string()) << item.key();
    }
    EXPECT_EQ(keys, names);
    EXPECT_EQ(json["parameters"]["nhalv"], "2");
    EXPECT_EQ(json["parameters"]["m"], "1.33");
    EXPECT_EQ(json["parameters"]["rmax"], "12.25");

    expectKeys(json["settings"], {{"angles", Kind::integer}, {"ncheck", Kind::integer}, {"crossSections", Kind::boolean}},
               "settings");
    EXPECT_EQ(json["settings"]["angles"], 19);

    expectKeys(json["tables"], {{"sizes", Kind::object}, {"angles", Kind::object}}, "tables");
    expectTable(json["tables"]["sizes"], 8, "sizes");
    expectTable(json["tables"]["angles"], 5, "angles");
    EXPECT_EQ(json["tables"]["angles"]["rows"].size(), 19u);
    EXPECT_EQ(json["tables"]["sizes"]["rows"][0][5].get<float>(), 1.33f);

    ASSERT_EQ(json["warnings"].size(), 1u);
    expectKeys(json["warnings"][0], {{"kind", Kind::string}, {"message", Kind::string}}, "warning");
    EXPECT_EQ(json["warnings"][0]["kind"], "convergence");
    EXPECT_EQ(json["warnings"][0]["message"], "CONVERGENCE NOT ACHIEVED");
}

TEST(BatchJson, EachSizeWithAStatusWarningIsNamedWithItsCode)
{
    // (M + K) X + 9 is 589.58 for X = 290 and above 600 for 300 and 310.
    const Finished batch = runBatchProgram({"size-range", "--set", "xmin=290", "--set", "xmax=310", "--set", "dx=10",
                                            "--set", "m=2", "--angles", "0", "--format", "json"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    // The window shows the first warning and then how many sizes had one; the json names each.
    const auto shown = [](const platform::MessageBoxRequest& box) { return box.caption + ": " + box.text + "\n"; };
    EXPECT_EQ(batch.err, shown(ierrWarningBox({}, 1)) + shown(ierrSummaryBox({}, 1, 2, 3)));
    const nlohmann::json json = nlohmann::json::parse(batch.out);
    ASSERT_EQ(json["warnings"].size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& warning = json["warnings"][i];
        expectKeys(warning, {{"kind", Kind::string}, {"size", Kind::integer}, {"IERR", Kind::integer}, {"message", Kind::string}},
                   "warning");
        EXPECT_EQ(warning["kind"], "IERR");
        EXPECT_EQ(warning["size"], i + 2);
        EXPECT_EQ(warning["IERR"], 1);
        EXPECT_EQ(warning["message"], "Warning: IERR =   1 from Mie routine");
    }
    const auto& rows = json["tables"]["sizes"]["rows"];
    EXPECT_EQ(rows[0][7], 0);
    EXPECT_EQ(rows[2][7], 1);
    EXPECT_FALSE(json.contains("angles")) << "no table of angles without angles";
    EXPECT_FALSE(json["tables"].contains("angles"));
}

TEST(BatchOutput, DashOReplacesTheNamedFileWithTheOutput)
{
    platform::scripted::TemporaryFolder work;
    const auto file = work.path() / "fog.csv";
    writeFileForTest(file, "older results\n");
    const Finished batch = runBatchProgram({"fog", "--format", "csv", "-o", file.string()});
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_TRUE(batch.out.empty());
    EXPECT_EQ(contentsOf(file), runBatchProgram({"fog", "--format", "csv"}).out);
    const Finished unwritable = runBatchProgram({"fog", "-o", (work.path() / "no" / "such" / "folder").string()});
    EXPECT_EQ(unwritable.status, 74);
    EXPECT_NE(unwritable.err.find("cannot write"), std::string::npos) << unwritable.err;
}

}  // namespace
}  // namespace lumora::batch::test
