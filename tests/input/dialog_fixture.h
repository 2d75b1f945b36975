#pragma once

// The input dialogs on the scripted window system: the default table, a main window and the
// services the dialogs use. Message boxes are expected by text, caption and answer, in order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/model_dialogs.h"
#include "input/model_table.h"
#include "platform/scripted/scripted_platform.h"
#include "platform/scripted/temporary_folder.h"
#include "resources/catalog.h"

namespace lumora::testing {

using platform::Answer;
using platform::scripted::DialogScript;

// A message box as the user meets it.
struct Box {
    std::string text;
    std::string caption;
    Answer answer = Answer::Ok;
};

inline constexpr const char* helpFile = "/opt/lumora/lumora.hlp";

class DialogTest : public ::testing::Test {
protected:
    DialogTest() { loadDefaultTable(model.paramTable); }

    // Queues the boxes the next dialogs must show, in order.
    void expectBoxes(const std::vector<Box>& boxes)
    {
        for (const Box& box : boxes) ui.messageBoxes.expect(box.text, box.answer);
        expectedCaptions.insert(expectedCaptions.end(), boxes.begin(), boxes.end());
    }

    // Runs the dialog of `row` with `script`.
    platform::DialogOutcome openModel(int row, DialogScript script)
    {
        ui.dialogs.queue(std::move(script));
        return runModelDialog(row, model, sizeCount, services);
    }

    // Every box shown had the caption expected with it.
    void TearDown() override
    {
        const auto& shown = ui.messageBoxes.shown();
        for (std::size_t i = 0; i < shown.size() && i < expectedCaptions.size(); ++i)
            EXPECT_EQ(shown[i].caption, expectedCaptions[i].caption) << "box " << i << ": " << shown[i].text;
    }

    const std::string& text(int row, int field) const { return model.paramTable.paramText(row, field); }
    float value(int row, int field) const { return model.paramTable.paramValue(row, field); }

    platform::scripted::TemporaryFolder folder;
    platform::scripted::ScriptedPlatform ui{resources::catalog(), folder.path()};
    platform::WindowHandle mainWindow = ui.handles.take();
    DialogServices services = dialogServices(ui.services(), mainWindow, helpFile);
    ModelData model;
    std::int16_t sizeCount = 10;
    std::vector<Box> expectedCaptions;
};

// The text `text` padded with blanks to the 12 characters of a stored default.
inline std::string padded(std::string text)
{
    text.resize(paramTextLength, ' ');
    return text;
}

}  // namespace lumora::testing
