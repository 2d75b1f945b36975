#include "platform/qt/qt_services.h"

#include <QApplication>
#include <QFileDialog>
#include <QUrl>
#include <QWindow>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/qt/qt_text.h"

namespace lumora::platform::qt {

std::optional<std::string> QtFileDialogs::saveAs(WindowHandle owner, std::string_view initialName) {
    QFileDialog dialog(owners_.find(owner), QStringLiteral("File Save As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("All files (*)"));
    // The caller asks about existing files itself; our own dialog also behaves alike everywhere.
    dialog.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseNativeDialog);
    if (!initialName.empty()) dialog.selectFile(toQt(initialName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return fromQt(dialog.selectedFiles().constFirst());
}

namespace {

// The help window. A modal dialog blocks every window except its own children, transient ones
// included; whenever one would block the help window, the help window becomes such a child, so
// that help opened from a dialog's Help! button, or open before the dialog, can be read,
// scrolled and clicked while the dialog stays open.
class HelpWindow final : public QTextBrowser {
protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked) belongToModalDialog();
        return QTextBrowser::event(event);
    }

private:
    void belongToModalDialog() {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && dialog != this && windowHandle()) windowHandle()->setTransientParent(dialog->windowHandle());
    }
};

}  // namespace

QtHelpViewer::~QtHelpViewer() { delete window_.data(); }

void QtHelpViewer::showIndex(std::string_view file, WindowHandle) {
    std::filesystem::path path(file);
    if (!path.has_parent_path()) path = findHelpFile(system_.programPath(), file);
    if (!window_) {
        window_ = new HelpWindow();
        window_->setWindowTitle(QStringLiteral("Lumora Help"));
        window_->resize(640, 480);
    }
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error))
        window_->setSource(QUrl::fromLocalFile(toQt(path.string())), QTextDocument::HtmlResource);
    else
        window_->setPlainText(QStringLiteral("The help file %1 cannot be found.").arg(toQt(path.string())));
    window_->show();
    window_->raise();
    window_->activateWindow();
}

QtConsole::~QtConsole() { delete window_.data(); }

void QtConsole::write(std::string_view text) {
    std::cerr.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cerr.flush();
    if (!window_) {
        window_ = new QPlainTextEdit();
        window_->setReadOnly(true);
        window_->setWindowTitle(QStringLiteral("Lumora Console"));
        window_->resize(560, 300);
    }
    window_->moveCursor(QTextCursor::End);
    window_->insertPlainText(withPlainLineBreaks(text));
    window_->show();
}

std::string QtSystemInfo::programPath() const { return fromQt(QCoreApplication::applicationFilePath()); }

std::optional<std::string> QtSystemInfo::environment(std::string_view name) const {
    const char* value = std::getenv(std::string(name).c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace lumora::platform::qt
