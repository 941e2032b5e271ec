#pragma once
// The paths the facade keeps and the names it derives from them.
#include <cstring>
#include <string>

#include "platform/paths.h"
#include "tarvexpipedb/tarvex_pipe_db.h"

namespace tarvex {

// Stores `text` (null is empty) in a path member; a text longer than 259
// characters is refused and the member keeps what it held.
inline bool StorePath(char (&member)[CTarvexPipeDb::kPathSize], const char* text) {
  std::string path = text ? text : "";
  if (IsPathTooLong(path)) return false;
  std::memcpy(member, path.c_str(), path.size() + 1);
  return true;
}

// Folder and base name of a model path, without extension, as an absolute
// path: the model database and the custom units are found from it even
// after the current directory has changed.
std::string ModelBasePathOf(const PathParts& parts);

}  // namespace tarvex
