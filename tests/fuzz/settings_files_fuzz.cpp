// The settings files as real files in a folder of their own: "LUMORA.INI" through readSettings
// and writeSettings, "system-profile.ini" through findPrinter.
//
// Each input gives the two files' contents and then the choices: what each file is (a regular
// file, none, a folder, a pipe, a link to /dev/zero, a regular file one byte over the size limit
// or exactly at it) and what the program writes (NANG, NCHECK and the print settings with the
// texts the program keeps for them). The parts are separated by a byte 0xFF, which no text file
// of ours holds; a part that is not there is an empty file.
//
// Expected: reading follows the rules of the file (no file or no "xscale": nothing changes,
// silently; a key missing or empty, a value that is no number or one the dialogs refuse, or a file
// that cannot be read: the one message and nothing changes; otherwise every value, with its text),
// written settings read back as written, writing changes no other entry and no other file and
// replaces nothing it cannot read, and the printer is the one the system profile names (or the
// system's default printer when it names none or cannot be read). Nothing waits on a pipe.

#include <fuzzer/FuzzedDataProvider.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "input/settings_file.h"
#include "model/number_text.h"
#include "model/text_to_number.h"
#include "platform/folder_profiles.h"
#include "platform/printer.h"
#include "platform/profile_text.h"
#include "profile_entries.h"

namespace {

using namespace lumora;
using fuzz::check;
namespace fs = std::filesystem;

constexpr platform::WindowHandle mainWindow{1};
constexpr std::string_view defaultPrinter = "Default,cups,";
constexpr std::string_view keys[] = {"xscale", "xoffset", "yscale", "yoffset", "nangval", "ncheck"};

class RecordingBoxes final : public platform::MessageBoxes {
public:
    platform::Answer show(const platform::MessageBoxRequest& request) override {
        shown.push_back(request);
        return platform::Answer::Ok;
    }
    std::vector<platform::MessageBoxRequest> shown;
};

class RecordingPrinters final : public platform::Printers {
public:
    std::unique_ptr<platform::PrinterContext> open(const platform::PrinterDescription& printer) override {
        opened.push_back(printer);
        return nullptr;
    }
    std::vector<platform::PrinterDescription> opened;
};

// The folder the files live in, made once per process and emptied before every input.
const fs::path& folder() {
    static const fs::path path = [] {
        const char* temporary = std::getenv("TMPDIR");
        std::string pattern = std::string(temporary && *temporary ? temporary : "/tmp") + "/lumora-fuzz-XXXXXX";
        check(mkdtemp(pattern.data()) != nullptr, "cannot make a temporary folder");
        std::atexit([] { fs::remove_all(folder()); });
        return fs::path(pattern);
    }();
    return path;
}

enum class Kind { regular, absent, folder, pipe, endless, tooLarge, atLimit };

struct FilePlan {
    Kind kind = Kind::regular;
    std::string content;

