#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBrowser>

#include "platform/console.h"
#include "platform/file_dialog.h"
#include "platform/help_viewer.h"
#include "platform/qt/widget_handles.h"
#include "platform/system_info.h"

// The smaller services of the Qt window system.
namespace lumora::platform::qt {

class QtFileDialogs final : public FileDialogs {
public:
    explicit QtFileDialogs(const WidgetHandles& owners) : owners_(owners) {}
    std::optional<std::string> saveAs(WindowHandle owner, std::string_view initialName) override;

private:
    const WidgetHandles& owners_;
};

// One help window, reused by every call.
class QtHelpViewer final : public HelpViewer {
public:
    explicit QtHelpViewer(const SystemInfo& system) : system_(system) {}
    ~QtHelpViewer() override;
    void showIndex(std::string_view file, WindowHandle owner) override;
    QTextBrowser* window() const { return window_.data(); }

private:
    const SystemInfo& system_;
    QPointer<QTextBrowser> window_;
};

// A plain text window opened on the first write; everything is also echoed to standard error.
class QtConsole final : public Console {
public:
    ~QtConsole() override;
    void write(std::string_view text) override;
    QPlainTextEdit* window() const { return window_.data(); }

private:
    QPointer<QPlainTextEdit> window_;
};

class QtSystemInfo final : public SystemInfo {
public:
    std::string programPath() const override;
    std::optional<std::string> environment(std::string_view name) const override;
};

}  // namespace lumora::platform::qt
