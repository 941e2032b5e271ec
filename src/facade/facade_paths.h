#pragma once
// The paths the facade keeps and the names it derives from them.
#include <string>

#include "platform/paths.h"

namespace tarvex {

// Folder and base name of a model path, without extension, as an absolute
// path: the model database and the custom units are found from it even
// after the current directory has changed.
std::string ModelBasePathOf(const PathParts& parts);

}  // namespace tarvex
