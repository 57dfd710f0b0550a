/*
 * Turns a picture into a list of rectangles covering its inside pixels and writes them as region
 * data. The arguments are parsed first, and a complaint there ends the command before any picture
 * is read. MaskRects then decides pixel by pixel what is inside, and CoverageRects joins those
 * pixels into rectangles without knowing why they were chosen. Failures come back as an exit code
 * with a message on the error stream.
 */
#include "authoring/make_mask.h"

#include <algorithm>
#include <new>
#include <ostream>

#include "platform/file_system.h"
#include "skin/high_colour_bmp.h"
#include "skin/region_data.h"

namespace mendrix {

namespace {

constexpr const char* kUsage = "usage: mendrix --make-mask PICTURE -o FILE.MSK [--key RRGGBB]";
constexpr uint32_t kRgbMask = 0x00FFFFFF;
constexpr uint32_t kOpaqueFrom = 128;

// Takes exactly six hexadecimal digits in either case, so a leading # or a short form is refused.
std::optional<uint32_t> parseRgbHex(const std::string& text) {
    if (text.size() != 6) return std::nullopt;
    uint32_t v = 0;
    for (char c : text) {
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) return std::nullopt;
        // Each digit shifts the earlier ones up by four bits: "FF8000" ends as 0xFF8000, with red
        // in the highest of the three bytes, the order MaskRects compares in.
        v = v << 4 | uint32_t(digit);
    }
    return v;
}

struct MaskRequest {
    std::string picture;
    std::string output;
    std::optional<uint32_t> key;
};

// The request, or the one-line complaint about the arguments.
std::optional<MaskRequest> parseArguments(const std::vector<std::string>& args, std::string& complaint) {
    MaskRequest request;
    bool haveOutput = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--make-mask") continue;
        if (a == "-o" || a == "--key") {
            if (i + 1 == args.size()) {
                complaint = a + " needs a value";
                return std::nullopt;
            }
            // The next argument is the value whatever it looks like, even when it begins with a
            // dash. When an option is repeated, the last value counts.
            const std::string& value = args[++i];
            if (a == "-o") {
                request.output = value;
                haveOutput = true;
            } else if (!(request.key = parseRgbHex(value))) {
                complaint = "--key takes a colour written RRGGBB, not '" + value + "'";
                return std::nullopt;
            }
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" is not caught here, since the test asks for more than one character; it
            // is taken as a picture name.
            complaint = "unknown option " + a;
            return std::nullopt;
        } else if (!request.picture.empty()) {
            complaint = "more than one picture given";
            return std::nullopt;
        } else {
            request.picture = a;
        }
    }
    if (request.picture.empty()) complaint = "no picture given";
    else if (!haveOutput || request.output.empty()) complaint = "no mask file given (-o FILE.MSK)";
    if (!complaint.empty()) return std::nullopt;
    // Checked before anything is opened, because writing the mask would destroy the source
    // picture.
    if (SameFile(request.picture, request.output)) {
        complaint = "the mask file would overwrite the picture";
        return std::nullopt;
    }
    return request;
}

}  // namespace

// Sweeps the rows from top to bottom. With 2 inside pixels at the left of rows 0 and 1, the
// rectangle {0,0,2,1} grows to {0,0,2,2}. If row 1 has 3 instead, the first one is finished as it
// is and {0,1,3,2} starts.
std::vector<Rect> CoverageRects(int32_t width, int32_t height,
                                const std::function<bool(int32_t x, int32_t y)>& inside) {
    std::vector<Rect> finished;
    // Rectangles that reach down to the current row, sorted by left.
    std::vector<Rect> open;
    // The rectangles touching the bottom of the row being scanned. They are added in run order, so
    // the list is sorted by left, as the matching on the next row requires.
    std::vector<Rect> next;
    for (int32_t y = 0; y < height; ++y) {
        next.clear();
        size_t o = 0;
        for (int32_t x = 0; x < width;) {
            if (!inside(x, y)) {
                ++x;
                continue;
            }
            const int32_t start = x;
            while (x < width && inside(x, y)) ++x;
            // Runs come left to right, so an open rectangle left of this run matches no later run either.
            while (o < open.size() && open[o].left < start) finished.push_back(open[o++]);
            // Both edges must agree. A rectangle with the same left but another right stays at
            // position o, and is finished by a later run or at the end of the row.
            if (o < open.size() && open[o].left == start && open[o].right == x) {
                Rect grown = open[o++];
                grown.bottom = y + 1;
                next.push_back(grown);
            } else {
                next.push_back(Rect{start, y, x, y + 1});
            }
        }
        // What is left from position o on found no matching run in this row and cannot grow any
        // more.
        finished.insert(finished.end(), open.begin() + std::ptrdiff_t(o), open.end());
        open.swap(next);
    }
    finished.insert(finished.end(), open.begin(), open.end());
    // Rectangles are finished in the order they stop growing, not the order they start, so the
    // promised order has to be restored here.
    std::sort(finished.begin(), finished.end(), [](const Rect& a, const Rect& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    return finished;
}

std::vector<Rect> MaskRects(const PicturePixels& picture, std::optional<uint32_t> keyRgb) {
    return CoverageRects(picture.width, picture.height, [&](int32_t x, int32_t y) {
        const uint32_t p = picture.argb[size_t(y) * size_t(picture.width) + size_t(x)];
        // Alpha is the top byte and counts only when the picture has an alpha channel; otherwise
        // that byte is ignored. Where it counts, 127 is outside and 128 inside.
        if (picture.hasAlpha && (p >> 24) < kOpaqueFrom) return false;
        // The alpha byte is masked off first, since the key has only the three colour bytes.
        return !keyRgb || (p & kRgbMask) != *keyRgb;
    });
}

int MakeMaskMain(const std::vector<std::string>& args, PicturePixelsLoader& loader, std::ostream& err) {
    std::string complaint;
    const auto request = parseArguments(args, complaint);
    if (!request) {
        err << "mendrix: " << complaint << "; " << kUsage << "\n";
        return 2;
    }
    try {
        std::string whyNot;
        bool highColour = false;
        // highColour tells two failures apart: when it is set, the file is not passed to the
        // loader, and a missing picture is reported as damaged.
        auto picture = ReadHighColourBmpFile(request->picture, highColour);
        if (!highColour) picture = loader.load(request->picture, whyNot);
        else if (!picture) whyNot = "the bitmap is damaged";
        if (!picture) {
            err << "mendrix: cannot read the picture " << request->picture << ": " << whyNot << "\n";
            return 1;
        }
        std::optional<uint32_t> key = request->key;
        // Without an alpha channel the shape needs some colour to cut away: the corner's is the usual background.
        if (!key && !picture->hasAlpha && !picture->argb.empty()) key = picture->argb.front() & kRgbMask;
        const std::vector<Rect> rects = MaskRects(*picture, key);
        const std::string failure = WriteFileBytes(request->output, WriteRegionData(rects));
        if (!failure.empty()) {
            err << "mendrix: cannot write " << request->output << ": " << failure << "\n";
            return 1;
        }
        if (rects.empty())
            err << "mendrix: warning: no pixel of " << request->picture << " is inside, so the mask hides the whole window\n";
    } catch (const std::bad_alloc&) {
        err << "mendrix: not enough memory for the mask of " << request->picture << "\n";
        return 1;
    }
    return 0;
}

}  // namespace mendrix
