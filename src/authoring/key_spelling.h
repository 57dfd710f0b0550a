// The section and key names the configuration reader looks up, and the
// nearest of them to a name it does not know.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mendrix {

// The keys read from a section, spelt as the reader asks for them; empty for
// a section that is never read.
const std::vector<std::string>& KnownKeysOf(const std::string& section);

// The sections the reader looks up, spelt as it asks for them: main,
// TextInfo, CustomPoints, Button#0 to Button#100.
const std::vector<std::string>& KnownSections();

// Whether the reader ever looks up the section (main, TextInfo, CustomPoints,
// Button#0 to Button#100), without regard to case.
bool IsKnownSection(const std::string& section);

// Levenshtein distance of the two names with the ASCII letters folded to
// lower case.
int NameDistance(const std::string& a, const std::string& b);

// The first of the candidates nearest to `name` when it lies within two
// edits and is not `name` itself (ignoring case).
std::optional<std::string> NearestName(const std::string& name, const std::vector<std::string>& candidates);

}  // namespace mendrix
