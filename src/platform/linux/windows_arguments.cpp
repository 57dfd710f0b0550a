/*
 * Splits one parameter string into arguments by the Windows quoting rules, in a single pass that
 * tracks whether it is inside an argument and inside quotes.
 */
#include "platform/linux/windows_arguments.h"

namespace mendrix::linux_platform {

std::vector<std::string> SplitWindowsArguments(const std::string& parameters) {
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false;  // a quote alone makes an (empty) argument
    bool quoted = false;
    size_t i = 0;
    const size_t n = parameters.size();
    while (i < n) {
        const char c = parameters[i];
        if ((c == ' ' || c == '\t') && !quoted) {
            if (inArgument) arguments.push_back(current);
            current.clear();
            inArgument = false;
            ++i;
            continue;
        }
        inArgument = true;
        if (c == '\\') {
            size_t slashes = 0;
            while (i < n && parameters[i] == '\\') {
                ++slashes;
                ++i;
            }
            if (i < n && parameters[i] == '"') {
                // Backslashes are halved only before a quote: three and a quote give one backslash
                // and a literal quote, while two give one backslash and leave the quote to open or
                // close quoting.
                current.append(slashes / 2, '\\');
                if (slashes % 2 == 1) {
                    current += '"';
                    ++i;
                }
            } else {
                current.append(slashes, '\\');
            }
            continue;
        }
        if (c == '"') {
            if (!quoted) {
                quoted = true;
            } else if (i + 1 < n && parameters[i + 1] == '"') {
                // A doubled quote inside quotes adds one literal quote and also ends the quoting,
                // so a following space separates arguments.
                current += '"';
                quoted = false;
                ++i;
            } else {
                quoted = false;
            }
            ++i;
            continue;
        }
        current += c;
        ++i;
    }
    // The last argument has no blank after it; an unclosed quote simply runs to the end.
    if (inArgument) arguments.push_back(current);
    return arguments;
}

}  // namespace mendrix::linux_platform
