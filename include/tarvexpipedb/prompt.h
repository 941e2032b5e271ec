#pragma once
// The one question the library asks a person: whether to open a model file
// that could not be read completely. The host answers it through a handler;
// without one the answer is No.
#include "tarvexpipedb/export.h"

extern "C" {

// Answers the Yes/No question message under the window caption caption:
// true for Yes. context is what the host gave with the handler.
typedef bool (*TarvexPromptHandler)(const char* caption, const char* message, void* context);

// Installs handler (null removes it) and the context passed to every call.
TARVEX_API void TarvexSetPromptHandler(TarvexPromptHandler handler, void* context);
}
