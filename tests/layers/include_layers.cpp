// Checks every #include of the source tree against the layer rules of allowed_includes.txt and
// prints each include that goes the wrong way as "file:line: ...". Exit status 0 when all are
// allowed, 1 when any is not, 2 when the rules cannot be read.
//
// Usage: include_layers SOURCE_ROOT RULES_FILE

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Folder (relative to the source root, '/'-separated) -> what its files may include.
using Rules = std::map<std::string, std::set<std::string>>;

std::optional<Rules> readRules(const fs::path& file)
{
    std::ifstream in(file);
    if (!in) {
        return std::nullopt;
    }
    Rules rules;
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        std::istringstream words(line.substr(colon + 1));
        std::istringstream name(line.substr(0, colon));
        std::string folder;
        name >> folder;
        auto& allowed = rules[folder];
        for (std::string word; words >> word;) {
            allowed.insert(word);
        }
    }
    return rules;
}

// The longest folder with a rule that holds `path` (a root-relative file path), or "" if none.
std::string ruleFolder(const Rules& rules, const std::string& path)
{
    std::string folder = fs::path(path).parent_path().generic_string();
    while (!folder.empty()) {
        if (rules.contains(folder)) {
            return folder;
        }
        folder = fs::path(folder).parent_path().generic_string();
    }
    return {};
}

bool isSource(const fs::path& file)
{
    const auto ext = file.extension();
    return ext == ".h" || ext == ".cpp" || ext == ".inc";
}

// Which layer an include names: a folder of the tree for quoted includes that resolve in it, one
// of the library names for their headers, nothing for the standard library and the system.
std::optional<std::string> includedLayer(const Rules& rules, const fs::path& root, const std::string& from,
                                         char quote, const std::string& name)
{
    if (quote == '<') {
        if (name.size() > 1 && name[0] == 'Q' && std::isupper(static_cast<unsigned char>(name[1]))) {
            return "qt";
        }
        if (name.starts_with("gtest/") || name.starts_with("gmock/")) {
            return "gtest";
        }
        if (name.starts_with("benchmark/")) {
            return "benchmark";
        }
        return std::nullopt;
    }
    // Quoted names are looked up beside the including file first, then from the root, as the
    // compiler does with the root on the include path.
    const fs::path beside = (root / from).parent_path() / name;
    std::string target;
    if (fs::exists(beside)) {
        target = fs::relative(fs::weakly_canonical(beside), fs::weakly_canonical(root)).generic_string();
    } else if (fs::exists(root / name)) {
        target = name;
    } else {
        return std::nullopt;
    }
    return ruleFolder(rules, target);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: include_layers SOURCE_ROOT RULES_FILE\n";
        return 2;
    }
    const fs::path root = argv[1];
    const auto rules = readRules(argv[2]);
    if (!rules) {
        std::cerr << argv[2] << ": cannot read the include rules\n";
        return 2;
    }
    std::set<std::string> tops;
    for (const auto& [folder, allowed] : *rules) {
        tops.insert(fs::path(folder).begin()->generic_string());
    }

    std::vector<std::string> files;
    for (const auto& top : tops) {
        if (!fs::is_directory(root / top)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            if (entry.is_regular_file() && isSource(entry.path())) {
                files.push_back(fs::relative(entry.path(), root).generic_string());
            }
        }
    }
    std::sort(files.begin(), files.end());

    const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    int wrong = 0;
    for (const auto& file : files) {
        const std::string folder = ruleFolder(*rules, file);
        if (folder.empty()) {
            std::cout << file << ":1: its folder has no line in the include rules\n";
            ++wrong;
            continue;
        }
        std::ifstream in(root / file);
        std::string line;
        for (int lineNo = 1; std::getline(in, line); ++lineNo) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) {
                continue;
            }
            const auto layer = includedLayer(*rules, root, file, m[1].str()[0], m[2].str());
            if (!layer || *layer == folder || rules->at(folder).contains(*layer)) {
                continue;
            }
            std::cout << file << ':' << lineNo << ": " << folder << " may not include " << m[1] << m[2]
                      << (m[1] == "<" ? ">" : "\"") << " (" << (layer->empty() ? "no layer" : *layer) << ")\n";
            ++wrong;
        }
    }
    if (wrong > 0) {
        std::cout << wrong << " include(s) against the layers of " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
