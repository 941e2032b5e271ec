#pragma once
// What the save of the model in hand cannot keep, as the library tells it
// (CTarvexPipeDb::FindSaveLosses), told as pipedb tells it: warnings of
// `info` and `convert`, and for a model document, at the JSON pointer of
// what asked for it, a refusal of what the model file cannot hold.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "document/model_document.h"
#include "tarvexpipedb/save_losses.h"

namespace pipedb {

// "dropped", "cut", "merged", "replaced", "zeroed" or "refused".
const char* LossKindName(TarvexPipeDb::TarvexPipeLossKinds kind);

// {"kind", "typeName", "id", "member", "message"} for each loss.
nlohmann::json SaveLossWarnings(const std::vector<TarvexPipeDb::SaveLoss>& losses);

// Each warning's message on standard error, after "pipedb: warning: ".
void ReportWarnings(const nlohmann::json& warnings);

// Whether a document that asks for this is refused rather than warned of:
// a value that its field cannot hold (a kind outside its list, a number
// text that is no number, an integer beyond its field, a unit system
// outside the four), a text, a label aside, longer than its field, or what
// makes the save refuse the model.
bool RefusesDocument(const TarvexPipeDb::SaveLoss& loss);

// Whether a document that asks for what the model file cannot hold is
// refused (convert) or only warned of (commands that show a document as
// the model it makes).
enum class Refusals { kRefuse, kWarn };

// What the save of the model made from a document cannot keep, at its
// place in the document: the document's own warnings and the library's
// losses, in the document's order, each refused or warned of.
struct DocumentLoss {
  std::string pointer;  // "" for the document as a whole
  std::string message;  // UTF-8
  bool refused = false;
};
std::vector<DocumentLoss> DocumentLosses(const BuiltModel& model, const std::vector<TarvexPipeDb::SaveLoss>& losses,
                                         Refusals refusals);

// The losses of the model made from the document `shownAs`, in the
// document's order, each at its pointer: the document's own warnings and
// the warnings on standard error; then, when any is refused, each refusal
// and CommandFailure, before anything is written.
void TellDocumentLosses(const std::string& shownAs, const BuiltModel& model,
                        const std::vector<TarvexPipeDb::SaveLoss>& losses, Refusals refusals = Refusals::kRefuse);

}  // namespace pipedb
