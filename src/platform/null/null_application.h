// The application object of the null platform: nothing is shown or waited
// for, the screen has a fixed size and the clock never runs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/application.h"
#include "platform/bitmap.h"

namespace mendrix::null {

class NullApplication : public Application {
public:
    // With `icons`, setIcon refuses what that loader refuses, as a real
    // application does; without, it takes anything.
    explicit NullApplication(int32_t screenWidth = 1024, int32_t screenHeight = 768, BitmapLoader* icons = nullptr)
        : screenWidth_(screenWidth), screenHeight_(screenHeight), icons_(icons) {}
    void setTitle(const std::string&) override {}
    std::string title() const override { return {}; }
    void setIcon(const std::string& path) override {
        if (icons_) icons_->loadIcon(path);
    }
    void minimize() override {}
    void terminate() override {}
    bool terminated() const override { return false; }
    void messageBox(const std::string&, const std::string&, MessageIcon) override {}
    void showError(const std::string&) override {}
    void processMessages() override {}
    void sleep(int32_t) override {}
    void setMessageHook(std::function<void(AppMessage&, bool&)>) override {}
    void insertSystemMenuItem(int, const std::string&, uint32_t, bool) override {}
    void insertSystemMenuSeparator(int) override {}
    int32_t screenWidth() const override { return screenWidth_; }
    int32_t screenHeight() const override { return screenHeight_; }
    double frameInterval() const override { return interval; }

    double interval = 16.7;

private:
    int32_t screenWidth_, screenHeight_;
    BitmapLoader* icons_;
};

}  // namespace mendrix::null
