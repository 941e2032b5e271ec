#pragma once
// Libraries loaded at run time: one owner per handle, released when the
// owner goes.
#include <filesystem>
#include <string>

namespace tarvex {

// The settings that name other files in place of the sibling libraries.
inline constexpr const char* kVersionLibrarySetting = "TARVEX_VERSION_LIBRARY";
inline constexpr const char* kConfigLibrarySetting = "TARVEX_CONFIG_LIBRARY";
// The sibling libraries' names: "quandel" is libquandel.so.
inline constexpr const char* kVersionLibraryName = "quandel";
inline constexpr const char* kConfigLibraryName = "sorbenc";

class DynamicLibrary {
 public:
  DynamicLibrary() = default;
  // Loads the file at path (or, for a bare file name, the loader's search).
  explicit DynamicLibrary(const std::string& path);
  DynamicLibrary(DynamicLibrary&& other) noexcept;
  DynamicLibrary& operator=(DynamicLibrary&& other) noexcept;
  DynamicLibrary(const DynamicLibrary&) = delete;
  DynamicLibrary& operator=(const DynamicLibrary&) = delete;
  ~DynamicLibrary();

  bool IsLoaded() const { return handle_ != nullptr; }
  // The address of the exported function name, or null.
  void* FindSymbol(const char* name) const;
  // The function name cast to its pointer type Fn, or null.
  template <typename Fn>
  Fn FindFunction(const char* name) const {
    return reinterpret_cast<Fn>(FindSymbol(name));
  }
  // Unloads now; the object is then empty.
  void Release();

 private:
  void* handle_ = nullptr;
};

// Opens the sibling library lib<name>.so: the file named by the setting
// settingName when that is set (an empty or missing file is a missing
// library), otherwise lib<name>.so in this library's own folder, otherwise
// lib<name>.so on the loader's search path. Empty when none loads; the
// first time a library is missing in a process, standard error says so
// and what the host goes without.
DynamicLibrary OpenSiblingLibrary(const std::string& name, const std::string& settingName);
// Lets the next missing library be reported again (for tests).
void ForgetMissingLibraryNotices();

// Keeps library loaded until the process ends, under name; a library kept
// earlier under the same name is released (if it is the same file, it stays
// loaded through the new handle).
void KeepLoaded(const std::string& name, DynamicLibrary library);

}  // namespace tarvex
