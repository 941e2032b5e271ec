#include "library/library_call.h"

#include "config/settings_lookup.h"
#include "store/model_state.h"

namespace tarvex {
namespace {

constexpr const char* kLibrarySetting = "DUCTORA_LIB";

std::unique_ptr<LibrarySource> OpenNamedFile(const char* name) {
  if (name == nullptr || *name == '\0') return nullptr;
  return PipeLibrary::OpenFileSource(name);
}

}  // namespace

std::string PipeLibraryFileInUse(const char* fileName) {
  const char* named = GetConfigValue(kLibrarySetting);
  if (OpenNamedFile(named)) return named;
  return fileName ? fileName : "";
}

void OpenPipeLibrary(const char* fileName) {
  PipeLibraryState& library = State().library;
  if (library.open) return;
  std::unique_ptr<LibrarySource> source = OpenNamedFile(GetConfigValue(kLibrarySetting));
  if (!source) source = OpenNamedFile(fileName);
  library.open = PipeLibrary::Read(std::move(source));
}

void ClosePipeLibrary() {
  PipeLibraryState& library = State().library;
  library.open.reset();
}

LibraryCall::LibraryCall(const char* fileName) {
  static const auto empty = std::make_shared<const PipeLibrary>();
  OpenPipeLibrary(fileName);
  library_ = State().library.open ? State().library.open : empty;
}

LibraryCall::~LibraryCall() { ClosePipeLibrary(); }

}  // namespace tarvex
