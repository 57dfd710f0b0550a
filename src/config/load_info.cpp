#include "config/load_info.h"

#include "config/file_limits.h"
#include "config/text_encoding.h"
#include "platform/file_system.h"

namespace mendrix {

namespace {

constexpr char kCtrlZ = '\x1A';

}  // namespace

std::string InfoTextOf(std::string bytes) {
    // Ctrl-Z ends the text before it is decoded, so bytes after it cannot
    // change how the text before it is read.
    if (const size_t z = bytes.find(kCtrlZ); z != std::string::npos) bytes.resize(z);
    std::string text = DecodeDiscText(bytes);
    std::string().swap(bytes);
    // The lines are made in place, the file's bytes gone: a description of
    // many megabytes is held at most twice at any moment. No line grows, and
    // the whole grows by at most the last line's CR.
    const size_t size = text.size();
    text.reserve(size + 1);
    size_t out = 0, pos = 0;
    // The end is tested after each line: an empty text still gives one line.
    do {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = size;
        for (size_t i = pos; i < end; ++i)
            if (text[i] != '\r') text[out++] = text[i];
        if (out < size) text[out] = '\r';
        else text.push_back('\r');
        ++out;
        pos = end + 1;
    } while (pos < size);
    text.resize(out);
    return text;
}

std::string ReadLoadInfo(const std::string& name) {
    if (!RegularFileExists(name)) return {};
    return InfoTextOf(ReadFileBytes(name, kMaxTextFileBytes).value_or(std::string()));
}

}  // namespace mendrix
