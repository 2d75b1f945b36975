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

    void initialise(platform::Dialog& dialog) override { fillOptions(dialog, settings_); }

private:
    bool accept(platform::Dialog& dialog) override {
        const MessageOwner owner = ownerOf(dialog);
        if (!takeOptions(dialog, owner, settings_, angles_)) return false;
        offerToSaveSettings(owner, messages::saveNangAndNcheck, profiles_, settings_, print_);
        return true;
    }

    Settings& settings_;
    const PrintSettings& print_;
    AngularArrays& angles_;
    platform::Profiles& profiles_;
};

}  // namespace

void fillOptions(platform::Dialog& dialog, const Settings& settings) {
    dialog.setText(control::nang, settings.nangText);
    dialog.setText(control::ncheck, settings.ncheckText);
    dialog.setChecked(control::crossSections, settings.crossSectionOption);
}

bool takeOptions(platform::Dialog& dialog, const MessageOwner& owner, Settings& settings, AngularArrays& angles) {
    settings.crossSectionOption = dialog.checked(control::crossSections);
    EditReader reader(dialog);
    const std::int16_t nang = reader.integer(control::nang, fieldName::nang);
    const std::int16_t ncheck = reader.integer(control::ncheck, fieldName::ncheck);
    if (!reader.allRead(owner)) return false;
    const bool nangAccepted =
        judge(owner, nang >= 0, messages::nangNegative) && judge(owner, nang <= maxAngles, messages::nangTooLarge);
    // An NCHECK of 0 lets the scattering routine choose its own slice.
    const bool ncheckAccepted = judge(owner, ncheck >= 0, messages::ncheckNegative);
    if (!nangAccepted || !ncheckAccepted) return false;

    settings.NANG = nang;
    settings.nangText = settingText(nang);
    settings.NCHECK = ncheck;
    settings.ncheckText = settingText(ncheck);
    buildAngleGrid(angles, nang);
    return true;
}

platform::DialogOutcome runOptionsDialog(Settings& settings, const PrintSettings& print, AngularArrays& angles,
                                         platform::Profiles& profiles, const DialogServices& services) {
    return OptionsDialog(settings, print, angles, profiles, services).run("OPTIONS_1");
}

}  // namespace lumora
