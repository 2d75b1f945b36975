#pragma once

// The graphs on the scripted window system: a main window, the program state the graphs read,
// and ways to reach what a graph window painted into its picture.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "graphs/graphs.h"
#include "model/model_table.h"
#include "platform/scripted/scripted_platform.h"
#include "platform/scripted/temporary_folder.h"
#include "resources/catalog.h"
#include "resources/ids.h"

namespace lumora::testing {

using platform::Answer;
using platform::Pen;
using platform::PenStyle;
using platform::Point;
using platform::Rect;
using platform::Size;
using platform::scripted::DialogScript;
using platform::scripted::DrawOp;
using platform::scripted::LineOp;
using platform::scripted::RecordingSurface;
using platform::scripted::ScriptedWindow;
using platform::scripted::TextOp;

inline constexpr Pen blackSolid{PenStyle::Solid, {0, 0, 0}, 1};
inline constexpr Pen redDash{PenStyle::Dash, {255, 0, 0}, 1};
inline constexpr Pen magentaDot{PenStyle::Dot, {255, 0, 255}, 1};
inline constexpr Pen blueDashDot{PenStyle::DashDot, {0, 0, 255}, 1};
inline constexpr Pen azureDot{PenStyle::Dot, {0, 127, 255}, 1};

// The lines drawn with `pen`.
inline std::vector<LineOp> linesWith(const std::vector<LineOp>& lines, const Pen& pen)
{
    std::vector<LineOp> found;
    for (const LineOp& line : lines)
        if (line.pen == pen) found.push_back(line);
    return found;
}

// The text drawn at `at`, or nothing.
inline std::optional<std::string> textAt(const std::vector<TextOp>& texts, Point at)
{
    for (const TextOp& text : texts)
        if (text.at == at) return text.text;
    return std::nullopt;
}

inline bool hasLine(const std::vector<LineOp>& lines, Point from, Point to)
{
    for (const LineOp& line : lines)
        if (line.from == from && line.to == to) return true;
    return false;
}

// The main window: a window of its own that the graph windows belong to.
class MainWindowHandler final : public platform::WindowHandler {
public:
    void command(platform::CommandId) override {}
    void paint(platform::Surface&, Rect) override {}
};

class GraphsTest : public ::testing::Test {
protected:
    GraphsTest()
    {
        mainWindow->show();
        settings.NANG = 0;
    }

    GraphsContext context()
    {
        return {ui.services(), mainWindow->handle(), run, model, settings, print, angles, lineHeight};
    }

    // A finished range run: rows 1..count with sizes first, first + step, ... and the values
    // `value(i)` for the four quantities.
    template <typename Values>
    void storeRange(int count, float first, float step, Values value)
    {
        for (int i = 1; i <= count; ++i) {
            const float size = first + static_cast<float>(i - 1) * step;
            const auto [ext, sca, abs, bak] = value(i);
            run.sizeResults.rows[i] = {size, ext, sca, abs, bak};
        }
        run.sizeResults.sizeCount = static_cast<std::int16_t>(count);
        run.sizeResults.storedRows = static_cast<std::int16_t>(count);
        run.flags.sizeGraphReady = count > 1;
    }

    // The run's refractive index and wavelength as a confirmed dialog stores their texts.
    void storeIndex(float m, float k, float wavelength)
    {
        run.values.mField = realStoredText(m);
        run.values.kField = realStoredText(k);
        run.values.wavelengthField = realStoredText(wavelength);
    }

    // A run with `count` angles every 180 / (count - 1) degrees.
    template <typename Values>
    void storeAngles(int count, Values value)
    {
        settings.NANG = static_cast<std::int16_t>(count);
        for (int j = 0; j < count; ++j) {
            angles.thetaDegrees[j] = static_cast<float>(j * 180.0 / (count - 1));
            const auto [pfn, i1, i2] = value(j);
            angles.PFN[j] = pfn;
            angles.I1[j] = i1;
            angles.I2[j] = i2;
        }
        run.flags.phaseGraphReady = true;
    }

    // The graph window the graphs opened last, or nullptr.
    ScriptedWindow* graphWindow() const
    {
        ScriptedWindow* newest = ui.windows.newest();
        return newest && newest->handle() != mainWindow->handle() ? newest : nullptr;
    }

    void choose(ScriptedWindow& window, platform::CommandId id)
    {
        ui.windows.queue(platform::scripted::ChooseCommand{window.handle(), id});
        ui.pump.dispatchWaiting();
    }

    void close(ScriptedWindow& window)
    {
        ui.windows.queue(platform::scripted::CloseFrame{window.handle()});
        ui.pump.dispatchWaiting();
    }

    // The picture the window's last paint copied to the screen.
    static const RecordingSurface* pictureOf(const ScriptedWindow& window)
    {
        const RecordingSurface* screen = window.lastPaint();
        if (!screen) return nullptr;
        for (const DrawOp& op : screen->operations())
            if (const auto* copy = std::get_if<platform::scripted::CopyOp>(&op))
                return dynamic_cast<const RecordingSurface*>(copy->from);
        return nullptr;
    }

    // What the last paint drew into the picture: everything after the picture was last cleared.
    static RecordingSurface lastDrawing(const RecordingSurface& picture)
    {
        RecordingSurface drawing(picture.size(), {}, {});
        const auto& ops = picture.operations();
        std::size_t start = 0;
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (std::holds_alternative<platform::scripted::ClearOp>(ops[i])) start = i + 1;
        for (std::size_t i = start; i < ops.size(); ++i) {
            if (const auto* pen = std::get_if<platform::scripted::PenOp>(&ops[i])) drawing.selectPen(pen->pen);
            if (const auto* move = std::get_if<platform::scripted::MoveOp>(&ops[i])) drawing.moveTo(move->to);
            if (const auto* line = std::get_if<LineOp>(&ops[i])) drawing.lineTo(line->to);
            if (const auto* text = std::get_if<TextOp>(&ops[i])) drawing.textOut(text->at, text->text);
        }
        return drawing;
    }

    platform::scripted::TemporaryFolder folder;
    platform::scripted::ScriptedPlatform ui{resources::catalog(), folder.path()};
    MainWindowHandler mainHandler;
    std::unique_ptr<platform::Window> mainWindow =
        ui.windows.create({"* Lumora 4.2 *", {50, 50}, {560, 400}, "LUMORA_1", "", {}, true, true}, mainHandler);
    RunData run;
    ModelData model;
    Settings settings;
    PrintSettings print;
    AngularArrays angles;
    int lineHeight = 16;
    Graphs graphs{context()};  // last: it goes first
};

}  // namespace lumora::testing
