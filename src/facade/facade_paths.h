#pragma once
// The paths the facade keeps and the names it derives from them.
#include <string>

#include "platform/paths.h"

namespace tarvex {

// Folder and base name of a model path, without extension, as an absolute
// path: the model database and the custom units are found from it even
// after the current directory has changed.
std::string ModelBasePathOf(const PathParts& parts);

// The model file a path names, as the save that a later save of it expects
// keeps it: absolute, a symbolic link followed, the case of a name found in
// its folder.
std::string ComparableModelPath(const std::string& modelFile);

}  // namespace tarvex
