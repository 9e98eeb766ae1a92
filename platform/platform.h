// The whole platform layer in one include.
#pragma once

#include "platform/audio.h"
#include "platform/collide.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/mathdeg.h"
#include "platform/mixer.h"
#include "platform/random.h"
#include "platform/replay.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/timer.h"
