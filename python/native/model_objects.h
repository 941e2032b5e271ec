#pragma once
// The objects of a Model as the Python layer reads and edits them: by type
// and id, their members named as model documents name them, read and set
// through the same tables and setters as a document's (so a value a
// document would refuse is refused here, and nothing is set then).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "document/document_json.h"
#include "native_model.h"

namespace tarvexpy {

using ObjectKey = std::pair<int32_t, int32_t>;  // (type, id)

// The rows and comments, by position.
std::vector<ObjectKey> Positions(NativeModel& model);
// The ids of the objects of exactly this type, ascending.
std::vector<int32_t> IdsOfType(NativeModel& model, int32_t type);
// The entry of the object as the model document has it; ModelFailure when
// the model does not hold it.
pipedb::DocumentJson ObjectEntryOf(NativeModel& model, int32_t type, int32_t id);
// One member ("label" among them); std::out_of_range for a name the object lacks.
pipedb::DocumentJson MemberOf(NativeModel& model, int32_t type, int32_t id, const std::string& name);
// Sets one member ("label" among them); pipedb::ValueError (below the member's
// name) when the member cannot take the value, which leaves it as it was.
void SetMember(NativeModel& model, int32_t type, int32_t id, const std::string& name, const pipedb::DocumentJson& value);
// Makes the object an entry of a model document describes, none of the
// model's objects being under its type and id (element data take the next
// free id), and answers its id. DocumentError, the model unchanged, when a
// value is refused.
int32_t CreateObject(NativeModel& model, const pipedb::DocumentJson& entry);
void RemoveObject(NativeModel& model, int32_t type, int32_t id);
// The positions of the rows that name the object (a definition, material,
// load case, bend centre or item).
std::vector<int32_t> RowsNaming(NativeModel& model, int32_t type, int32_t id);
// Moves every row and comment at a position from `from` on by `by`
// (positive: up, to make room; negative: down, to close a gap). ModelFailure
// when a position would leave 1 .. 9999 or meet one that stays.
void ShiftPositions(NativeModel& model, int32_t from, int32_t by);

// What an object of a class looks like before anything is set: its entry
// in a document. Element data: `type` is the subtype.
pipedb::DocumentJson DefaultEntry(int32_t type);
// The values that setting the members (by name, "label" among them) of a
// new object of the class to `members` leaves there (a text as stored, a
// number as its float); ValueError below the member's name, as a document
// would be refused, or when the model file cannot hold a value.
pipedb::DocumentJson NormalisedMembers(int32_t type, const pipedb::DocumentJson& members);
// Whether the member only shows what the model makes of others, so that
// setting it has no effect.
bool IsShownOnly(int32_t type, const std::string& name);

}  // namespace tarvexpy
