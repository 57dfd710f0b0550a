/*
 * Checks a disc's configuration without running the menu and lists what would go wrong.
 * CheckConfiguration parses the command line, finds and reads the configuration file, enters its
 * drive and hands the bytes to DiscCheck. That class reads the bytes twice over: through the
 * configuration readers for the values, and as an outline for the sections and keys as they were
 * typed. Its checks share one CheckReport, which is sorted and written at the end and also decides
 * the exit status.
 */
#include "authoring/config_check.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <exception>
#include <optional>

#include "app/command_line.h"
#include "app/config_location.h"
#include "app/current_directory_keeper.h"
#include "authoring/check_report.h"
#include "authoring/disc_file_lookup.h"
#include "authoring/ini_outline.h"
#include "authoring/key_spelling.h"
#include "config/button_reader.h"
#include "config/colour_names.h"
#include "config/config_keys.h"
#include "config/custom_points.h"
#include "config/ini_reader.h"
#include "config/key_reads.h"
#include "config/main_reader.h"
#include "config/text_info_reader.h"
#include "config/value_conversion.h"
#include "config/text_encoding.h"
#include "platform/error.h"
#include "platform/executable_file.h"
#include "platform/file_system.h"
#include "skin/region_data.h"
#include "skin/skin_image.h"
#include "skin/window_shape.h"

