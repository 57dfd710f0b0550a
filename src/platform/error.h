// The error a loading stage raises; its message goes to the error box.
#pragma once

#include <stdexcept>
#include <string>

namespace mendrix {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// "'%s' is not a valid integer value"
class ConversionError : public Error {
public:
    explicit ConversionError(const std::string& text)
        : Error("'" + text + "' is not a valid integer value") {}
};

// The error box's text: the message, with a full stop when its last
// character sorts above one.
inline std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

}  // namespace mendrix
