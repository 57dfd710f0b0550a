// A configuration file in Windows private-profile form, read once.
//
// Section and key names match without regard to case; the first section of
// a name and the first key of a name within it count, later ones are never
// seen. A line whose first non-blank character is ';' is a comment; there
// are no inline comments and no continuation lines. A value loses the blanks
// around it and one enclosing pair of matching ' or " quotes, and is cut to
// 2047 characters.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace mendrix {

class TIniFile {
public:
    // A missing or unreadable file, a folder or a FIFO reads as an empty file.
    static TIniFile FromFile(const std::string& path);
    static TIniFile FromBuffer(std::string bytes);

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& def) const;
    // 0x.. or 0X.. hexadecimal, else decimal with a sign or $ hexadecimal;
    // anything else, an empty value included, gives def.
    int32_t ReadInteger(const std::string& section, const std::string& key, int32_t def) const;
    // An integer: 0 is false, any other number true; no number gives def.
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;
    bool HasKey(const std::string& section, const std::string& key) const;
    // The 1-based line of the key that counts; 0 when it is absent.
    int LineOf(const std::string& section, const std::string& key) const;

private:
    struct Entry {
        std::string value;
        int line = 0;
    };
    using Section = std::unordered_map<std::string, Entry>;  // keyed by lower-case name

    const Entry* find(const std::string& section, const std::string& key) const;

    std::unordered_map<std::string, Section> sections_;  // keyed by lower-case name
};

}  // namespace mendrix
