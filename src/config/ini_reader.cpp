#include "config/ini_reader.h"

#include <string_view>

#include "config/text_encoding.h"
#include "config/value_conversion.h"
#include "platform/file_system.h"

namespace mendrix {

namespace {

constexpr size_t kValueCapacity = 2047;
// Far beyond any real configuration; keeps a stray huge file from eating memory.
constexpr size_t kFileLimit = 16u << 20;

std::string asciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view unquoted(std::string_view s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

}  // namespace

TIniFile TIniFile::FromFile(const std::string& path) {
    return FromBuffer(ReadFileBytes(path, kFileLimit).value_or(std::string()));
}

TIniFile TIniFile::FromBuffer(std::string bytes) {
    const std::string text = DecodeDiscText(bytes);
    TIniFile ini;
    Section* current = nullptr;  // null before the first section and inside a repeated one
    int lineNumber = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        // CR LF, a lone LF and a lone CR each end a line.
        size_t end = text.find_first_of("\r\n", pos);
        size_t next;
        if (end == std::string::npos) end = next = text.size();
        else if (text.compare(end, 2, "\r\n") == 0) next = end + 2;
        else next = end + 1;
        const std::string_view line = trimmed(std::string_view(text).substr(pos, end - pos));
        pos = next;
        ++lineNumber;

        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const size_t close = line.find(']');
            const std::string name = asciiLower(trimmed(line.substr(1, close == std::string_view::npos ? close : close - 1)));
            const auto [it, fresh] = ini.sections_.try_emplace(name);
            current = fresh ? &it->second : nullptr;
            continue;
        }
        const size_t equals = line.find('=');
        if (!current || equals == std::string_view::npos) continue;
        const std::string key = asciiLower(trimmed(line.substr(0, equals)));
        if (key.empty()) continue;
        const std::string_view value = unquoted(trimmed(line.substr(equals + 1)));
        current->try_emplace(key, Entry{CutCharacters(std::string(value), kValueCapacity), lineNumber});
    }
    return ini;
}

const TIniFile::Entry* TIniFile::find(const std::string& section, const std::string& key) const {
    const auto s = sections_.find(asciiLower(section));
    if (s == sections_.end()) return nullptr;
    const auto k = s->second.find(asciiLower(key));
    return k == s->second.end() ? nullptr : &k->second;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& def) const {
    const Entry* e = find(section, key);
    return e ? e->value : def;
}

int32_t TIniFile::ReadInteger(const std::string& section, const std::string& key, int32_t def) const {
    std::string text = ReadString(section, key, "");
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
