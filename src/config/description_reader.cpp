/*
 * Gathers the buttons' descriptions and has one worker call Text on each, so later callers find it
 * already read.
 */
#include "config/description_reader.h"

#include <vector>

namespace mendrix {

void DescriptionReader::Start(const TButtonTable& table, uint8_t buttonCount, std::function<void()> done) {
    // A finished worker stays joinable until joined, so a second call does nothing.
    if (worker_.joinable()) return;
    std::vector<DescriptionPtr> pending;
    for (int i = 0; i < buttonCount; ++i)
        if (table[size_t(i)].InfoText) pending.push_back(table[size_t(i)].InfoText);
    worker_ = std::jthread([pending = std::move(pending), done = std::move(done)](std::stop_token stop) {
        for (const DescriptionPtr& d : pending) {
            if (stop.stop_requested()) return;
            d->Text();
        }
        if (done) done();
    });
}

}  // namespace mendrix
