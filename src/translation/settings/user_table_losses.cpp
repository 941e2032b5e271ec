// What a save cannot keep of the user tables: spectrum rows after the
// first row with a zero, time-history points after the last time that is
// not 0 (a function without one is not saved at all), labels longer than
// the 8 characters their records keep, and time-history functions whose
// labels, so cut, are the same and share one entry of the keyed database.
#include <map>
#include <string>
#include <vector>

#include "records/piping_fields.h"
#include "objects/save_loss_scan.h"
#include "translation/settings/settings_translation.h"
#include "records/user_table_record.h"
#include "objects/text_cuts.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_user_tables.h"

namespace tarvex {
namespace {

using namespace TarvexPipeDb;

template <class Table>
std::vector<const Table*> TablesOf(const CObjectInventory& inventory, TarvexPipeTypes type) {
  std::vector<const Table*> tables;
  for (auto it = inventory.Begin(type); it != inventory.End(type); ++it)
    if (auto* table = dynamic_cast<const Table*>(*it)) tables.push_back(table);
  return tables;
}

// The label as the tables' records keep it.
std::string StoredLabel(const CPipeObject& table, size_t width, SaveLossList& losses) {
  const std::string label = GivenText(table, "label", table.GetLabel());
  const std::string stored = label.substr(0, width);
  if (stored != label)
    losses.Add(table, "label", LossCut,
               "its label is saved as its first " + std::to_string(width) + " characters, " + QuotedText(stored));
  return stored;
}

void FindSpectrumLosses(const CPipeSpectrumUser& spectrum, SaveLossList& losses) {
  StoredLabel(spectrum, user_spectrum_record::kLabelLength, losses);
  const int kept = static_cast<int>(spectrum.GetRowCount());
  for (int row = kept; row < CPipeSpectrumUser::kMaxRows; ++row) {
    if (spectrum.GetFirstColumn(row) == 0.0f && spectrum.GetSecondColumn(row) == 0.0f) continue;
    losses.Add(spectrum, EntryName("firstColumn", kept), LossDropped,
               "it keeps its first " + std::to_string(kept) + " rows: row " + std::to_string(kept + 1) +
                   " has a zero, and the rows after it are not saved");
    return;
  }
}

void FindHistoryLosses(const std::vector<const CPipeHistoryUser*>& functions, SaveLossList& losses) {
  std::map<std::string, std::vector<const CPipeHistoryUser*>> byStoredName;
  for (const CPipeHistoryUser* function : functions) {
    const std::string stored = WithoutTrailingSpaces(StoredLabel(*function, user_history_record::kLabelLength, losses));
    const int last = LastStoredHistoryGroup(*function);
    if (last < 0) {
      losses.Add(*function, "", LossDropped, "not saved: none of its times is other than 0");
      continue;
    }
    const int kept = (last + 1) * user_history_record::kPointsPerRecord;
    for (int point = kept; point < CPipeHistoryUser::kMaxPoints; ++point) {
      if (function->GetValue(point) == 0.0f) continue;
      losses.Add(*function, EntryName("times", kept), LossDropped,
                 "it keeps its first " + std::to_string(kept) +
                     " points: the points after its last time other than 0 are not saved");
      break;
    }
    byStoredName[stored].push_back(function);  // the keyed database ignores trailing spaces
  }
  for (const auto& [stored, sharing] : byStoredName)
    for (size_t i = 1; i < sharing.size(); ++i)
      losses.Add(*sharing[i], "label", LossMerged,
                 "it is saved under the name " + QuotedText(stored) + ", and so is " + DescribeObject(*sharing[0]) +
                     ": the next open reads them with the points of the last one");
}

}  // namespace

void FindUserTableLosses(const SaveLossScan& scan, SaveLossList& losses) {
  for (const CPipeSpectrumUser* spectrum : TablesOf<CPipeSpectrumUser>(scan.inventory, PipeSpectrumUser))
    FindSpectrumLosses(*spectrum, losses);
  FindHistoryLosses(TablesOf<CPipeHistoryUser>(scan.inventory, PipeHistoryUser), losses);
}

}  // namespace tarvex
