// The sections and key names of a configuration file with their lines, in
// file order, for telling an author what the reader never looks at.
#pragma once

#include <string>
#include <vector>

namespace mendrix {

struct IniOutlineKey {
    std::string name;  // as written
    int line = 0;
};

struct IniOutlineSection {
    std::string name;  // as written, blanks around it dropped
    int line = 0;
    std::vector<IniOutlineKey> keys;
};

// Splits the text with the configuration reader's rules (line ends, blanks,
// ';' comments, [section] and key=value lines). Key lines before the first
// section are dropped, as the reader drops them.
std::vector<IniOutlineSection> OutlineIni(const std::string& bytes);

}  // namespace mendrix
