#include "platform/text_converter.h"

#include <iconv.h>

#include <cerrno>
#include <map>

namespace mendrix {

namespace {

constexpr int kWestern = 1252;

// glibc's names for the Windows code page numbers that are not "CP" and the number.
std::string iconvName(int codePage) {
    switch (codePage) {
        case 10000: return "MACINTOSH";
        case 10007: return "MAC-CYRILLIC";
        case 10029: return "MAC-CENTRALEUROPE";
        case 10079: return "MAC-IS";
        case 20127: return "ASCII";
        case 20866: return "KOI8-R";
        case 21866: return "KOI8-U";
        case 51932: return "EUC-JP";
        case 51949: return "EUC-KR";
        case 54936: return "GB18030";
        case 65001: return "UTF-8";
        default: break;
    }
    if (codePage >= 28591 && codePage <= 28605) return "ISO-8859-" + std::to_string(codePage - 28590);
    return "CP" + std::to_string(codePage);
}

bool isMultiByte(int codePage) {
    switch (codePage) {
        case 932: case 936: case 949: case 950: case 1361:
        case 51932: case 51949: case 54936: case 65001: return true;
        default: return false;
    }
}

// One converter per code page and thread, opened on first use: opening
// costs more than most texts take to convert.
class Converters {
public:
    ~Converters() {
        for (const auto& [page, cd] : open_)
            if (cd != invalid()) iconv_close(cd);
    }
    // The converter for the page, or for Windows-1252 when iconv lacks it.
    iconv_t get(int& codePage) {
        iconv_t cd = find(codePage);
        if (cd == invalid()) {
            codePage = kWestern;
            cd = find(kWestern);
        }
        return cd;
    }

private:
    static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }
    iconv_t find(int codePage) {
        const auto found = open_.find(codePage);
        if (found != open_.end()) return found->second;
        return open_[codePage] = iconv_open("UTF-32LE", iconvName(codePage).c_str());
    }
    std::map<int, iconv_t> open_;
};

// iconv's own UTF-8 output passes some malformed input through (glibc
// takes five-byte forms from UTF-8), so it gives code points, encoded here.
void appendUtf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

void appendUnits(std::string& out, const char* units, size_t bytes) {
    for (size_t i = 0; i + 4 <= bytes; i += 4) {
        const auto b = [&](size_t k) { return char32_t(static_cast<unsigned char>(units[i + k])); };
        appendUtf8(out, b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24);
    }
}

}  // namespace

std::string CodePageToUtf8(int codePage, std::string_view bytes) {
    thread_local Converters converters;
    const iconv_t cd = converters.get(codePage);
    std::string out;
    if (cd == reinterpret_cast<iconv_t>(-1)) return out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const bool keepUnassigned = !isMultiByte(codePage);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    alignas(char32_t) char buffer[4096];
    while (inLeft > 0) {
        char* to = buffer;
        size_t toLeft = sizeof buffer;
        const size_t r = iconv(cd, &in, &inLeft, &to, &toLeft);
        const int error = errno;
        appendUnits(out, buffer, size_t(to - buffer));
        if (r != size_t(-1) || error == E2BIG) continue;
        // EILSEQ or EINVAL: this byte starts no character; go on after it.
        const auto byte = static_cast<unsigned char>(*in);
        appendUtf8(out, keepUnassigned && byte >= 0x80 ? byte : 0xFFFD);
        ++in;
        --inLeft;
    }
    // What a composing page (1255, 1258) still holds back.
    char* to = buffer;
    size_t toLeft = sizeof buffer;
    iconv(cd, nullptr, nullptr, &to, &toLeft);
    appendUnits(out, buffer, size_t(to - buffer));
    return out;
}

}  // namespace mendrix
