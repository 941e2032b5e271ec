#pragma once
// Where the blocks of a model file lie. Two layouts exist: version 1, which
// the writer produces, puts a 16-bit length before each header block; the
// older layout, recognised by a first word other than 1 (its file starts
// with the version text), keeps the blocks at fixed offsets with gaps
// between them. Shared by the model file's reader and writer and the tool's
// stored view; the prose is doc/model-file.md.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "store/header_layout.h"
#include "store/record.h"

namespace tarvex {

inline constexpr char kModelFileExtension[] = ".dbs";
inline constexpr char kBackupFileExtension[] = ".bak";

// How much of a model file the reader asks for at a time: many record
// blocks in one system call.
inline constexpr size_t kModelFileBufferSize = 1 << 16;

namespace version1_layout {
inline constexpr int16_t kVersion = 1;
inline constexpr int kVersionWord = 0;
inline constexpr int kModelHeaderLength = 2;
inline constexpr int kModelHeader = 4;
inline constexpr int kRowIndexHeaderLength = 964;
inline constexpr int kRowIndexHeader = 966;
inline constexpr int kRowIndexTableLength = 1020;
inline constexpr int kRowIndexTable = 1022;  // entries 0 .. row count

// The blocks after the RowIndexTable move with the row count.
constexpr int RowIndexTableBytes(int rowCount) { return rowCount * 2 + 2; }
constexpr int AuxiliaryBlockLength(int rowCount) { return kRowIndexTable + RowIndexTableBytes(rowCount); }
constexpr int AuxiliaryBlock(int rowCount) { return AuxiliaryBlockLength(rowCount) + 2; }
constexpr int RecordBlocks(int rowCount) { return AuxiliaryBlock(rowCount) + kAuxiliaryBlockSize; }
constexpr int FileSize(int rowCount, int blockCount) { return RecordBlocks(rowCount) + blockCount * kBlockSize; }

static_assert(kModelHeader == kModelHeaderLength + 2);
static_assert(kRowIndexHeaderLength == kModelHeader + kModelHeaderSize);
static_assert(kRowIndexHeader == kRowIndexHeaderLength + 2);
static_assert(kRowIndexTableLength == kRowIndexHeader + kRowIndexHeaderSize);
static_assert(kRowIndexTable == kRowIndexTableLength + 2);
static_assert(RecordBlocks(0) == 1504 && FileSize(5, 3) == 5354);
}  // namespace version1_layout

namespace older_layout {
inline constexpr int kModelHeader = 0;
inline constexpr int kRowIndex = 1024;  // RowIndexHeader, then RowIndexTable entries 0 .. 999
inline constexpr int kRowIndexTableEntries = 1000;
inline constexpr int kRowIndexBytes = kRowIndexHeaderSize + kRowIndexTableEntries * 2;  // 2054
inline constexpr int kAuxiliaryBlock = 3328;
inline constexpr int kRecordBlocks = 3840;

static_assert(kModelHeader + kModelHeaderSize <= kRowIndex);
static_assert(kRowIndex + kRowIndexBytes <= kAuxiliaryBlock);
static_assert(kAuxiliaryBlock + kAuxiliaryBlockSize <= kRecordBlocks);
}  // namespace older_layout

// The most bytes either layout reads: the header blocks at their longest and
// every block the store can hold. Nothing past it is read.
inline constexpr size_t kLongestModelFile =
    static_cast<size_t>(std::max(version1_layout::RecordBlocks(kRowIndexEntries - 1), older_layout::kRecordBlocks)) +
    static_cast<size_t>(kMaxBlocks) * kBlockSize;
static_assert(version1_layout::RecordBlocks(kRowIndexEntries - 1) ==
              version1_layout::kModelHeader + kModelHeaderSize + 2 + kRowIndexHeaderSize + 2 + kRowIndexEntries * 2 + 2 +
                  kAuxiliaryBlockSize);

// What the first bytes of a file make it. A version-1 file starts with the
// word 1; a file of the older layout with its version text: printable
// characters with a digit among them, ended by a NUL within the field's 10
// bytes. Anything else (an empty file, a file of zeros, a text) has neither
// mark and is no model file.
enum class ModelFileKind { kNotAModelFile, kVersion1, kOlder };
ModelFileKind KindOfModelFile(std::span<const uint8_t> start);

// Where the ModelHeader of a model file of that kind begins.
constexpr int ModelHeaderOffset(ModelFileKind kind) {
  return kind == ModelFileKind::kVersion1 ? version1_layout::kModelHeader : older_layout::kModelHeader;
}

}  // namespace tarvex
