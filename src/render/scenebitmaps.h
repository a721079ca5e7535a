#pragma once

#include "platform/bitmap.h"
#include "render/sprites.h"
#include <array>

// The pictures the scene is made of. SpaceImage is the starfield as loaded, Backdrop the
// starfield with the generated glows and stars, SceneBuffer the composed scene that the main
// window presents. SunFrames[1..8] are the 70 x 70 sun animation frames (slot 0 is unused);
// Types the planet types' pictures, and Sprites the planets' sprites drawn from them.
struct SceneBitmaps {
    Bitmap SpaceImage;
    std::array<Bitmap, 9> SunFrames;
    Bitmap SceneBuffer;
    Bitmap Backdrop;
    TypePictures Types;
    SpriteCache Sprites;
};
