#include "batch/batch_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "batch/command_line.h"
#include "batch/json_output.h"
#include "batch/terminal_progress.h"
#include "driver/results_csv.h"
#include "driver/run_command.h"
#include "input/model_dialogs.h"
#include "input/options_dialog.h"
#include "input/settings_file.h"
#include "model/init_model_data.h"
#include "platform/console/console_dialogs.h"
#include "platform/console/console_message_boxes.h"
#include "platform/console/console_services.h"
#include "platform/console/interrupt.h"
#include "platform/folder_profiles.h"
#include "resources/catalog.h"
#include "resources/ids.h"

namespace lumora::batch {
namespace {

namespace console = platform::console;

// The key of a settings file given with --settings that the window program does not use.
constexpr std::string_view crossSectionKey = "crosssections";

void say(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stderr); }

class QuietListener final : public RunListener {
public:
    void runStarted() override {}
    void runDeclined() override {}
    void runEnded(GraphOffers) override {}
};

// The settings file named on the command line stands for LUMORA.INI; it is only ever read.
class NamedSettingsFile final : public platform::Profiles {
public:
    explicit NamedSettingsFile(std::string path) : path_(std::move(path)), folder_(".", {}) {}

    std::string readPrivate(std::string_view, std::string_view section, std::string_view key,
                            std::string_view defaultValue, std::size_t maxLength) const override {
        return folder_.readPrivate(path_, section, key, defaultValue, maxLength);
    }
    platform::ProfileFile privateFile(std::string_view) const override { return folder_.privateFile(path_); }
    platform::ProfileStatus writePrivate(std::string_view, std::string_view, std::string_view,
                                         std::string_view) override {
        return platform::ProfileStatus::Failed;
    }
    std::string readSystem(std::string_view, std::string_view, std::string_view defaultValue,
                           std::size_t) const override {
        return std::string(defaultValue);
    }

private:
    // A name with a folder part is used as it stands.
    std::string path_;
    platform::FolderProfiles folder_;
};

std::string withFolder(const std::string& file) {
    const std::filesystem::path path(file);
    return path.has_parent_path() ? file : "./" + file;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Everything one batch run works with.
class Batch {
public:
    explicit Batch(const Request& request)
        : request_(request),
          catalog_(resources::catalog()),
          boxes_(stderr),
          dialogs_(catalog_),
          console_(stderr),
          help_(stderr),
          owner_(boxes_, window_.handle()),
          services_{dialogs_, boxes_, help_, console_, window_.handle(), "lumora.hlp"},
          pump_([this] { askToAbortRun(state_.run.flags, boxes_, window_.handle()); }) {}

    int run();
    std::string fieldList();

private:
    bool readSettingsFile();
    bool takeOptionValues();
    bool enterModel();
    std::string output(bool completed) const;
    bool write(const std::string& bytes) const;

    const Request& request_;
    const platform::ResourceCatalog& catalog_;
    ProgramState state_;
    console::ConsoleMessageBoxes boxes_;
    console::ConsoleDialogs dialogs_;
    console::ConsoleWindow window_;
    console::StreamConsole console_;
    console::StreamHelpViewer help_;
    MessageOwner owner_;
    DialogServices services_;
    console::ConsolePump pump_;
    console::Entries entered_;
};

bool Batch::readSettingsFile() {
    if (!request_.settingsFile) {
        initModelData(state_.model, state_.settings, state_.print, state_.angles,
                      [](Settings&, PrintSettings&) { return false; });
        return true;
    }
    const NamedSettingsFile file(withFolder(*request_.settingsFile));
    SettingsFileStatus status = SettingsFileStatus::missing;
    initModelData(state_.model, state_.settings, state_.print, state_.angles,
                  [&](Settings& settings, PrintSettings& print) {
                      status = readSettings(file, owner_, settings, print);
                      return status == SettingsFileStatus::read;
                  });
    if (status == SettingsFileStatus::missing) {
        if (file.privateFile(settingsFileName) == platform::ProfileFile::Absent)
            say("lumora-batch: there is no settings file " + *request_.settingsFile + "\n");
        else
            say("lumora-batch: " + *request_.settingsFile + " holds no section \"" + std::string(settingsSection) +
                "\" with the key \"xscale\"\n");
        return false;
    }
    if (status != SettingsFileStatus::read) return false;
    const std::string option = file.readPrivate(settingsFileName, settingsSection, crossSectionKey, "0", 8);
    if (option != "0" && option != "1") {
        say("lumora-batch: " + std::string(crossSectionKey) + " in " + *request_.settingsFile + " is 0 or 1, not '" +
            option + "'\n");
        return false;
    }
    state_.settings.crossSectionOption = option == "1";
    return true;
}

// --angles, --ncheck and --cross-sections as typed into the Options dialog, with its checks.
bool Batch::takeOptionValues() {
    namespace control = resources::control::options;
    if (!request_.angles && !request_.ncheck && !request_.crossSections) return true;
    console::TextDialog options(platform::findDialog(catalog_, "OPTIONS_1"), window_.handle());
    fillOptions(options, state_.settings);
    if (request_.angles) options.setText(control::nang, *request_.angles);
    if (request_.ncheck) options.setText(control::ncheck, *request_.ncheck);
    if (request_.crossSections) options.setChecked(control::crossSections, true);
    return takeOptions(options, owner_, state_.settings, state_.angles);
}

// The model's dialog with the --set values typed in and OK pressed.
bool Batch::enterModel() {
    for (const auto& [field, value] : request_.sets) entered_[field->control] = value;
    dialogs_.enter(entered_);
    const platform::DialogOutcome outcome =
        runModelDialog(request_.model->row, state_.model, state_.run.sizeResults.sizeCount, services_);
    for (const auto& [control, text] : dialogs_.shown()) entered_.try_emplace(control, text);
    return outcome.status == platform::DialogStatus::Ended && outcome.result == platform::okId;
}

std::string Batch::output(bool completed) const {
    switch (request_.format) {
        case Format::csv: return resultsCsv(state_.run.tables);
        case Format::json: {
            JsonRun run{request_.model->name, {}, state_.settings, state_.run.tables, completed};
            for (std::span<const BatchField> part : request_.model->parts) {
                for (const BatchField& field : part) {
                    const auto text = entered_.find(field.control);
                    run.parameters.emplace_back(field.name, text == entered_.end() ? "" : trimmed(text->second));
                }
            }
            return resultsJson(run);
        }
        case Format::report: break;
    }
    return {};
}

// Writes the output whole, replacing a file named with -o.
bool Batch::write(const std::string& bytes) const {
    std::FILE* out = request_.output ? std::fopen(request_.output->c_str(), "wb") : stdout;
    const std::string name = request_.output.value_or("standard output");
    if (!out) {
        say("lumora-batch: cannot write " + name + ": " + std::strerror(errno) + "\n");
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    const int writeError = errno;
    const bool closed = request_.output ? std::fclose(out) == 0 : std::fflush(out) == 0;
    if (written && closed) return true;
    say("lumora-batch: cannot write " + name + ": " + std::strerror(written ? errno : writeError) + "\n");
    return false;
}

int Batch::run() {
    console::catchInterrupt();
    if (!readSettingsFile() || !takeOptionValues() || !enterModel()) return refusedStatus;

    ReportLines lines;
    ReportInMemory report("lumora-batch output");
    bool dataChanged = false;
    const std::int16_t viewPageLines = 22;
    QuietListener listener;
    // Progress only where someone watches: on a terminal, not in a pipe or a file.
    TerminalProgress progress(stderr, request_.model->name);
    BoxesOverProgress boxes(boxes_, progress);
    const bool terminal = isatty(STDERR_FILENO) == 1;
    RunContext context{state_,   lines,   report, dataChanged, viewPageLines,
                       listener, window_, boxes,  pump_,       terminal ? &progress : nullptr};
    const RunOutcome outcome = runCommand(context);
    progress.wipe();
    const bool completed = outcome == RunOutcome::completed;

    const std::string bytes = request_.format == Format::report ? report.bytes : output(completed);
    if (!write(bytes)) return reportFileFailureExitStatus;
    if (!completed) return interruptedStatus;
    return state_.run.tables.convergenceReached ? 0 : convergenceStatus;
}

std::string Batch::fieldList() {
    initModelData(state_.model, state_.settings, state_.print, state_.angles,
                  [](Settings&, PrintSettings&) { return false; });
    dialogs_.enter({}, console::Press::cancel);
    runModelDialog(request_.model->row, state_.model, state_.run.sizeResults.sizeCount, services_);
    std::vector<std::string> defaults;
    for (std::span<const BatchField> part : request_.model->parts) {
        for (const BatchField& field : part) {
            const auto text = dialogs_.shown().find(field.control);
            defaults.push_back(text == dialogs_.shown().end() ? std::string() : trimmed(text->second));
        }
    }
    return fieldListText(*request_.model, defaults);
}

}  // namespace

int runBatch(std::span<const std::string> arguments) {
    const Parsed parsed = parseCommandLine(arguments);
    if (!parsed.request) {
        say(parsed.error);
        return refusedStatus;
    }
    const Request& request = *parsed.request;
    if (request.help) {
        const std::string text = request.model ? Batch(request).fieldList() : usageText();
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    return Batch(request).run();
}

}  // namespace lumora::batch
