#pragma once
// Every library query opens the library at its start and closes it at its
// end; nothing of it is kept between calls.
#include <string>

#include "library/pipe_library.h"

namespace tarvex {

// Opens the library unless it is open already: the file the setting
// "DUCTORA_LIB" names, else (no such setting, or that file cannot be
// opened) `fileName`. A library that cannot be opened or read stays
// closed, and the queries answer as from an empty library.
void OpenPipeLibrary(const char* fileName);
// The file that the queries read: the one the setting "DUCTORA_LIB" names
// when it can be opened, else `fileName`; empty when neither names one.
std::string PipeLibraryFileInUse(const char* fileName);
// Closes the library when it is open. Earlier generations deleted a menu
// file, "plibmenu.mnu", from the current folder here; this library never
// makes one, so a file of that name is the user's and stays.
void ClosePipeLibrary();

// One query's hold on the library: opened by the constructor, closed by the
// destructor. A query called inside another closes the library at its own
// end, as the outer one's close then finds it closed; the library object
// stays valid for the outer query until it ends.
class LibraryCall {
 public:
  explicit LibraryCall(const char* fileName);
  ~LibraryCall();
  LibraryCall(const LibraryCall&) = delete;
  LibraryCall& operator=(const LibraryCall&) = delete;

  const PipeLibrary& Library() const { return *library_; }

 private:
  std::shared_ptr<const PipeLibrary> library_;
};

}  // namespace tarvex
