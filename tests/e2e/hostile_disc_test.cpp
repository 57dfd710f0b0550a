// Discs that are damaged, half copied or written to hurt: the menu gives the
// outcome the user is promised (the normal menu, the error box or the missing
// file box) and never crashes, hangs or writes anything.
#include "support/case_name.h"
#include "support/child_process.h"
#include "support/fixture_disc.h"
#include "support/menu_e2e.h"
#include "support/x_session.h"
#include "support/xdg_sandbox.h"

#include <sys/stat.h>

#include <QImage>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

namespace mendrix::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The menu every fixture starts from: 320 x 240, a CLOSE button at the top
// left, a button with a description and the text panel below them.
const QSize kMenuSize{320, 240};
// These rectangles are window coordinates and repeat the Left, top, Width and Height values
// written by menuSections. Change both together, or the pointer lands beside the buttons.
const QRect kCloseButton{10, 10, 60, 30};
const QRect kInfoButton{100, 10, 60, 30};
const QRect kPanel{10, 100, 300, 120};
// Has to match BackGroundColor=clWhite in menuSections, since the hover check counts every pixel
// that differs from it as text.
const QColor kPanelColour{Qt::white};

// The text ends inside [Button#1] with a newline, so keys a case appends belong to that button.
// Keys for [TextInfo] have to be inserted before "[Button#0]" instead.
std::string menuSections(const std::string& infoFile = "info.txt") {
    return "[TextInfo]\nLeft=10\ntop=100\nWidth=300\nHeight=120\nBackGroundColor=clWhite\nFontColor=clBlack\n"
           "[Button#0]\nAction=CLOSE\nLeft=10\ntop=10\nWidth=60\nHeight=30\n"
           "[Button#1]\nAction=NONE\nName=Info\nLeft=100\ntop=10\nWidth=60\nHeight=30\nLoadInfo=" + infoFile + "\n";
}

// mainKeys go to writeMenu as they are. A case that needs other sections calls writeMenu itself
// and then has to write info.txt too.
void writeStandardMenu(const FixtureDisc& disc, const std::string& mainKeys = {}) {
    disc.writeMenu(mainKeys, menuSections(), kMenuSize);
    disc.write("info.txt", "A plain description.\n");
}

// The standard menu with its background picture named otherwise.
fs::path withBackground(const FixtureDisc& disc, const std::string& name) {
    // The 21 is the length of "background=normal.bmp". The key must still be in the file: if find
    // returned npos, replace would throw std::out_of_range.
    std::string text = readFile(disc.ini());
    text.replace(text.find("background=normal.bmp"), 21, "background=" + name);
    return disc.writeIni(text);
}

// Opening a FIFO for reading normally blocks until a writer comes, and none ever does here, so a
// plain open would hang the menu. mkfifo refuses a name that exists, so callers remove such a file
// first.
void makeFifo(const fs::path& path) {
    if (::mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("mkfifo failed for " + path.string());
}

// Writes the 14-byte file header and the 40-byte info header only. The caller appends the palette
// and the pixel data, and may claim sizes that nothing backs.
std::string bmpHeader(int32_t width, int32_t height, uint16_t bits, uint32_t compression, uint32_t paletteSize,
                      uint32_t dataSize) {
    // Pixel data begins after both headers and four bytes for each palette entry: 54 without a
    // palette, 58 with one colour.
    const uint32_t offset = 54 + paletteSize * 4;
    std::string h;
    // Appends the lowest byte first, as BMP fields are stored: put(58, 4) gives 3A 00 00 00.
    const auto put = [&h](uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) h += char((v >> (8 * i)) & 0xFF);
    };
    h += "BM";
    put(offset + dataSize, 4), put(0, 4), put(offset, 4);
    // The positive height means the rows are stored from the bottom up.
    put(40, 4), put(uint32_t(width), 4), put(uint32_t(height), 4), put(1, 2), put(bits, 2);
    put(compression, 4), put(dataSize, 4), put(2835, 4), put(2835, 4), put(paletteSize, 4), put(0, 4);
    return h;
}

