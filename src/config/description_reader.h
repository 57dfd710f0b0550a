// Reads the buttons' descriptions on a worker thread, one file after another
// in button order: every text is in memory soon after the menu appears,
// without a read standing between the start and the first frame.
#pragma once

#include <cstdint>
#include <functional>
#include <thread>

#include "config/action_button.h"

namespace mendrix {

class DescriptionReader {
public:
    DescriptionReader() = default;
    // Lets the file being read finish and reads no further.
    ~DescriptionReader() = default;
    DescriptionReader(const DescriptionReader&) = delete;
    DescriptionReader& operator=(const DescriptionReader&) = delete;

    // Once; `done` runs on the worker after the last description was read.
    void Start(const TButtonTable& table, uint8_t buttonCount, std::function<void()> done);

private:
    std::jthread worker_;
};

}  // namespace mendrix
