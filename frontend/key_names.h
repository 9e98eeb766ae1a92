// Display names of key codes for the controls page.
#pragma once

#include <string>

// The name shown for a key code: "0".."9" and "A".."Z", "numpad 0".."numpad 9", the named keys
// ("Home", "Page Up", ...); "" for a code without a name or outside 1..255.
std::string DecodeKey(int code);
