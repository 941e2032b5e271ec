#pragma once
// The answers of the four pipe-library queries, over a library already
// open. Every answer is text copied from a field of a record; every copy is
// bounded by the field's width (and, where the caller passes one, by its
// buffer length); an index beyond a table gives no value. Without a record
// (no such entry, or a record not read whole) nothing is written.
#include <cstdint>
#include <functional>

#include "library/pipe_library.h"

namespace tarvex {

// The sub-value reader the composite queries call for a named entry's
// field: the facade's private query, or LibrarySubValue itself.
using SubValueReader = std::function<int32_t(int16_t kind, int16_t code, const char* name, char* buffer,
                                             int32_t* length, int32_t index)>;

// The record kind a library type (1 .. 10) reads; 0 for any other type.
int16_t RecordKindOfType(int32_t type);
// True when entries of `kind` are listed under `type`: its record kind, and
// for pipe sizes and stress tables their extended kinds too.
bool IsListedKind(int32_t type, int16_t kind);

// LibGetSubValue: the field `code` of the `kind` record named `name`.
// Answers the count of the record's table (schedules, classes, "h" rows)
// where the kind has one, else 0.
int32_t LibrarySubValue(const PipeLibrary& library, int16_t kind, int16_t code, const char* name, char* buffer,
                        int32_t* length, int32_t index);
SubValueReader DirectSubValues(const PipeLibrary& library);

// LibGetTypeCount: the entries of a type, or with a name the size of that
// entry's table.
int32_t LibraryTypeCount(const PipeLibrary& library, int32_t type, const char* name, const SubValueReader& subValue);
// LibGetStringValue: the field that the sub-key in `buffer` names (the
// empty text, length 0, when the entry has no such field or the library no
// such entry), or the name of the index-th entry of the type.
void LibraryStringValue(const PipeLibrary& library, int32_t type, const char* name, int32_t index, char* buffer,
                        int32_t* length, const SubValueReader& subValue);
// LibGetStringSubValue: one field of a named entry, chosen by a sub-name and
// a column. `length` is the buffer's size going in and the text's length
// coming out.
void LibraryStringSubValue(const PipeLibrary& library, int32_t type, const char* name, const char* subName,
                           int32_t column, char* buffer, int32_t* length);

}  // namespace tarvex
