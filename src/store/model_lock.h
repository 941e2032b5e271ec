#pragma once
// The lock of a model's files: "<base name>.lock" beside its model file,
// named after the file itself (a link followed, the case of a name found
// in its folder), so that every program that reaches the model by any of
// its names takes the same lock. A save holds it exclusively from before
// it looks at the files on disk until its new files are in place; a reader
// holds it shared while it reads the model file and what goes with it.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/file_lock.h"

namespace tarvex {

inline constexpr char kModelLockExtension[] = ".lock";
// How long a save or a reader waits for the model's lock.
inline constexpr std::chrono::milliseconds kModelLockWait{10000};

// The file a save of `path` replaces: a symbolic link is followed to the
// file it names; a name missing in its exact case that exists in another (a
// model from a platform whose names ignore case) is that file.
std::filesystem::path ResolveModelFile(std::filesystem::path path);

// Takes the lock of the model file `modelFile` (resolved here). A lock
// file made now gets the model file's mode (0666 less the umask without
// one). Nothing, with the reason in `problem` and errno set, when the lock
// cannot be had.
std::optional<FileLock> LockModelFiles(const std::filesystem::path& modelFile, FileLock::Kind kind,
                                       std::string& problem);

}  // namespace tarvex
