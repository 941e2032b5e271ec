#include "objects/text_cuts.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tarvex {
namespace {

using Cuts = std::vector<TextCut>;

// Objects are made and copied on whatever thread a host uses, so the table
// is guarded; while no object remembers a cut (the usual case, and every
// open) nothing is locked.
struct CutTable {
  std::mutex guard;
  std::unordered_map<const CPipeObject*, Cuts> cuts;
  std::atomic<bool> empty{true};
};

CutTable& Table() {
  static CutTable* table = new CutTable;  // outlives every object, static ones included
  return *table;
}

}  // namespace

void NoteTextCut(const CPipeObject& owner, std::string_view member, const char* given, std::size_t capacity) {
  const bool cut = given != nullptr && strnlen(given, capacity + 1) > capacity;
  CutTable& table = Table();
  if (!cut && table.empty.load(std::memory_order_acquire)) return;
  std::lock_guard<std::mutex> lock(table.guard);
  auto found = table.cuts.find(&owner);
  if (found == table.cuts.end()) {
    if (!cut) return;
    found = table.cuts.emplace(&owner, Cuts{}).first;
  }
  Cuts& cuts = found->second;
  auto entry = std::find_if(cuts.begin(), cuts.end(), [&](const TextCut& each) { return each.member == member; });
  if (cut && entry != cuts.end()) *entry = {std::string(member), given, capacity};
  if (cut && entry == cuts.end()) cuts.push_back({std::string(member), given, capacity});
  if (!cut && entry != cuts.end()) cuts.erase(entry);
  if (cuts.empty()) table.cuts.erase(found);
  table.empty.store(table.cuts.empty(), std::memory_order_release);
}

std::optional<std::string> CutTextOf(const CPipeObject& owner, std::string_view member) {
  CutTable& table = Table();
  if (table.empty.load(std::memory_order_acquire)) return std::nullopt;
  std::lock_guard<std::mutex> lock(table.guard);
  auto found = table.cuts.find(&owner);
  if (found == table.cuts.end()) return std::nullopt;
  for (const TextCut& each : found->second)
    if (each.member == member) return each.given;
  return std::nullopt;
}

std::vector<TextCut> CutsOf(const CPipeObject& owner) {
  CutTable& table = Table();
  if (table.empty.load(std::memory_order_acquire)) return {};
  std::lock_guard<std::mutex> lock(table.guard);
  auto found = table.cuts.find(&owner);
  return found == table.cuts.end() ? std::vector<TextCut>{} : found->second;
}

void CopyTextCuts(const CPipeObject& from, const CPipeObject& to) {
  CutTable& table = Table();
  if (&from == &to || table.empty.load(std::memory_order_acquire)) return;
  std::lock_guard<std::mutex> lock(table.guard);
  auto found = table.cuts.find(&from);
  if (found == table.cuts.end()) {
    table.cuts.erase(&to);
  } else {
    Cuts copy = found->second;
    table.cuts[&to] = std::move(copy);
  }
  table.empty.store(table.cuts.empty(), std::memory_order_release);
}

void ForgetTextCuts(const CPipeObject& owner) {
  CutTable& table = Table();
  if (table.empty.load(std::memory_order_acquire)) return;
  std::lock_guard<std::mutex> lock(table.guard);
  table.cuts.erase(&owner);
  table.empty.store(table.cuts.empty(), std::memory_order_release);
}

std::string EntryName(const char* member, int index) { return std::string(member) + "/" + std::to_string(index); }

std::string NumberedName(const char* member, int number) { return std::string(member) + std::to_string(number); }

}  // namespace tarvex
