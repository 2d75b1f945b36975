#include <gtest/gtest.h>

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_surface.h"
#include "platform/scripted/scripted_message_boxes.h"
#include "platform/scripted/temporary_folder.h"
#include "resources/catalog.h"

namespace lumora::platform::qt {
namespace {

bool isWhite(QRgb pixel) { return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255; }

int inkIn(const QImage& image, QRect area) {
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ink += !isWhite(image.pixel(x, y));
    return ink;
}

TEST(QtMemorySurface, HoldsTheLinesAndTextDrawnOnIt) {
    QtImageSurface surface({120, 60});
    surface.moveTo({10, 5});
    surface.lineTo({110, 5});
    surface.selectPen({PenStyle::Solid, {255, 0, 0}, 1});
    surface.moveTo({10, 55});
    surface.lineTo({110, 55});
    surface.selectFont(Font::FixedPitch);
    surface.textOut({10, 20}, "Q(ext)");
    const QImage& picture = surface.image();
    EXPECT_EQ(picture.pixel(60, 5), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(60, 55), qRgb(255, 0, 0));
    FontMetrics metrics = surface.fontMetrics();
    EXPECT_GT(metrics.height, 0);
    EXPECT_GT(inkIn(picture, QRect(10, 20, 6 * metrics.averageCharWidth, metrics.height)), 20);
    EXPECT_EQ(inkIn(picture, QRect(0, 20 + metrics.height + 1, 120, 30 - metrics.height)), 0)
        << "text hangs down from its top";
}

TEST(QtMemorySurface, CopiesPicturesAndClearsToWhite) {
    QtImageSurface source({40, 40});
    source.moveTo({0, 0});
    source.lineTo({39, 0});
    auto copy = source.createMemorySurface({80, 80});
    copy->copyFrom(source, {0, 0, 40, 40}, {10, 10});
    const QImage& picture = dynamic_cast<QtImageSurface&>(*copy).image();
    EXPECT_EQ(picture.pixel(30, 10), qRgb(0, 0, 0));
    EXPECT_TRUE(isWhite(picture.pixel(30, 11)));
    EXPECT_TRUE(isWhite(picture.pixel(60, 10))) << "no wider than the source";
    copy->clear();
    EXPECT_EQ(inkIn(picture, QRect(0, 0, 80, 80)), 0);
}

std::string pdfText(const QString& file) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", file, "-"});
    pdftotext.waitForFinished();
    return pdftotext.readAllStandardOutput().toStdString();
}

// Qt's printers, with boxes that record what the user is told and a folder for PDF files.
struct QtPrinting : testing::Test {
    // One page with one line, through a context opened on `description`.
    void printOnePage(const std::string& description, std::string_view line) {
        auto printer = printers.open(parsePrinterDescription(description));
        ASSERT_NE(printer, nullptr) << description;
        printer->startDocument("HardCopy");
        printer->textOut({1, 1}, line);
        printer->endPage();
        printer->endDocument();
    }

    scripted::TemporaryFolder folder;
    scripted::ScriptedMessageBoxes boxes;
    QtPrinters printers{boxes, folder.path()};
};

TEST_F(QtPrinting, APdfPrinterWritesItsPagesToTheFileThePortNames) {
    QString file = QString::fromStdString((folder.path() / "report.pdf").string());
    auto printer = printers.open(parsePrinterDescription("PDF file,pdf," + file.toStdString()));
    ASSERT_NE(printer, nullptr);
    int lineStep = printer->verticalResolution() / 66;
    EXPECT_GT(lineStep, printer->fontMetrics().height) << "66 lines fit a page";
    printer->startDocument("HardCopy");
    printer->textOut({1, 1 + 2 * lineStep}, "         Lumora Results:");
    printer->endPage();
    printer->textOut({1, 1}, "        second page");
    // A window's drawing of 40 x 40 pixels placed on 80 x 80 printer pixels; its text keeps the
    // screen's metrics.
    FontMetrics measured;
    printer->drawPicture({40, 40}, {100, 100 + lineStep, 80, 80}, [&](Surface& surface) {
        measured = surface.fontMetrics();
        surface.moveTo({0, 20});
        surface.lineTo({39, 20});
        surface.textOut({0, 0}, "graph");
    });
    EXPECT_EQ(measured, QtImageSurface({1, 1}).fontMetrics());
    printer->endPage();
    printer->endDocument();

    ASSERT_TRUE(QFile::exists(file));
    std::string text = pdfText(file);
    EXPECT_NE(text.find("Lumora Results:"), std::string::npos) << text;
    EXPECT_NE(text.find("second page"), std::string::npos) << text;
    EXPECT_NE(text.find("graph"), std::string::npos) << text;
    EXPECT_LT(text.find("Lumora Results:"), text.find('\f')) << "the title is on the first page";
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2) << "two pages, no blank third";
    EXPECT_TRUE(boxes.shown().empty()) << "the file was the one asked for";
}

