#include "input/options_dialog.h"

#include "input/checks.h"
#include "input/edit_reading.h"
#include "input/settings_file.h"
#include "resources/ids.h"

namespace lumora {
namespace {

namespace control = resources::control::options;

class OptionsDialog final : public DataEntryProcedure {
public:
    OptionsDialog(Settings& settings, const PrintSettings& print, AngularArrays& angles, platform::Profiles& profiles,
                  const DialogServices& services)
        : DataEntryProcedure(services), settings_(settings), print_(print), angles_(angles), profiles_(profiles) {}

    void initialise(platform::Dialog& dialog) override {
        dialog.setText(control::nang, settings_.nangText);
        dialog.setText(control::ncheck, settings_.ncheckText);
        dialog.setChecked(control::crossSections, settings_.crossSectionOption);
    }

private:
    bool accept(platform::Dialog& dialog) override {
        settings_.crossSectionOption = dialog.checked(control::crossSections);
        EditReader reader(dialog);
        const std::int16_t nang = reader.integer(control::nang, fieldName::nang);
        const std::int16_t ncheck = reader.integer(control::ncheck, fieldName::ncheck);
        const MessageOwner owner = ownerOf(dialog);
        if (!reader.allRead(owner)) return false;
        const bool nangAccepted =
            judge(owner, nang >= 0, messages::nangNegative) && judge(owner, nang <= maxAngles, messages::nangTooLarge);
        // An NCHECK of 0 lets the scattering routine choose its own slice.
        const bool ncheckAccepted = judge(owner, ncheck >= 0, messages::ncheckNegative);
        if (!nangAccepted || !ncheckAccepted) return false;

        settings_.NANG = nang;
        settings_.nangText = settingText(nang);
        settings_.NCHECK = ncheck;
        settings_.ncheckText = settingText(ncheck);
        buildAngleGrid(angles_, nang);
        offerToSaveSettings(owner, messages::saveNangAndNcheck, profiles_, settings_, print_);
        return true;
    }

    Settings& settings_;
    const PrintSettings& print_;
    AngularArrays& angles_;
    platform::Profiles& profiles_;
};

}  // namespace

platform::DialogOutcome runOptionsDialog(Settings& settings, const PrintSettings& print, AngularArrays& angles,
                                         platform::Profiles& profiles, const DialogServices& services) {
    return OptionsDialog(settings, print, angles, profiles, services).run("OPTIONS_1");
}

}  // namespace lumora
