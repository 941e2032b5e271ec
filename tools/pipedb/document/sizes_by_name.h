#pragma once
// Sections by name in a model document: a definition may give "nps" (its
// nominal pipe size as the pipe library names it, "6" or "1-1/4", or its
// nominal inches or DN) and "schedule" (a schedule number or a weight class:
// "40", "STD", "XS", "XXS") instead of its numbers. They are read from the
// pipe library (lib/pipe_size.h) in the model's section unit, before the
// document's objects are made.
#include "document/document_json.h"
#include "lib/pipe_size.h"

namespace pipedb {

// True when a definition of the document gives its size by name.
bool HasSizesByName(const DocumentJson& document);

// Each definition that gives "nps" gets, in its place, "isNamedSize" 0,
// "nominalSize" (the nominal size in the section unit) and "defValues" (the
// outside diameter and the wall), in the input unit system of the
// document's PipeUnits, else `defaultSystem`. DocumentError at the place of
// a size or schedule the library lacks (naming what it has), a size
// without a schedule, or a size by name with its numbers given too.
void ResolveSizesByName(DocumentJson& document, const tarvex::PipeLibrary& library, int defaultSystem);

}  // namespace pipedb
