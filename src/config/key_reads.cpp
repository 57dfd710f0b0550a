#include "config/key_reads.h"

#include "config/colour_names.h"
#include "config/value_conversion.h"

namespace mendrix {

std::string ReadText(const TIniFile& ini, const ConfigKey& key) {
    return ini.ReadString(key.section, key.name, key.defaultValue);
}

int32_t ReadInteger(const TIniFile& ini, const ConfigKey& key) {
    return ini.ReadInteger(key.section, key.name, StrToInt(key.defaultValue));
}

bool ReadFlag(const TIniFile& ini, const ConfigKey& key) {
    return ini.ReadBool(key.section, key.name, StrToInt(key.defaultValue) != 0);
}

Colour ReadColour(const TIniFile& ini, const ConfigKey& key) { return ParseColorText(ReadText(ini, key)); }

}  // namespace mendrix
