// The window sliding onto the screen and off it with growing steps.
#pragma once

#include <cstdint>
#include <vector>

#include "config/menu_settings.h"
#include "platform/application.h"
#include "platform/window.h"

namespace mendrix {

// Where each move puts a coordinate that starts at `start` and moves down
// (`decreasing`) or up with steps 1, 1 + speed, 1 + 2 * speed, ... until it
// has passed `target`; at least one move. A negative speed counts as 0.
std::vector<int32_t> SlidePositions(int32_t start, int32_t target, int32_t speed, bool decreasing);

// Move the window's top (Up, Down) or left edge (Left, Right) until it has
// passed the target, one move per display frame, handling waiting events
// after each move; then busy := false.
void SlideUp(MenuWindow& w, Application& app, int32_t target, int32_t speed, bool& busy);
void SlideDown(MenuWindow& w, Application& app, int32_t target, int32_t speed, bool& busy);
void SlideLeft(MenuWindow& w, Application& app, int32_t target, int32_t speed, bool& busy);
void SlideRight(MenuWindow& w, Application& app, int32_t target, int32_t speed, bool& busy);

// When busy: ScrollStart 1 to 4 puts the window just off the bottom, top,
// right or left edge, slides it past its place and back with
// ScrollStartSpeed. Always leaves busy clear.
void SlideIn(MenuWindow& w, Application& app, const TMenuSettings& s, bool& busy);

// Sets busy and slides the window off over the top, bottom, left or right
// edge for ScrollEnd 1 to 4 with ScrollEndSpeed.
void SlideOut(MenuWindow& w, Application& app, const TMenuSettings& s, bool& busy);

}  // namespace mendrix