namespace mendrix {

namespace {

// 16 << 20 is 16,777,216 bytes, the limit passed to ReadFileBytes for the configuration file.
constexpr size_t kConfigLimit = 16u << 20;
constexpr size_t kMaskLimit = 16u << 20;
// These are in upper case because checkAction searches an upper-cased copy of the text for them.
const char* const kKeywords[] = {"RUN", "WINEXEC", "MINIMIZE", "EJECT", "CLOSE"};
// Ends the messages about faults that stop the menu from loading, as opposed to those it carries
// on after.
const char* const kStops = "; loading stops here";

std::string quoted(const std::string& s) { return "'" + s + "'"; }

// A URL or mail link: a scheme of two or more characters and a colon, which
// a drive letter ("D:") is not.
bool isAddress(const std::string& s) {
    const size_t colon = s.find(':');
    if (colon == std::string::npos || colon < 2) return false;
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!letter(s[0])) return false;
    // After the leading letter a scheme may hold letters, digits, '+', '-' and '.'. So "mailto:a"
    // passes, while "my file:a" fails at the space.
    for (size_t i = 1; i < colon; ++i) {
        const char c = s[i];
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

std::string sizeText(int64_t w, int64_t h) { return std::to_string(w) + "x" + std::to_string(h); }

// Runs the checks over one configuration. It keeps references to the options, the location, the
// bitmap loader and the report, so all four must outlive it. A method that finds a fault adds it
// to the report and carries on, so one run can list many faults.
class DiscCheck {
public:
    DiscCheck(const std::string& iniBytes, const TCommandLineOptions& options, const TConfigLocation& loc,
              BitmapLoader& bitmaps, std::string shownFolder, CheckReport& report)
        : ini_(TIniFile::FromBuffer(iniBytes)),
          main_(ReadMain(ini_)),
          outline_(OutlineIni(iniBytes)),
          options_(options),
          loc_(loc),
          bitmaps_(bitmaps),
          shownFolder_(std::move(shownFolder)),
          report_(report) {}

    // The report sorts by file and line and keeps the order of findings on the same line, so the
    // sequence here decides only how those findings follow one another.
    void run() {
        checkNames();
        checkMain();
        checkSkins();
        checkButtons();
        checkTextInfo();
        checkShape();
    }

private:
    // --- numbers and files --------------------------------------------------

    // Every integer and flag of a section kind, with the default the table gives.
    void checkNumbers(std::span<const ConfigKey> keys) {
        for (const ConfigKey& key : keys)
            if (key.type == KeyType::Integer || key.type == KeyType::Flag)
                checkInteger(key.section, key.name, StrToInt(key.defaultValue));
    }

    void checkInteger(const KeyAt& at, const std::string& consequence = {}) {
        // The table keeps defaults as text, so the default is converted before it is used in the
        // message.
        checkInteger(at.section, at.name, StrToInt(at.entry.defaultValue), consequence);
    }

    void checkInteger(const std::string& section, const std::string& key, int32_t def,
                      const std::string& consequence = {}) {
        // A key that is absent takes its default by design and gives no finding.
        if (!ini_.HasKey(section, key)) return;
        // The reader's own conversion: a value that gives back either default is no number.
        if (ini_.ReadInteger(section, key, INT32_MIN) != INT32_MIN ||
            ini_.ReadInteger(section, key, INT32_MAX) != INT32_MAX)
            return;
        // Reached when both probes handed back their own default. Two are needed because one alone
        // would reject a real number equal to its default: 2147483647 matches the second probe,
        // but the first returns it in place of INT32_MIN and so accepts it. A text such as "abc"
        // fails both.
        report_.warning(ini_.LineOf(section, key), "\"" + key + "=" + ini_.ReadString(section, key, "") +
                                                       "\" is not a number: the default " + std::to_string(def) +
                                                       " is used" + consequence);
    }

    std::string shownName(const std::string& found) const {
        const std::string& dir = loc_.ConfigDir;
        return found.rfind(dir, 0) == 0 ? found.substr(dir.size()) : found;
    }

    // An optional file: missing ones are skipped by the menu without a word.
    // `lookup` is the name as the menu holds it (after the drive rule).
    void checkOptionalFile(const std::string& section, const std::string& key, const std::string& lookup,
                           const std::string& consequence) {
        // The message quotes the text as typed, while the search uses the lookup name, so the
        // author sees what stands in the file.
        const std::string typed = ini_.ReadString(section, key, "");
        if (typed.empty()) return;
        const int line = ini_.LineOf(section, key);
        const DiscFile f = LookUpDiscFile(lookup);
        // A folder with the right name counts as not found too, since only a file will do here.
        if (f.kind != DiscFile::Kind::File)
            report_.warning(line, key + " " + quoted(typed) + " not found: " + consequence);
    }

    void checkOptionalFile(const ConfigKey& key, const std::string& lookup, const std::string& consequence) {
        checkOptionalFile(key.section, key.name, lookup, consequence);
    }

    void checkOptionalFile(const KeyAt& key, const std::string& lookup, const std::string& consequence) {
        checkOptionalFile(key.section, key.name, lookup, consequence);
    }

    int lineOf(const ConfigKey& key) const { return ini_.LineOf(key.section, key.name); }
    int lineOf(const KeyAt& key) const { return ini_.LineOf(key.section, key.name); }

    // A program, document, folder or address that the menu opens in place of
    // a button's file: a name with a folder part must exist on the disc, a
    // bare name there or on PATH, as the launcher looks it up.
    bool opensSomething(const std::string& target) const {
        // An empty target means that nothing is set, and an address cannot be looked up on a disc,
        // so neither is reported.
        if (target.empty() || isAddress(target)) return true;
        if (LookUpDiscFile(target).kind != DiscFile::Kind::None) return true;
        // A name with a folder part is not tried on PATH: "tools\view.exe" fails here, while
        // "view.exe" goes on to the search.
        if (target.find_first_of("/\\") != std::string::npos) return false;
        return ProgramOnSearchPath(target);
    }

    void checkFallbackProgram(MainKey key, const std::string& target, const std::string& consequence) {
        if (!opensSomething(target))
            report_.warning(lineOf(KeyOf(key)), std::string(KeyOf(key).name) + " " + quoted(target) +
                                                    " is neither on the disc nor on PATH: " + consequence);
    }

    // --- names the reader never looks up ------------------------------------

    void checkNames() {
        // Holds the first copy of each section name. The pointers stay valid because outline_ is
        // not changed during the checks.
        std::vector<const IniOutlineSection*> seen;
        for (const auto& section : outline_) {
            const IniOutlineSection* first = nullptr;
            for (const auto* s : seen)
                if (AsciiLower(s->name) == AsciiLower(section.name)) first = s;
            // Names are compared without regard to case, so [Main] after [main] is a repeat. A
            // repeat with no keys loses nothing and passes in silence, and the keys of a repeat
            // are not checked for spelling because they are never read.
            if (first) {
                if (!section.keys.empty())
                    report_.warning(section.line, "[" + section.name + "] is repeated: the keys of this copy are never read (the first [" +
                                                      first->name + "] is at line " + std::to_string(first->line) + ")");
                continue;
            }
            seen.push_back(&section);
            if (!IsKnownSection(section.name)) {
                checkSectionName(section);
                continue;
            }
            checkKeyNames(section);
        }
    }

    void checkSectionName(const IniOutlineSection& section) {
        const std::string name = AsciiLower(section.name);
        const std::string prefix = AsciiLower(kButtonSectionPrefix);
        // A search from the end limited to position 0 is a test for a prefix.
        if (name.rfind(prefix, 0) == 0) {
            const std::string digits = name.substr(prefix.size());
            const bool number = !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
            if (number) {
                // Leading zeros are dropped before the number is judged: "007" becomes "7", and
                // "000", which has no other digit, becomes "0".
                const size_t first = digits.find_first_not_of('0');
                const std::string plain = first == std::string::npos ? "0" : digits.substr(first);
                // The length is tested first, so std::stoi never sees a number too long for an
                // int. A number in range gets here because its section name is spelled in a way
                // the reader does not look up, as with leading zeros, and the message gives the
                // spelling that works.
                if (plain.size() <= 3 && std::stoi(plain) < kButtonSlots)
                    report_.warning(section.line, "[" + section.name + "] is never read: write [" +
                                                      ButtonSection(std::stoi(plain)) + "]");
                else
                    report_.warning(section.line, "[" + section.name + "] is never read: buttons are numbered 0 to " +
                                                      std::to_string(kButtonSlots - 1));
                return;
            }
        }
        // A name that resembles no known section is passed over without a word.
        if (const auto near = NearestName(section.name, KnownSections()))
            report_.warning(section.line, "unknown section [" + section.name + "]: did you mean [" + *near + "]?");
    }

    void checkKeyNames(const IniOutlineSection& section) {
        const auto& known = KnownKeysOf(section.name);
        std::vector<const IniOutlineKey*> seen;
        for (const auto& key : section.keys) {
            bool isKnown = false;
            // Key names match without regard to case.
            for (const auto& k : known) isKnown = isKnown || AsciiLower(k) == AsciiLower(key.name);
            const IniOutlineKey* first = nullptr;
            for (const auto* s : seen)
                if (AsciiLower(s->name) == AsciiLower(key.name)) first = s;
            // The repeat test comes before the spelling test, so a misspelt key that occurs twice
            // gets one spelling hint, for its first copy, and a repeat warning for the second.
            if (first) {
                report_.warning(key.line, key.name + " is repeated: only the first, at line " + std::to_string(first->line) + ", counts");
                continue;
            }
            seen.push_back(&key);
            if (isKnown) continue;
            if (const auto near = NearestName(key.name, known))
                report_.warning(key.line, "unknown key " + quoted(key.name) + " in [" + section.name + "]: did you mean " +
                                              quoted(*near) + "?");
        }
    }

    // --- [main] -------------------------------------------------------------

    void checkMain() {
        checkNumbers(MainKeys());

        const std::string& icon = main_.IconFile;
        checkOptionalFile(KeyOf(MainKey::IconFile), icon, "the program keeps its own icon");
        // A missing icon has already been given a warning and is harmless. One that exists but
        // cannot be loaded is an error, because loading stops there.
        if (RegularFileExists(icon)) {
            try {
                bitmaps_.loadIcon(ResolvePath(icon));
            } catch (const std::exception& e) {
                report_.error(lineOf(KeyOf(MainKey::IconFile)),
                              "IconFile " + quoted(icon) + " is not a valid icon: " + e.what() + kStops);
            }
        }
        checkOptionalFile(KeyOf(MainKey::SoundOver), main_.SoundOver, "no hover sound plays");
        checkOptionalFile(KeyOf(MainKey::SoundClick), main_.SoundClick, "no click sound plays");
        checkOptionalFile(KeyOf(MainKey::OnLoadSound), main_.OnLoadSound, "no start sound plays");
        checkFallbackProgram(MainKey::DefNotFoundProg, main_.Settings.DefNotFoundProg,
                             "a RUN button whose file is missing opens nothing");
        checkFallbackProgram(MainKey::DefUnAssExtProg, main_.Settings.DefUnAssExtProg,
                             "a RUN button whose file type has no application starts nothing");

        // Without a splash picture the loading screen simply shows the bar;
        // only a picture the author named with -S is worth a warning.
        if (!options_.NoSplash) {
            // The comparison is with the name in a default-constructed options object, so giving
            // the default name with -S counts as not naming a picture.
            const bool named = options_.SplashName != TCommandLineOptions{}.SplashName;
            // The two parts are joined without a separator, so ConfigDir has to end in one unless
            // it is empty.
            const DiscFile splash = LookUpDiscFile(loc_.ConfigDir + options_.SplashName);
            if (splash.kind != DiscFile::Kind::File && named)
                report_.warning(0, "splash picture " + quoted(options_.SplashName) +
                                       " not found: the loading screen shows only the progress bar");
        }
    }

    void checkSkins() {
        // The first skin that can be read, with its description, becomes the size the later ones
        // are compared with. If the first skin is missing, the second takes that place.
        std::optional<std::pair<std::string, BitmapPtr>> reference;
        for (size_t i = 0; i < SkinKeys().size(); ++i) {
            // The same index is used in SkinKeys() and main_.Skins, so both must list the skins in
            // the same order.
            const SkinKey& skin = SkinKeys()[i];
            const std::string& name = main_.Skins[i];
            const int line = lineOf(KeyOf(skin.key));
            // This ending is shared by the two cases where the menu shows a caption and ends: a
            // skin that is not set and one that is not found.
            const std::string ends = std::string(": the menu reports \"") + skin.missingCaption + "\" and ends";
            if (name.empty()) {
                report_.error(line, std::string(skin.name) + " is not set" + ends);
                continue;
            }
            const DiscFile f = LookUpDiscFile(name);
            if (f.kind != DiscFile::Kind::File) {
                report_.error(line, std::string(skin.name) + " " + quoted(name) + " not found" + ends);
                continue;
            }
            BitmapPtr picture;
            // A picture that cannot be read is reported and left out of the size comparisons, and
            // the loop goes on to the next skin.
            try {
                picture = LoadSkinImage(name, bitmaps_);
            } catch (const std::exception& e) {
                report_.error(line, std::string(skin.name) + " " + quoted(name) + " cannot be read: " + e.what() + kStops);
                continue;
            }
            const std::string what = std::string(skin.name) + " " + quoted(name);
            // Being short in one direction is enough for this warning: against a 640 x 480 window,
            // 640 x 400 is reported and 800 x 600 is not.
            if (picture->width() < sizeX_ || picture->height() < sizeY_)
                report_.warning(line, what + " is " + sizeText(picture->width(), picture->height()) +
                                          ", smaller than the window's SizeX x SizeY of " + sizeText(sizeX_, sizeY_));
            if (!reference) {
                reference.emplace(what, picture);
            } else if (picture->width() != reference->second->width() ||
                       picture->height() != reference->second->height()) {
                report_.warning(line, what + " is " + sizeText(picture->width(), picture->height()) + " but " +
                                          reference->first + " is " +
                                          sizeText(reference->second->width(), reference->second->height()));
            }
        }
    }

    // --- buttons ------------------------------------------------------------

    void checkButtons() {
        const TButtons buttons = ReadButtons(ini_, loc_.DiscDrive);
        const TButtonTable& table = buttons.Table;
        for (int i = 0; i < kButtonSlots; ++i) {
            // An empty slot is normal. It is worth a warning only when the file has a section for
            // it, which then lacks the Action that defines a button.
            if (!table[i].Defined) {
                if (const IniOutlineSection* s = outlineSection(ButtonSection(i)))
                    report_.warning(s->line, "[" + s->name + "] has no Action: the button is not defined");
                continue;
            }
            checkButton(i, table[i]);
            checkCover(i, table);
        }
    }

    // Where a button overlaps lower buttons, which take the pointer there.
    void checkCover(int i, const TButtonTable& table) {
        const std::string section = ButtonSection(i);
        const Rect r = ButtonRect(table[i]);
        const Rect window{0, 0, sizeX_, sizeY_};
        // A button without area, or wholly outside the window, already has its own error from
        // checkButton.
        if (!hasArea(r) || !overlap(r, window)) return;
        std::vector<Rect> above;
        // Only lower indexes are visited, so a pair of overlapping buttons is reported once, under
        // the later one.
        for (int j = 0; j < i; ++j) {
            const Rect other = ButtonRect(table[j]);
            if (!table[j].Defined || !overlap(other, r)) continue;
            above.push_back(other);
            report_.warning(lineOf(KeyOf(overlapKey(r, other), i)),
                            section + " overlaps " + ButtonSection(j) + ": where they overlap, " + ButtonSection(j) +
                                " (the lower index) gets the pointer");
        }
        // The button is clipped to the window first, since a part outside it cannot be clicked
        // anyway and need not be covered.
        if (!above.empty() && covered(clip(r, window), above))
            report_.error(buttonLine(i), section + " can never be clicked: the buttons before it cover all of it");
    }

    // The key of the later button whose edge reaches into the other one, on
    // the axis where the overlap is thinner (the smaller change parts them).
    static ButtonKey overlapKey(const Rect& later, const Rect& earlier) {
        // For a later button spanning 90 to 190 across and an earlier one spanning 0 to 100, both
        // from 0 to 40 down, across is 10 and down is 40. The overlap is thinner across, and the
        // later button starts to the right of the earlier one, so its Left is named. Had it
        // started further left, its right edge would be the one reaching in, and Width would be
        // named.
        const int32_t across = std::min(later.right, earlier.right) - std::max(later.left, earlier.left);
        const int32_t down = std::min(later.bottom, earlier.bottom) - std::max(later.top, earlier.top);
        if (across <= down) return later.left >= earlier.left ? ButtonKey::Left : ButtonKey::Width;
        return later.top >= earlier.top ? ButtonKey::Top : ButtonKey::Height;
    }

    static Rect clip(const Rect& r, const Rect& bound) {
        // The result is a proper rectangle only when the two overlap, which checkCover makes sure
        // of before it calls this.
        return {std::max(r.left, bound.left), std::max(r.top, bound.top), std::min(r.right, bound.right),
                std::min(r.bottom, bound.bottom)};
    }

    // Whether the rectangles cover every pixel of r: every cell of the grid
    // their edges cut r into lies inside one of them.
    static bool covered(const Rect& r, const std::vector<Rect>& cover) {
        // Take r from 0 to 100 across, with one cover from 0 to 60 and another from 50 to 100,
        // both of full height. The cuts are 0, 50, 60 and 100. The first cover holds the cells
        // 0-50 and 50-60 and the second holds 60-100, so r is covered although neither cover does
        // it alone.
        std::vector<int32_t> xs{r.left, r.right}, ys{r.top, r.bottom};
        for (const Rect& c : cover) {
            // Edges on or beyond the border of r would not cut it, so only those strictly inside
            // are added.
            for (int32_t x : {c.left, c.right})
                if (x > r.left && x < r.right) xs.push_back(x);
            for (int32_t y : {c.top, c.bottom})
                if (y > r.top && y < r.bottom) ys.push_back(y);
        }
        // The loops below treat neighbouring entries as the two sides of a cell, which holds only
        // once the cuts are sorted.
        std::sort(xs.begin(), xs.end());
        std::sort(ys.begin(), ys.end());
        for (size_t a = 0; a + 1 < xs.size(); ++a)
            for (size_t b = 0; b + 1 < ys.size(); ++b) {
                // Two covers with an edge at the same place add that cut twice, and the empty cell
                // between the equal cuts is skipped.
                if (xs[a] == xs[a + 1] || ys[b] == ys[b + 1]) continue;
                // No cover edge runs through the inside of a cell, so a cell is either wholly
                // within a cover or wholly clear of it. Finding one cover that contains it is
                // therefore enough.
                const bool inside = std::any_of(cover.begin(), cover.end(), [&](const Rect& c) {
                    return c.left <= xs[a] && xs[a + 1] <= c.right && c.top <= ys[b] && ys[b + 1] <= c.bottom;
                });
                if (!inside) return false;
            }
        return true;
    }

    const IniOutlineSection* outlineSection(const std::string& name) const {
        // Returns the first copy of a repeated section, the one whose keys are read, or null when
        // there is none.
        for (const auto& s : outline_)
            if (AsciiLower(s.name) == AsciiLower(name)) return &s;
        return nullptr;
    }

    int buttonLine(int i) const {
        // Position faults are best shown at Left. A button that leaves Left out is reported at its
        // Action line instead.
        const int left = lineOf(KeyOf(ButtonKey::Left, i));
        return left > 0 ? left : lineOf(KeyOf(ButtonKey::Action, i));
    }

    static bool hasArea(const Rect& r) { return r.width() > 0 && r.height() > 0; }

    // The painted rectangles, so that buttons that merely touch do not count.
    static bool overlap(const Rect& a, const Rect& b) {
        // The strict comparison lets neighbours touch: with one right edge at 100 and the other's
        // left edge at 100, 100 < 100 is false and nothing overlaps.
        return hasArea(a) && hasArea(b) && std::max(a.left, b.left) < std::min(a.right, b.right) &&
               std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
    }

    void checkButton(int i, const TActionButton& b) {
        for (const ConfigKey& key : ButtonKeys())
            if (key.type == KeyType::Integer || key.type == KeyType::Flag) checkInteger(ButtonKeyAt(key, i));

        const std::string name = ButtonSection(i);
        const Rect r = ButtonRect(b);
        // The three tests run from worst to mildest and only one can report. In a window 640 wide,
        // a rectangle from 640 to 720 shares no pixel with it and is an error, while one from 600
        // to 680 still shows 40 pixels and is a warning.
        if (!hasArea(r)) {
            report_.error(buttonLine(i), name + " can never be clicked: it is " + sizeText(b.Width, b.Height) +
                                                   " (Width x Height)");
        } else if (!overlap(r, Rect{0, 0, sizeX_, sizeY_})) {
            report_.error(buttonLine(i), name + " can never be clicked: at (" + std::to_string(b.Left) + ", " +
                                                   std::to_string(b.Top) + ") it lies wholly outside the window of " +
                                                   sizeText(sizeX_, sizeY_));
        } else if (r.left < 0 || r.top < 0 || r.right > sizeX_ || r.bottom > sizeY_) {
            report_.warning(buttonLine(i), name + " at (" + std::to_string(b.Left) + ", " + std::to_string(b.Top) +
                                                     ") size " + sizeText(b.Width, b.Height) +
                                                     " reaches outside the window of " + sizeText(sizeX_, sizeY_));
        }

        checkAction(i, b);
        checkTarget(i, b);
        const KeyAt loadInfo = KeyOf(ButtonKey::LoadInfo, i);
        // The description file is looked up by its text as written in the configuration, unlike
        // the two sounds below, which use the names held in the button.
        checkOptionalFile(loadInfo, ReadWritten(ini_, loadInfo), "the text panel shows no description for this button");
        checkOptionalFile(KeyOf(ButtonKey::SoundOver, i), b.SoundOver, "this button's hover sound is silent");
        checkOptionalFile(KeyOf(ButtonKey::SoundClick, i), b.SoundClick, "this button's click sound is silent");
    }

    void checkAction(int i, const TActionButton& b) {
        const KeyAt action = KeyOf(ButtonKey::Action, i);
        // Two forms of the value are compared: the whole text in the file and the shorter one held
        // in b.Action. In "MINIMIZE WINEXEC CLOSE" the first two words and their space fill
        // exactly 16 characters, so both are kept and CLOSE is lost.
        const std::string written = ReadWritten(ini_, action);
        const std::string full = AsciiUpper(written);
        const int line = lineOf(action);
        std::string lost;
        bool kept = false;
        for (const char* keyword : kKeywords) {
            const bool inHeld = b.Action.find(keyword) != std::string::npos;
            kept = kept || inHeld;
            // A keyword counts as lost when the whole text has it and the held text does not.
            // Several are joined with commas into one warning.
            if (!inHeld && full.find(keyword) != std::string::npos) lost += (lost.empty() ? "" : ", ") + std::string(keyword);
        }
        // Lost keywords are reported first, so a button whose only keyword was cut off gets that
        // explanation and not the one about having no keyword.
        if (!lost.empty())
            report_.warning(line, "\"" + action.name + "=" + written + "\": " + lost +
                                      " lies past the 16th character, where Action is cut, and is lost");
        else if (!kept)
            report_.warning(line, "\"" + action.name + "=" + written +
                                      "\" holds no keyword (RUN, WINEXEC, MINIMIZE, EJECT, CLOSE): the button does nothing");
    }

    // What the menu opens in place of a RUN button's missing file, in
    // words; empty when nothing is set.
    std::string notFoundFallback(const TActionButton& b) const {
        // The button's own OnNotFound takes precedence over the menu-wide DefNotFoundProg.
        if (!b.OnNotFound.empty()) return "OnNotFound " + quoted(b.OnNotFound);
        const std::string& set = main_.Settings.DefNotFoundProg;
        return set.empty() ? std::string() : "DefNotFoundProg " + quoted(set);
    }

    // A RUN that cannot open its file: the button opens nothing (an error)
    // unless a fallback is set.
    void reportNotFound(int line, const std::string& problem, const TActionButton& b, const std::string& hint) {
        // The fallback sets the severity: with one the visitor still gets something opened, hence
        // a warning, and without one the click opens nothing.
        const std::string fallback = notFoundFallback(b);
        if (fallback.empty())
            report_.error(line, problem + ": the button opens nothing" + hint);
        else
            report_.warning(line, problem + ": the menu opens " + fallback + " instead" + hint);
    }

    // A name written from the disc's root ("\setup\x") that the menu does not
    // find from the root it has now, but that lies below the configuration's
    // folder, as it will on a disc burnt from this folder.
    bool onlyOnTheBurntDisc(const std::string& typed) const {
        // A backslash alone names no file below the root, so at least one more character is
        // needed.
        if (typed.size() < 2 || typed[0] != '\\') return false;
        const std::string folder = ExtractFileDir(loc_.ConfigPath);
        // With the configuration in /work/disc, "\setup\x" is looked up as "/work/disc/setup\x".
        // When that folder already is the disc's root, the answer is false, because this second
        // lookup would start from the same place as the one that failed.
        return folder != loc_.DiscDrive && LookUpDiscFile(folder + "/" + typed.substr(1)).kind != DiscFile::Kind::None;
    }

    std::string burntDiscNote(const std::string& what, const std::string& typed) const {
        return what + " " + quoted(typed) + " starts from the disc's root, here " + quoted(loc_.DiscDrive) +
               ", and is not found there; it works only on a disc whose root is this folder (try it with --disc-root " +
               ExtractFileDir(loc_.ConfigPath) + ")";
    }

    void checkTarget(int i, const TActionButton& b) {
        // An Action may hold both words. RUN then decides the wording, the fallback and the
        // stricter rule that the target has to be a file.
        const bool run = b.Action.find("RUN") != std::string::npos;
        const bool winexec = b.Action.find("WINEXEC") != std::string::npos;
        if (!run && !winexec) return;
        // The start folder is checked before the returns below, so a fault in it is listed even
        // when Params is missing or is an address.
        if (run) checkRunFolder(i, b);
        const KeyAt params = KeyOf(ButtonKey::Params, i);
        const std::string typed = ReadWritten(ini_, params);
        // Without a Params line to point to, the finding goes to the Action line.
        const int line = typed.empty() ? lineOf(KeyOf(ButtonKey::Action, i)) : lineOf(params);
        if (typed.empty()) {
            if (run)
                reportNotFound(line, "RUN has no Params", b, "");
            else
                report_.error(line, "WINEXEC has no Params: the button opens nothing");
            return;
        }
        // Addresses are settled before the disc lookup, which would report them as missing.
        // WINEXEC opens them, so it gets no finding here.
        if (isAddress(typed)) {
            if (run)
                reportNotFound(line, "RUN target " + quoted(typed) + " is an address, not a file", b,
                               " (WINEXEC opens addresses)");
            return;
        }
        // The lookup uses the name held in the button, while the messages quote the typed text.
        const DiscFile f = LookUpDiscFile(b.Params);
        const std::string what = std::string(run ? "RUN" : "WINEXEC") + " target";
        // The case of a path that works only on the finished disc is tested first, because the
        // later branches would report it as plainly not found. A folder is a fault for RUN alone;
        // for WINEXEC it matches no branch and passes.
        if (f.kind == DiscFile::Kind::None && onlyOnTheBurntDisc(typed))
            report_.warning(line, burntDiscNote(what, typed));
        else if (run && f.kind == DiscFile::Kind::Folder)
            reportNotFound(line, what + " " + quoted(typed) + " is a folder", b, " (WINEXEC opens folders)");
        else if (f.kind == DiscFile::Kind::None && run)
            reportNotFound(line, what + " " + quoted(typed) + " not found", b, "");
        else if (f.kind == DiscFile::Kind::None)
            report_.error(line, what + " " + quoted(typed) + " not found: the button opens nothing");
    }

    // The folder a RUN button's program starts in.
    void checkRunFolder(int i, const TActionButton& b) {
        const KeyAt path = KeyOf(ButtonKey::ShellRunPath, i);
        const std::string typed = ReadWritten(ini_, path);
        if (typed.empty()) return;
        const int line = lineOf(path);
        // Only a folder will do as a place to start in, so a file of that name is reported as
        // well.
        if (LookUpDiscFile(b.ShellRunPath).kind == DiscFile::Kind::Folder) return;
        // A path that will be right on the finished disc is a warning; otherwise it is an error,
        // because the program does not start.
        if (onlyOnTheBurntDisc(typed))
            report_.warning(line, burntDiscNote(path.name, typed));
        else
            report_.error(line, path.name + " " + quoted(typed) + " is not a folder on the disc: a program this button starts does not start");
    }

    // --- [TextInfo] ---------------------------------------------------------

    void checkTextInfo() {
        checkNumbers(TextInfoKeys());
        for (const ConfigKey& colour : TextInfoKeys()) {
            // Numbers and flags were covered by checkNumbers above, which leaves the colours for
            // this loop.
            if (colour.type != KeyType::Colour) continue;
            const std::string key = colour.name;
            if (!ini_.HasKey(colour.section, key)) continue;
            const std::string text = ini_.ReadString(colour.section, key, "");
            try {
                // The parsed colour is dropped: the call is made to see whether it throws, and the
                // exception supplies the reason shown in the message.
                ParseColorText(text);
            } catch (const ConversionError& e) {
                // A near miss of a colour name gets that name as a hint. A text that resembles
                // none gets an example of both accepted forms instead.
                const auto near = NearestName(text, ColourNames());
                const std::string hint = near ? ": did you mean " + *near + "?"
                                              : " (a colour name such as clWhite, or a number such as $00FF8000)";
                report_.error(lineOf(colour),
                              "\"" + key + "=" + text + "\": " + e.what() + hint + kStops);
            }
        }
        // A colour that fails is reported above; the file is checked as the
        // menu reads it once the colour is mended.
        if (ReadTextInfo(ini_).Settings.Visible())
            checkOptionalFile(KeyOf(TextInfoKey::DefaultFile), ReadText(ini_, KeyOf(TextInfoKey::DefaultFile)),
                              "the text panel starts empty");
    }

    // --- window shape -------------------------------------------------------

    void checkShape() {
        const std::string mask = MaskFileFor(loc_.ConfigPath);
        const DiscFile m = LookUpDiscFile(mask);
        // A window shape file is optional, so its absence gives no finding.
        if (m.kind == DiscFile::Kind::File) {
            const std::string shown = maskShownName(m.foundAs);
            // The two failures differ in weight: a file that cannot be read stops the loading and
            // is an error, while one with the wrong contents only leaves the window rectangular
            // and is a warning.
            const auto bytes = ReadFileBytes(m.foundAs, kMaskLimit);
            if (!bytes)
                report_.errorIn(shown, "Error Loading Mask: the file cannot be read" + std::string(kStops));
            else if (!ParseRegionData(*bytes))
                report_.warningIn(shown, "not a region data block: the window stays rectangular");
        }

        // The mask file above is checked whether or not CustomShape is set; the points matter only
        // when it is.
        if (!main_.CustomShape) return;
        const TShapePoints points = ReadCustomPoints(ini_);
        // Count includes the entry that ended the list, as the subtraction below shows, so this
        // loop also reaches an x that is not a number and ended the list early.
        for (int n = 0; n < points.Count; ++n) {
            checkInteger(KeyOf(PointKey::X, n), ", which ends the point list");
            checkInteger(KeyOf(PointKey::Y, n));
        }
        // The closing entry is taken off: a Count of 4 leaves 3 vertices, just enough for a
        // polygon, and 3 leaves 2, which is reported. Zero is kept apart so that it does not
        // become -1.
        const int vertices = points.Count == 0 ? 0 : points.Count - 1;
        if (vertices < 3)
            report_.warning(lineOf(KeyOf(MainKey::CustomShape)),
                            "CustomShape is set but [CustomPoints] gives " + std::to_string(vertices) +
                                (vertices == 1 ? " vertex" : " vertices") +
                                " (x0/y0 onward, ending at the first missing x or x=-999): a polygon needs at least three");
    }

    // The mask file named as the configuration file is named on the command line.
    std::string maskShownName(const std::string& found) const {
        // For a configuration shown as "disc/menu.ini", shownFolder_ is "disc/", so the mask is
        // listed under "disc/" as well.
        return shownFolder_ + ExtractFileName(found);
    }

    // Members are initialised in the order they are declared. main_ is read from ini_, and sizeX_
    // and sizeY_ refer into main_, so ini_ has to stay before main_ and main_ before those two.
    TIniFile ini_;
    const TMainSection main_;
    std::vector<IniOutlineSection> outline_;
    const TCommandLineOptions& options_;
    const TConfigLocation& loc_;
    BitmapLoader& bitmaps_;
    std::string shownFolder_;  // the folder part of the configuration's name as shown
    CheckReport& report_;
    const int32_t& sizeX_ = main_.Settings.SizeX;
    const int32_t& sizeY_ = main_.Settings.SizeY;
};

// The configuration file as the author named it: the command line's text,
// else the default file relative to the current directory when it lies below it.
std::string shownConfigName(const TCommandLineOptions& options, const TConfigLocation& loc) {
    if (!options.ConfigArgument.empty()) return options.ConfigArgument;
    const std::string text = RelativePath(loc.ConfigPath, CurrentDirectory());
    // From /work, a file at /work/disc/mendrix.ini is shown as disc/mendrix.ini. When the relative
    // form is empty or would climb with "..", the full path is clearer and is shown instead.
    return text.empty() || text.rfind("..", 0) == 0 ? loc.ConfigPath : text;
}

std::string folderPrefixOf(const std::string& shown) {
    // The slash stays in the result, so a file name can be added directly: "disc/menu.ini" gives
    // "disc/", and a bare name gives an empty prefix.
    const size_t slash = shown.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : shown.substr(0, slash + 1);
}

}  // namespace

int CheckConfiguration(const std::vector<std::string>& args, const std::string& executableDir,
                       BitmapLoader& bitmaps, Drives& drives, std::ostream& out) {
    TCommandLineOptions options;
    bool soundsEnabled = true;
    try {
        // A faulty command line is written straight to the output, because the report needs the
        // configuration's name, which is not known yet.
        ParseCommandLine(args, options, soundsEnabled);
    } catch (const Error& e) {
        out << "mendrix: error: " << e.what() << "\n";
        return 1;
    }
    TConfigLocation loc;
    LocateConfiguration(options, executableDir, loc);
    // Worked out before the drive is entered, because the shown name is relative to the directory
    // the author started in.
    const std::string shown = shownConfigName(options, loc);
    CheckReport report(shown);

    const auto bytes = ReadFileBytes(loc.ConfigPath, kConfigLimit);
    // With no file there is nothing to check, so this is the one finding and the status is 1.
    if (!bytes) {
        report.error(0, "configuration file not found (the full path is " + loc.ConfigPath + ")");
        report.write(out);
        return 1;
    }

    // Created before the drive is entered and kept until the function returns, so it spans the
    // checks and the writing of the report.
    const CurrentDirectoryKeeper keeper;
    EnterConfigurationDrive(loc, drives, options.DiscRoot);
    DiscCheck(*bytes, options, loc, bitmaps, folderPrefixOf(shown), report).run();
    report.write(out);
    const bool strict = std::find(args.begin(), args.end(), "--strict") != args.end();
    // Errors give 1 in any case, while warnings do so only with --strict: a disc with two warnings
    // and no error returns 0 normally and 1 under --strict.
    return report.errors() || (strict && !report.clean()) ? 1 : 0;
}

}  // namespace mendrix
