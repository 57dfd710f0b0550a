#include "authoring/check_report.h"

#include <algorithm>

namespace mendrix {

void CheckReport::write(std::ostream& out) const {
    std::vector<const Finding*> order;
    for (const auto& f : findings_) order.push_back(&f);
    // The configuration file first, then other files; within a file by line,
    // findings of one line in the order they were made.
    std::stable_sort(order.begin(), order.end(), [this](const Finding* a, const Finding* b) {
        const bool aMain = a->file == mainFile_;
        const bool bMain = b->file == mainFile_;
        if (aMain != bMain) return aMain;
        if (a->file != b->file) return a->file < b->file;
        return a->line < b->line;
    });
    for (const Finding* f : order) {
        out << f->file;
        if (f->line > 0) out << ':' << f->line;
        out << (f->error ? ": error: " : ": warning: ") << f->text << '\n';
    }
}

}  // namespace mendrix
