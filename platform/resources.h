// The resource folder (gfx/, sfx/, data/) and what happens when a resource is missing.
//
// Search order for a relative resource path: the folder named by QUILLOMAR_DATA_DIR when set;
// else the folder of the executable (the build tree), then the installed data folder found
// from it (<exe folder>/../share/quillomar with the default layout, so an installation works
// under any prefix); folders set by a test (platform/testing.h) come first of all. Absolute
// paths are used as they are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Ends the program at once: the audio device and the display close and the process exits
// (headless: throws EndProgram, see platform/testing.h).
[[noreturn]] void End(int code = 0);
// One clear line on standard error naming the file and the folders searched, then End(1).
[[noreturn]] void FatalMissingResource(const std::string& path);

// The folders searched, in order.
std::vector<std::string> ResourceFolders();
// Makes the first folder that holds gfx/ or data/ the working folder, so that relative paths
// of every kind (pictures, sounds, data files, folder listings) find the resources. Returns
// the folder, or "" (with one line on standard error naming the folders searched) when none.
std::string EnterResourceFolder();
// The full path of an existing resource, or "" when none of the folders has it.
std::string FindResource(const std::string& path);
// The full path of a resource; a missing one stops the program.
std::string ResourcePath(const std::string& path);
// Reads a whole resource (or an embedded file, "incbin::name"). Missing: stops the program.
std::vector<uint8_t> ReadResourceBytes(const std::string& path);

// Files built into the program, read through the "incbin::" prefix. An embedded name that was
// not registered falls back to the same path in the resource folder.
void RegisterEmbeddedFile(const std::string& name, std::vector<uint8_t> bytes);
const std::vector<uint8_t>* FindEmbeddedFile(const std::string& name);
bool IsEmbeddedPath(const std::string& path);
