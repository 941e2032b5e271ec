#pragma once
// The model document: a whole model as JSON, the objects with their type,
// id, label and members by name. `pipedb dump --json` and `pipedb convert
// MODEL OUT.json` write it; `pipedb convert IN.json OUT.dbs` reads it back
// into a new model through the library's public API. doc/json-model.md
// describes it.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/failures.h"
#include "document/document_json.h"
#include "tarvexpipedb/pipe_types.h"

class CObjectInventory;
class CPipeObject;

namespace pipedb {

inline constexpr char kDocumentFormat[] = "tarvexpipedb model";
inline constexpr int kDocumentFormatVersion = 1;

// {"format", "formatVersion", "file", "objects": [...]} of every object the
// inventory holds, in (type, id) order; without "file" when it is empty.
DocumentJson ModelDocument(const CObjectInventory& inventory, const std::string& file);

// The document of the inventory's objects as a file holds it (without
// "file"): one object per line, each written compactly, so that a change to
// a model shows as the changed objects' lines, and the text stays small
// enough to read and write quickly.
std::string DocumentText(const CObjectInventory& inventory);
// The same of a document made elsewhere (of a PCF), its objects as it has them.
std::string DocumentText(const DocumentJson& document);

// A document that cannot be read: the JSON pointer of the place ("" for the
// whole document) and what was expected there.
class DocumentError : public CommandFailure {
 public:
  DocumentError(const std::string& pointer, const std::string& message);
  const std::string& Pointer() const { return pointer_; }
  const std::string& Message() const { return message_; }

 private:
  std::string pointer_;
  std::string message_;
};

// The document's text parsed; DocumentError for text that is not JSON.
DocumentJson ParseDocument(const std::string& text);

// A model made from a document: where in the document each object of the
// model came from, so that what the save cannot keep is told at its place.
class BuiltModel {
 public:
  // The JSON pointer of the member of the model's object (type, id): ""
  // the object, "label" its label, else a member below "members" (an array
  // entry as "name/N"). Empty when the document does not hold the object.
  std::string PointerOf(TarvexPipeDb::TarvexPipeTypes type, int32_t id, const std::string& member) const;
  // Where the object (type, id) stands among the document's objects; the
  // count of objects when it is not there, so that such come last.
  size_t IndexOf(TarvexPipeDb::TarvexPipeTypes type, int32_t id) const;
  void Note(TarvexPipeDb::TarvexPipeTypes type, int32_t id, size_t index) { entries_[{type, id}] = index; }

  // What the document asks for that the save keeps but that makes no sound
  // model: each "From" or "To" row that names no definition.
  struct Warning {
    size_t index;         // of the object in "objects"
    std::string pointer;
    std::string message;  // UTF-8
  };
  std::vector<Warning> warnings;

 private:
  std::map<std::pair<int32_t, int32_t>, size_t> entries_;  // (type, id in the model) -> index in "objects"
};

// Makes every object of the document in the inventory of a new model,
// with CreateNewObject and the members' setters: members left out keep a
// new object's defaults, but a row must give its kind. Element data are
// numbered 1, 2, ... in the order of their ids and the rows' slots follow.
// DocumentError at the first fault; the inventory is then half made and
// must not be saved. What the save cannot keep of it is the library's to
// tell (FindSaveLosses), at the places the answer gives.
BuiltModel BuildModel(const DocumentJson& document, CObjectInventory& inventory);

// Makes the one object that `entry` (an entry of "objects") describes, as
// BuildModel makes each: the object the inventory holds under its type and
// id is taken as it is, any other is made (element data from their class's
// defaults, under the next free id), and its label and members are set.
// What it names is not checked. DocumentError at the first fault, with the
// pointer below "/objects/0"; the object is then half made.
CPipeObject& BuildObject(const DocumentJson& entry, CObjectInventory& inventory);

}  // namespace pipedb
