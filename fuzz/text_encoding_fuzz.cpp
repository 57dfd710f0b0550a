// Disc texts: any bytes decode to valid UTF-8, and cutting that never
// splits a character.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "config/text_encoding.h"

namespace {

bool validUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const auto lead = static_cast<uint8_t>(s[i]);
        size_t n = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<uint8_t>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = mendrix::DecodeDiscText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!validUtf8(text)) std::abort();
    for (size_t n : {size_t(0), size_t(1), size_t(40), size / 2}) {
        const std::string cut = mendrix::CutCharacters(text, n);
        if (!validUtf8(cut) || text.compare(0, cut.size(), cut) != 0) std::abort();
    }
    // Raw bytes, as a cut of a value that never went through decoding.
    mendrix::CutCharacters(std::string(reinterpret_cast<const char*>(data), size), size / 3);
    return 0;
}
