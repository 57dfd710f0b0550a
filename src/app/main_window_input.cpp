// The menu window's pointer and key handlers, and what the pointer tracker
// asks of the window: highlights, captions, sounds, descriptions, actions.
#include "app/Unit1.h"

#include <iostream>

#include "menu/actions.h"
#include "menu/info_text.h"

namespace mendrix {

void TMainForm::ImageMouseMove(ShiftState shift, int32_t x, int32_t y) { Pointer.mouseMove(shift, Point{x, y}); }

void TMainForm::ImageMouseDown(MouseButton, ShiftState, int32_t x, int32_t y) { Pointer.mouseDown(Point{x, y}); }

void TMainForm::ImageMouseUp(MouseButton, ShiftState, int32_t, int32_t) { Pointer.mouseUp(); }

void TMainForm::FormKeyDown(int key, ShiftState shift) {
    // The pointer tracker gets the key first, and a key that it takes never reaches the switch
    // below.
    if (Pointer.stepKey(key)) return;
    switch (key) {
        case vk::X:
            SoundsEnabled = !SoundsEnabled;
            // The flag is flipped before the title is built, so the title shows the new state:
            // muting puts "MUTE: " in front of BaseCaption and unmuting restores it.
            platform_.app.setTitle(SoundsEnabled ? BaseCaption : "MUTE: " + BaseCaption);
            break;
        case vk::Escape:
            // The comparison swaps the two forms of the key. With SimpleEsc set, plain Escape
            // minimises and Shift+Escape does nothing; with it clear, Shift is needed.
            if (shift.shift != MenuSettings.SimpleEsc) platform_.app.minimize();
            break;
        default: break;
    }
}

Point TMainForm::windowPosition() const { return window_->position(); }

void TMainForm::moveWindow(Point topLeft) { window_->move(topLeft); }

void TMainForm::paintSkin(Skin skin, const Rect& r) {
    const BitmapPtr& picture = skin == Skin::Normal ? NormalImage : skin == Skin::Over ? HoverImage : PressedImage;
    if (picture) window_->paintDirect(*picture, r);
}

void TMainForm::restoreRect(const Rect& r) { window_->restoreRect(r); }

void TMainForm::setCaption(const std::string& utf8) { window_->setCaption(utf8); }

void TMainForm::setPictureCursor(Cursor cursor) { window_->setPictureCursor(cursor); }

void TMainForm::PlaySoundName(const std::string& name) {
    // An empty name stops whatever is playing.
    if (name.empty()) platform_.sound.stop();
    else platform_.sound.play(name);
}

// The button's own sound first, the menu's second.
void TMainForm::playHoverSound(const TActionButton& button) {
    // Muting returns here instead of passing an empty name, which would stop the sound now
    // playing.
    if (!SoundsEnabled) return;
    // When neither the button nor the menu names a sound, PlaySoundName gets an empty name, so
    // reaching such a button silences what is playing.
    PlaySoundName(button.SoundOver.empty() ? MenuSettings.SoundOver : button.SoundOver);
}

void TMainForm::playClickSound(const TActionButton& button) {
    if (!SoundsEnabled) return;
    PlaySoundName(button.SoundClick.empty() ? MenuSettings.SoundClick : button.SoundClick);
}

void TMainForm::showDescription(const TActionButton& button) { ShowInfoText(button, window_->textPanel()); }

void TMainForm::performActions(const TActionButton& button) {
    // The environment lives for this one call, so its callbacks can capture the button by
    // reference.
    ActionEnvironment env{platform_.desktop,
                          platform_.drives,
                          platform_.app,
                          MenuSettings,
                          Location.RunningFromCD,
                          Location.DiscDrive,
                          [this] { window_->close(); },
                          Busy,
                          [&button, this](const std::string& sentence) {
                              // The index is the distance from the start of ButtonTable, so the
                              // button must be an element of that table; a copy would give a
                              // meaningless number.
                              const auto index = &button - ButtonTable.data();
                              std::cerr << "mendrix: Button#" << index
                                        << (button.Name.empty() ? "" : " \"" + button.Name + "\"") << ": "
                                        << sentence << "\n";
                          }};
    PerformActions(button, env);
}

}  // namespace mendrix
