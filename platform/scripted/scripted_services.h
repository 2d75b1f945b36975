#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/file_dialog.h"
#include "platform/help_viewer.h"
#include "platform/message_pump.h"
#include "platform/system_info.h"

// The small services of the scripted window system: each records what the program asked.
namespace lumora::platform::scripted {

// A pump for code that runs without windows: each call runs `action` with the call's number,
// counted from 1, as a dispatched message would (for example, choose STOP at the third call).
class ActionPump final : public MessagePump {
public:
    explicit ActionPump(std::function<void(int call)> action) : action_(std::move(action)) {}
    void dispatchWaiting() override { action_(++calls_); }
    int calls() const { return calls_; }

private:
    std::function<void(int)> action_;
    int calls_ = 0;
};

struct FileDialogRequest {
    WindowHandle owner;
    std::string initialName;
};

// Answers the "File Save As" dialog from a queue; a dialog with no answer queued, and answers
// left over at the end, fail the running test (the dialog then counts as cancelled).
class ScriptedFileDialogs final : public FileDialogs {
public:
    ~ScriptedFileDialogs() override;
    void choose(std::string path) { answers_.emplace_back(std::move(path)); }
    void cancel() { answers_.emplace_back(std::nullopt); }
    const std::vector<FileDialogRequest>& shown() const { return shown_; }

    std::optional<std::string> saveAs(WindowHandle owner, std::string_view initialName) override;

private:
    std::deque<std::optional<std::string>> answers_;
    std::vector<FileDialogRequest> shown_;
};

struct HelpRequest {
    std::string file;
    WindowHandle owner;
};

class ScriptedHelpViewer final : public HelpViewer {
public:
    void showIndex(std::string_view file, WindowHandle owner) override { shown_.push_back({std::string(file), owner}); }
    const std::vector<HelpRequest>& shown() const { return shown_; }

private:
    std::vector<HelpRequest> shown_;
};

class ScriptedConsole final : public Console {
public:
    void write(std::string_view text) override { text_ += text; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

class ScriptedSystemInfo final : public SystemInfo {
public:
    std::string path = "/opt/lumora/lumora";
    std::map<std::string, std::string, std::less<>> variables;

    std::string programPath() const override { return path; }
    std::optional<std::string> environment(std::string_view name) const override;
};

}  // namespace lumora::platform::scripted
