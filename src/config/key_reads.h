// One key of the table read from a configuration file, as its type reads
// it; a missing key, and an integer or flag that is no number, give the
// table's default, and a text keeps at most the key's limit of characters.
#pragma once

#include <cstdint>
#include <string>

#include "config/config_keys.h"
#include "config/ini_reader.h"
#include "platform/types.h"

namespace mendrix {

std::string ReadText(const TIniFile& ini, const ConfigKey& key);
std::string ReadText(const TIniFile& ini, const KeyAt& key);
// The text as the file has it, before the key's limit cuts it.
std::string ReadWritten(const TIniFile& ini, const KeyAt& key);
int32_t ReadInteger(const TIniFile& ini, const ConfigKey& key);
int32_t ReadInteger(const TIniFile& ini, const KeyAt& key);
bool ReadFlag(const TIniFile& ini, const ConfigKey& key);
// Throws ConversionError when the value is no colour; the default only
// stands in for a missing key.
Colour ReadColour(const TIniFile& ini, const ConfigKey& key);

}  // namespace mendrix