// Without a file named, a printout goes to a new file and never over an earlier one, and the
// user is told where it went.
TEST_F(QtPrinting, WithoutAFileNamedEachPrintoutGoesToANewPdfFileAndTheUserIsToldWhere) {
    std::ofstream(folder.path() / "lumora-print.pdf") << "an earlier printout";
    const auto second = folder.path() / "lumora-print-2.pdf";
    const auto third = folder.path() / "lumora-print-3.pdf";
    boxes.expect("No printer found - the printout is in the PDF file\n" + second.string(), Answer::Ok);
    printOnePage("PDF file,pdf,", "first run");
    boxes.expect("No printer found - the printout is in the PDF file\n" + third.string(), Answer::Ok);
    printOnePage("PDF file,pdf,", "second run");

    std::ifstream earlier(folder.path() / "lumora-print.pdf");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "an earlier printout");
    EXPECT_NE(pdfText(QString::fromStdString(second.string())).find("first run"), std::string::npos);
    EXPECT_NE(pdfText(QString::fromStdString(third.string())).find("second run"), std::string::npos);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].caption, "* PRINTED TO FILE *");
    EXPECT_EQ(boxes.shown()[0].buttons, MessageButtons::Ok);
}

TEST_F(QtPrinting, APdfFileThatCannotBeWrittenIsReportedNotAnnouncedAsWritten) {
    QtPrinters nowhere(boxes, folder.path() / "no such folder");
    const auto file = folder.path() / "no such folder" / "lumora-print.pdf";
    boxes.expect("No printer found, and the PDF file\n" + file.string() + "\ncould not be written!", Answer::Ok);
    auto printer = nowhere.open(parsePrinterDescription("PDF file,pdf,"));
    ASSERT_NE(printer, nullptr);
    printer->startDocument("HardCopy");
    printer->textOut({1, 1}, "lost");
    printer->endDocument();
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].icon, MessageIcon::Exclamation);
}

// A word of a PDF page as pdftotext -bbox places it, in points from the page's top.
struct PlacedWord {
    std::string text;
    double top = 0;
    double bottom = 0;
};

std::vector<PlacedWord> pdfWords(const QString& file) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", file, "-"});
    pdftotext.waitForFinished();
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression word(R"re(<word xMin="[-\d.]+" yMin="([-\d.]+)" xMax="[-\d.]+" yMax="([-\d.]+)">([^<]*)</word>)re");
    std::vector<PlacedWord> words;
    for (auto match = word.globalMatch(html); match.hasNext();) {
        auto found = match.next();
        words.push_back({found.captured(3).toStdString(), found.captured(1).toDouble(), found.captured(2).toDouble()});
    }
    return words;
}

// Report text on paper: a fixed-pitch face of about 10 points, and the page's 66 line steps
// fill its printable height, at the resolutions printers have and on the usual papers. (Letter
// at 300 dpi leaves a step a little smaller than a 10-point line of the usual face.)
TEST(QtPrinters, ReportTextIsAboutTenPointsAndSixtySixLinesFillThePage) {
    struct Paper {
        int dotsPerInch;
        QPageSize::PageSizeId size;
    };
    for (Paper paper : {Paper{300, QPageSize::A4}, Paper{600, QPageSize::A4}, Paper{300, QPageSize::Letter},
                        Paper{600, QPageSize::Letter}}) {
        SCOPED_TRACE(std::to_string(paper.dotsPerInch) + " dpi, " + QPageSize::name(paper.size).toStdString());
        scripted::TemporaryFolder folder;
        const QString file = QString::fromStdString((folder.path() / "report.pdf").string());
        auto qtPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        qtPrinter->setOutputFormat(QPrinter::PdfFormat);
        qtPrinter->setOutputFileName(file);
        qtPrinter->setResolution(paper.dotsPerInch);
        qtPrinter->setPageSize(QPageSize(paper.size));
        const double printableHeight = qtPrinter->pageLayout().paintRect(QPageLayout::Point).height();
        const double pointsPerDot = 72.0 / paper.dotsPerInch;
        auto printer = printerContextOn(std::move(qtPrinter));

        const int lineStep = printer->verticalResolution() / 66;
        printer->startDocument("HardCopy");
        for (int line = 0; line < 66; ++line)
            printer->textOut({1, 1 + line * lineStep}, "        L" + std::to_string(line) + " 1.000E+00 -1.579E-01");
        printer->endPage();
        printer->endDocument();

        std::map<std::string, PlacedWord> lines;
        for (const PlacedWord& word : pdfWords(file))
            if (word.text.starts_with('L')) lines[word.text] = word;
        ASSERT_EQ(lines.size(), 66u);
        const double step = (lines["L65"].top - lines["L0"].top) / 65;
        EXPECT_NEAR(step, lineStep * pointsPerDot, 0.01) << "lines are one step apart";
        EXPECT_NEAR(66 * step, printableHeight, 66 * pointsPerDot) << "66 steps fill the printable height";
        const double glyphHeight = lines["L0"].bottom - lines["L0"].top;
        EXPECT_GE(glyphHeight, 10.0) << "a face of about 10 points";
        EXPECT_LE(glyphHeight, step + pointsPerDot) << "lines do not overlap";
    }
}

TEST_F(QtPrinting, DescriptionsWithoutAUsablePrinterGiveNoContext) {
    EXPECT_EQ(printers.open(parsePrinterDescription(",,,")), nullptr);
    EXPECT_EQ(printers.open(parsePrinterDescription("no such printer,cups,")), nullptr);
}

}  // namespace
}  // namespace lumora::platform::qt
