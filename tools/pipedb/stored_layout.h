#pragma once
// Where the blocks of a model file lie, in both layouts. Kept here until the
// library's own layout header is available to the tool.
#include <cstdint>

#include "store/header_layout.h"
#include "store/record.h"

namespace tarvex {

namespace version1_layout {
inline constexpr int16_t kVersion = 1;
inline constexpr int kModelHeaderLength = 2;
inline constexpr int kModelHeader = 4;
}  // namespace version1_layout

namespace older_layout {
inline constexpr int kModelHeader = 0;
inline constexpr int kRowIndex = 1024;  // RowIndexHeader, then RowIndexTable entries 0 .. 999
inline constexpr int kRowIndexTableEntries = 1000;
inline constexpr int kRowIndexBytes = kRowIndexHeaderSize + kRowIndexTableEntries * 2;  // 2054
inline constexpr int kAuxiliaryBlock = 3328;
inline constexpr int kRecordBlocks = 3840;
}  // namespace older_layout

}  // namespace tarvex
