#include "resources/layout.h"
#include "resources/parts.h"

namespace lumora::resources::parts {
namespace {

using namespace layout;
using platform::DialogTemplate;

constexpr int width = 142;

constexpr auto options =
    join(label("No. of angles for intensities. (Enter zero to omit , 181 max)", {6, 6, 92, 26}),
         edit(control::options::nang, {102, 12, 34, editHeight}), etchedLine({4, 38, 134, 1}),
         checkBox(control::options::crossSections, "          Compute Cross-Sections", {6, 44, 132, 12}),
         label("(Default is to compute efficiencies [Q's])", {6, 58, 130, 16}), etchedLine({4, 80, 134, 1}),
         fieldRow({control::options::ncheck, "NCHECK"}, {6, 40, 50, 34}, 88), etchedLine({4, 108, 134, 1}),
         buttonRow(okCancelHelp, width, 118));

constexpr std::array all{DialogTemplate{"OPTIONS_1", "Options", width, 157, options}};

}  // namespace

std::span<const DialogTemplate> optionsDialog() { return all; }

}  // namespace lumora::resources::parts
