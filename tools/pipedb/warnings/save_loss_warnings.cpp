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
  return loss.kind == LossReplaced || (loss.kind == LossCut && !loss.member.empty() && loss.member != "label");
}

namespace {

std::string At(const std::string& shownAs, const std::string& pointer) {
  return shownAs + ": " + (pointer.empty() ? "" : pointer + ": ");
}

}  // namespace

void TellDocumentLosses(const std::string& shownAs, const BuiltModel& model, const std::vector<SaveLoss>& losses,
                        Refusals refusals) {
  struct Told {
    BuiltModel::Warning where;
    bool refused;
  };
  std::vector<Told> told;
  for (const BuiltModel::Warning& warning : model.warnings) told.push_back({warning, false});
  for (const SaveLoss& loss : losses)
    told.push_back({{model.IndexOf(loss.type, loss.id), model.PointerOf(loss.type, loss.id, loss.member),
                     Latin1ToUtf8(loss.message)},
                    refusals == Refusals::kRefuse && RefusesDocument(loss)});
  std::stable_sort(told.begin(), told.end(), [](const Told& a, const Told& b) { return a.where.index < b.where.index; });
  const auto refused = std::count_if(told.begin(), told.end(), [](const Told& each) { return each.refused; });
  // A refused document is not saved: what its save would do is not told.
  for (const Told& each : told)
    if (each.refused == (refused > 0))
      std::cerr << (refused > 0 ? "pipedb: " : "pipedb: warning: ") << At(shownAs, each.where.pointer)
                << each.where.message << '\n';
  if (refused == 0) return;
  throw CommandFailure(shownAs + ": the model file cannot hold " +
                       (refused == 1 ? std::string("the value above") : Counted(static_cast<long long>(refused), "value") + " above") +
                       "; nothing is written");
}

}  // namespace pipedb
