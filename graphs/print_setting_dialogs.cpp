#include "graphs/print_setting_dialogs.h"

#include <string>

#include "graphs/plot.h"
#include "input/checks.h"
#include "input/edit_reading.h"
#include "input/messages.h"
#include "input/settings_file.h"
#include "model/text_to_number.h"
#include "resources/ids.h"

namespace lumora::graphs {
namespace {

namespace control = resources::control::printSetting;

struct PairFields {
    std::string_view dialog;
    std::string_view xName;
    std::string_view yName;
    float PrintSettings::*x;
    std::string PrintSettings::*xText;
    float PrintSettings::*y;
    std::string PrintSettings::*yText;
    bool (*check)(const MessageOwner&, float, float);
};

constexpr PairFields scaleFactorFields{"pscale",
                                       fieldName::xScale,
                                       fieldName::yScale,
                                       &PrintSettings::printScaleX,
                                       &PrintSettings::printScaleXText,
                                       &PrintSettings::printScaleY,
                                       &PrintSettings::printScaleYText,
                                       checkPrintScales};
constexpr PairFields offsetFields{"prtpos",
                                  fieldName::xOffset,
                                  fieldName::yOffset,
                                  &PrintSettings::printOffsetX,
                                  &PrintSettings::printOffsetXText,
                                  &PrintSettings::printOffsetY,
                                  &PrintSettings::printOffsetYText,
                                  checkPrintOffsets};

class PrintSettingDialog final : public DataEntryProcedure {
public:
    PrintSettingDialog(const PairFields& fields, const PrintSettingForm& form, PrintSettings& print,
                       const Settings& settings, platform::Profiles& profiles, const DialogServices& services)
        : DataEntryProcedure(services),
          fields_(fields),
          form_(form),
          print_(print),
          settings_(settings),
          profiles_(profiles) {}

    void initialise(platform::Dialog& dialog) override {
        dialog.setText(control::x, print_.*fields_.xText);
        dialog.setText(control::y, print_.*fields_.yText);
    }

    platform::DialogOutcome run() { return DataEntryProcedure::run(fields_.dialog); }

private:
    // Both values are read and judged before anything is stored, so that a refused OK, and Cancel
    // after it, leave the values in force and the settings file as they were.
    bool accept(platform::Dialog& dialog) override {
        const MessageOwner owner = ownerOf(dialog);
        EditReader reader(dialog);
        const Kept x = kept(reader.real(control::x, fields_.xName).value, form_.xWidth);
        const Kept y = kept(reader.real(control::y, fields_.yName).value, form_.yWidth);
        if (!reader.allRead(owner) || !fields_.check(owner, x.value, y.value)) return false;
        const bool changed = x.value != print_.*fields_.x || y.value != print_.*fields_.y;
        print_.*fields_.x = x.value;
        print_.*fields_.xText = x.text;
        print_.*fields_.y = y.value;
        print_.*fields_.yText = y.text;
        if (changed) offerToSaveSettings(owner, form_.saveQuestion, profiles_, settings_, print_);
        return true;
    }

    // A value as it is kept: its text of the pair's width, and the value of that text, which is
    // what the settings file gives back after a restart.
    struct Kept {
        float value;
        std::string text;
    };
    static Kept kept(float read, int width) {
        std::string text = shortExponentText(read, width);
        return {textToReal(text).value, std::move(text)};
    }

    const PairFields& fields_;
    const PrintSettingForm& form_;
    PrintSettings& print_;
    const Settings& settings_;
    platform::Profiles& profiles_;
};

}  // namespace

platform::DialogOutcome runPrintSettingDialog(PrintSettingPair pair, const PrintSettingForm& form, PrintSettings& print,
                                              const Settings& settings, platform::Profiles& profiles,
                                              const DialogServices& services) {
    const PairFields& fields = pair == PrintSettingPair::scaleFactors ? scaleFactorFields : offsetFields;
    return PrintSettingDialog(fields, form, print, settings, profiles, services).run();
}

}  // namespace lumora::graphs
