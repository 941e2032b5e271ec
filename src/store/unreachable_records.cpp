// The pre-save sweep: a mark-and-sweep over the whole store. Whatever is not
// reached from the roots below is freed, and so is every scratch record.
#include <array>
#include <vector>

#include "store/header_layout.h"
#include "store/named_record_dependants.h"
#include "store/record_links.h"
#include "store/record_release.h"
#include "store/record_store.h"
#include "store/row_index.h"
#include "store/store_counters.h"

namespace tarvex {
namespace {

// ModelHeader words from which the load and analysis data hang.
namespace header_roots {
namespace sh = settings_header;
inline constexpr std::array<int, 2> kPitchRecords = {sh::kPitchValues, sh::kPitchCases};
inline constexpr std::array<int, 2> kHistoryLoadRecords = {sh::kHistoryLoadValues, sh::kHistoryLoadFactors};
inline constexpr std::array<int, 3> kHarmonicRecords = {sh::kHarmonicValues, sh::kHarmonicRealTable1,
                                                        sh::kHarmonicRealTable2};
inline constexpr std::array<int, 5> kDynamicSettingsRecords = {882, 884, 886, 888, 890};
inline constexpr int kHarmonicTables = 2;  // the record of word 914 and the one in its bytes 2-3
}  // namespace header_roots

class Sweep {
 public:
  Sweep() : count_(RecordCount()), reached_(static_cast<size_t>(count_) + 1, false) {}

  // Marks every record that the roots reach; the free list's records count
  // as reached.
  std::vector<bool> Mark() {
    MarkWholeStoreRoots();
    MarkRows();
    MarkHeaderRoots();
    MarkFreeList();
    return reached_;
  }

  void Run() {
    ClearHeaderWordsNamingNothing();
    Mark();
    FreeUnreached();
  }

 private:
  // The word at `offset` of a record, 0 when the index names no record.
  static int LinkOf(int index, int offset) {
    uint8_t* record = GetRecord(index);
    return record ? RecordView(record).Word(offset) : 0;
  }
  static int TypeOf(int index) {
    uint8_t* record = GetRecord(index);
    return record ? RecordView(record).Type() : 0;
  }
  static int HeaderWord(int offset) { return ModelHeaderWord(offset); }

  void Mark(int index) {
    if (GetRecord(index)) reached_[static_cast<size_t>(index)] = true;
  }
  void MarkLinks(int index, const auto& offsets) {
    for (int offset : offsets) Mark(LinkOf(index, offset));
  }
  void MarkHeaderWords(const auto& offsets) {
    for (int offset : offsets) Mark(HeaderWord(offset));
  }
  void MarkHeaderWordsOfType(const auto& offsets, int type) {
    for (int offset : offsets)
      if (TypeOf(HeaderWord(offset)) == type) Mark(HeaderWord(offset));
  }

  // Marks at most `length` records of the chain from `first` through the
  // word at `linkOffset`. A missing record or a record linking to itself
  // ends it; the length bound ends any other cycle.
  void MarkChain(int first, int linkOffset, int length) {
    int index = first;
    for (int n = 0; n < length && GetRecord(index); ++n) {
      Mark(index);
      int next = LinkOf(index, linkOffset);
      if (next == index) break;
      index = next;
    }
  }
  void MarkChain(int first, int linkOffset) { MarkChain(first, linkOffset, count_); }

  // Marks the two chains of a pair of columns through bytes 2-3, each one
  // whole. The writers walk both in step and write through whichever goes
  // on longer, so neither may lose its tail here.
  void MarkColumnChains(int first, int second) {
    MarkChain(first, kChainNext);
    MarkChain(second, kChainNext);
  }

  // The first record of each view-settings type, every material, definition
  // and load-case record with the records that belong to it.
  void MarkWholeStoreRoots() {
    std::array<bool, 3> viewSeen{};
    for (int i = 1; i <= count_; ++i) {
      int type = TypeOf(i);
      if (type >= record_type::kViewSettingsD && type <= record_type::kViewSettingsF) {
        bool& seen = viewSeen[static_cast<size_t>(type - record_type::kViewSettingsD)];
        if (!seen) Mark(i);
        seen = true;
      } else if (type == record_type::kMaterial || type == record_type::kDefinition ||
                 type == record_type::kLoadCase) {
        Mark(i);
        ForEachNamedRecordDependant(GetRecord(i), [this](int dependant) { Mark(dependant); });
      }
    }
  }

  void MarkElementData(int index) {
    Mark(index);
    switch (TypeOf(index)) {
      case record_type::kDisplacement:
      case record_type::kAnchor:
        MarkLinks(index, element_links::kDisplacementTables);
        break;
      case record_type::kBellows:
        Mark(LinkOf(index, element_links::kBellowsStiffness));
        break;
      case record_type::kSupport:
        Mark(LinkOf(index, element_links::kSupportContinuation));
        break;
      case record_type::kHarmonic:
        MarkLinks(index, element_links::kHarmonicTables);
        break;
      default:
        break;
    }
  }

