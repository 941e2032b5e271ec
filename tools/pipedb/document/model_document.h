#pragma once
// The model document: a whole model as JSON, the objects with their type,
// id, label and members by name. `pipedb dump --json` and `pipedb convert
// MODEL OUT.json` write it; `pipedb convert IN.json OUT.dbs` reads it back
// into a new model through the library's public API. doc/json-model.md
// describes it.
#include <string>

#include "common/failures.h"
#include "document/document_json.h"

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

// Makes every object of the document in the inventory of a new model,
// with CreateNewObject and the members' setters: members left out keep a
// new object's defaults. Element data are numbered 1, 2, ... in the order
// of their ids and the rows' slots follow. DocumentError at the first
// fault; the inventory is then half made and must not be saved. Returns
// warnings of what a save will not keep.
DocumentJson BuildModel(const DocumentJson& document, CObjectInventory& inventory);

// Makes the one object that `entry` (an entry of "objects") describes, as
// BuildModel makes each: the object the inventory holds under its type and
// id is taken as it is, any other is made (element data from their class's
// defaults, under the next free id), and its label and members are set.
// What it names is not checked. DocumentError at the first fault, with the
// pointer below "/objects/0"; the object is then half made.
CPipeObject& BuildObject(const DocumentJson& entry, CObjectInventory& inventory);

}  // namespace pipedb
