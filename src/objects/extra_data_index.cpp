#include "objects/extra_data_index.h"

#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

#include "objects/extra_data_subtype.h"

namespace tarvex {
namespace {

// The ids of each subtype's items.
using IdsByKind = std::map<int32_t, std::set<int32_t>>;

// Inventories are made and used on whatever thread a host uses, each on
// one, so the table of them is guarded.
struct IndexTable {
  std::mutex guard;
  std::unordered_map<const CObjectInventory*, IdsByKind> inventories;
};

IndexTable& Table() {
  static IndexTable* table = new IndexTable;  // outlives every inventory, static ones included
  return *table;
}

}  // namespace

void StartExtraDataIndex(const CObjectInventory& inventory) {
  IndexTable& table = Table();
  std::lock_guard<std::mutex> lock(table.guard);
  table.inventories[&inventory].clear();
}

void ForgetExtraDataIndex(const CObjectInventory& inventory) {
  IndexTable& table = Table();
  std::lock_guard<std::mutex> lock(table.guard);
  table.inventories.erase(&inventory);
}

void IndexExtraData(const CObjectInventory& inventory, const CPipeObject& item) {
  IndexTable& table = Table();
  std::lock_guard<std::mutex> lock(table.guard);
  table.inventories[&inventory][ExtraDataSubType(item)].insert(item.GetId());
}

void UnindexExtraData(const CObjectInventory& inventory, const CPipeObject& item) {
  IndexTable& table = Table();
  std::lock_guard<std::mutex> lock(table.guard);
  IdsByKind& kinds = table.inventories[&inventory];
  auto kind = kinds.find(ExtraDataSubType(item));
  if (kind == kinds.end()) return;
  kind->second.erase(item.GetId());
  if (kind->second.empty()) kinds.erase(kind);
}

ExtraDataOfKind IndexedExtraData(const CObjectInventory& inventory, TarvexPipeDb::TarvexPipeTypes subtype) {
  IndexTable& table = Table();
  std::lock_guard<std::mutex> lock(table.guard);
  const IdsByKind& kinds = table.inventories[&inventory];
  auto kind = kinds.find(subtype);
  if (kind == kinds.end()) return {};
  return {static_cast<int32_t>(kind->second.size()), *kind->second.rbegin()};
}

}  // namespace tarvex
