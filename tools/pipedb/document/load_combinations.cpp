#include "document/load_combinations.h"

#include <cstdio>
#include <string>

#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_load_combo.h"
#include "text/number_parsers.h"
#include "translation/load_combinations/load_case_columns.h"
#include "translation/load_combinations/load_combination_table.h"

namespace pipedb {
namespace {

// The case of a cell that reads as a non-zero factor, "" for any other cell.
std::string CaseTerm(const char* cell, int column) {
  std::string text = tarvex::CellText(cell);
  int32_t error = 0;
  const double factor = tarvex::ParseReal(text.c_str(), error);
  if (error != 0 || factor == 0.0) return "";
  const std::string name(tarvex::CaseColumnAt(column).name);
  if (factor == 1.0) return name;
  const size_t first = text.find_first_not_of(' ');
  const size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1) + "*" + name;
}

std::string Cases(const CPipeLoadCombo& combo, int combination) {
  std::string cases;
  for (int k = 0; k < CLoadBuff::kColumns; ++k) {
    const std::string term = CaseTerm(combo.GetFactorCell(combination, k), k);
    if (!term.empty()) cases += (cases.empty() ? "" : "+") + term;
  }
  return cases;
}

DocumentJson MaskText(uint8_t* record, int combination) {
  if (!record) return nullptr;
  char text[16];
  std::snprintf(text, sizeof text, "0x%08x",
                static_cast<unsigned>(tarvex::CaseMaskOf(tarvex::RecordView(record), combination)));
  return text;
}

}  // namespace

DocumentJson CombinationRows(const CPipeLoadCombo& combo) {
  uint8_t* record = tarvex::LoadCombinationRecord();
  DocumentJson rows = DocumentJson::array();
  for (int i = 0; i < combo.GetCount() && i < CLoadBuff::kCombinations; ++i)
    rows.push_back(DocumentJson::array({MaskText(record, i), Cases(combo, i)}));
  return rows;
}

nlohmann::json SummariseLoadCombinations(const CObjectInventory& inventory) {
  const auto* combo = dynamic_cast<const CPipeLoadCombo*>(
      inventory.GetObjectById(TarvexPipeDb::kLoadComboId, TarvexPipeDb::PipeLoadCombo));
  uint8_t* record = tarvex::LoadCombinationRecord();
  if (!combo || !record) return nullptr;
  return {{"count", combo->GetCount()}, {"defaults", tarvex::IsRegenerateFlagSet(tarvex::RecordView(record))}};
}

std::string DescribeLoadCombinations(const nlohmann::json& summary) {
  if (summary.is_null()) return "none";
  return summary["count"].dump() + (summary["defaults"].get<bool>() ? " (defaults)" : " (edited)");
}

}  // namespace pipedb
