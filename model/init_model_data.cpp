#include "model/init_model_data.h"

namespace lumora {

void initModelData(ModelData& model, Settings& settings, PrintSettings& print, AngularArrays& angles,
                   const SettingsReader& readSettingsFile)
{
    settings.NCHECK = 20;
    settings.ncheckText = "20";
    model.sizeLimitLow = 0.0001f;
    model.sizeLimitHigh = 400.0f;
    model.distConstants = unsetDistConstants;
    model.selection.modelMenuPosition = 0;
    loadDefaultTable(model.paramTable);
    for (int row = 1; row <= paramRows; ++row) model.modelName[static_cast<std::size_t>(row)] = modelRowInfo(row).name;

    if (!readSettingsFile(settings, print)) {
        print.printOffsetX = 0.0f;
        print.printOffsetXText = "0";
        print.printOffsetY = 0.0f;
        print.printOffsetYText = "0";
        print.printScaleX = 1.0f;
        print.printScaleXText = "1.0";
        print.printScaleY = 1.0f;
        print.printScaleYText = "1.0";
    }
    buildAngleGrid(angles, settings.NANG);
}

}  // namespace lumora
