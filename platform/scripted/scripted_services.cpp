#include "platform/scripted/scripted_services.h"

#include <gtest/gtest.h>

namespace lumora::platform::scripted {

ScriptedFileDialogs::~ScriptedFileDialogs() {
    for (const auto& answer : answers_)
        ADD_FAILURE() << "A file dialog answer (" << answer.value_or("cancel") << ") was scripted but never used";
}

std::optional<std::string> ScriptedFileDialogs::saveAs(WindowHandle owner, std::string_view initialName) {
    shown_.push_back({owner, std::string(initialName)});
    if (answers_.empty()) {
        ADD_FAILURE() << "Unexpected file dialog";
        return std::nullopt;
    }
    auto answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedSystemInfo::environment(std::string_view name) const {
    auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
}

}  // namespace lumora::platform::scripted
