/*
 * Builds the outline in one pass: a section line opens a new entry, and any other line adds its
 * key to the entry opened last.
 */
#include "authoring/ini_outline.h"

#include "config/ini_lines.h"

namespace mendrix {

std::vector<IniOutlineSection> OutlineIni(const std::string& bytes) {
    std::vector<IniOutlineSection> sections;
    ForEachIniLine(bytes, [&](const IniLine& line) {
        if (line.kind == IniLine::Section) sections.push_back({std::string(line.name), line.number, {}});
        else sections.back().keys.push_back({std::string(line.name), line.number});
    });
    return sections;
}

}  // namespace mendrix
