#pragma once

#include <QImage>

// The two pictures of the splash window, 320 x 240 each: the logo, and the tutorial that
// explains the main window's controls on a miniature of it.
namespace Splash
{

QImage logo();
QImage tutorial();

} // namespace Splash
