#pragma once
// The engineering findings of a model: what makes its analysis wrong or
// impossible (errors) and what is likely a slip (warnings), each naming the
// row or object, a code and a sentence. `pipedb lint` prints them; the
// Python package's Model.lint() takes the same findings. doc/pipedb.md
// lists the codes.
#include <optional>
#include <string>
#include <vector>

#include "document/document_json.h"
#include "geometry/resolved_geometry.h"

class CObjectInventory;

namespace pipedb {

enum class Severity { Error, Warning };

struct Finding {
  Severity severity = Severity::Error;
  std::string code;               // "no-section", ...
  std::optional<int> position;    // the row's position; none for an object no row names
  std::string label;              // the row's label, or the object's (8-bit)
  std::string message;            // a sentence (8-bit texts of the model in it)
};

// Every finding of the model in hand, by position (findings of objects no
// row names last), from the inventory and the geometry the save computes.
std::vector<Finding> LintModel(const CObjectInventory& inventory, const tarvex::ResolvedGeometry& geometry);
// The same with the save's geometry of the process's model (the store as
// last opened or saved).
std::vector<Finding> LintModelInHand(const CObjectInventory& inventory);

// [{"severity": "error" | "warning", "code", "position" (null for none),
// "label", "message"}], texts in UTF-8.
DocumentJson FindingsJson(const std::vector<Finding>& findings);
const char* SeverityName(Severity severity);

}  // namespace pipedb
