#pragma once
// Where the running code lives: the host program's file and the folder of
// this library (the shared object, or the program it was linked into).
#include <filesystem>

namespace tarvex {

// The host program's file name (/proc/self/exe); empty when unknown.
std::filesystem::path HostProgramPath();
// The folder of the file that holds this library's code; empty when unknown.
std::filesystem::path LibraryFolder();

}  // namespace tarvex