    bool readable() const { return kind == Kind::regular || kind == Kind::atLimit; }
    bool unreadable() const { return !readable() && kind != Kind::absent; }
    // The text the program reads, or nothing when it reads none.
    std::optional<std::string> text() const { return readable() ? std::optional(content) : std::nullopt; }
};

Kind chooseKind(FuzzedDataProvider& input) {
    // Mostly regular files (an input without choices makes both regular); the two of a mebibyte
    // take a hundred times as long, so are rarest.
    struct Share {
        int below;  // the kind of choices below this
        Kind kind;
    };
    constexpr Share shares[] = {{226, Kind::regular}, {242, Kind::absent},  {246, Kind::folder},
                                {250, Kind::pipe},    {254, Kind::endless}, {255, Kind::tooLarge}};
    const int choice = input.ConsumeIntegralInRange(0, 255);
    for (const Share& share : shares)
        if (choice < share.below) return share.kind;
    return Kind::atLimit;
}

// Puts the file there; the two sizes around the limit end the content with a line of
// semicolons, which names no entry (and, unlike blanks, is quick to look past).
void place(const fs::path& path, FilePlan& file) {
    const auto padTo = [&](std::size_t size) {
        file.content += '\n';
        if (file.content.size() < size) file.content.append(size - file.content.size(), ';');
    };
    switch (file.kind) {
        case Kind::absent: return;
        case Kind::folder: fs::create_directory(path); return;
        case Kind::pipe: check(mkfifo(path.c_str(), 0600) == 0, "cannot make a pipe"); return;
        case Kind::endless: fs::create_symlink("/dev/zero", path); return;
        case Kind::tooLarge: padTo(platform::maxProfileBytes + 1); break;
        case Kind::atLimit:
            padTo(platform::maxProfileBytes);
            file.content.resize(platform::maxProfileBytes);
            break;
        case Kind::regular: break;
    }
    std::ofstream(path, std::ios::binary) << file.content;
}

std::optional<std::string> contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// What is there under the name, the content of a regular file included; never opens anything else.
std::string describe(const fs::path& path) {
    const fs::file_status status = fs::symlink_status(path);
    if (!fs::is_regular_file(status)) return std::to_string(static_cast<int>(status.type()));
    return "regular " + contentOf(path).value_or("");
}

// What the file's "lumora" section holds for `key`, as the program reads it: without the blanks
// around it and cut to `length` characters; nothing without the file, the section or the key.
std::optional<std::string> fileValue(const std::optional<std::string>& file, std::string_view key, std::size_t length) {
    if (!file) return std::nullopt;
    auto value = platform::profile_text::findValue(*file, "lumora", key);
    if (value) value->resize(std::min(value->size(), length));
    return value;
}

bool present(const std::optional<std::string>& value) { return value && !value->empty() && value->front() != '?'; }

// A print setting's value as the program keeps it, the value of its stored text form; nothing for
// a text that is no number or whose stored form is beyond the 32-bit range.
std::optional<float> realSetting(const std::string& text) {
    const RealConversion read = textToReal(text);
    if (read.errorPosition != 0) return std::nullopt;
    const RealConversion kept = textToReal(valueText10(read.value));
    if (kept.errorPosition != 0) return std::nullopt;
    return kept.value;
}

std::optional<long> integerSetting(const std::string& text) {
    const IntConversion read = textToInt(text);
    if (read.errorPosition != 0) return std::nullopt;
    return read.value;
}

std::uint32_t bitsOf(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

bool sameSettings(const Settings& a, const Settings& b) {
    return a.NANG == b.NANG && a.nangText == b.nangText && a.NCHECK == b.NCHECK && a.ncheckText == b.ncheckText;
}

bool samePrint(const PrintSettings& a, const PrintSettings& b) {
    return bitsOf(a.printScaleX) == bitsOf(b.printScaleX) && a.printScaleXText == b.printScaleXText &&
           bitsOf(a.printOffsetX) == bitsOf(b.printOffsetX) && a.printOffsetXText == b.printOffsetXText &&
           bitsOf(a.printScaleY) == bitsOf(b.printScaleY) && a.printScaleYText == b.printScaleYText &&
           bitsOf(a.printOffsetY) == bitsOf(b.printOffsetY) && a.printOffsetYText == b.printOffsetYText;
}

float* realOf(PrintSettings& print, std::size_t i) {
    float* values[] = {&print.printScaleX, &print.printOffsetX, &print.printScaleY, &print.printOffsetY};
    return values[i];
}

std::string* textOf(PrintSettings& print, std::size_t i) {
    std::string* texts[] = {&print.printScaleXText, &print.printOffsetXText, &print.printScaleYText,
                            &print.printOffsetYText};
    return texts[i];
}

bool oneBadFileMessage(const RecordingBoxes& boxes) {
    return boxes.shown.size() == 1 && boxes.shown[0].text == messages::badSettingsFile.text &&
           boxes.shown[0].caption == messages::badSettingsFile.caption && boxes.shown[0].owner == mainWindow;
}

// Reads LUMORA.INI as at start-up and checks the outcome against the file's contents.
void checkReading(const platform::Profiles& profiles, const FilePlan& plan) {
    RecordingBoxes boxes;
    Settings settings;
    PrintSettings print;
    const SettingsFileStatus status = readSettings(profiles, MessageOwner(boxes, mainWindow), settings, print);
    const bool unchanged = sameSettings(settings, Settings{}) && samePrint(print, PrintSettings{});
    if (plan.unreadable()) {
        check(status == SettingsFileStatus::unreadable, "a file that cannot be read is not taken as unreadable");
        check(oneBadFileMessage(boxes), "an unreadable file without its one message over the main window");
        check(unchanged, "an unreadable file changed settings");
        return;
    }
    const std::optional<std::string> file = plan.text();

    // The print settings are read with the 12 characters they are written in, NANG and NCHECK
    // with 8.
    std::optional<std::string> values[std::size(keys)];
    bool good = true;
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        values[i] = fileValue(file, keys[i], i < 4 ? 12 : 8);
        good = good && present(values[i]);
    }
    if (!values[0] || values[0]->starts_with("?")) {
        check(status == SettingsFileStatus::missing, "a file without xscale is not taken as missing");
        check(boxes.shown.empty(), "a missing settings file shows a message");
        check(unchanged, "a missing file changed settings");
        return;
    }
    // Every value must be one the dialogs accept: numbers, scale factors above 0, offsets not
    // below 0, NANG in 0..181, NCHECK not below 0.
    std::optional<float> reals[4];
    for (std::size_t i = 0; i < 4; ++i) {
        if (good) reals[i] = realSetting(*values[i]);
        good = good && reals[i] && (i % 2 == 0 ? *reals[i] > 0 : *reals[i] >= 0);
    }
    const auto nang = good ? integerSetting(*values[4]) : std::nullopt;
    const auto ncheck = good ? integerSetting(*values[5]) : std::nullopt;
    good = good && nang && *nang >= 0 && *nang <= 181 && ncheck && *ncheck >= 0;
    if (!good) {
        check(status == SettingsFileStatus::badData, "bad data is not taken as bad");
        check(oneBadFileMessage(boxes), "bad data without its one message over the main window");
        check(unchanged, "bad data changed settings");
        return;
    }
    check(status == SettingsFileStatus::read, "a good file is not read");
    check(boxes.shown.empty(), "a good file shows a message");
    for (std::size_t i = 0; i < 4; ++i) {
        check(bitsOf(*realOf(print, i)) == bitsOf(*reals[i]) && *textOf(print, i) == valueText10(*reals[i]),
              "a print setting is not the file's value with its stored text");
    }
    check(settings.NANG == *nang && settings.nangText == integerText(*nang, 3), "NANG is not the file's");
    check(settings.NCHECK == *ncheck && settings.ncheckText == integerText(*ncheck, 3), "NCHECK is not the file's");
}

// Settings as the program may hold them when it writes: the start-up values, changed where the
// input says to values the dialogs accept, each real with one of the texts the program keeps
// (the stored form of the settings file, the print dialogs' short and long exponent forms) and
// the value of that text.
void chooseSettings(FuzzedDataProvider& input, Settings& settings, PrintSettings& print) {
    if (input.ConsumeBool()) {
        settings.NANG = input.ConsumeIntegralInRange<std::int16_t>(0, 181);
        settings.nangText = integerText(settings.NANG, 3);
    }
    if (input.ConsumeBool()) {
        settings.NCHECK = input.ConsumeIntegralInRange<std::int16_t>(0, INT16_MAX);
        settings.ncheckText = integerText(settings.NCHECK, 3);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        if (!input.ConsumeBool()) continue;
        const float typed = input.ConsumeBool() ? std::fabs(input.ConsumeFloatingPoint<float>())
                                                : static_cast<float>(input.ConsumeIntegralInRange(0, 100000)) / 100;
        std::string text;
        switch (input.ConsumeIntegralInRange(0, 2)) {
            case 0: text = valueText10(typed); break;
            case 1: text = dropExponentHundreds(exponentText(typed, 2)); break;
            default: text = dropExponentHundreds(exponentText(typed, 12)); break;
        }
        const RealConversion kept = textToReal(fuzz::withoutBlanks(text, " "));
        const bool scale = i % 2 == 0;
        if (kept.errorPosition != 0 || (scale ? kept.value <= 0 : kept.value < 0)) continue;  // refused
        *realOf(print, i) = kept.value;
        *textOf(print, i) = text;
    }
}

// Writes the settings and reads them back; checks that nothing else changed.
void checkWriting(platform::FolderProfiles& profiles, const Settings& settings, PrintSettings print,
                  const FilePlan& plan) {
    const fs::path file = folder() / settingsFileName;
    const fs::path systemFile = folder() / platform::FolderProfiles::systemProfileName;
    const std::string settingsBefore = describe(file), systemBefore = describe(systemFile);
    const platform::ProfileStatus written = writeSettings(profiles, settings, print);
    check(describe(systemFile) == systemBefore, "writing the settings file changed the system profile");
    check(!fs::exists(fs::symlink_status(fs::path(file).concat(".new"))), "writing left its temporary file behind");
    if (plan.unreadable()) {
        check(written == platform::ProfileStatus::Failed, "a settings file that cannot be read was written");
        check(describe(file) == settingsBefore, "a settings file that cannot be read was replaced");
        return;
    }
    std::error_code noFile;
    const std::uintmax_t size = fs::file_size(file, noFile);
    check(noFile || size <= platform::maxProfileBytes, "writing took the settings file past its size limit");
    // A file at the size limit refuses the writes that would make it longer; it stays readable.
    if (plan.kind == Kind::atLimit && written == platform::ProfileStatus::Failed) return;
    check(written == platform::ProfileStatus::Written, "writing a regular settings file failed");
    const std::optional<std::string> before = plan.text();
    const std::optional<std::string> after = contentOf(file);
    check(after.has_value(), "the settings file is not there after writing");
    for (const fuzz::Entry& entry : fuzz::entriesOf(before.value_or(""))) {
        bool ours = fuzz::sameName(entry.section, settingsSection);
        ours = ours &&
               std::any_of(std::begin(keys), std::end(keys), [&](auto key) { return fuzz::sameName(entry.key, key); });
        if (ours) continue;
        check(platform::profile_text::findValue(*after, entry.section, entry.key) ==
                  platform::profile_text::findValue(*before, entry.section, entry.key),
              "writing the settings changed another entry");
    }

    RecordingBoxes boxes;
    Settings read;
    PrintSettings readPrint;
    check(readSettings(profiles, MessageOwner(boxes, mainWindow), read, readPrint) == SettingsFileStatus::read,
          "written settings do not read back");
    check(read.NANG == settings.NANG && read.NCHECK == settings.NCHECK, "NANG or NCHECK did not read back as written");
    for (std::size_t i = 0; i < 4; ++i) {
        check(bitsOf(*realOf(readPrint, i)) == bitsOf(*realOf(print, i)),
              "a print setting did not read back as written");
    }
}

void checkPrinter(const platform::Profiles& profiles, const FilePlan& plan) {
    RecordingPrinters printers;
    check(platform::findPrinter(profiles, printers) == nullptr, "a printer that does not exist opened");
    check(printers.opened.size() == 1, "not exactly one printer looked for");
    const std::optional<std::string> system = plan.text();
    std::optional<std::string> named =
        system ? platform::profile_text::findValue(*system, "windows", "device") : std::nullopt;
    std::string description = named.value_or(std::string(defaultPrinter)).substr(0, 80);
    const auto first = description.find(',');
    const auto second = first == std::string::npos ? first : description.find(',', first + 1);
    const platform::PrinterDescription expected{
        description.substr(0, first),
        first == std::string::npos ? "" : description.substr(first + 1, second - first - 1),
        second == std::string::npos ? "" : description.substr(second + 1)};
    check(printers.opened[0] == expected, "not the printer the system profile names");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view whole(reinterpret_cast<const char*>(data), size);
    const auto firstMark = whole.find('\xFF');
    const auto secondMark = firstMark == whole.npos ? whole.npos : whole.find('\xFF', firstMark + 1);
    FilePlan settingsFile{Kind::regular, std::string(whole.substr(0, firstMark))};
    FilePlan systemFile{
        Kind::regular,
        std::string(firstMark == whole.npos ? "" : whole.substr(firstMark + 1, secondMark - firstMark - 1))};
    const std::string_view choices = secondMark == whole.npos ? "" : whole.substr(secondMark + 1);
    FuzzedDataProvider input(reinterpret_cast<const std::uint8_t*>(choices.data()), choices.size());
    settingsFile.kind = chooseKind(input);
    systemFile.kind = chooseKind(input);

    for (const auto& entry : fs::directory_iterator(folder())) fs::remove_all(entry.path());
    place(folder() / settingsFileName, settingsFile);
    place(folder() / platform::FolderProfiles::systemProfileName, systemFile);
    platform::FolderProfiles profiles(
        folder(), platform::FolderProfiles::printerFallback([] { return std::string(defaultPrinter); }));

    checkReading(profiles, settingsFile);
    checkPrinter(profiles, systemFile);
    RecordingBoxes boxes;
    Settings settings;
    PrintSettings print;
    readSettings(profiles, MessageOwner(boxes, mainWindow), settings, print);
    chooseSettings(input, settings, print);
    checkWriting(profiles, settings, print, settingsFile);
    return 0;
}
