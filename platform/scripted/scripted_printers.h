#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/picture_file.h"
#include "platform/printer.h"
#include "platform/scripted/recording_surface.h"

namespace lumora::platform::scripted {

struct PrintedDocument {
    PrinterDescription printer;
    std::string name;
    std::vector<std::unique_ptr<RecordingSurface>> pages;
    int endedPages = 0;  // endPage calls on a page of this document
    bool ended = false;  // endDocument was called
};

// Printers that record their documents. A description names a usable printer when its device
// is one of `usableDevices`.
class ScriptedPrinters final : public Printers {
public:
    static constexpr std::string_view defaultDevice = "Scripted Printer";

    explicit ScriptedPrinters(const ScriptedFonts& fonts) : fonts_(fonts) {}

    std::set<std::string> usableDevices{std::string(defaultDevice)};
    Size pageSize{510, 660};  // printable pixels; the height is the vertical resolution

    std::unique_ptr<PrinterContext> open(const PrinterDescription& printer) override;

    const std::vector<PrinterDescription>& opened() const { return opened_; }
    const std::vector<std::unique_ptr<PrintedDocument>>& documents() const { return documents_; }

private:
    const ScriptedFonts& fonts_;
    std::vector<PrinterDescription> opened_;
    std::vector<std::unique_ptr<PrintedDocument>> documents_;
};

struct WrittenPicture {
    std::filesystem::path file;
    PictureFormat format;
    std::unique_ptr<RecordingSurface> drawing;  // of the picture's size, with the screen's fonts
};

// Picture files that record their drawing. Each written file also exists on disk (a line naming
// the format), so the program's questions about existing files meet real files.
class ScriptedPictureFiles final : public PictureFiles {
public:
    explicit ScriptedPictureFiles(const ScriptedFonts& fonts) : fonts_(fonts) {}

    bool failing = false;  // every write fails, as on a full disk

    PictureFileResult write(const std::filesystem::path& file, PictureFormat format, Size picture,
                            const PictureDrawing& draw) override;
    const std::vector<WrittenPicture>& written() const { return written_; }

private:
    const ScriptedFonts& fonts_;
    std::vector<WrittenPicture> written_;
};

}  // namespace lumora::platform::scripted
