#include "records/column_chains.h"

#include <set>

#include "records/continuation_record.h"
#include "records/record_fields.h"
#include "store/byte_order.h"
#include "store/record_links.h"
#include "store/record_store.h"

namespace tarvex {
namespace {

namespace cont = continuation_record;

// A new chain of `length` linked continuation records, named by `head`.
void MakeChain(uint8_t* head, int length) {
  uint8_t* link = head;
  for (int n = 0; n < length; ++n) {
    int index = TakeRecord(cont::kType);
    WriteWord(link, static_cast<int16_t>(index));
    if (index == 0) return;
    link = GetRecord(index) + kChainNext;
  }
}

// Walks one chain of a pair from its head word; both walkers of a pair share
// the records met, so the two chains never write into one record.
class ChainWalker {
 public:
  ChainWalker(uint8_t* head, std::set<int>& met) : link_(head), met_(met) {}

  // Moves to the record that the current link names. When that is no
  // continuation record not met yet: with `take`, a new record is linked in
  // its place; without, the chain ends. False when the walker stands at the
  // chain's end (or no record could be had).
  bool Next(bool take) {
    if (!link_) return false;
    int index = ReadWord(link_);
    if (!IsUsable(index, met_)) {
      index = take ? TakeRecord(cont::kType) : 0;
      if (index == 0) return Stop();
      WriteWord(link_, static_cast<int16_t>(index));
    }
    met_.insert(index);
    record_ = GetRecord(index);
    link_ = record_ + kChainNext;
    return true;
  }

  bool Active() const { return record_ != nullptr; }
  RecordView Record() const { return RecordView(record_); }
  // The current record becomes the chain's last.
  void EndHere() {
    if (record_) Record().SetWord(kChainNext, 0);
  }

  static bool IsUsable(int index, const std::set<int>& met) {
    return index != 0 && RecordOfType(index, cont::kType) && !met.contains(index);
  }

 private:
  bool Stop() {
    record_ = nullptr;
    link_ = nullptr;
    return false;
  }

  uint8_t* link_;
  uint8_t* record_ = nullptr;
  std::set<int>& met_;
};

void WritePair(ChainWalker& first, ChainWalker& second, int field, const ValuePair& pair) {
  WriteNumberField(first.Record(), cont::Field(field), pair.first);
  WriteNumberField(second.Record(), cont::Field(field), pair.second);
}

void ClearFields(ChainWalker& walker, int fromField) {
  if (!walker.Active()) return;
  for (int field = fromField; field < cont::kFieldCount; ++field) ClearField(walker.Record(), cont::Field(field));
}

}  // namespace

std::vector<ValuePair> ReadColumnChains(int firstHead, int secondHead, int maxPairs) {
  std::vector<ValuePair> pairs;
  std::set<int> met;
  int first = firstHead;
  int second = secondHead;
  while (static_cast<int>(pairs.size()) < maxPairs) {
    if (first == second || !ChainWalker::IsUsable(first, met) || !ChainWalker::IsUsable(second, met)) break;
    met.insert(first);
    met.insert(second);
    RecordView a(GetRecord(first));
    RecordView b(GetRecord(second));
    for (int field = 0; field < cont::kFieldCount && static_cast<int>(pairs.size()) < maxPairs; ++field) {
      const int offset = cont::Field(field);
      if (IsBlankField(a, offset) || IsBlankField(b, offset)) continue;
      pairs.push_back({ReadNumberField(a, offset), ReadNumberField(b, offset)});
    }
    first = a.Word(kChainNext);
    second = b.Word(kChainNext);
  }
  return pairs;
}

void WriteColumnChains(uint8_t* firstHead, uint8_t* secondHead, std::span<const ValuePair> pairs) {
  constexpr int kNewChainLength = 3;
  std::set<int> met;
  for (uint8_t* head : {firstHead, secondHead})
    if (!ChainWalker::IsUsable(ReadWord(head), met)) MakeChain(head, kNewChainLength);
  ChainWalker first(firstHead, met);
  ChainWalker second(secondHead, met);
  size_t written = 0;
  bool more = first.Next(true) && second.Next(true);
  while (more && written < pairs.size()) {
    for (int field = 0; field < cont::kFieldCount && written < pairs.size(); ++field, ++written)
      WritePair(first, second, field, pairs[written]);
    if (written < pairs.size()) {
      more = first.Next(true) && second.Next(true);
    } else {
      const int used = static_cast<int>((written - 1) % cont::kFieldCount) + 1;
      ClearFields(first, used);
      ClearFields(second, used);
    }
  }
  if (pairs.empty()) {
    ClearFields(first, 0);
    ClearFields(second, 0);
  }
  // The records after the last pair, to the end of each chain, hold nothing.
  while (first.Next(false)) ClearFields(first, 0);
  while (second.Next(false)) ClearFields(second, 0);
}

void WriteProfileChains(uint8_t* firstHead, uint8_t* secondHead, std::span<const ValuePair> pairs, bool fresh) {
  constexpr int kNewChainLength = 3;
  if (fresh) {
    MakeChain(firstHead, kNewChainLength);
    MakeChain(secondHead, kNewChainLength);
  }
  std::set<int> met;
  ChainWalker first(firstHead, met);
  ChainWalker second(secondHead, met);
  if (!first.Next(true) || !second.Next(true)) return;
  for (size_t i = 0; i < pairs.size(); ++i) {
    const int field = static_cast<int>(i % cont::kFieldCount);
    if (field == 0 && i > 0 && !(first.Next(true) && second.Next(true))) return;
    WritePair(first, second, field, pairs[i]);
  }
  first.EndHere();
  second.EndHere();
}

void FreeColumnChain(int head) {
  std::set<int> met;
  int index = head;
  while (ChainWalker::IsUsable(index, met)) {
    met.insert(index);
    int next = RecordView(GetRecord(index)).Word(kChainNext);
    FreeRecord(index);
    index = next;
  }
}

}  // namespace tarvex
