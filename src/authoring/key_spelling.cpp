/*
 * Derives the known section and key names from the key tables and finds the nearest known name to
 * a misspelt one. The name lists are built on first use and handed out by reference afterwards.
 * Comparisons fold ASCII case, while the returned names keep the spelling of the tables.
 */
#include "authoring/key_spelling.h"

#include <algorithm>

#include "config/action_button.h"
#include "config/config_keys.h"
#include "config/shape_points.h"
#include "config/text_encoding.h"

namespace mendrix {

namespace {

constexpr int kMaxTypos = 2;

// The table holds only the bare names x and y, so the numbered names are spelt out here: all the x
// keys first, then all the y keys.
std::vector<std::string> pointKeys() {
    std::vector<std::string> keys;
    for (const PointKey key : {PointKey::X, PointKey::Y})
        for (int n = 0; n < kShapePointSlots; ++n) keys.push_back(KeyOf(key, n).name);
    return keys;
}

// Looks at the first key only, which is enough because the keys of one table share a section.
bool isSection(const std::string& lower, std::span<const ConfigKey> keys) {
    return lower == AsciiLower(keys.front().section);
}

std::vector<std::string> namesOf(std::span<const ConfigKey> keys) {
    std::vector<std::string> names;
    for (const ConfigKey& k : keys) names.push_back(k.name);
    return names;
}

}  // namespace

const std::vector<std::string>& KnownSections() {
    static const std::vector<std::string> sections = [] {
        std::vector<std::string> names;
        for (const auto keys : {MainKeys(), TextInfoKeys(), CustomPointKeys()}) names.push_back(keys.front().section);
        for (int i = 0; i < kButtonSlots; ++i) names.push_back(ButtonSection(i));
        return names;
    }();
    return sections;
}

const std::vector<std::string>& KnownKeysOf(const std::string& section) {
    static const std::vector<std::string> main = namesOf(MainKeys());
    static const std::vector<std::string> button = namesOf(ButtonKeys());
    static const std::vector<std::string> textInfo = namesOf(TextInfoKeys());
    static const std::vector<std::string> points = pointKeys();
    static const std::vector<std::string> none;
    const std::string lower = AsciiLower(section);
    if (isSection(lower, MainKeys())) return main;
    if (isSection(lower, TextInfoKeys())) return textInfo;
    if (isSection(lower, CustomPointKeys())) return points;
    // The fixed sections have returned above, so a known name that gets here is a button section.
    if (IsKnownSection(section)) return button;
    return none;
}

bool IsKnownSection(const std::string& section) {
    const std::string lower = AsciiLower(section);
    const auto& known = KnownSections();
    return std::any_of(known.begin(), known.end(), [&](const std::string& name) { return AsciiLower(name) == lower; });
}

int NameDistance(const std::string& a, const std::string& b) {
    const std::string x = AsciiLower(a);
    const std::string y = AsciiLower(b);
    // Only one row of the distance table is kept: row[j] is the distance from the letters of x
    // taken so far to the first j letters of y.
    std::vector<int> row(y.size() + 1);
    for (size_t j = 0; j <= y.size(); ++j) row[j] = int(j);
    for (size_t i = 1; i <= x.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (size_t j = 1; j <= y.size(); ++j) {
            const int above = row[j];
            // The cheapest of dropping a letter, adding one, or replacing one. Swapped letters
            // cost two edits: "Widht" is 2 away from "Width".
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
        // An exact match means there is no misspelling, so a near candidate found earlier is
        // discarded too.
        if (d == 0) return std::nullopt;
        if (d < bestDistance) {
            bestDistance = d;
            best = candidate;
        }
    }
    return best;
}

}  // namespace mendrix
