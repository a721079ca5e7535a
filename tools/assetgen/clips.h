#pragma once

#include <QImage>
#include <optional>
#include <vector>

#include "bodies.h"

// The frames of the animation clips: a turning body for the info panel and the clock of
// the Proportions window.
namespace Clips
{

constexpr int MicroSecondsPerFrame = 83333; // 12 frames a second
constexpr int BodyFrames = 24;

// 102 x 99: the sun (no planet) or a planet turning once, on a dark starry sky.
std::vector<QImage> body(std::optional<Bodies::Planet> planet);
// 48 x 45 on the window's green: a clock whose hands go round, faster when `fast`.
std::vector<QImage> clock(bool fast);

} // namespace Clips
