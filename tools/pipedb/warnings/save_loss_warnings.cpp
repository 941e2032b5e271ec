#include "warnings/save_loss_warnings.h"

#include <algorithm>
#include <iostream>

#include "common/failures.h"
#include "common/output.h"
#include "common/type_names.h"

namespace pipedb {

using namespace TarvexPipeDb;

const char* LossKindName(TarvexPipeLossKinds kind) {
  switch (kind) {
    case LossDropped: return "dropped";
    case LossCut: return "cut";
    case LossMerged: return "merged";
    case LossReplaced: return "replaced";
    case LossZeroed: return "zeroed";
    case LossRefused: return "refused";
  }
  return "lost";
}

nlohmann::json SaveLossWarnings(const std::vector<SaveLoss>& losses) {
  nlohmann::json warnings = nlohmann::json::array();
  for (const SaveLoss& loss : losses)
    warnings.push_back({{"kind", LossKindName(loss.kind)},
                        {"typeName", NameOfType(loss.type)},
                        {"id", loss.id},
                        {"member", Latin1ToUtf8(loss.member)},
                        {"message", Latin1ToUtf8(loss.message)}});
  return warnings;
}

void ReportWarnings(const nlohmann::json& warnings) {
  for (const nlohmann::json& warning : warnings)
    std::cerr << "pipedb: warning: " << warning["message"].get<std::string>() << '\n';
}

bool RefusesDocument(const SaveLoss& loss) {
  return loss.kind == LossReplaced || loss.kind == LossRefused ||
         (loss.kind == LossCut && !loss.member.empty() && loss.member != "label");
}

namespace {

std::string At(const std::string& shownAs, const std::string& pointer) {
  return shownAs + ": " + (pointer.empty() ? "" : pointer + ": ");
}

}  // namespace

std::vector<DocumentLoss> DocumentLosses(const BuiltModel& model, const std::vector<SaveLoss>& losses,
                                         Refusals refusals) {
  struct Placed {
    size_t index;
    DocumentLoss loss;
  };
  std::vector<Placed> placed;
  for (const BuiltModel::Warning& warning : model.warnings)
    placed.push_back({warning.index, {warning.pointer, warning.message, false}});
  for (const SaveLoss& loss : losses)
    placed.push_back({model.IndexOf(loss.type, loss.id),
                      {model.PointerOf(loss.type, loss.id, loss.member), Latin1ToUtf8(loss.message),
                       refusals == Refusals::kRefuse && RefusesDocument(loss)}});
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.index < b.index; });
  std::vector<DocumentLoss> ordered;
  for (Placed& each : placed) ordered.push_back(std::move(each.loss));
  return ordered;
}

void TellDocumentLosses(const std::string& shownAs, const BuiltModel& model, const std::vector<SaveLoss>& losses,
                        Refusals refusals) {
  const std::vector<DocumentLoss> told = DocumentLosses(model, losses, refusals);
  const auto refused = std::count_if(told.begin(), told.end(), [](const DocumentLoss& each) { return each.refused; });
  // A refused document is not saved: what its save would do is not told.
  for (const DocumentLoss& each : told)
    if (each.refused == (refused > 0))
      std::cerr << (refused > 0 ? "pipedb: " : "pipedb: warning: ") << At(shownAs, each.pointer) << each.message
                << '\n';
  if (refused == 0) return;
  throw CommandFailure(shownAs + ": the model file cannot hold " +
                       (refused == 1 ? std::string("the value above") : Counted(static_cast<long long>(refused), "value") + " above") +
                       "; nothing is written");
}

}  // namespace pipedb
