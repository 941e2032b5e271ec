#pragma once
// Companion files of an older model format, kept beside the model file:
// <base>.asd and the folder <base>.mod with MODEL.DBF, MODEL.FPT and
// MODEL.CDX. Saving a model under a new name takes them along.
#include <string>

namespace tarvex {

// Copies the companions of the model at `sourcePath` to the names of the
// model at `targetPath` (extensions of both are ignored). The ".asd" file
// and the ".mod" folder are made only when the target has no ".asd" yet.
// An empty source copies nothing; a file is never copied onto itself.
// True when the companions were copied.
bool CopyOlderModelFiles(const std::string& sourcePath, const std::string& targetPath);

}  // namespace tarvex
