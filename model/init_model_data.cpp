#include "model/init_model_data.h"

namespace lumora {

void initModelData(ModelData& model, Settings& settings, PrintSettings& print, AngularArrays& angles,
                   const SettingsReader& readSettingsFile) {
    // The start values are those of the structs' definitions.
    const Settings start;
    const ModelData startModel;
    settings.NCHECK = start.NCHECK;
    settings.ncheckText = start.ncheckText;
    model.sizeLimitLow = startModel.sizeLimitLow;
    model.sizeLimitHigh = startModel.sizeLimitHigh;
    model.distConstants = startModel.distConstants;
    model.selection.modelMenuPosition = startModel.selection.modelMenuPosition;
    loadDefaultTable(model.paramTable);
    for (int row = 1; row <= paramRows; ++row) model.modelName[static_cast<std::size_t>(row)] = modelRowInfo(row).name;

    if (!readSettingsFile(settings, print)) print = PrintSettings{};
    buildAngleGrid(angles, settings.NANG);
}

}  // namespace lumora