  void MarkRows() {
    for (int position = 1; position <= RowCount(); ++position) {
      int row = RowIndexEntry(position);
      Mark(row);
      int type = TypeOf(row);
      if (type == record_type::kUntyped) continue;
      if (type == record_type::kBendPoint) MarkLinks(row, row_links::kBendRecords);
      for (int slot : row_links::kElementSlots) MarkElementData(LinkOf(row, slot));
    }
  }

  void MarkHeaderRoots() {
    namespace roots = header_roots;
    namespace sh = settings_header;
    // A case word of a damaged file may name a record of another kind; the
    // writers never write through such a record, so it is not kept for them.
    MarkHeaderWordsOfType(sh::kWindCases, record_type::kContinuation);
    MarkHeaderWordsOfType(sh::kSeismicCases, record_type::kContinuation);
    MarkColumnChains(HeaderWord(sh::kWindProfileFirst), HeaderWord(sh::kWindProfileSecond));
    for (int k = 0; k < sh::kCaseCount; ++k) {
      Mark(HeaderWord(sh::kResponseCases[k]));
      MarkColumnChains(HeaderWord(sh::kResponseChainFirst + sh::kResponseChainStride * k),
                       HeaderWord(sh::kResponseChainSecond + sh::kResponseChainStride * k));
    }
    MarkHeaderWords(roots::kPitchRecords);
    MarkUserSpectra();
    MarkHeaderWords(roots::kHistoryLoadRecords);
    MarkHistoryFunctions();
    MarkHeaderWords(roots::kHarmonicRecords);
    MarkChain(HeaderWord(sh::kHarmonicIntegerTables), kChainNext, roots::kHarmonicTables);
    MarkHeaderWords(roots::kDynamicSettingsRecords);
    MarkLoadCombination();
  }

  // The spectra chain through byte 12, and each spectrum's two column chains.
  void MarkUserSpectra() {
    int spectrum = HeaderWord(settings_header::kUserSpectra);
    for (int n = 0; n < count_ && GetRecord(spectrum); ++n) {
      Mark(spectrum);
      MarkColumnChains(LinkOf(spectrum, spectrum_links::kFirstColumn), LinkOf(spectrum, spectrum_links::kSecondColumn));
      spectrum = LinkOf(spectrum, spectrum_links::kNextSpectrum);
    }
  }

  // The functions chain through the first record's bytes 4-5; the records of
  // one function through bytes 2-3.
  void MarkHistoryFunctions() {
    int function = HeaderWord(settings_header::kHistoryFunctions);
    for (int n = 0; n < count_ && GetRecord(function); ++n) {
      MarkChain(function, history_links::kNextRecord);
      function = LinkOf(function, history_links::kNextFunction);
    }
  }

  void MarkLoadCombination() {
    namespace links = load_combination_links;
    int combination = HeaderWord(model_header::kLoadComboRecord);
    Mark(combination);
    if (TypeOf(combination) != record_type::kLoadCombination) return;
    int combinations = RecordView(GetRecord(combination)).Byte(links::kCount);
    if (combinations > links::kMaxCount) combinations = links::kMaxCount;
    for (int i = 0; i < combinations; ++i)
      MarkChain(LinkOf(combination, links::kFirstFactorChain + links::kFactorChainStride * i), kChainNext,
                links::kFactorChainLength);
  }

  // Free records on the free list stay where they are.
  void MarkFreeList() {
    int index = FreeListHead();
    for (int n = 0; n < count_ && GetRecord(index); ++n) {
      if (TypeOf(index) == kFreeRecordType) Mark(index);
      index = LinkOf(index, record_common::kNextFree);
    }
  }

  // Untyped records are never freed; scratch records always are. A free
  // record that the free list missed is freed again, which zeroes it.
  void FreeUnreached() {
    for (int i = 1; i <= count_; ++i) {
      int type = TypeOf(i);
      bool unreached = !reached_[static_cast<size_t>(i)] && type != record_type::kUntyped;
      if (unreached || type == record_type::kScratch) ReleaseRecord(i);
    }
  }

  // A header word naming a record the store does not hold names nothing;
  // left, it would name whatever record a later save puts there.
  void ClearHeaderWordsNamingNothing() {
    for (int offset : header_record_words::All())
      if (int index = HeaderWord(offset); index != 0 && !GetRecord(index)) SetModelHeaderWord(offset, 0);
  }

  int count_;
  std::vector<bool> reached_;
};

}  // namespace

void CollectUnreachableRecords() { Sweep().Run(); }

std::vector<bool> ReachableRecords() { return Sweep().Mark(); }

}  // namespace tarvex
