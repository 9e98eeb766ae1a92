// The platform operations game code uses, in one include. Test controls are in
// platform/testing.h; platform/internal/ is the layer's own business.
#pragma once

#include "platform/audio.h"
#include "platform/collide.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/http.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/mathdeg.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/timer.h"
