// Pixel-exact collisions on the images' CPU masks.
//
// Collision layers are bits of a 32-bit mask. CollideImage tests an image, placed as DrawImage
// would place it under the current scale, rotation, origin and its handle, against everything
// written into the layers of collideMask, then writes it into the layers of writeMask.
#pragma once

#include "platform/image.h"

// Clears the layers of mask (0: all of them).
void ResetCollisions(unsigned mask = 0);
// The number of objects in collideMask's layers that touch the image (0 when none).
int CollideImage(const TImage& image, float x, float y, int frame, unsigned collideMask,
                 unsigned writeMask);
// The same for a rectangle (no transform).
int CollideRect(float x, float y, float w, float h, unsigned collideMask, unsigned writeMask);
// Two images at their handles, unscaled and unrotated.
bool ImagesCollide(const TImage& image1, float x1, float y1, int frame1, const TImage& image2,
                   float x2, float y2, int frame2);
// Two images at their handles, each with its own rotation and scale.
bool ImagesCollide2(const TImage& image1, float x1, float y1, int frame1, float rotation1,
                    float scaleX1, float scaleY1, const TImage& image2, float x2, float y2,
                    int frame2, float rotation2, float scaleX2, float scaleY2);
