#pragma once
// The names of the object types and element-data subtypes as the type
// enumeration spells them, shared by every command that shows them.
#include <span>

#include "tarvexpipedb/pipe_types.h"

namespace pipedb {

struct TypeName {
  TarvexPipeDb::TarvexPipeTypes type;
  const char* name;
};

// The object types, in enumeration order (element-data subtypes left out).
std::span<const TypeName> ObjectTypeNames();
// The element-data subtypes, in enumeration order.
std::span<const TypeName> ElementSubtypeNames();
// The enumerator's name of an object type or a subtype; "unknown" for a
// value that names neither.
const char* NameOfType(TarvexPipeDb::TarvexPipeTypes type);

}  // namespace pipedb
