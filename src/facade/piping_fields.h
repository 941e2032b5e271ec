#pragma once
// Small steps that the piping families share: trimmed texts,
// the record at a row position, flag bits. Fields every record family
// shares are in record_fields.h.
#include <cstdint>
#include <string>

#include "facade/record_fields.h"
#include "store/record.h"
#include "tarvexpipedb/object_inventory.h"

namespace tarvex {

// The object of the type with the id, when the inventory holds one of the
// class; null for id 0.
template <class Object>
Object* HeldObject(const CObjectInventory& inventory, int32_t id, TarvexPipeDb::TarvexPipeTypes type) {
  return id == 0 ? nullptr : dynamic_cast<Object*>(inventory.GetObjectById(id, type));
}

// The text without its trailing spaces.
std::string WithoutTrailingSpaces(std::string text);

// The record that the RowIndexTable entry at `position` names; when there is
// none, a fresh one entered there, the row count raised to the position. 0
// for a position outside 1 .. 9999 or when the store can give no record.
int RecordAtPosition(int position);

// The name that FindNamedRecord compares: the text from byte 8 to its NUL.
std::string ListName(RecordView record);

// Sets or clears `bit` in the word at `offset`, leaving the other bits.
void SetFlagBit(RecordView record, int offset, int16_t bit, bool on);

}  // namespace tarvex
