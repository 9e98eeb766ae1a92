#include "career/story.h"
