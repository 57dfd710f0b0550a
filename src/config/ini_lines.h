// The line rules of a configuration file in Windows private-profile form,
// in one place, so that the reader and the author's check never disagree.
#pragma once

#include <functional>
#include <string_view>

namespace mendrix {

struct IniLine {
    enum Kind { Section, Key } kind;
    int number = 0;          // 1-based
    std::string_view name;   // as written, blanks around it dropped
    std::string_view value;  // Key: blanks around it and one enclosing pair of ' or " dropped
};

// Decodes the bytes as a disc text and hands over its section and key lines
// in file order. CR LF, a lone LF and a lone CR each end a line. Blank lines,
// ';' comments, lines with no '=' or an empty key name, and key lines before
// the first section are passed over. The views last until the call returns.
void ForEachIniLine(std::string_view bytes, const std::function<void(const IniLine&)>& visit);

}  // namespace mendrix