// An 8-bit run-length encoded picture of one colour.
std::string rleBmp(QSize size, QColor colour) {
    std::string data;
    for (int y = 0; y < size.height(); ++y) {
        // A run is a length byte and a palette index, so it covers at most 255 pixels. A row of
        // 320 becomes a run of 255 and one of 65, both of index 0, and the pair 0 0 then ends the
        // row.
        for (int left = size.width(); left > 0; left -= 255) data += {char(std::min(left, 255)), char(0)};
        data += {char(0), char(0)};
    }
    // The pair 0 1 ends the picture. At 320 x 240 the data is 240 rows of 6 bytes and these two,
    // 1442 in all.
    data += {char(0), char(1)};
    std::string file = bmpHeader(size.width(), size.height(), 8, 1, 1, uint32_t(data.size()));
    // A palette entry is stored blue, green, red and a zero byte, and has to stand between the
    // headers and the runs.
    file += {char(colour.blue()), char(colour.green()), char(colour.red()), char(0)};
    return file + data;
}

// A region block whose header announces more rectangles than follow.
std::string overcountedMask() {
    std::string m;
    const auto put = [&m](uint32_t v) {
        for (int i = 0; i < 4; ++i) m += char((v >> (8 * i)) & 0xFF);
    };
    // The header says 1000 rectangles in 16000 bytes, 16 for each, but a single one of 100 x 100
    // follows. The whole block is 48 bytes long.
    put(32), put(1), put(1000), put(16000), put(0), put(0), put(100), put(100);
    put(0), put(0), put(100), put(100);
    return m;
}

// Braces are balanced, so depth is the only strain: a depth of 2 gives "{\rtf1\ansi {{Deep
// text}}}". The strings need round brackets, as braces would make a two-character list of the
// count and the brace.
std::string nestedRtf(int depth) {
    return "{\\rtf1\\ansi " + std::string(size_t(depth), '{') + "Deep text" + std::string(size_t(depth), '}') + "}";
}

// The raw process result is kept beside the parsed output so that a failed run can still report
// its exit code, signal and error text.
struct DumpResult {
    ProcessResult process;
    Json config;
};

// Runs the menu binary without an X session, in the folder of the configuration file. The two
// minutes leave room for the cases with files of many megabytes.
DumpResult dumpConfig(const fs::path& ini, std::map<std::string, std::string> env = {}) {
    DumpResult r;
    r.process = runProcess({MENDRIX_BINARY, {"--dump-config", "-X", ini.string()}, std::move(env), ini.parent_path()},
                           120s);
    // The false turns off exceptions: output that is no JSON gives a discarded value, which the
    // caller must test before indexing it.
    r.config = Json::parse(r.process.out, nullptr, false);
    return r;
}

// Only ErrorBox shows in the dump, as LoadError. The other two leave that null and are told apart
// on screen: a missing file ends the menu with exit code 1, while after an error box it keeps
// running.
enum class Outcome { Menu, ErrorBox, MissingFileBox };

struct HostileDisc {
    // Names the case in GoogleTest's output, through PrintTo.
    const char* name;
    // Builds the disc; returns the configuration file to start the menu on.
    std::function<fs::path(const FixtureDisc&)> make;
    // Selects which checks both tests apply.
    Outcome outcome;
    // Left empty for Menu, where no box is expected.
    std::string text;  // the error box's text or the missing-file box's caption
    // Called for every case, so the default has to be a function that does nothing; an empty
    // std::function would throw.
    std::function<void(const Json&)> checkConfig = [](const Json&) {};
    // Set where hovering the Info button must draw text in the panel. Elsewhere the pointer still
    // passes over the button, but the panel is not examined.
    bool hoverShowsText = false;
};

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const HostileDisc& d, std::ostream* os) { *os << d.name; }

