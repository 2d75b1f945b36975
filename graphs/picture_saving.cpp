#include "graphs/picture_saving.h"

#include <filesystem>
#include <system_error>

#include "graphs/graph_messages.h"
#include "platform/names.h"

namespace lumora::graphs {
namespace {

namespace fs = std::filesystem;
using platform::Answer;

enum class Permission {
    write,        // the name is free, or the user agreed to replace the file
    chooseAgain,  // back to the file dialog
    stop,         // the command ends without saving
};

Permission overwritePermission(const PictureSavingServices& services, const fs::path& target) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(target, error))) return Permission::write;
    switch (services.messageBoxes.show(overwriteQuestion(services.owner, target.string()))) {
        case Answer::Yes: return Permission::write;
        case Answer::No: return Permission::chooseAgain;
        default: return Permission::stop;
    }
}

}  // namespace

std::optional<platform::PictureFormat> pictureFormatOf(std::string_view fileName) {
    const std::string extension = fs::path(fileName).extension().string();
    if (platform::equalIgnoringCase(extension, ".svg")) return platform::PictureFormat::Svg;
    if (platform::equalIgnoringCase(extension, ".png")) return platform::PictureFormat::Png;
    return std::nullopt;
}

void savePictureFile(const platform::PictureDrawing& draw, platform::Size picture,
                     const PictureSavingServices& services) {
    const MessageOwner boxes(services.messageBoxes, services.owner);
    for (;;) {
        const auto chosen = services.fileDialogs.saveAs(services.owner, "");
        if (!chosen) return;
        const auto format = pictureFormatOf(*chosen);
        if (!format) {
            boxes.show(messages::pictureFormat);
            continue;
        }
        const fs::path target(*chosen);
        const Permission permission = overwritePermission(services, target);
        if (permission == Permission::stop) return;
        if (permission == Permission::chooseAgain) continue;
        const platform::PictureFileResult result = services.pictureFiles.write(target, *format, picture, draw);
        if (result.status == platform::PictureFileStatus::Written) return;
        boxes.show(messages::pictureNotSaved, messages::pictureNotSavedText(target.string(), result.reason));
    }
}

}  // namespace lumora::graphs
