// Printing the results view on the scripted printer, whose pages are 660 pixels high: a line
// step of 10.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/scripted/scripted_platform.h"
#include "platform/scripted/temporary_folder.h"
#include "resources/catalog.h"
#include "shell/results_printing.h"

namespace lumora::testing {
namespace {

using platform::Point;
using platform::scripted::PrintedDocument;
using platform::scripted::RecordingSurface;
using Texts = std::vector<std::string>;

std::string blanks(std::size_t n) { return std::string(n, ' '); }
const std::string rowEnd("\r\n\0", 3);
const std::string blankLine = blanks(78) + "\r\n";
const std::string underline = " --------- --------- --------- --------- ---------  --------  --------" + blanks(8);
const std::string title = "         Lumora Results:";

// A view data row, told apart by its number; its fourth character is a digit.
std::string dataRow(int n) { return " 1.000E+00 " + std::to_string(n) + rowEnd; }

ReportLines reportOf(const Texts& texts)
{
    ReportLines lines;
    for (const std::string& text : texts)
        lines.push_back(ReportLine{static_cast<std::int16_t>(lines.size() + 1), text});
    return lines;
}

struct ResultsPrinting : ::testing::Test {
    platform::scripted::TemporaryFolder folder;
    platform::scripted::ScriptedPlatform ui{resources::catalog(), folder.path()};

    void print(const Texts& texts) { printResults(reportOf(texts), ui.profiles, ui.printers); }

    const PrintedDocument& onlyDocument()
    {
        const auto& documents = ui.printers.documents();
        if (documents.size() != 1) ADD_FAILURE() << documents.size() << " documents printed";
        return *documents.at(0);
    }
};

// The page's texts after its heading, checking the heading on the way.
Texts linesBelowHeading(const RecordingSurface& page)
{
    const auto texts = page.texts();
    const Texts heading{" ", " ", title, " "};
    for (std::size_t i = 0; i < heading.size(); ++i) {
        EXPECT_EQ(texts.at(i).text, heading[i]) << "heading item " << i;
        EXPECT_EQ(texts.at(i).at, (Point{1, 1 + 10 * static_cast<int>(i)})) << "heading item " << i;
    }
    Texts below;
    for (std::size_t i = heading.size(); i < texts.size(); ++i) below.push_back(texts[i].text);
    return below;
}

TEST_F(ResultsPrinting, AShortReportPrintsOnOnePageBelowTheHeading)
{
    Texts report{"  Mie Size    Qext      Qsca      Qabs      Qbak       M         K" + blanks(17), underline};
    for (int n = 1; n <= 8; ++n) report.push_back(dataRow(n));
    print(report);

    const PrintedDocument& document = onlyDocument();
    EXPECT_EQ(document.name, "HardCopy");
    EXPECT_TRUE(document.ended);
    ASSERT_EQ(document.pages.size(), 1u);
    const auto texts = document.pages[0]->texts();
    ASSERT_EQ(texts.size(), 14u);
    EXPECT_EQ(texts[2].text, title);
    EXPECT_EQ(texts[2].at, (Point{1, 21}));
    EXPECT_EQ(texts[4].text, "          Mie Size    Qext      Qsca      Qabs      Qbak       M         K" + blanks(4));
    EXPECT_EQ(texts[5].text, blanks(8) + underline.substr(0, 70));
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(texts[5 + n].text, blanks(8) + " 1.000E+00 " + std::to_string(n));
        EXPECT_EQ(texts[5 + n].at, (Point{1, 51 + 10 * n}));
    }
    EXPECT_EQ(texts[4].at, (Point{1, 41})) << "the first line takes the fifth line step";
    EXPECT_EQ(texts[4].font, platform::Font::Default) << "the printer's own, fixed-pitch font";
}

struct CutCase {
    const char* name;
    std::string stored;
    std::string printed;
};
void PrintTo(const CutCase& c, std::ostream* out) { *out << c.name; }

class LineCutting : public ResultsPrinting, public ::testing::WithParamInterface<CutCase> {};

TEST_P(LineCutting, PrintsEightBlanksAndAtMostSeventyCharacters)
{
    print({GetParam().stored});
    ASSERT_EQ(onlyDocument().pages.size(), 1u);
    EXPECT_EQ(linesBelowHeading(*onlyDocument().pages[0]), Texts{GetParam().printed});
}

const std::string eighty = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!#$%&()*+-/:;<=>?@[";
const std::string distributionLine = "RMIN  =  1.000E-02,    RMAX  =  1.000E+01.   ";

INSTANTIATE_TEST_SUITE_P(
    ViewLines, LineCutting,
    ::testing::Values(CutCase{"EightyCharacters", eighty.substr(0, 80) + rowEnd, blanks(8) + eighty.substr(0, 70)},
                      CutCase{"SeventyCharacters", eighty.substr(0, 70) + rowEnd, blanks(8) + eighty.substr(0, 70)},
                      CutCase{"DistributionHeaderLine", distributionLine,
                              blanks(8) + distributionLine.substr(0, distributionLine.size() - 3)},
                      CutCase{"EndCharactersOnly", rowEnd, blanks(8)},
                      CutCase{"BlankLine", blankLine, blanks(78)},
                      CutCase{"ShorterThanItsEnd", "\r\n", blanks(8)}),
    [](const auto& info) { return info.param.name; });

struct BreakCase {
    const char* name;
    int lineCount;
    std::vector<int> blankAt;              // 1-based positions of lines with a blank fourth character
    std::vector<std::size_t> pageLengths;  // report lines on each page
    std::string blank = blankLine;
};
void PrintTo(const BreakCase& c, std::ostream* out) { *out << c.name; }

class PageBreaks : public ResultsPrinting, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(PageBreaks, ComeAtBlankLinesLowOnThePageOrWhenItIsFull)
{
    const BreakCase& c = GetParam();
    Texts report;
    Texts expected;
    for (int n = 1; n <= c.lineCount; ++n) {
        const bool blank = std::find(c.blankAt.begin(), c.blankAt.end(), n) != c.blankAt.end();
        report.push_back(blank ? c.blank : dataRow(n));
        expected.push_back(blank ? blanks(8) + c.blank.substr(0, std::min<std::size_t>(70, c.blank.size() - 3))
                                 : blanks(8) + " 1.000E+00 " + std::to_string(n));
    }
    print(report);

