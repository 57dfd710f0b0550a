// The program entry starts decoding the skins before the toolkit and the
// menu window exist; the loading sequence takes the decodes over.
#pragma once

#include <string>
#include <vector>

#include "skin/skin_prefetch.h"

namespace mendrix {

// Finds the configuration file as the loading sequence will (the same
// arguments and folder) and starts its skins decoding. Bad arguments start
// nothing: the sequence reports them itself.
void StartEarlySkinDecode(const std::vector<std::string>& args, const std::string& executableDir);

// What StartEarlySkinDecode started, once; an unstarted prefetch otherwise.
SkinPrefetch TakeEarlySkinDecode();

}  // namespace mendrix
