#include "authoring/key_spelling.h"

#include <algorithm>

#include "config/config_keys.h"
#include "config/text_encoding.h"

namespace mendrix {

namespace {

constexpr int kMaxTypos = 2;

std::vector<std::string> numbered(const char* prefix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

std::vector<std::string> pointKeys() {
    std::vector<std::string> keys = numbered("x", 100);
    const auto ys = numbered("y", 100);
    keys.insert(keys.end(), ys.begin(), ys.end());
    return keys;
}

std::vector<std::string> namesOf(std::span<const ConfigKey> keys) {
    std::vector<std::string> names;
    for (const ConfigKey& k : keys) names.push_back(k.name);
    return names;
}

}  // namespace

const std::vector<std::string>& KnownKeysOf(const std::string& section) {
    static const std::vector<std::string> main = namesOf(MainKeys());
    static const std::vector<std::string> button = namesOf(ButtonKeys());
    static const std::vector<std::string> textInfo = namesOf(TextInfoKeys());
    static const std::vector<std::string> points = pointKeys();
    static const std::vector<std::string> none;
    const std::string lower = AsciiLower(section);
    if (lower == "main") return main;
    if (lower == "textinfo") return textInfo;
    if (lower == "custompoints") return points;
    if (IsKnownSection(section)) return button;
    return none;
}

bool IsKnownSection(const std::string& section) {
    const std::string lower = AsciiLower(section);
    if (lower == "main" || lower == "textinfo" || lower == "custompoints") return true;
    const std::string prefix = "button#";
    if (lower.rfind(prefix, 0) != 0) return false;
    const std::string digits = lower.substr(prefix.size());
    if (digits.empty() || digits.size() > 3 || (digits.size() > 1 && digits[0] == '0')) return false;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    return std::stoi(digits) <= 100;
}

int NameDistance(const std::string& a, const std::string& b) {
    const std::string x = AsciiLower(a);
    const std::string y = AsciiLower(b);
    std::vector<int> row(y.size() + 1);
    for (size_t j = 0; j <= y.size(); ++j) row[j] = int(j);
    for (size_t i = 1; i <= x.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (size_t j = 1; j <= y.size(); ++j) {
            const int above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[y.size()];
}

std::optional<std::string> NearestName(const std::string& name, const std::vector<std::string>& candidates) {
    std::optional<std::string> best;
    int bestDistance = kMaxTypos + 1;
    for (const auto& candidate : candidates) {
        const int d = NameDistance(name, candidate);
        if (d == 0) return std::nullopt;
        if (d < bestDistance) {
            bestDistance = d;
            best = candidate;
        }
    }
    return best;
}

}  // namespace mendrix
