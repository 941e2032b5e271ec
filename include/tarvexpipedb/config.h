#pragma once
// Finding the product's configuration file "Ductora.cnf" and keeping a
// per-user copy of it, and handing its switchable options to the product's
// configuration library.
#include <cstdint>

#include "tarvexpipedb/export.h"

// Size of the path buffers below: 259 characters and a NUL.
inline constexpr int kTarvexPathBufferSize = 260;

// Fills `path` with the configuration file to use: "Ductora.cnf" in the
// current directory, else in the folder of the setting "TARVEXDEF", else the
// host program's folder, in which last case (or when none was found) the
// per-user copy is used. Leaves `path` empty when there is none.
TARVEX_API void FindCnfFile(char* path);

// Copies the file at `path` to name.extension in the per-user folder
// ".tarvex", never over an existing copy. With `pointAtCopy` set, `path` then
// names the copy (also when `path` was empty and a copy exists). The folder
// is not created: without it nothing is copied and `path` stays as it was.
TARVEX_API void CopyFileToUserDataTarvexDir(const char* name, const char* extension, char* path, bool pointAtCopy);

// Hands the ten switchable options of the configuration file at `path` to
// the product's configuration library ("SetDuctoraCnf" of libsorbenc.so):
// with `mode` non-zero the current option values go to the file, with 0 the
// file's are asked for. When the library accepts, its answer becomes the
// current option values, the alternate-stress switch is written to the open
// model database, and the result is 1. Otherwise, and when the library or its
// entry point is missing, the result is 0 and nothing changes.
TARVEX_API int16_t SetCnf(const char* path, int32_t mode);
