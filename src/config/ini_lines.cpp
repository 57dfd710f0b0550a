/*
 * Splits decoded configuration text into lines and passes each section header and key line to a
 * callback. Names and values are views into the local decoded text, narrowed by trimming and
 * unquoting without a copy.
 */
#include "config/ini_lines.h"

#include <string>

#include "config/text_encoding.h"

namespace mendrix {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view unquoted(std::string_view s) {
    // The length test keeps a lone quote from serving as both ends of a pair.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

}  // namespace

void ForEachIniLine(std::string_view bytes, const std::function<void(const IniLine&)>& visit) {
    const std::string text = DecodeDiscText(bytes);
    bool inSection = false;
    int lineNumber = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        size_t next;
        if (end == std::string::npos) end = next = text.size();
        else if (text.compare(end, 2, "\r\n") == 0) next = end + 2;
        else next = end + 1;
        const std::string_view line = trimmed(std::string_view(text).substr(pos, end - pos));
        pos = next;
        // Counted before any line is skipped, so the number matches the file.
        ++lineNumber;

        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const size_t close = line.find(']');
            // In [main] the bracket closes at index 5, so 4 characters are taken; with no closing
            // bracket the rest of the line is the name.
            const auto name = trimmed(line.substr(1, close == std::string_view::npos ? close : close - 1));
            inSection = true;
            visit({IniLine::Section, lineNumber, name, {}});
            continue;
        }
        const size_t equals = line.find('=');
        if (!inSection || equals == std::string_view::npos) continue;
        const auto key = trimmed(line.substr(0, equals));
        if (key.empty()) continue;
        // Trimming comes first, so blanks inside the quotes survive.
        visit({IniLine::Key, lineNumber, key, unquoted(trimmed(line.substr(equals + 1)))});
    }
}

}  // namespace mendrix
