#pragma once

// The input dialogs on the scripted window system: the default table, a main window and the
// services the dialogs use. Message boxes are expected by text, caption and answer, in order.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "input/model_dialogs.h"
#include "model/model_table.h"
#include "platform/scripted/scripted_platform.h"
#include "platform/scripted/temporary_folder.h"
#include "resources/catalog.h"
#include "resources/ids.h"

namespace lumora::testing {

namespace control = resources::control;
using platform::Answer;
using platform::scripted::DialogScript;

// A message box as the user meets it.
struct Box {
    std::string text;
    std::string caption;
    Answer answer = Answer::Ok;
};

inline Box rMinAdvice(const std::string& limit, Answer answer)
{
    return {"For best results, R-min should be >= " + limit + "!\nAccept value as entered ?", "Check R-min", answer};
}
inline Box rMaxAdvice(const std::string& limit, Answer answer)
{
    return {"For best results, R-max should be <= " + limit + "!\nAccept value as entered ?", "Checking R-max", answer};
}
// The refusal of a field whose text is no number; `advice` is the line below it, if any.
inline Box unreadable(const std::string& typed, const std::string& field, const std::string& advice = "",
                      const char* number = "a number")
{
    return {"Cannot read '" + typed + "' as " + number + " for " + field + (advice.empty() ? "" : "\n" + advice),
            "Number Check"};
}
inline const Box wavelengthBox{"Wavelength must not be zero or negative!", " Wavelength Check "};
inline const Box rMaxBelowRmin{"R-max must be > R-min!", "R-max Check"};

// One OK of a data-entry dialog: what is typed, the boxes it shows and whether it is accepted.
struct EntryCase {
    const char* id;
    const char* dialog;
    int row;
    std::vector<std::pair<platform::ControlId, std::string>> typed;
    std::vector<Box> boxes;  // in order; a refused OK is followed by Cancel
    bool accepted;
};

inline void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.dialog << ": " << c.id; }

// A test name from the case's id.
inline std::string entryName(const ::testing::TestParamInfo<EntryCase>& info)
{
    std::string name = info.param.dialog + std::string("_");
    for (const char* p = info.param.id; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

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

    // Types, presses OK (and Cancel after a refusal) and checks the outcome; a refused OK stores
    // nothing in field 1 of the row.
    void runEntry(const EntryCase& c)
    {
        DialogScript script(c.dialog);
        for (const auto& [id, typed] : c.typed) script.type(id, typed);
        script.press(platform::okId);
        if (!c.accepted) script.press(platform::cancelId);
        expectBoxes(c.boxes);
        const std::string before = text(c.row, field::first);

        EXPECT_EQ(openModel(c.row, script).result, c.accepted ? platform::okId : platform::cancelId);
        if (!c.accepted) {
            EXPECT_EQ(text(c.row, field::first), before) << "a refused OK stores nothing";
        }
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
