#pragma once

// A plain reading of a section/key file's lines, for the harnesses' own expectations: the file's
// lines, and every section/key pair it names, found without the profile reader under test.

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumora::fuzz {

inline std::string_view withoutBlanks(std::string_view text, std::string_view blanks = " \t\r") {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Names match regardless of case (ASCII letters only).
inline std::string lowered(std::string_view name) {
    std::string text(name);
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    return text;
}

inline bool sameName(std::string_view a, std::string_view b) { return lowered(a) == lowered(b); }

// The lines between line feeds (none after a final one), each without the carriage returns at
// its end: the writer may change the line ends, never the lines.
inline std::vector<std::string> linesOf(std::string_view content) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < content.size()) {
        auto end = content.find('\n', begin);
        if (end == std::string_view::npos) end = content.size();
        std::string line(content.substr(begin, end - begin));
        while (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        begin = end + 1;
    }
    return lines;
}

struct Entry {
    std::string section;
    std::string key;
};

// Every section/key pair named by a "key=value" line under a "[section]" line, once, names
// without the blanks around them.
inline std::vector<Entry> entriesOf(std::string_view content) {
    std::vector<Entry> entries;
    std::set<std::pair<std::string, std::string>> named;
    std::string section;
    bool inSection = false;
    for (const std::string& line : linesOf(content)) {
        const std::string_view text = withoutBlanks(line);
        const auto close = text.find(']');
        if (!text.empty() && text.front() == '[' && close != std::string_view::npos) {
            section = std::string(withoutBlanks(text.substr(1, close - 1)));
            inSection = true;
        } else if (const auto equals = line.find('='); inSection && equals != std::string::npos) {
            Entry entry{section, std::string(withoutBlanks(std::string_view(line).substr(0, equals)))};
            if (named.emplace(lowered(entry.section), lowered(entry.key)).second) entries.push_back(std::move(entry));
        }
    }
    return entries;
}

}  // namespace lumora::fuzz
