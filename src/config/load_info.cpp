#include "config/load_info.h"

#include "config/file_limits.h"
#include "config/text_encoding.h"
#include "platform/file_system.h"

namespace mendrix {

namespace {

constexpr char kCtrlZ = '\x1A';

}  // namespace

std::string ReadLoadInfo(const std::string& name) {
    if (!RegularFileExists(name)) return {};
    std::string bytes = ReadFileBytes(name, kMaxTextFileBytes).value_or(std::string());
    // Ctrl-Z ends the text before it is decoded, so bytes after it cannot
    // change how the text before it is read.
    if (const size_t z = bytes.find(kCtrlZ); z != std::string::npos) bytes.resize(z);
    const std::string text = DecodeDiscText(bytes);

    std::string info;
    info.reserve(text.size() + 1);
    size_t pos = 0;
    // The end is tested after each line: an empty text still gives one line.
    do {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        for (size_t i = pos; i < end; ++i)
            if (text[i] != '\r') info += text[i];
        info += '\r';
        pos = end + 1;
    } while (pos < text.size());
    return info;
}

}  // namespace mendrix
