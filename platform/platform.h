// The whole platform layer in one include.
#pragma once

#include "platform/collide.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/replay.h"
#include "platform/resources.h"
#include "platform/timer.h"
