#pragma once
// The pipe library file as it is stored: a 48-byte header, a table of
// 20-byte entries, and one data record per entry at the offset the entry
// gives. Little-endian. One place for the offsets, shared by the reader,
// the queries and the tool that writes library files (pipedb lib); the
// prose is doc/pipe-library.md.
#include <cstdint>

namespace tarvex {

namespace library_header {
inline constexpr int kSize = 48;
inline constexpr int kEntryCount = 2;  // word: N, signed; entries 1 .. N follow entry 0
// Bytes 4-47 are not read. The files this project writes hold kMakerText
// there, so that a person looking at one can tell where it came from.
inline constexpr int kMakerText = 4;
inline constexpr int kMakerTextWidth = 44;
}  // namespace library_header

namespace library_entry {
inline constexpr int kSize = 20;
inline constexpr int kTableOffset = library_header::kSize;  // entry 0 is there; it is not used
inline constexpr int kKind = 0;       // word: the kind of the entry's record
inline constexpr int kName = 6;       // NUL-terminated, at most 9 characters
inline constexpr int kNameWidth = 10;
inline constexpr int kOffset = 16;    // 32-bit unsigned: file offset of the record
}  // namespace library_entry

// Kinds of data records. A pipe size (kind 1) or a stress table (kind 9) may
// be stored in its extended kind (10, 11) instead, whose extra fields the
// plain kind never carries.
enum LibraryRecordKind : int16_t {
  kPipeSizeRecord = 1,
  kMaterialRecord = 2,
  kClassTableRecord = 3,
  kClassTable2Record = 4,
  kDescribedPairsRecord = 5,
  kTypedPairsRecord = 6,
  kUnusedRecord = 7,
  kDescribedRecord = 8,
  kStressTableRecord = 9,
  kMetricPipeSizeRecord = 10,
  kCreepStressTableRecord = 11,
};

// Every value field is a number as text, 9 bytes, NUL-terminated within them.
inline constexpr int kValueWidth = 9;

// Kinds 1 and 10.
namespace pipe_size_record {
inline constexpr int kSize = 278;
inline constexpr int kDescription = 0;  // the outside diameter, in the files we write
inline constexpr int kDescriptionWidth = 9;
inline constexpr int kScheduleNames = 9;  // 20 names of 4 bytes
inline constexpr int kScheduleNameWidth = 4;
inline constexpr int kSchedules = 20;
inline constexpr int kScheduleValues = 89;  // 20 values, one per schedule name
inline constexpr int kNominalSize = 269;    // in force for kind 10 only
inline constexpr int kNominalSizeWidth = 9;
}  // namespace pipe_size_record

// Kind 2.
namespace library_material_record {
inline constexpr int kSize = 619;
inline constexpr int kDescription = 0;
inline constexpr int kDescriptionWidth = 60;
inline constexpr int kIsotropy = 60;  // byte: 0 orthotropic, 1 isotropic
inline constexpr int kDensity = 61;   // lb/cu.inch
inline constexpr int kPoisson = 70;
}  // namespace library_material_record

// Kinds 3 and 4: entry i of each column belongs to class name i.
namespace class_table_record {
inline constexpr int kSize = 320;
inline constexpr int kClassNames = 0;  // 9 names of 5 bytes
inline constexpr int kClassNameWidth = 5;
inline constexpr int kClasses = 9;
inline constexpr int kColumnW = 50;
inline constexpr int kColumnL = 140;
inline constexpr int kColumnI = 230;
}  // namespace class_table_record

// Kinds 5 and 6: row r of each column at column + 9r.
namespace pairs_record {
inline constexpr int kSize = 426;
inline constexpr int kTypeNumber = 0;  // word, kind 6
inline constexpr int kDescription = 2;  // kind 5
inline constexpr int kDescriptionWidth = 64;
inline constexpr int kRows = 20;
inline constexpr int kColumnH = 66;
inline constexpr int kColumnP = 246;
}  // namespace pairs_record

namespace unused_record {
inline constexpr int kSize = 135;
}

// Kind 8.
namespace described_record {
inline constexpr int kSize = 404;
inline constexpr int kDescription = 0;
inline constexpr int kDescriptionWidth = 404;
}  // namespace described_record

// Kinds 9 and 11: row r of each column at column + 9r.
namespace stress_table_record {
inline constexpr int kSize = 786;
inline constexpr int kDescription = 2;
inline constexpr int kDescriptionWidth = 64;
inline constexpr int kRows = 20;
inline constexpr int kTemperature = 66;
inline constexpr int kStress = 246;
inline constexpr int kProofStress = 426;  // in force for kind 11 only
inline constexpr int kCreepStress = 606;  // in force for kind 11 only
}  // namespace stress_table_record

// The bytes read for a record of `kind`; 0 for a kind no query reads.
int LibraryRecordSize(int kind);

}  // namespace tarvex
