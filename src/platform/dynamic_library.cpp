#include "platform/dynamic_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <set>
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

namespace {

// What a host loses without each sibling library.
std::string WhatIsMissed(const std::string& name) {
  if (name == kVersionLibraryName) return "the program version text stays empty";
  if (name == kConfigLibraryName) return "custom units and the configuration hand-over are off";
  return "its functions are not available";
}

// The library works on without a sibling library; a person running the
// host should still learn why something is missing, once per library and
// process rather than at every call.
struct MissingLibraryNotices {
  std::mutex mutex;
  std::set<std::string> said;  // the libraries reported so far
};

MissingLibraryNotices& Notices() {
  static auto* notices = new MissingLibraryNotices;
  return *notices;
}

void SayOnceThatItIsMissing(const std::string& name, const std::string& where) {
  std::lock_guard<std::mutex> lock(Notices().mutex);
  if (!Notices().said.insert(name).second) return;
  std::fprintf(stderr, "tarvexpipedb: lib%s.so is missing (%s); %s\n", name.c_str(), where.c_str(),
               WhatIsMissed(name).c_str());
}

}  // namespace

void ForgetMissingLibraryNotices() {
  std::lock_guard<std::mutex> lock(Notices().mutex);
  Notices().said.clear();
}

DynamicLibrary OpenSiblingLibrary(const std::string& name, const std::string& settingName) {
  // A setting naming a file that is not there means: no such library. It
  // never falls back, so a host (or a test) can make the library absent.
  if (std::optional<std::string> file = LookupSetting(settingName)) {
    if (!FileExists(*file)) {
      SayOnceThatItIsMissing(name, "the setting " + settingName + " names " + *file + ", which is not there");
      return {};
    }
    // Absolute, so that a bare name means the file here, not a search.
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(*file, ec);
    DynamicLibrary library(ec ? *file : absolute.string());
    if (!library.IsLoaded()) SayOnceThatItIsMissing(name, *file + " does not load");
    return library;
  }
  std::string fileName = "lib" + name + ".so";
  std::filesystem::path beside = LibraryFolder() / fileName;
  if (FileExists(beside)) {
    DynamicLibrary library(beside.string());
    if (library.IsLoaded()) return library;
  }
  DynamicLibrary library(fileName);
  if (!library.IsLoaded())
    SayOnceThatItIsMissing(name, "neither in " + LibraryFolder().string() + " nor on the loader's search path");
  return library;
}

void KeepLoaded(const std::string& name, DynamicLibrary library) {
  static auto* kept = new std::map<std::string, DynamicLibrary>;
  (*kept)[name] = std::move(library);
}

}  // namespace tarvex
