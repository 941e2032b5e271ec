#include "translation/load_combinations/load_case_analysis.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "modeldb/worksheet.h"
#include "records/continuation_record.h"
#include "records/dynamic_settings_record.h"
#include "records/load_record.h"
#include "records/record_fields.h"
#include "records/restraint_records.h"
#include "records/row_record.h"
#include "store/header_layout.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "store/row_index.h"
#include "store/store_counters.h"
#include "store/support_record.h"
#include "text/blank_text.h"
#include "text/number_parsers.h"
#include "translation/piping/load_cases.h"

namespace tarvex {
namespace {

namespace mh = model_header;

constexpr int kThermalFlagsAnalysed = 7;
constexpr int kPressureFlagsAnalysed = 3;
constexpr int kRecordTexts = 3;           // a load record holds T1..T3 and P1..P3
constexpr double kPressureFloor = 1e-8;   // a pressure no larger is none
constexpr double kDisplacementFloor = 1e-6;

std::array<int16_t, 12>& Flags(CaseKind kind) {
  return kind == CaseKind::kThermal ? State().thermalCaseFlags : State().pressureCaseFlags;
}

// A 9-byte number field read strictly: blank or unreadable text is 0.
double StrictField(RecordView record, int offset) {
  FieldText field(record, offset);
  int32_t error = 0;
  const double value = ParseReal(field.text, error);
  return error == 0 ? value : 0.0;
}

bool IsGiven(double value) { return !std::isnan(value) && value != 0.0; }

// The flags that one point's load record sets; answers how many of each.
struct PointCases {
  int thermal = 0;
  int pressure = 0;
};

PointCases MarkFromWorksheet(const WorksheetValues& entry) {
  PointCases cases;
  for (int k = 0; k < kThermalFlagsAnalysed; ++k) {
    if (!IsGiven(entry.temperatures[static_cast<size_t>(k)])) continue;
    State().thermalCaseFlags[static_cast<size_t>(k)] = 1;
    ++cases.thermal;
  }
  for (int k = 0; k < kPressureFlagsAnalysed; ++k) {
    const double p = entry.pressures[static_cast<size_t>(k)];
    if (!IsGiven(p) || std::fabs(p) <= kPressureFloor) continue;
    State().pressureCaseFlags[static_cast<size_t>(k)] = 1;
    ++cases.pressure;
  }
  return cases;
}

PointCases MarkFromRecordTexts(RecordView load) {
  namespace lr = load_record;
  PointCases cases;
  for (int k = 0; k < kRecordTexts; ++k) {
    const int t = lr::kTemperatures[static_cast<size_t>(k)];
    const int p = lr::kPressures[static_cast<size_t>(k)];
    if (!IsBlankField(load, t) && (StrictField(load, t) != 0.0 || StrictField(load, p) != 0.0)) {
      State().thermalCaseFlags[static_cast<size_t>(k)] = 1;
      ++cases.thermal;
    }
    if (!IsBlankField(load, p) && std::fabs(StrictField(load, p)) > kPressureFloor) {
      State().pressureCaseFlags[static_cast<size_t>(k)] = 1;
      ++cases.pressure;
    }
  }
  return cases;
}

// The load case that a point restates (flag bit 4 with a load record).
std::optional<PointCases> MarkPointLoadCase(RecordView row) {
  if (!(row.Word(row_record::kFlags) & row_flags::kNewLoad)) return std::nullopt;
  uint8_t* bytes = LinkedRecord(row, row_record::kLoadCase);
  if (!bytes || RecordView(bytes).Type() != load_record::kType) return std::nullopt;
  RecordView load(bytes);
  if (const auto entry = FindWorksheetEntry(WorksheetNameOf(load)))
    return MarkFromWorksheet(*entry);
  return MarkFromRecordTexts(load);
}

bool AnyAbove(RecordView record, std::initializer_list<int> offsets) {
  return std::any_of(offsets.begin(), offsets.end(),
                     [&](int offset) { return std::fabs(StrictField(record, offset)) > kDisplacementFloor; });
}

// The displacement cases that one element-data record imposes (0 .. 3).
int DisplacementCases(RecordView element) {
  namespace sr = support_record;
  namespace sc = support_continuation_record;
  namespace cont = continuation_record;
  int cases = 0;
  if (element.Type() == record_type::kDisplacement || element.Type() == record_type::kAnchor) {
    for (int c = 0; c < static_cast<int>(displacement_record::kTableColumns.size()); ++c) {
      uint8_t* column = LinkedRecord(element, displacement_record::kTableColumns[static_cast<size_t>(c)]);
      if (column && AnyAbove(RecordView(column), {cont::Field(0), cont::Field(1), cont::Field(2), cont::Field(3),
                                                   cont::Field(4), cont::Field(5)}))
        cases = c + 1;
    }
  } else if (element.Type() == sr::kType) {
    if (AnyAbove(element, {sr::kVector0})) cases = 1;
    if (uint8_t* continuation = LinkedRecord(element, sr::kContinuation)) {
      if (AnyAbove(RecordView(continuation), {sc::kVector1})) cases = std::max(cases, 2);
      if (AnyAbove(RecordView(continuation), {sc::kVector2})) cases = 3;
    }
  }
  return cases;
}

// The time-history load settings name a function (word 894's record).
bool HasNamedHistorySettings() {
  namespace hl = history_load_record;
  uint8_t* bytes = GetRecord(ModelHeaderWord(settings_header::kHistoryLoadFactors));
  if (!bytes) return false;
  RecordView record(bytes);
  for (int n = 0; n < hl::kNameCount; ++n)
    if (!IsBlankText(record.Text(hl::Name(n), hl::kNameWidth - 1).c_str())) return true;
  return false;
}

int16_t AsFlag(bool value) { return value ? 1 : 0; }

int HeaderCount(int offset, int most) { return std::clamp<int>(ModelHeaderWord(offset), 0, most); }

}  // namespace

void AnalyseLoadCases() {
  std::fill_n(State().thermalCaseFlags.begin(), kThermalFlagsAnalysed, int16_t{0});
  std::fill_n(State().pressureCaseFlags.begin(), kPressureFlagsAnalysed, int16_t{0});
  int thermal = 0;
  int pressure = 0;
  int displacement = 0;
  for (int position = 1, rows = RowCount(); position <= rows; ++position) {
    if (!IsPointRowAt(position)) continue;
    RecordView row(GetRecord(RowIndexEntry(position)));
    if (const auto cases = MarkPointLoadCase(row)) {
      thermal = std::max(thermal, cases->thermal);
      pressure = std::max(pressure, cases->pressure);
    }
    for (int slot : row_record::kElementSlots)
      if (uint8_t* element = LinkedRecord(row, slot))
        displacement = std::max(displacement, DisplacementCases(RecordView(element)));
  }
  SetModelHeaderWord(mh::kThermalCaseCount, static_cast<int16_t>(thermal));
  SetModelHeaderWord(mh::kPressureCaseCount, static_cast<int16_t>(pressure));
  SetModelHeaderWord(mh::kDisplacementCaseCount, static_cast<int16_t>(displacement));
  SetModelHeaderWord(mh::kTimeHistoryPresent,
                     AsFlag(ModelHeaderWord(mh::kListType36) != 0 || HasNamedHistorySettings()));
  SetModelHeaderWord(mh::kHarmonicPresent, AsFlag(ModelHeaderWord(mh::kListType37) != 0));
  SetModelHeaderWord(mh::kForcesPresent, AsFlag(ModelHeaderWord(mh::kListType15) != 0));
}

int NthUsedCase(int q, CaseKind kind) {
  const auto& flags = Flags(kind);
  int used = 0;
  for (int j = 1; j <= static_cast<int>(flags.size()); ++j)
    if (flags[static_cast<size_t>(j - 1)] == 1 && ++used == q) return j;
  return -1;
}

int UsedCaseCount(CaseKind kind) {
  const auto& flags = Flags(kind);
  return static_cast<int>(std::count(flags.begin(), flags.end(), int16_t{1}));
}

bool IsPressureCaseUsed(int n) { return n >= 1 && n <= 12 && State().pressureCaseFlags[static_cast<size_t>(n - 1)] == 1; }

CaseCounts ModelCaseCounts() {
  CaseCounts counts{};
  auto set = [&counts](CaseGroup group, int value) { counts[static_cast<size_t>(group)] = value; };
  set(CaseGroup::kBase, 1);
  set(CaseGroup::kPressure, HeaderCount(mh::kPressureCaseCount, 3));
  set(CaseGroup::kThermal, HeaderCount(mh::kThermalCaseCount, 7));
  set(CaseGroup::kDisplacement, HeaderCount(mh::kDisplacementCaseCount, 3));
  set(CaseGroup::kSeismic, HeaderCount(mh::kSeismicCaseCount, 3));
  set(CaseGroup::kWind, HeaderCount(mh::kWindCaseCount, 3));
  set(CaseGroup::kResponse, HeaderCount(mh::kResponseCaseCount, 3));
  set(CaseGroup::kTimeHistory, HeaderCount(mh::kTimeHistoryPresent, 1));
  set(CaseGroup::kHarmonic, HeaderCount(mh::kHarmonicPresent, 1));
  set(CaseGroup::kCut, HeaderCount(mh::kListType17, kMaxRecords));
  set(CaseGroup::kPitch, HeaderCount(mh::kPitchCaseCount, 4));
  set(CaseGroup::kForces, HeaderCount(mh::kForcesPresent, 1));
  return counts;
}

}  // namespace tarvex
