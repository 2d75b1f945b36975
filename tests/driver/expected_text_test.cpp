// The expected-line matcher of the run tests: literal bytes exactly, number fields by value.

#include <gtest/gtest.h>

#include "expected_text.h"

namespace lumora::testing {
namespace {

TEST(ExpectedLine, LiteralsMatchExactly)
{
    const ExpectedLine line = ExpectedLine("  Angle").text(" I1\r\n");
    EXPECT_EQ(line.mismatch("  Angle I1\r\n"), "");
    EXPECT_NE(line.mismatch("  Angle I1\n"), "");
    EXPECT_NE(line.mismatch("  Angle I1\r\n "), "") << "a longer line";
    EXPECT_NE(line.mismatch("  angle I1\r\n"), "");
}

TEST(ExpectedLine, ANumberFieldAcceptsOnlyTheTextsItsReferenceRoundsTo)
{
    ExpectedLine line;
    line.value(1.5791e-01, 2e-6).text("|");
    EXPECT_EQ(line.mismatch(" 1.579E-01|"), "");
    EXPECT_NE(line.mismatch(" 1.580E-01|"), "");
    EXPECT_NE(line.mismatch(" 1.578E-01|"), "");
    EXPECT_NE(line.mismatch("1.579E-01 |"), "") << "not an exponent text";
    EXPECT_NE(line.mismatch(" 1.579E-1 |"), "");

    // Within the tolerance of a rounding boundary either neighbour is accepted.
    ExpectedLine boundary;
    boundary.value(2.0005, 1e-5);
    EXPECT_EQ(boundary.mismatch(" 2.000E+00"), "");
    EXPECT_EQ(boundary.mismatch(" 2.001E+00"), "");
    EXPECT_NE(boundary.mismatch(" 2.002E+00"), "");

    ExpectedLine zero;
    zero.value(0.0, 0.0);
    EXPECT_EQ(zero.mismatch(" 0.000E+00"), "");
    EXPECT_NE(zero.mismatch(" 1.000E-30"), "");

    ExpectedLine angle;
    angle.fixed(5.0, 0.0);
    EXPECT_EQ(angle.mismatch("   5.00"), "");
    EXPECT_NE(angle.mismatch("   5.01"), "");
    EXPECT_NE(angle.mismatch("  5.00 "), "");
}

TEST(FileLines, SplitsAtCrLfOnly)
{
    EXPECT_EQ(fileLines("a\r\n\r\n   \f\r\n"), (std::vector<std::string>{"a", "", "   \f"}));
}

}  // namespace
}  // namespace lumora::testing
