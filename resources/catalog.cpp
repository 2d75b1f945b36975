#include "resources/catalog.h"

#include <vector>

#include "resources/parts.h"

namespace lumora::resources {
namespace {

std::vector<platform::DialogTemplate> allDialogs() {
    std::vector<platform::DialogTemplate> all;
    for (auto family : {parts::caseDialogs(), parts::distributionDialogs(), parts::optionsDialog(),
                        parts::graphDialogs(), parts::informationDialogs()})
        all.insert(all.end(), family.begin(), family.end());
    return all;
}

}  // namespace

const platform::ResourceCatalog& catalog() {
    static const std::vector<platform::DialogTemplate> dialogs = allDialogs();
    static const platform::ResourceCatalog resources{parts::menus(), dialogs, parts::icons()};
    return resources;
}

}  // namespace lumora::resources
