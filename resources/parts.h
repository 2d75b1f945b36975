#pragma once

#include <span>

#include "platform/resource.h"

// The resources by family; catalog() puts them together.
namespace lumora::resources::parts {

std::span<const platform::MenuTemplate> menus();
std::span<const platform::DialogTemplate> caseDialogs();
std::span<const platform::DialogTemplate> distributionDialogs();
std::span<const platform::DialogTemplate> optionsDialog();
std::span<const platform::DialogTemplate> graphDialogs();
std::span<const platform::DialogTemplate> informationDialogs();
std::span<const platform::IconTemplate> icons();

}  // namespace lumora::resources::parts
