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

}  // namespace mendrix