// Each entry is built twice, on a fresh disc for each test, so the makers have to be repeatable;
// the random ones use fixed seeds.
const HostileDisc kHostileDiscs[] = {
    {"GarbageConfiguration",
     [](const FixtureDisc& d) {
         writeStandardMenu(d);
         std::mt19937 random(7);
         // The loop starts at index 1, so the first byte stays NUL and the other 4095 are random.
         std::string bytes(4096, '\0');
         // No '[': nothing of it can open a section.
         for (size_t i = 1; i < bytes.size(); ++i)
             do bytes[i] = char(random()); while (bytes[i] == '[');
         return d.writeIni(bytes);
     },
     Outcome::MissingFileBox, "Background file not Found",
     [](const Json& c) { EXPECT_EQ(c["ButtonCount"], 1); }},
    {"OneLineOfFiftyMegabytes",
     [](const FixtureDisc& d) {
         writeStandardMenu(d);
         std::string text = readFile(d.ini());
         std::string line;
         line.reserve(50u << 20);
         while (line.size() < (50u << 20)) line += "Company=" + text;
         // With its newlines turned to spaces, the file is one line starting with "Company=". The
         // section headers and the background key are still in it, but none begins a line.
         for (char& c : line)
             if (c == '\n') c = ' ';
         return d.writeIni(line);
     },
     Outcome::MissingFileBox, "Background file not Found"},
    {"FiftyMegabyteValueAfterTheMenu",
     [](const FixtureDisc& d) {
         writeStandardMenu(d);
         return d.writeIni(readFile(d.ini()) + "[Notes]\nText=" + std::string(50u << 20, 'C'));
     },
     Outcome::Menu, ""},
    {"TenThousandButtons",
     [](const FixtureDisc& d) {
         writeStandardMenu(d);
         std::string sections;
         // Starts at 2 because the standard menu has buttons 0 and 1, making 10000 declared. They
         // all lie at (200, 50) and are 5 x 5, clear of the two buttons clicked or hovered and of
         // the background pixel sampled at (250, 60).
         for (int i = 2; i < 10000; ++i)
             sections += "[Button#" + std::to_string(i) + "]\nAction=OPEN\nParams=nothing" + std::to_string(i) +
                         "\nLeft=200\ntop=50\nWidth=5\nHeight=5\nLoadInfo=info.txt\n";
         return d.writeIni(readFile(d.ini()) + sections);
     },
     Outcome::Menu, "",
     [](const Json& c) {
         // Of the 10000 buttons declared, loading keeps 101.
         EXPECT_EQ(c["ButtonCount"], 101);
         EXPECT_EQ(c["ButtonTable"].size(), 101u);
     }},
    {"DescriptionOfTwentyMegabytes",
     [](const FixtureDisc& d) {
         writeStandardMenu(d);
         d.write("info.txt", std::string(20u << 20, 'd'));
         return d.ini();
     },
     Outcome::Menu, "",
     [](const Json& c) {
         // The description holds the first 16 MiB and its closing CR.
         EXPECT_EQ(c["ButtonTable"][1]["InfoText"].get<std::string>().size(), (16u << 20) + 1);
     },
     true},
    {"StartFileOfOneFiftyMegabyteWord",
     [](const FixtureDisc& d) {
         std::string sections = menuSections();
         // Inserting before the first button puts the key at the end of [TextInfo].
         sections.insert(sections.find("[Button#0]"), "DefaultFile=welcome.txt\n");
         d.writeMenu({}, sections, kMenuSize);
         d.write("info.txt", "A plain description.\n");
         d.write("welcome.txt", std::string(50u << 20, 'w'));
         return d.ini();
     },
     Outcome::Menu, "", [](const Json&) {}, true},
    {"JpegCutInItsHeader",
     [](const FixtureDisc& d) {
         writeStandardMenu(d);
         const std::string jpeg = readFile(d.picture("normal.jpg", kMenuSize, FixtureDisc::kNormal));
         // Overwrites the good JPEG that picture just wrote with its first 100 bytes.
         d.write("normal.jpg", jpeg.substr(0, 100));
         return withBackground(d, "normal.jpg");
     },
     Outcome::ErrorBox, "JPEG error #51."},
    {"JpegCutInItsPixels",
     [](const FixtureDisc& d) {
         writeStandardMenu(d);
         const std::string jpeg = readFile(d.picture("normal.jpg", kMenuSize, FixtureDisc::kNormal));
         d.write("normal.jpg", jpeg.substr(0, jpeg.size() * 2 / 3));
         return withBackground(d, "normal.jpg");
     },
     Outcome::Menu, ""},
    {"BmpClaimingAHugePicture",
     [](const FixtureDisc& d) {
         writeStandardMenu(d);
         // The claimed pixels would take 100000 x 100000 x 3 bytes, 30 GB, more than 32 bits can
         // count, yet only 64 bytes follow.
         d.write("normal.bmp", bmpHeader(100000, 100000, 24, 0, 0, 0) + std::string(64, '\x55'));
         return d.ini();
     },
     Outcome::ErrorBox, "Bitmap image is not valid."},
    {"EmptyBmp",
     [](const FixtureDisc& d) {
         writeStandardMenu(d);
         // Damages the hover picture and leaves the background whole, so a bad picture other than
         // the background must also bring up the error box.
         d.write("over.bmp", "");
         return d.ini();
     },
     Outcome::ErrorBox, "Bitmap image is not valid."},
    {"RunLengthEncodedBmp",
     [](const FixtureDisc& d) {
         writeStandardMenu(d);
         d.write("normal.bmp", rleBmp(kMenuSize, FixtureDisc::kNormal));
         return d.ini();
     },
     Outcome::Menu, ""},
    {"SkinThatIsAFifo",
     [](const FixtureDisc& d) {
         writeStandardMenu(d);
         fs::remove(d.file("normal.bmp"));
         makeFifo(d.file("normal.bmp"));
         return d.ini();
     },
     Outcome::MissingFileBox, "Background file not Found"},
    {"ConfigurationThatIsAFifo",
     [](const FixtureDisc& d) {
         writeStandardMenu(d);
         fs::remove(d.ini());
         makeFifo(d.ini());
         return d.ini();
     },
     Outcome::MissingFileBox, "Background file not Found"},
    {"EveryOptionalFileIsAFifo",
     [](const FixtureDisc& d) {
         std::string sections = menuSections("info.fifo") + "SoundOver=hover.wav\n";
         sections.insert(sections.find("[Button#0]"), "DefaultFile=welcome.txt\n");
         d.writeMenu("IconFile=icon.ico\nOnLoadSound=start.wav\nSoundOver=over.wav\nSoundClick=click.wav", sections,
                     kMenuSize);
         // Covers each optional file named in the configuration, and mendrix.msk, which is not
         // named there.
         for (const char* name : {"icon.ico", "start.wav", "over.wav", "click.wav", "hover.wav", "info.fifo",
                                  "welcome.txt", "mendrix.msk"})
             makeFifo(d.file(name));
         return d.ini();
     },
     Outcome::Menu, "", [](const Json& c) { EXPECT_EQ(c["ButtonTable"][1]["InfoText"], ""); }},
    {"IconThatIsNoIcon",
     [](const FixtureDisc& d) {
         writeStandardMenu(d, "IconFile=icon.ico");
         // The explicit length 6 keeps the NUL bytes, at which a plain literal would end.
         d.write("icon.ico", std::string("\0\0\1\0\xff\xff", 6) + std::string(40, '\xee'));
         return d.ini();
     },
     Outcome::ErrorBox, "Icon image is not valid."},
    {"DamagedSoundsAndStartFile",
     [](const FixtureDisc& d) {
         // A wave header announcing 4 GB of samples that are not there, and noise.
         const std::string wave = std::string("RIFF\xff\xff\xff\xffWAVEfmt \x10\0\0\0\1\0\2\0\x44\xac\0\0"
                                              "\x10\xb1\2\0\4\0\x10\0data\xff\xff\xff\xff", 44) +
                                  std::string(100, '\x7f');
         std::mt19937 random(11);
         std::string noise(3000, '\0');
         for (char& c : noise) c = char(random());
         // Appended keys give the Info button the noise as its hover sound, so the on-screen test
         // meets it when the pointer arrives.
         std::string sections = menuSections() + "SoundOver=noise.wav\nSoundClick=wave.wav\n";
         sections.insert(sections.find("[Button#0]"), "DefaultFile=noise.wav\n");
         d.writeMenu("OnLoadSound=wave.wav\nSoundOver=noise.wav\nSoundClick=wave.wav", sections, kMenuSize);
         d.write("info.txt", "A plain description.\n");
         d.write("wave.wav", wave);
         d.write("noise.wav", noise);
         return d.ini();
     },
     Outcome::Menu, "", [](const Json&) {}, true},
    {"MaskCountingMoreRectanglesThanItHolds",
     [](const FixtureDisc& d) {
         writeStandardMenu(d);
         // The window must keep its full rectangular shape; using the one rectangle present would
         // cut it to 100 x 100.
         d.write("mendrix.msk", overcountedMask());
         return d.ini();
     },
     Outcome::Menu, ""},
    {"DeeplyNestedRtfDescription",
     [](const FixtureDisc& d) {
         writeStandardMenu(d);
         d.write("info.txt", nestedRtf(100000));
         return d.ini();
     },
     Outcome::Menu, "",
     [](const Json& c) { EXPECT_EQ(c["ButtonTable"][1]["InfoText"].get<std::string>().substr(0, 6), "{\\rtf1"); },
     true},
    {"DescriptionWithNulsAndLoneCrs",
     [](const FixtureDisc& d) {
         writeStandardMenu(d);
         // 21 counts the bytes with the NUL. The expected text shows the rule: the NUL stays, a
         // lone CR is dropped, and CR LF or a lone LF becomes one CR.
         d.write("info.txt", std::string("Zero\0byte\rline\r\nnext\n", 21));
         return d.ini();
     },
     Outcome::Menu, "",
     [](const Json& c) { EXPECT_EQ(c["ButtonTable"][1]["InfoText"], std::string("Zero\0byteline\rnext\r", 19)); },
     true},
    {"NamesThatAreNoUtf8",
     [](const FixtureDisc& d) {
         // Read as Windows-1252: the skin's name is "s\u00e9.bmp" on a disc whose
         // names are UTF-8.
         writeStandardMenu(d, "Program=Men\xfc\nCompany=\xff\xfe\xc3");
         fs::rename(d.file("normal.bmp"), d.file("s\xc3\xa9.bmp"));
         withBackground(d, "s\xe9.bmp");
         // Reads the file back because withBackground has just rewritten it; the new section must
         // be added to that text.
         return d.writeIni(readFile(d.ini()) + "[Button#2]\nAction=NONE\nName=\x80\x81\xc0\xaf\n");
     },
     Outcome::Menu, "",
     [](const Json& c) {
         // Byte FC becomes U+00FC, which is C3 BC in UTF-8. In the name below, 80 becomes the euro
         // sign and 81, which has no character in Windows-1252, becomes U+0081.
         EXPECT_EQ(c["MenuSettings"]["Program"], "Men\xc3\xbc");
         EXPECT_EQ(c["ButtonTable"][2]["Name"], "\xe2\x82\xac\xc2\x81\xc3\x80\xc2\xaf");
     }},
    {"DiscInAFolderNamedInNoUtf8",
     [](const FixtureDisc& d) {
         writeStandardMenu(d);
         const fs::path folder = d.file("\xff\xfe");
         fs::create_directory(folder);
         // Moves everything the standard menu uses, so the plain file names in the configuration
         // still resolve beside it.
         for (const char* name : {"mendrix.ini", "normal.bmp", "over.bmp", "click.bmp", "info.txt"})
             fs::rename(d.file(name), folder / name);
         return folder / "mendrix.ini";
     },
     Outcome::Menu, ""},
};

