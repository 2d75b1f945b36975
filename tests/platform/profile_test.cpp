#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include "platform/folder_profiles.h"
#include "platform/scripted/odd_files.h"
#include "platform/scripted/temporary_folder.h"

namespace lumora::platform {
namespace {

using scripted::OddFile;
using scripted::TemporaryFolder;
using namespace std::chrono_literals;

struct SettingsFiles : testing::Test {
    std::string fileText(const std::string& name) const {
        std::ifstream in(folder.path() / "lumora" / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void writeFile(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(folder.path() / "lumora");
        std::ofstream(folder.path() / "lumora" / name, std::ios::binary) << text;
    }
    std::string read(std::string_view key, std::size_t maxLength = 8) const {
        return profiles.readPrivate("LUMORA.INI", "lumora", key, "?", maxLength);
    }

    TemporaryFolder folder;
    FolderProfiles profiles{folder.path() / "lumora",
                            FolderProfiles::printerFallback([] { return std::string("Default,cups,"); })};
};

TEST_F(SettingsFiles, MissingFileSectionOrKeyGiveTheDefaultCutToTheLimit) {
    EXPECT_EQ(profiles.privateFile("LUMORA.INI"), ProfileFile::Absent);
    EXPECT_EQ(read("xscale"), "?");
    EXPECT_EQ(profiles.readPrivate("LUMORA.INI", "lumora", "xscale", "defaulted", 3), "def");
    writeFile("LUMORA.INI", "[other]\nxscale=2\n");
    EXPECT_EQ(read("xscale"), "?");
    writeFile("LUMORA.INI", "[lumora]\nxoffset=2\n");
    EXPECT_EQ(read("xscale"), "?");
}

TEST_F(SettingsFiles, ValuesReadWithoutSurroundingBlanksAndCutToTheLimit) {
    writeFile("LUMORA.INI", "; written by hand\r\n[ Lumora ]\r\nXScale =  1.000E+00 \r\nnangval=\t 91\r\nncheck=\r\n");
    EXPECT_EQ(read("xscale"), "1.000E+0");
    EXPECT_EQ(read("NANGVAL"), "91");
    EXPECT_EQ(read("ncheck"), "") << "a key that is present but empty is not the default";
}

TEST_F(SettingsFiles, WritingCreatesTheFolderAndKeepsTheTextsInTheirOrder) {
    for (auto [key, value] : {std::pair{"xscale", "1.0"},
                              {"xoffset", "0"},
                              {"yscale", " 1.500E+00"},
                              {"yoffset", "0"},
                              {"nangval", " 37"},
                              {"ncheck", " 20"}})
        ASSERT_EQ(profiles.writePrivate("LUMORA.INI", "lumora", key, value), ProfileStatus::Written);
    EXPECT_EQ(fileText("LUMORA.INI"),
              "[lumora]\nxscale=1.0\nxoffset=0\nyscale= 1.500E+00\nyoffset=0\nnangval= 37\nncheck= 20\n");
    EXPECT_EQ(read("yscale"), "1.500E+0");
}

TEST_F(SettingsFiles, RewritingAKeyLeavesEveryOtherLineAsItWas) {
    writeFile("LUMORA.INI", "; mine\r\n[lumora]\r\nnangval= 37\r\n\r\n[other]\r\nkey=keep\r\n");
    ASSERT_EQ(profiles.writePrivate("LUMORA.INI", "LUMORA", "NangVal", " 91"), ProfileStatus::Written);
    ASSERT_EQ(profiles.writePrivate("LUMORA.INI", "lumora", "ncheck", " 30"), ProfileStatus::Written);
    ASSERT_EQ(profiles.writePrivate("LUMORA.INI", "third", "a", "b"), ProfileStatus::Written);
    EXPECT_EQ(fileText("LUMORA.INI"),
              "; mine\r\n[lumora]\r\nNangVal= 91\r\nncheck= 30\r\n\r\n[other]\r\nkey=keep\r\n[third]\r\na=b\r\n");
}

TEST_F(SettingsFiles, RefusedWritesChangeNothing) {
    writeFile("LUMORA.INI", "[lumora]\nncheck= 20\n");
    EXPECT_EQ(profiles.writePrivate("LUMORA.INI", "lumora", "ncheck", "1\n[evil]"), ProfileStatus::Failed);
    EXPECT_EQ(profiles.writePrivate("LUMORA.INI", "lumora", "a=b", "1"), ProfileStatus::Failed);
    EXPECT_EQ(profiles.writePrivate("LUMORA.INI", "lu]mora", "a", "1"), ProfileStatus::Failed);
    EXPECT_EQ(profiles.writePrivate("LUMORA.INI", "lumora", " ", "1"), ProfileStatus::Failed);
    EXPECT_EQ(fileText("LUMORA.INI"), "[lumora]\nncheck= 20\n");
}

TEST_F(SettingsFiles, NamesWithBlanksAroundThemAreRefusedBecauseTheyWouldNeverBeFoundAgain) {
    writeFile("LUMORA.INI", "[lumora]\nncheck= 20\n");
    for (auto [section, key] : {std::pair{"lumora", " ncheck"},
                                {"lumora", "ncheck "},
                                {"lumora", "ncheck\t"},
                                {" lumora", "ncheck"},
                                {"lumora ", "ncheck"},
                                {"\tlumora", "ncheck"}})
        EXPECT_EQ(profiles.writePrivate("LUMORA.INI", section, key, " 30"), ProfileStatus::Failed)
            << "[" << section << "] " << key;
    EXPECT_EQ(fileText("LUMORA.INI"), "[lumora]\nncheck= 20\n");
    ASSERT_EQ(profiles.writePrivate("LUMORA.INI", "lu mora", "n check", " 30"), ProfileStatus::Written)
        << "blanks inside a name are kept";
    EXPECT_EQ(profiles.readPrivate("LUMORA.INI", "lu mora", "n check", "?", 8), "30");
}

// Folders, pipes, endless devices and huge files under the settings files' names are read as
// unreadable files, at once, and never replaced.
TEST_F(SettingsFiles, OddFilesAreUnreadableWithoutWaitingAndStayAsTheyWere) {
    const auto within = [](const std::filesystem::path& odd, auto call) { return scripted::returnsWithin(call, odd, 5s); };
    for (OddFile kind : scripted::oddFiles) {
        TemporaryFolder home;
        FolderProfiles odd(home.path(), FolderProfiles::printerFallback([] { return std::string("Default,cups,"); }));
        const auto settings = home.path() / "LUMORA.INI";
        const auto system = home.path() / FolderProfiles::systemProfileName;
        scripted::makeOddFile(settings, kind);
        scripted::makeOddFile(system, kind);
        SCOPED_TRACE(scripted::nameOf(kind));

        EXPECT_EQ(within(settings, [&] { return odd.privateFile("LUMORA.INI"); }), ProfileFile::Unreadable);
        EXPECT_EQ(within(settings, [&] { return odd.readPrivate("LUMORA.INI", "lumora", "xscale", "?", 8); }), "?");
        EXPECT_EQ(within(settings, [&] { return odd.writePrivate("LUMORA.INI", "lumora", "ncheck", " 20"); }),
                  ProfileStatus::Failed);
        EXPECT_EQ(within(system, [&] { return odd.readSystem("windows", "device", ",,,", 80); }), "Default,cups,")
            << "the system profile holds no entries, so the default printer is used";
        EXPECT_TRUE(scripted::isOddFile(settings, kind));
        EXPECT_TRUE(scripted::isOddFile(system, kind));
    }
}

TEST_F(SettingsFiles, AFileOfOneMebibyteIsReadAndOneByteMoreIsNot) {
    const std::string entries = "[lumora]\nxscale=2\n;";
    std::string content = entries + std::string(maxProfileBytes - entries.size() - 1, 'x') + "\n";
    ASSERT_EQ(content.size(), maxProfileBytes);
    writeFile("LUMORA.INI", content);
    EXPECT_EQ(profiles.privateFile("LUMORA.INI"), ProfileFile::Readable);
    EXPECT_EQ(read("xscale"), "2");
    writeFile("LUMORA.INI", content + "\n");
    EXPECT_EQ(profiles.privateFile("LUMORA.INI"), ProfileFile::Unreadable);
    EXPECT_EQ(read("xscale"), "?");
    EXPECT_EQ(profiles.writePrivate("LUMORA.INI", "lumora", "xscale", "3"), ProfileStatus::Failed);
    EXPECT_TRUE(fileText("LUMORA.INI") == content + "\n") << "the file is left as it was";
}

TEST_F(SettingsFiles, AWriteThatWouldTakeTheFilePastTheLimitIsRefused) {
    const std::string entries = "[lumora]\nxscale=2\n;";
    const std::string content = entries + std::string(maxProfileBytes - entries.size() - 1, 'x') + "\n";
    writeFile("LUMORA.INI", content);
    EXPECT_EQ(profiles.writePrivate("LUMORA.INI", "lumora", "ncheck", " 20"), ProfileStatus::Failed);
    EXPECT_TRUE(fileText("LUMORA.INI") == content) << "the file is left as it was";
    EXPECT_EQ(profiles.privateFile("LUMORA.INI"), ProfileFile::Readable);
    EXPECT_EQ(profiles.writePrivate("LUMORA.INI", "lumora", "xscale", "3"), ProfileStatus::Written)
        << "a write that keeps the size within the limit still goes through";
    EXPECT_EQ(read("xscale"), "3");
}

TEST_F(SettingsFiles, AnUnwritableFolderIsReportedAsAFailure) {
    std::ofstream(folder.path() / "blocker") << "a file where the folder should be";
    FolderProfiles blocked(folder.path() / "blocker" / "lumora", {});
    EXPECT_EQ(blocked.writePrivate("LUMORA.INI", "lumora", "ncheck", " 20"), ProfileStatus::Failed);
}

TEST_F(SettingsFiles, TheSystemProfileDescribesTheDefaultPrinterUnlessItNamesOne) {
    EXPECT_EQ(profiles.readSystem("Windows", "Device", ",,,", 80), "Default,cups,");
    EXPECT_EQ(profiles.readSystem("windows", "other", ",,,", 80), ",,,");
    writeFile(std::string(FolderProfiles::systemProfileName), "[windows]\ndevice=Office,pdf,/tmp/out.pdf\n");
    EXPECT_EQ(profiles.readSystem("Windows", "Device", ",,,", 80), "Office,pdf,/tmp/out.pdf");
    EXPECT_EQ(profiles.readSystem("Windows", "Device", ",,,", 6), "Office");
}

}  // namespace
}  // namespace lumora::platform