    const PrintedDocument& document = onlyDocument();
    EXPECT_TRUE(document.ended);
    ASSERT_EQ(document.pages.size(), c.pageLengths.size());
    Texts printed;
    for (std::size_t p = 0; p < document.pages.size(); ++p) {
        const Texts below = linesBelowHeading(*document.pages[p]);
        EXPECT_EQ(below.size(), c.pageLengths[p]) << "page " << p + 1;
        printed.insert(printed.end(), below.begin(), below.end());
        for (const auto& text : document.pages[p]->texts())
            EXPECT_LE(text.at.y, 651) << "page " << p + 1 << " holds 66 line steps";
    }
    EXPECT_EQ(printed, expected) << "every line once, in order";
}

INSTANTIATE_TEST_SUITE_P(
    Reports, PageBreaks,
    ::testing::Values(
        BreakCase{"BlankLineWithSixtyLinesOnThePageStays", 61, {56}, {61}},
        BreakCase{"BlankLineWithSixtyOneLinesOnThePageEndsIt", 70, {57}, {57, 13}},
        BreakCase{"OnlyTheFirstBlankLineLowOnThePageEndsIt", 70, {56, 60, 61}, {60, 10}},
        BreakCase{"BlankLinesHighOnANewPageStay", 70, {57, 58, 59}, {57, 13}},
        BreakCase{"LongReportBreaksAtEachTenthLine", 200, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130,
                                                           140, 150, 160, 170, 180, 190, 200}, {60, 60, 60, 20}},
        BreakCase{"BreakAfterTheLastLineLeavesAPageOfHeadingOnly", 57, {57}, {57, 0}},
        BreakCase{"EmptyLineCountsAsBlank", 70, {58}, {58, 12}, rowEnd},
        BreakCase{"FullPagesEndWithoutABlankLine", 150, {}, {62, 62, 26}},
        BreakCase{"BlankLineJustAfterAFullPageStays", 70, {63}, {62, 8}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ResultsPrinting, WithoutAUsablePrinterNothingIsPrinted)
{
    for (const std::string device : {"Elsewhere,scripted,LPT1:", ",,,", ""}) {
        ASSERT_EQ(ui.profiles.writePrivate(platform::FolderProfiles::systemProfileName, "windows", "device", device),
                  platform::ProfileStatus::Written);
        print({dataRow(1)});
        EXPECT_TRUE(ui.printers.documents().empty()) << device;
    }
    ASSERT_EQ(ui.printers.opened().size(), 3u);
    EXPECT_EQ(ui.printers.opened()[0].device, "Elsewhere");
}

}  // namespace
}  // namespace lumora::testing
