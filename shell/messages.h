#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "driver/run_progress.h"
#include "input/messages.h"
#include "platform/message_box.h"
#include "platform/window.h"

// Every text and caption the main window shows, and the names of the files it looks for. The
// question before a file is replaced is shared with the graph windows (input/messages.h).
namespace lumora::shell {

inline constexpr std::string_view mainCaption = "* Lumora 4.2 *";
inline constexpr std::string_view mainMenu = "LUMORA_1";
inline constexpr std::string_view mainIcon = "LUMORA_1";

inline constexpr std::string_view helpFileName = "lumora.hlp";
inline constexpr std::string_view helpOnHelpFileName = "WINHELP.HLP";
inline constexpr std::string_view reportFileName = "lumora.tmp";

inline constexpr std::string_view startupDialog = "startup";
inline constexpr std::string_view aboutDialog = "ABOUT_LUMORA";

// The status line while a run computes: the sizes done of a range, or the level and the radii
// done of a distribution, with a bar for the sizes or the level's radii, and the time so far.
platform::StatusLine runProgressLine(const RunProgress& progress);
// "Run stopped", briefly, after STOP ended a run.
platform::StatusLine runStoppedNotice();

// "Do you want to save?" before unsaved results would be lost.
platform::MessageBoxRequest saveQuestion(platform::WindowHandle owner);
// A save that did not happen: the file, the system's reason and that the report is kept.
platform::MessageBoxRequest saveFailed(platform::WindowHandle owner, std::string_view name, std::string_view reason);
// The chosen name is the report file itself.
platform::MessageBoxRequest saveOntoReport(platform::WindowHandle owner, std::string_view name);
// At start-up: where the report left behind by an earlier, aborted program now is.
platform::MessageBoxRequest earlierReportKept(platform::WindowHandle owner, const std::filesystem::path& kept);
// Before a run: the report file had been removed and was made again with the report so far.
platform::MessageBoxRequest reportRecreated(platform::WindowHandle owner, std::string_view path);
// Before a run: the report file had been removed and cannot be made again.
platform::MessageBoxRequest reportMissing(platform::WindowHandle owner, std::string_view path, std::string_view reason);
// At start-up: no report file could be made, so the program cannot run.
platform::MessageBoxRequest reportNotCreated(const std::filesystem::path& report, std::string_view reason);

}  // namespace lumora::shell
