#include "translation/load_combinations/load_combination_table.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "records/continuation_record.h"
#include "records/record_fields.h"
#include "store/header_layout.h"
#include "store/load_combo_record.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "store/store_counters.h"
#include "text/number_parsers.h"

namespace tarvex {
namespace {

namespace lc = load_combo_record;
namespace cont = continuation_record;

constexpr int kChainLength = load_combination_links::kFactorChainLength;
constexpr int kFactorLength = CLoadBuff::kCellSize - 1;
constexpr const char* kUnsetFactor = "    ";
constexpr const char* kDefaultFactor = "1.00";

// The text at the start of a field, at most 4 characters.
std::string FactorTextAt(const uint8_t* at) {
  const char* text = reinterpret_cast<const char*>(at);
  return std::string(text, strnlen(text, kFactorLength));
}

// The records of the chain from `head`, as far as it runs through distinct
// continuation records, at most four.
std::vector<int> ChainRecords(int head) {
  std::vector<int> chain;
  for (int index = head; static_cast<int>(chain.size()) < kChainLength && RecordOfType(index, cont::kType);
       index = RecordView(GetRecord(index)).Word(kChainNext)) {
    if (std::find(chain.begin(), chain.end(), index) != chain.end()) break;
    chain.push_back(index);
  }
  return chain;
}

// Entry i's own chain of four records: none of them used by an entry before it.
bool HasOwnSoundChain(RecordView record, int combination) {
  const std::vector<int> chain = ChainRecords(record.Word(lc::FactorChain(combination)));
  if (static_cast<int>(chain.size()) < kChainLength) return false;
  for (int earlier = 0; earlier < combination; ++earlier)
    for (int index : ChainRecords(record.Word(lc::FactorChain(earlier))))
      if (std::find(chain.begin(), chain.end(), index) != chain.end()) return false;
  return true;
}

// Four fresh continuation records linked in order; empty when the store
// cannot give them all (those taken are freed again).
std::vector<int> TakeChain() {
  std::vector<int> chain;
  for (int n = 0; n < kChainLength; ++n) {
    const int index = TakeRecord(cont::kType);
    if (index == 0) {
      for (int taken : chain) FreeRecord(taken);
      return {};
    }
    if (!chain.empty()) RecordView(GetRecord(chain.back())).SetWord(kChainNext, static_cast<int16_t>(index));
    chain.push_back(index);
  }
  return chain;
}

bool CellCounts(const char* cell) {
  const std::string text = CellText(cell);
  int32_t error = 0;
  const double value = ParseReal(text.c_str(), error);
  return error == 0 && value != 0.0;
}

// The bit that column `first` .. `first` + 2 of a group stands for: the
// group's first case in use from the column's own case on.
uint32_t UsedCaseBit(const std::array<int16_t, 12>& flags, int fromCase, uint32_t (*bit)(int)) {
  for (int n = fromCase; n <= 3; ++n)
    if (flags[static_cast<size_t>(n - 1)] == 1) return bit(n);
  return 0;
}

}  // namespace

uint8_t* LoadCombinationRecord() {
  return RecordOfType(ModelHeaderWord(model_header::kLoadComboRecord), lc::kRecordType);
}

uint8_t* MakeLoadCombinationRecord() {
  const int index = TakeRecord(lc::kRecordType);
  if (index == 0) return nullptr;
  RecordView record(GetRecord(index));
  record.SetWord(lc::kFlags, lc::kRegenerateFlag | lc::kCurrentLayoutFlag);
  SetModelHeaderWord(model_header::kLoadComboRecord, static_cast<int16_t>(index));
  return record.Bytes();
}

int StoredCombinationCount(RecordView record) {
  return std::min<int>(record.Byte(lc::kCount), kMaxLoadCombinations);
}

bool IsRegenerateFlagSet(RecordView record) { return (record.Word(lc::kFlags) & lc::kRegenerateFlag) != 0; }

void SetRegenerateFlag(RecordView record, bool set) {
  const int16_t flags = record.Word(lc::kFlags);
  record.SetWord(lc::kFlags, static_cast<int16_t>(set ? flags | lc::kRegenerateFlag : flags & ~lc::kRegenerateFlag));
}

uint32_t CaseMaskOf(RecordView record, int combination) {
  return static_cast<uint32_t>(ReadInt32(record.Bytes() + lc::CaseMask(combination)));
}

void SetCaseMask(RecordView record, int combination, uint32_t mask) {
  WriteInt32(record.Bytes() + lc::CaseMask(combination), static_cast<int32_t>(mask));
}

void ClearEntry(RecordView record, int combination) {
  std::memset(record.Bytes() + lc::CaseMask(combination), 0, lc::kEntrySize);
}

std::string CellText(const char* cell) { return std::string(cell, strnlen(cell, kFactorLength)); }

void SetCellText(char* cell, std::string_view text) {
  std::memset(cell, 0, CLoadBuff::kCellSize);
  std::memcpy(cell, text.data(), std::min<size_t>(text.size(), kFactorLength));
}

void ReadFactorCells(RecordView record, int combination, const CaseCounts& counts, FactorCells& cells) {
  for (auto& cell : cells) SetCellText(cell, kUnsetFactor);
  const int head = record.Word(lc::FactorChain(combination));
  if (RecordOfType(head, cont::kType)) {
    int k = 0;
    for (int index : ChainRecords(head))
      for (int f = 0; f < cont::kFieldCount; ++f, ++k) SetCellText(cells[k], FactorTextAt(GetRecord(index) + cont::Field(f)));
    return;
  }
  const uint32_t mask = CaseMaskOf(record, combination);
  for (int k = 0; k < CLoadBuff::kColumns; ++k)
    if ((mask & (1u << k)) && IsColumnShown(k, counts)) SetCellText(cells[k], kDefaultFactor);
}

bool WriteFactorCells(RecordView record, int combination, const FactorCells& cells) {
  SetCaseMask(record, combination, CaseMaskOfCells(cells));
  std::vector<int> chain;
  if (HasOwnSoundChain(record, combination)) {
    chain = ChainRecords(record.Word(lc::FactorChain(combination)));
  } else {
    chain = TakeChain();
    record.SetWord(lc::FactorChain(combination), static_cast<int16_t>(chain.empty() ? 0 : chain.front()));
    if (chain.empty()) return false;
  }
  int k = 0;
  for (int index : chain) {
    uint8_t* bytes = GetRecord(index);
    for (int f = 0; f < cont::kFieldCount; ++f, ++k) {
      std::memset(bytes + cont::Field(f), 0, cont::kFieldWidth);
      const std::string text = CellText(cells[k]);
      std::memcpy(bytes + cont::Field(f), text.data(), text.size());
    }
  }
  return true;
}

uint32_t CaseMaskOfCells(const FactorCells& cells) {
  const auto& pressure = State().pressureCaseFlags;
  const auto& thermal = State().thermalCaseFlags;
  uint32_t mask = 0;
  for (int k = 0; k < CLoadBuff::kColumns; ++k) {
    if (!CellCounts(cells[k])) continue;
    if (k == 0)
      mask |= case_bit::kBase;
    else if (k <= 3)
      mask |= UsedCaseBit(pressure, k, case_bit::Pressure);
    else if (k <= 6)
      mask |= UsedCaseBit(thermal, k - 3, case_bit::Thermal);
    else if (k <= 30)
      mask |= 1u << k;
  }
  return mask;
}

}  // namespace tarvex
