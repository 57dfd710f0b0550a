// Names for the cases of parameterised tests, as ctest lists them.
#pragma once

#include <string>

namespace mendrix::test {

// A case name gtest accepts: letters and digits kept, every other run of
// characters one underscore.
inline std::string CaseName(const std::string& text) {
    std::string name;
    for (const char c : text) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (keep) name += c;
        else if (!name.empty() && name.back() != '_') name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

// Names each case by its `name` field: INSTANTIATE_TEST_SUITE_P(..., ByName{}).
struct ByName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return CaseName(info.param.name);
    }
};

}  // namespace mendrix::test
