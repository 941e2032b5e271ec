// The default load combinations: operating, sustained and expansion cases
// from the thermal and pressure cases in use, then one combination per
// seismic, wind, pitch and response-spectrum case, the time-history and
// harmonic cases, at most 12 in all.
#include <cstring>
#include <vector>

#include "store/header_layout.h"
#include "store/load_combo_record.h"
#include "store/record_store.h"
#include "store/store_counters.h"
#include "translation/load_combinations/load_case_analysis.h"
#include "translation/load_combinations/load_combination_table.h"
#include "translation/load_combinations/load_combinations.h"

namespace tarvex {
namespace {

namespace lc = load_combo_record;

// BS EN 13480: each displacement case is also combined on its own.
constexpr int kPipingCodeEn13480 = 13;

class DefaultTable {
 public:
  void Add(uint32_t mask) {
    if (static_cast<int>(masks_.size()) < kMaxLoadCombinations) masks_.push_back(mask);
  }
  bool IsEmpty() const { return masks_.empty(); }
  std::vector<uint32_t>& Masks() { return masks_; }

 private:
  std::vector<uint32_t> masks_;
};

// Thermal case c (1 .. 7) with the displacement case of the same number.
uint32_t ExpansionMask(int c) { return case_bit::Thermal(c) | (c <= 3 ? case_bit::Displacement(c) : 0u); }

// Only displacement cases 1 .. count exist.
uint32_t DisplacementsKept(int count) {
  uint32_t dropped = 0;
  for (int n = count + 1; n <= 3; ++n) dropped |= case_bit::Displacement(n);
  return ~dropped;
}

void AddDefaults(DefaultTable& table, const CaseCounts& counts) {
  auto count = [&counts](CaseGroup group) { return counts[static_cast<size_t>(group)]; };
  const uint32_t base = case_bit::kBase | (count(CaseGroup::kForces) ? case_bit::kForces : 0u);
  const uint32_t withP1 = base | case_bit::Pressure(1);
  const int thermal = UsedCaseCount(CaseKind::kThermal);
  const int pressure = UsedCaseCount(CaseKind::kPressure);

  for (int q = 1; q <= thermal; ++q) {  // operating
    const int c = NthUsedCase(q, CaseKind::kThermal);
    if (c < 0) continue;
    const bool paired = c <= 3 && IsPressureCaseUsed(c);
    table.Add(base | ExpansionMask(c) | (paired ? case_bit::Pressure(c) : 0u));
  }
  for (int q = 1; q <= pressure; ++q) {  // sustained
    const int c = NthUsedCase(q, CaseKind::kPressure);
    if (c >= 0) table.Add(base | case_bit::Pressure(c));
  }
  for (int q = 1; q <= thermal; ++q) {  // expansion
    const int c = NthUsedCase(q, CaseKind::kThermal);
    if (c >= 0) table.Add(ExpansionMask(c));
  }
  for (int q = 1; q <= count(CaseGroup::kSeismic); ++q) table.Add(withP1 | case_bit::Seismic(q));
  for (int q = 1; q <= count(CaseGroup::kWind); ++q) table.Add(withP1 | case_bit::Wind(q));
  for (int q = 1; q <= count(CaseGroup::kPitch); ++q) table.Add(withP1 | case_bit::Pitch(q));
  for (int q = 1; q <= count(CaseGroup::kResponse); ++q) table.Add(withP1 | case_bit::Response(q));
  if (count(CaseGroup::kTimeHistory)) table.Add(case_bit::kTimeHistory);
  if (count(CaseGroup::kHarmonic)) table.Add(case_bit::kHarmonic);
  if (table.IsEmpty()) table.Add(base);

  const int displacements = count(CaseGroup::kDisplacement);
  for (uint32_t& mask : table.Masks()) mask &= DisplacementsKept(displacements);
  if (ModelHeaderWord(model_header::kPipingCode) == kPipingCodeEn13480)
    for (int n = 1; n <= displacements; ++n) table.Add(case_bit::Displacement(n));
}

}  // namespace

bool BuildDefaultCombinations() {
  uint8_t* bytes = LoadCombinationRecord();
  if (bytes && !IsRegenerateFlagSet(RecordView(bytes))) return false;
  if (bytes)
    std::memset(bytes + lc::CaseMask(0), 0, kRecordSize - lc::CaseMask(0));
  else if (!(bytes = MakeLoadCombinationRecord()))
    return false;
  RecountTypeLists();
  AnalyseLoadCases();

  DefaultTable table;
  AddDefaults(table, ModelCaseCounts());
  RecordView record(bytes);
  const std::vector<uint32_t>& masks = table.Masks();
  for (size_t i = 0; i < masks.size(); ++i) SetCaseMask(record, static_cast<int>(i), masks[i]);
  record.SetByte(lc::kCount, static_cast<uint8_t>(masks.size()));
  return true;
}

}  // namespace tarvex
