/*
 * Reads one value by its table entry, falling back on the entry's default text. The ConfigKey
 * overloads use the entry's section and name unchanged, so they suit keys whose spelling is
 * complete in the table; button and point keys need a KeyAt.
 */
#include "config/key_reads.h"

#include "config/colour_names.h"
#include "config/text_encoding.h"
#include "config/value_conversion.h"

namespace mendrix {

std::string ReadWritten(const TIniFile& ini, const KeyAt& key) {
    return ini.ReadString(key.section, key.name, key.entry.defaultValue);
}

std::string ReadText(const TIniFile& ini, const KeyAt& key) {
    std::string text = ReadWritten(ini, key);
    return key.entry.limit == 0 ? text : CutCharacters(text, key.entry.limit);
}

std::string ReadText(const TIniFile& ini, const ConfigKey& key) {
    return ReadText(ini, KeyAt{key, key.section, key.name});
}

int32_t ReadInteger(const TIniFile& ini, const KeyAt& key) {
    // The default is converted even when the file has the key, so it must be a number.
    return ini.ReadInteger(key.section, key.name, StrToInt(key.entry.defaultValue));
}

int32_t ReadInteger(const TIniFile& ini, const ConfigKey& key) {
    return ReadInteger(ini, KeyAt{key, key.section, key.name});
}

bool ReadFlag(const TIniFile& ini, const ConfigKey& key) {
    return ini.ReadBool(key.section, key.name, StrToInt(key.defaultValue) != 0);
}

Colour ReadColour(const TIniFile& ini, const ConfigKey& key) { return ParseColorText(ReadText(ini, key)); }

}  // namespace mendrix
