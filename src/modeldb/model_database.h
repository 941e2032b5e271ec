#pragma once
// The model database of the current model, opened around the translations
// that read or write keyed model data. Its handle lives in
// State().modelDatabase and is -1 while none is open.
namespace tarvex {

// Opens the database beside the current model (State().modelBasePath) and
// keeps its handle, -1 when it could not be opened. A database still open
// is closed first, so that its changes are committed, not lost.
bool OpenModelDatabase();
// Compacts and closes the open database; the handle becomes -1. False when
// its changes could not be committed (the file is then as it was).
bool CloseModelDatabase();

}  // namespace tarvex
