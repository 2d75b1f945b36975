#include "graphs/print_setting_dialogs.h"

#include <string>

#include "graphs/plot.h"
#include "input/checks.h"
#include "input/edit_reading.h"
#include "input/settings_file.h"
#include "resources/ids.h"

namespace lumora::graphs {
namespace {

namespace control = resources::control::printSetting;

struct PairFields {
    std::string_view dialog;
    float PrintSettings::*x;
    std::string PrintSettings::*xText;
    float PrintSettings::*y;
    std::string PrintSettings::*yText;
    bool (*check)(const MessageOwner&, float, float);
};

constexpr PairFields scaleFactorFields{"pscale",
                                       &PrintSettings::printScaleX,
                                       &PrintSettings::printScaleXText,
                                       &PrintSettings::printScaleY,
                                       &PrintSettings::printScaleYText,
                                       checkPrintScales};
constexpr PairFields offsetFields{"prtpos",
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
    bool accept(platform::Dialog& dialog) override {
        const bool xChanged = take(dialog, control::x, fields_.x, fields_.xText, form_.xWidth);
        const bool yChanged = take(dialog, control::y, fields_.y, fields_.yText, form_.yWidth);
        const MessageOwner owner = ownerOf(dialog);
        if (xChanged || yChanged) offerToSaveSettings(owner, form_.saveQuestion, profiles_, settings_, print_);
        return fields_.check(owner, print_.*fields_.x, print_.*fields_.y);
    }

    // Stores the field's value and its text; true when the value differs from the one before.
    bool take(const platform::Dialog& dialog, platform::ControlId id, float PrintSettings::*value,
              std::string PrintSettings::*text, int width) {
        const float old = print_.*value;
        print_.*value = readEditReal(dialog, id).value;
        print_.*text = shortExponentText(print_.*value, width);
        return print_.*value != old;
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
