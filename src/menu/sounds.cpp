// Hover and click sounds: the button's own name first, the global one second.
#include "app/Unit1.h"

namespace mendrix {

void TMainForm::PlaySoundName(const std::string& name) {
    // An empty name stops whatever is playing.
    if (name.empty()) platform_.sound.stop();
    else platform_.sound.play(name);
}

void TMainForm::PlayHoverSound(const TActionButton& button) {
    if (!SoundsEnabled) return;
    PlaySoundName(button.SoundOver.empty() ? MenuSettings.SoundOver : button.SoundOver);
}

void TMainForm::PlayClickSound(const TActionButton& button) {
    if (!SoundsEnabled) return;
    PlaySoundName(button.SoundClick.empty() ? MenuSettings.SoundClick : button.SoundClick);
}

}  // namespace mendrix
