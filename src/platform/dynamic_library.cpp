#include "platform/dynamic_library.h"

#include <dlfcn.h>

#include <map>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/files.h"
#include "platform/process_paths.h"
#include "platform/setting_lookup.h"

namespace tarvex {

DynamicLibrary::DynamicLibrary(const std::string& path) {
  if (!path.empty()) handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

DynamicLibrary::DynamicLibrary(DynamicLibrary&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

DynamicLibrary& DynamicLibrary::operator=(DynamicLibrary&& other) noexcept {
  if (this != &other) {
    Release();
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

DynamicLibrary::~DynamicLibrary() { Release(); }

void* DynamicLibrary::FindSymbol(const char* name) const {
  if (handle_ == nullptr || name == nullptr) return nullptr;
  return dlsym(handle_, name);
}

void DynamicLibrary::Release() {
  if (handle_ != nullptr) dlclose(handle_);
  handle_ = nullptr;
}

DynamicLibrary OpenSiblingLibrary(const std::string& name, const std::string& settingName) {
  // A setting naming a file that is not there means: no such library. It
  // never falls back, so a host (or a test) can make the library absent.
  if (std::optional<std::string> file = LookupSetting(settingName)) {
    if (!FileExists(*file)) return {};
    // Absolute, so that a bare name means the file here, not a search.
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(*file, ec);
    return DynamicLibrary(ec ? *file : absolute.string());
  }
  std::string fileName = "lib" + name + ".so";
  std::filesystem::path beside = LibraryFolder() / fileName;
  if (FileExists(beside)) {
    DynamicLibrary library(beside.string());
    if (library.IsLoaded()) return library;
  }
  return DynamicLibrary(fileName);
}

void KeepLoaded(const std::string& name, DynamicLibrary library) {
  static auto* kept = new std::map<std::string, DynamicLibrary>;
  (*kept)[name] = std::move(library);
}

}  // namespace tarvex
