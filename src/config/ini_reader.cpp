/*
 * Builds a two-level map of sections and keys from the lines ForEachIniLine delivers, and answers
 * typed reads from it. Names are lowered both on storing and on lookup, which is what makes
 * matching ignore case. ReadBool relies on ReadInteger and that on ReadString, so they share one
 * lookup.
 */
#include "config/ini_reader.h"

#include "config/file_limits.h"
#include "config/ini_lines.h"
#include "config/text_encoding.h"
#include "config/value_conversion.h"
#include "platform/file_system.h"

namespace mendrix {

namespace {

constexpr size_t kValueCapacity = 2047;

}  // namespace

TIniFile TIniFile::FromFile(const std::string& path) {
    return FromBuffer(ReadFileBytes(path, kMaxTextFileBytes).value_or(std::string()));
}

TIniFile TIniFile::FromBuffer(std::string bytes) {
    TIniFile ini;
    Section* current = nullptr;  // null inside a repeated section
    ForEachIniLine(bytes, [&](const IniLine& line) {
        if (line.kind == IniLine::Section) {
            // A repeated section adds nothing, not even keys that the first one lacks.
            const auto [it, fresh] = ini.sections_.try_emplace(AsciiLower(std::string(line.name)));
            current = fresh ? &it->second : nullptr;
        } else if (current) {
            current->try_emplace(AsciiLower(std::string(line.name)),
                                 Entry{CutCharacters(std::string(line.value), kValueCapacity), line.number});
        }
    });
    return ini;
}

// The result points into sections_; null means that the section or the key is absent.
const TIniFile::Entry* TIniFile::find(const std::string& section, const std::string& key) const {
    const auto s = sections_.find(AsciiLower(section));
    if (s == sections_.end()) return nullptr;
    const auto k = s->second.find(AsciiLower(key));
    return k == s->second.end() ? nullptr : &k->second;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& def) const {
    const Entry* e = find(section, key);
    return e ? e->value : def;
}

int32_t TIniFile::ReadInteger(const std::string& section, const std::string& key, int32_t def) const {
    // The empty default lets a missing key take the same path as an empty value: neither converts,
    // so def is returned.
    std::string text = ReadString(section, key, "");
    // Rewrites 0x1F as $1F, the hexadecimal form the conversion takes; a bare 0x is too short and
    // stays as it is.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text = "$" + text.substr(2);
    return TryStrToInt(text).value_or(def);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool TIniFile::HasKey(const std::string& section, const std::string& key) const {
    return find(section, key) != nullptr;
}

int TIniFile::LineOf(const std::string& section, const std::string& key) const {
    const Entry* e = find(section, key);
    return e ? e->line : 0;
}

}  // namespace mendrix