class HostileDiscTest : public ::testing::TestWithParam<HostileDisc> {};

// Checks loading alone through the dump, so it needs no X server and still runs where the
// on-screen test is skipped.
TEST_P(HostileDiscTest, LoadsToItsOutcome) {
    const HostileDisc& c = GetParam();
    FixtureDisc disc;
    const fs::path ini = c.make(disc);
    const DumpResult r = dumpConfig(ini);
    ASSERT_TRUE(r.process.succeeded()) << "exit " << r.process.exitCode << " signal " << r.process.signal
                                       << (r.process.timedOut ? " timed out" : "") << "\n"
                                       << r.process.err;
    // Has to stop the test here, since the checks below index into the parsed value.
    ASSERT_FALSE(r.config.is_discarded()) << r.process.out.substr(0, 2000);
    if (c.outcome == Outcome::ErrorBox) EXPECT_EQ(r.config["LoadError"], c.text);
    else EXPECT_TRUE(r.config["LoadError"].is_null()) << r.config["LoadError"];
    c.checkConfig(r.config);
}

// Pixels of the picture inside rect that differ from colour.
int pixelsOtherThan(const QImage& image, const QRect& rect, const QColor& colour) {
    int count = 0;
    // QRect's right and bottom are the last pixels inside it, hence the inclusive bounds.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) count += image.pixelColor(x, y) != colour;
    return count;
}

