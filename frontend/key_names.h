// Display names of key codes for the controls page.
#pragma once

#include <string>

// The name shown for a key code: "0".."9" and "A".."Z", "numpad 0".."numpad 9", the named keys
// ("Home", "Page Up", ...); "" for a code without a name or outside 1..255.
std::string DecodeKey(int code);

// The lowest key code 1..255 with a pending hit, whose hit is used up; 0 when none has one.
// Keys above it keep their hits for the next call.
int keyhit2();
