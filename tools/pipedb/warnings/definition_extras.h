#pragma once
// A definition's extra fields (`extraText` and `extraValue`, in its
// companion record) are read by an open and written by a save only while
// the configuration option "bendschedule" is on. With the option off, a
// model converted from a file whose companion records hold them loses them:
// the open leaves them out of the objects, and the save blanks the fields.
#include <nlohmann/json.hpp>

#include "stored/stored_model.h"

class CObjectInventory;

namespace pipedb {

// With the option off in the model's configuration object: a warning,
// {"kind": "dropped", "typeName": "PipeDef", "labels": [label],
// "extraText", "extraValue", "message"}, for each definition that the rows
// of the stored file name whose companion record holds an extra text or
// value (each label once, as the reader shares definitions by label).
// Nothing with the option on. (What a save drops of the definitions in
// hand, the library tells: FindSaveLosses.)
nlohmann::json DroppedDefinitionExtras(const StoredModel& model, const CObjectInventory& inventory);

}  // namespace pipedb