TEST_P(HostileDiscTest, ShowsItsOutcomeOnScreen) {
    SKIP_WITHOUT_X(false);
    const HostileDisc& c = GetParam();
    FixtureDisc disc;
    const fs::path ini = c.make(disc);
    XSession x;
    // Sounds are decoded and played into a file, so damaged ones are met.
    TempDir audio;
    auto menu = x.startMendrix({"-X", ini.string()},
                               {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", (audio / "out.raw").string()}},
                               ini.parent_path());
    // A failed ASSERT in here leaves only the lambda; the caller goes on to its own checks.
    const auto dismiss = [&](const std::string& caption) {
        const auto box = x.findWindowByName(caption, 20s);
        ASSERT_TRUE(box) << "no box captioned " << caption << "\n" << menu->err();
        x.focus(*box);
        x.key("Return");
    };

    if (c.outcome == Outcome::MissingFileBox) {
        dismiss(c.text);
        ASSERT_TRUE(menu->waitForExit(10s)) << "still running after the box";
        EXPECT_EQ(menu->result().exitCode, 1);
        return;
    }
    if (c.outcome == Outcome::ErrorBox) {
        // The box is captioned with the title of that moment.
        dismiss("Wait Loading...");
        // Once the box is dismissed the menu must still open its window and stay alive.
        ASSERT_TRUE(x.findWindow(menu->pid(), 10s)) << menu->err();
        EXPECT_TRUE(menu->running());
        return;
    }

    const auto window = x.findWindow(menu->pid(), 20s);
    ASSERT_TRUE(window) << menu->err();
    const auto info = x.windowInfo(*window);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->geometry.size(), kMenuSize);
    const auto shape = x.boundingShape(*window);
    EXPECT_EQ(shape, std::vector<QRect>{QRect(QPoint(0, 0), kMenuSize)});
    // The pointer is moved in screen coordinates, so the window's corner is added to each button
    // position.
    const QPoint origin = info->geometry.topLeft();
    // The background shows outside the buttons and the panel (within what JPEG
    // keeps of it), once the window has had its first paint.
    const QColor want = FixtureDisc::kNormal;
    QColor shown;
    const bool background = waitUntil(10s, [&] {
        shown = x.screenshot(*window).pixelColor(250, 60);
        return std::abs(shown.red() - want.red()) <= 8 && std::abs(shown.green() - want.green()) <= 8 &&
               std::abs(shown.blue() - want.blue()) <= 8;
    });
    EXPECT_TRUE(background) << "background pixel " << shown.name().toStdString();

    x.movePointer(origin.x() + kInfoButton.center().x(), origin.y() + kInfoButton.center().y());
    if (c.hoverShowsText) {
        // Drops two pixels on each side so that the panel's edge is not counted as text.
        const QRect panel = kPanel.adjusted(2, 2, -2, -2);
        bool shown = false;
        // Polls for about ten seconds, because a long description may take time to appear.
        for (int i = 0; i < 100 && !shown; ++i) {
            std::this_thread::sleep_for(100ms);
            shown = pixelsOtherThan(x.screenshot(*window), panel, kPanelColour) > 20;
        }
        EXPECT_TRUE(shown) << "the panel shows no text";
    }

    x.movePointer(origin.x() + kCloseButton.center().x(), origin.y() + kCloseButton.center().y());
    x.click();
    ASSERT_TRUE(menu->waitForExit(10s)) << "CLOSE did not end the menu";
    // A crash would show as a signal, so it is checked apart from the exit code.
    const ProcessResult result = menu->result();
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitCode, 0) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Discs, HostileDiscTest, ::testing::ValuesIn(kHostileDiscs),
                         test::ByName{});

}  // namespace
}  // namespace mendrix::test
