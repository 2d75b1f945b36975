#include "resources/layout.h"
#include "resources/parts.h"

// The start-up advice and the About box of the Help menu.
namespace lumora::resources::parts {
namespace {

using namespace layout;
using platform::DialogTemplate;

constexpr int startupWidth = 230;
constexpr auto startup =
    join(label("To begin, choose a model from the Model menu and enter its data.", {8, 8, 214, 16}),
         label("Every model comes with default parameters, so pressing OK in its dialog and then choosing Run "
               "makes a sample run.",
               {8, 30, 214, 24}),
         label("The help file lumora.hlp must lie in the same folder as the program file lumora or, when "
               "installed, in share/lumora/help.",
               {8, 60, 214, 24}),
         buttonRow(okOnly, startupWidth, 92));

constexpr int aboutWidth = 236;
constexpr auto about = join(
    std::array<ControlTemplate, 1>{{{ControlKind::Icon, platform::noControlId, "LUMORA_1", {8, 8, 20, 20}}}},
    label("Lumora - Mie Scattering by Homogeneous Spheres", {36, 10, 192, 8}), label("Version 4.2", {36, 22, 192, 8}),
    label("The scattering routine sums the partial-wave series of Mie's theory of light scattering by a "
          "homogeneous sphere (G. Mie, 1908), with the logarithmic derivative of the Riccati-Bessel function "
          "from a continued fraction (W. J. Lentz, 1976) and downward recurrence.",
          {8, 38, 220, 42}),
    buttonRow(okOnly, aboutWidth, 88));

constexpr std::array all{
    DialogTemplate{"startup", "Startup Information", startupWidth, 114, startup},
    DialogTemplate{"ABOUT_LUMORA", "About Lumora", aboutWidth, 110, about},
};

}  // namespace

std::span<const DialogTemplate> informationDialogs() { return all; }

}  // namespace lumora::resources::parts
