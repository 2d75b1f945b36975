#include "platform/profile_text.h"

#include <algorithm>
#include <vector>

#include "platform/names.h"

namespace lumora::platform::profile_text {
namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> splitLines(std::string_view content) {
    std::vector<std::string_view> lines;
    while (!content.empty()) {
        auto end = content.find('\n');
        lines.push_back(content.substr(0, end));
        content = end == std::string_view::npos ? std::string_view{} : content.substr(end + 1);
    }
    return lines;
}

// The section a header line opens, or nothing for any other line.
std::optional<std::string_view> sectionName(std::string_view line) {
    line = trimmed(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    auto close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return trimmed(line.substr(1, close - 1));
}

bool isKeyLine(std::string_view line, std::string_view key) {
    auto equals = line.find('=');
    return equals != std::string_view::npos && equalIgnoringCase(trimmed(line.substr(0, equals)), key);
}

// Lines [begin, end) of `section`'s body, or nothing when the file lacks the section.
struct Body {
    std::size_t begin = 0;
    std::size_t end = 0;
};

std::optional<Body> findSection(const std::vector<std::string_view>& lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto name = sectionName(lines[i]);
        if (!name || !equalIgnoringCase(*name, section)) continue;
        std::size_t end = i + 1;
        while (end < lines.size() && !sectionName(lines[end])) ++end;
        return Body{i + 1, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> findKey(const std::vector<std::string_view>& lines, Body body, std::string_view key) {
    for (std::size_t i = body.begin; i < body.end; ++i)
        if (isKeyLine(lines[i], key)) return i;
    return std::nullopt;
}

std::string joined(const std::vector<std::string>& lines, std::string_view lineEnd) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += lineEnd;
    }
    return text;
}

}  // namespace

std::optional<std::string> findValue(std::string_view content, std::string_view section, std::string_view key) {
    auto lines = splitLines(content);
    auto body = findSection(lines, section);
    if (!body) return std::nullopt;
    auto line = findKey(lines, *body, key);
    if (!line) return std::nullopt;
    std::string_view text = lines[*line];
    return std::string(trimmed(text.substr(text.find('=') + 1)));
}

std::string withValue(std::string_view content, std::string_view section, std::string_view key,
                      std::string_view value) {
    const std::string_view lineEnd = content.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    auto views = splitLines(content);
    for (auto& line : views)
        if (line.ends_with('\r')) line.remove_suffix(1);
    std::vector<std::string> lines(views.begin(), views.end());
    std::string entry = std::string(key) + "=" + std::string(value);

    auto body = findSection(views, section);
    if (!body) {
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(entry);
    } else if (auto line = findKey(views, *body, key)) {
        lines[*line] = entry;
    } else {
        std::size_t after = body->end;
        while (after > body->begin && trimmed(views[after - 1]).empty()) --after;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(after), entry);
    }
    return joined(lines, lineEnd);
}

bool writable(std::string_view section, std::string_view key, std::string_view value) {
    auto hasBreak = [](std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; };
    // The reader drops the blanks around names, so a name with blanks of its own would never be
    // found again and every write would add another entry.
    auto bare = [](std::string_view name) { return !name.empty() && trimmed(name) == name; };
    bool keyOk = bare(key) && key.find('=') == std::string_view::npos && key.front() != '[' && key.front() != ';';
    bool sectionOk = bare(section) && section.find(']') == std::string_view::npos;
    return keyOk && sectionOk && !hasBreak(section) && !hasBreak(key) && !hasBreak(value);
}

}  // namespace lumora::platform::profile_text
