#include "input/model_dialogs.h"

#include "input/case_dialogs.h"
#include "input/distribution_dialogs.h"

namespace lumora {

platform::DialogOutcome runModelDialog(int row, ModelData& model, std::int16_t& sizeCount,
                                       const DialogServices& services) {
    if (row < 1 || row > paramRows) return {};
    switch (modelRowInfo(row).kind) {
        case ModelKind::none: return {};
        case ModelKind::sizeDistribution: return runDistributionDialog(row, model, services);
        case ModelKind::oneSizeParameter:
        case ModelKind::sizeParameterRange:
        case ModelKind::radii: return runCaseDialog(row, model, sizeCount, services);
    }
    return {};
}

}  // namespace lumora
