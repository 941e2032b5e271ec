#pragma once
// Store-internal: turning a record into a free one.

namespace tarvex {

// Zeroes the record, marks it free and links it at the head of the free list,
// whatever its type byte says; an index that names no record is ignored.
// FreeRecord is this for records not yet free; the sweep uses it also to
// re-free free records that the free list missed.
void ReleaseRecord(int index);

}  // namespace tarvex
