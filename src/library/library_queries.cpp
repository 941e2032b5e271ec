#include "library/library_queries.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "library/library_layout.h"
#include "text/ascii.h"
#include "text/matching.h"

namespace tarvex {
namespace {

// The internal codes of the sub-keys.
enum SubKeyCode : int16_t {
  kNone = 0,
  kMaterialDescription = 2,
  kStressDescription = 9,
  kSchedule = 10,
  kClass = 11,
  kColumnH = 12,
  kColumnP = 13,
  kTypeNumber = 14,
  kPairsDescription = 15,
  kEntryDescription = 16,
  kOutsideDiameter = 17,  // recognised; no field answers it
  kWallThickness = 18,    // recognised; no field answers it
  kColumnW = 19,
  kColumnL = 20,
  kColumnI = 21,
  kBasicSpeed = 22,  // recognised; no field answers it
  kNominalSize = 29,
};

struct SubKey {
  const char* text;
  int16_t code;
};

// The sub-keys a type recognises in the buffer (compared case-sensitively).
std::span<const SubKey> SubKeysOf(int32_t type) {
  static constexpr SubKey kPipeSize[] = {
      {"schedule", kSchedule}, {"dn", kNominalSize}, {"od", kOutsideDiameter}, {"wt", kWallThickness}};
  static constexpr SubKey kClassTable[] = {{"class", kClass}, {"w", kColumnW}, {"l", kColumnL}, {"i", kColumnI}};
  static constexpr SubKey kTyped[] = {{"h", kColumnH}, {"p", kColumnP}, {"type", kTypeNumber}};
  static constexpr SubKey kDescribedPairs[] = {
      {"h", kColumnH}, {"p", kColumnP}, {"desc", kPairsDescription}, {"bspeed", kBasicSpeed}};
  static constexpr SubKey kDescribed[] = {{"desc", kEntryDescription}};
  switch (type) {
    case 1: return kPipeSize;
    case 4:
    case 9: return kClassTable;
    case 6: return kTyped;
    case 7: return kDescribedPairs;
    case 8: return kDescribed;
    default: return {};
  }
}

// The field that a query of a named entry of the type reads whatever its
// buffer holds; kNone for the types whose buffer names the field (a sub-key).
int16_t FixedCodeOf(int32_t type) {
  switch (type) {
    case 2: return kSchedule;
    case 5: return kClass;
    case 3: return kMaterialDescription;
    case 10: return kStressDescription;
    default: return kNone;
  }
}

// The code a query of LibGetStringValue reads, or kNone for a listing.
int16_t CodeOf(int32_t type, const char* name, const char* buffer) {
  if (name == nullptr) return kNone;
  if (const int16_t code = FixedCodeOf(type); code != kNone) return code;
  if (buffer == nullptr) return kNone;
  for (const SubKey& key : SubKeysOf(type))
    if (std::strcmp(buffer, key.text) == 0) return key.code;
  return kNone;
}

// The code that counts the table of a named entry, for the types that have one.
int16_t CountCodeOf(int32_t type) {
  switch (type) {
    case 2: return kSchedule;
    case 4:
    case 5:
    case 9: return kClass;
    case 6:
    case 7: return kColumnH;
    default: return kNone;
  }
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

std::string_view WithoutTrailingSpaces(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

void SetLength(int32_t* length, size_t value) {
  if (length) *length = static_cast<int32_t>(value);
}

// The whole text and its NUL into a buffer the caller sized for the field.
void CopyText(char* buffer, int32_t* length, std::string_view text) {
  if (buffer == nullptr) return;
  text.copy(buffer, text.size());
  buffer[text.size()] = '\0';
  SetLength(length, text.size());
}

// As much of the text as a buffer of *size bytes holds, terminated; the
// length becomes the length copied.
void CopyBounded(char* buffer, int32_t* size, std::string_view text) {
  if (buffer == nullptr || size == nullptr) return;
  if (*size <= 0) {
    *size = 0;
    return;
  }
  size_t count = std::min<size_t>(text.size(), static_cast<size_t>(*size) - 1);
  text.copy(buffer, count);
  buffer[count] = '\0';
  *size = static_cast<int32_t>(count);
}

// A code the kind does not answer: the buffer stays, the length is its text's.
void LeaveBuffer(const char* buffer, int32_t* length) {
  if (buffer) SetLength(length, std::strlen(buffer));
}

std::string_view ScheduleName(const LibraryRecord& record, int i) {
  return record.Text(pipe_size_record::kScheduleNames + i * pipe_size_record::kScheduleNameWidth,
                     pipe_size_record::kScheduleNameWidth);
}
std::string_view ClassName(const LibraryRecord& record, int i) {
  return record.Text(class_table_record::kClassNames + i * class_table_record::kClassNameWidth,
                     class_table_record::kClassNameWidth);
}
std::string_view RowValue(const LibraryRecord& record, int column, int row) {
  return record.Value(column + row * kValueWidth);
}

// The index of the index-th non-blank schedule name, or -1.
int NthSchedule(const LibraryRecord& record, int32_t index) {
  for (int i = 0, seen = 0; i < pipe_size_record::kSchedules; ++i)
    if (!IsBlank(ScheduleName(record, i)) && seen++ == index) return i;
  return -1;
}

int32_t CountSchedules(const LibraryRecord& record) {
  int32_t count = 0;
  for (int i = 0; i < pipe_size_record::kSchedules; ++i) count += !IsBlank(ScheduleName(record, i));
  return count;
}
int32_t CountClasses(const LibraryRecord& record) {
  int32_t count = 0;
  for (int i = 0; i < class_table_record::kClasses; ++i) count += !IsBlank(ClassName(record, i));
  return count;
}
int32_t CountRows(const LibraryRecord& record) {
  int32_t count = 0;
  for (int r = 0; r < pairs_record::kRows; ++r) count += !IsBlank(RowValue(record, pairs_record::kColumnH, r));
  return count;
}

int ClassColumn(int16_t code) {
  switch (code) {
    case kColumnW: return class_table_record::kColumnW;
    case kColumnL: return class_table_record::kColumnL;
    case kColumnI: return class_table_record::kColumnI;
    default: return -1;
  }
}

int32_t PipeSizeSubValue(const LibraryRecord& record, int16_t code, char* buffer, int32_t* length, int32_t index) {
  int32_t count = CountSchedules(record);
  if (code == kSchedule) {
    int i = NthSchedule(record, index);
    if (buffer && i >= 0) CopyText(buffer, length, ScheduleName(record, i));
  } else if (code == kNominalSize) {
    CopyText(buffer, length, record.Text(pipe_size_record::kNominalSize, pipe_size_record::kNominalSizeWidth));
  } else {
    LeaveBuffer(buffer, length);
  }
  return count;
}

int32_t ClassTableSubValue(const LibraryRecord& record, int16_t code, char* buffer, int32_t* length, int32_t index) {
  int32_t count = CountClasses(record);
  if (buffer == nullptr) return count;
  bool inTable = index >= 0 && index < class_table_record::kClasses;
  if (code == kClass) {
    if (inTable) CopyBounded(buffer, length, ClassName(record, index));
  } else if (int column = ClassColumn(code); column >= 0) {
    if (inTable) CopyBounded(buffer, length, RowValue(record, column, index));
  } else {
    LeaveBuffer(buffer, length);
  }
  return count;
}

int32_t PairsSubValue(const LibraryRecord& record, int16_t code, char* buffer, int32_t* length, int32_t index) {
  int32_t count = CountRows(record);
  if (buffer == nullptr) return count;
  bool inTable = index >= 0 && index < pairs_record::kRows;
  bool described = record.Kind() == kDescribedPairsRecord;
  if (code == kColumnH || code == kColumnP) {
    int column = code == kColumnH ? pairs_record::kColumnH : pairs_record::kColumnP;
    if (inTable) CopyText(buffer, length, RowValue(record, column, index));
  } else if (described && code == kPairsDescription) {
    CopyText(buffer, length, record.Text(pairs_record::kDescription, pairs_record::kDescriptionWidth));
  } else if (!described && code == kTypeNumber) {
    CopyText(buffer, length, std::to_string(record.Word(pairs_record::kTypeNumber)));
  } else {
    LeaveBuffer(buffer, length);
  }
  return count;
}

}  // namespace

int16_t RecordKindOfType(int32_t type) {
  static constexpr int16_t kKinds[] = {0,
                                       kPipeSizeRecord,
                                       kPipeSizeRecord,
                                       kMaterialRecord,
                                       kClassTableRecord,
                                       kClassTableRecord,
                                       kTypedPairsRecord,
                                       kDescribedPairsRecord,
                                       kDescribedRecord,
                                       kClassTable2Record,
                                       kStressTableRecord};
  return type >= 1 && type <= 10 ? kKinds[type] : 0;
}

bool IsListedKind(int32_t type, int16_t kind) {
  if (type == 1) return kind == kPipeSizeRecord || kind == kMetricPipeSizeRecord;
  if (type == 10) return kind == kStressTableRecord || kind == kCreepStressTableRecord;
  return kind != 0 && kind == RecordKindOfType(type);
}

int32_t LibrarySubValue(const PipeLibrary& library, int16_t kind, int16_t code, const char* name, char* buffer,
                        int32_t* length, int32_t index) {
  LibraryRecord record;
  if (!library.ReadLibraryRecord(kind, name, record)) return 0;
  switch (kind) {
    case kPipeSizeRecord:
      return PipeSizeSubValue(record, code, buffer, length, index);
    case kMaterialRecord:
      if (code == kMaterialDescription)
        CopyText(buffer, length, record.Text(library_material_record::kDescription, library_material_record::kDescriptionWidth));
      else
        LeaveBuffer(buffer, length);
      return 0;
    case kStressTableRecord:
      CopyText(buffer, length, record.Text(stress_table_record::kDescription, stress_table_record::kDescriptionWidth));
      return 0;
    case kClassTableRecord:
    case kClassTable2Record:
      return ClassTableSubValue(record, code, buffer, length, index);
    case kDescribedPairsRecord:
    case kTypedPairsRecord:
      return PairsSubValue(record, code, buffer, length, index);
    case kDescribedRecord:
      if (code == kEntryDescription)
        CopyText(buffer, length, record.Text(described_record::kDescription, described_record::kDescriptionWidth));
      else
        LeaveBuffer(buffer, length);
      return 0;
    default:
      LeaveBuffer(buffer, length);
      return 0;
  }
}

SubValueReader DirectSubValues(const PipeLibrary& library) {
  return [&library](int16_t kind, int16_t code, const char* name, char* buffer, int32_t* length, int32_t index) {
    return LibrarySubValue(library, kind, code, name, buffer, length, index);
  };
}

int32_t LibraryTypeCount(const PipeLibrary& library, int32_t type, const char* name, const SubValueReader& subValue) {
  int16_t kind = RecordKindOfType(type);
  if (kind == 0) return 0;
  if (name != nullptr) {
    int16_t code = CountCodeOf(type);
    return code == kNone ? 0 : subValue(kind, code, name, nullptr, nullptr, 0);
  }
  int32_t count = 0;
  for (const LibraryEntry& entry : library.Entries()) count += IsListedKind(type, entry.kind) && !entry.name.empty();
  return count;
}

void LibraryStringValue(const PipeLibrary& library, int32_t type, const char* name, int32_t index, char* buffer,
                        int32_t* length, const SubValueReader& subValue) {
  int16_t kind = RecordKindOfType(type);
  if (kind == 0) return;
  if (int16_t code = CodeOf(type, name, buffer); code != kNone) {
    // The buffer held the sub-key: a field the entry does not have (or an
    // entry the library does not hold) leaves no text behind, not the key.
    const bool keyInBuffer = FixedCodeOf(type) == kNone;
    if (keyInBuffer) buffer[0] = '\0';
    subValue(kind, code, name, buffer, length, index);
    if (keyInBuffer && buffer[0] == '\0') SetLength(length, 0);
    return;
  }
  // Schedules and classes belong to a named entry: without a name, none.
  if (type == 2 || type == 5 || index < 0) return;
  int32_t position = 0;
  for (const LibraryEntry& entry : library.Entries()) {
    if (!IsListedKind(type, entry.kind) || entry.name.empty()) continue;
    if (position++ == index) {
      CopyText(buffer, length, entry.name);
      return;
    }
  }
}

namespace {

void PipeSizeStringSubValue(const LibraryRecord& record, const char* subName, int32_t column, char* buffer,
                            int32_t* length) {
  if (column == 1) {
    CopyBounded(buffer, length, record.Text(pipe_size_record::kDescription, pipe_size_record::kDescriptionWidth));
  } else if (column == 2) {
    if (subName == nullptr) return;
    for (int i = 0; i < pipe_size_record::kSchedules; ++i) {
      if (WithoutTrailingSpaces(ScheduleName(record, i)) == subName) {
        CopyBounded(buffer, length, record.Value(pipe_size_record::kScheduleValues + i * kValueWidth));
        return;
      }
    }
  } else if (column == 3) {
    CopyBounded(buffer, length, record.Text(pipe_size_record::kNominalSize, pipe_size_record::kNominalSizeWidth));
  }
}

void MaterialStringSubValue(const LibraryRecord& record, const char* subName, char* buffer, int32_t* length) {
  std::string_view text;
  if (EqualIgnoringCase(subName, "Density")) {
    text = record.Value(library_material_record::kDensity);
  } else if (EqualIgnoringCase(subName, "Poisson")) {
    text = record.Value(library_material_record::kPoisson);
  } else if (EqualIgnoringCase(subName, "Orthotropic")) {
    uint8_t isotropy = record.Byte(library_material_record::kIsotropy);
    text = isotropy == 0 ? "1" : isotropy == 1 ? "0" : "";
  }
  CopyBounded(buffer, length, text);
}

void ClassTableStringSubValue(const LibraryRecord& record, const char* subName, int32_t column, char* buffer,
                              int32_t* length) {
  int found = -1;
  for (int i = 0; i < class_table_record::kClasses && found < 0 && subName; ++i)
    if (EqualIgnoringAsciiCase(WithoutTrailingSpaces(ClassName(record, i)), subName)) found = i;
  if (found < 0) {
    *length = 0;
    return;
  }
  static constexpr int kColumns[] = {class_table_record::kColumnW, class_table_record::kColumnL,
                                     class_table_record::kColumnI};
  if (column == 1)
    CopyBounded(buffer, length, ClassName(record, found));
  else if (column >= 2 && column <= 4)
    CopyBounded(buffer, length, RowValue(record, kColumns[column - 2], found));
}

void StressTableStringSubValue(const LibraryRecord& record, const char* subName, int32_t row, char* buffer,
                               int32_t* length) {
  if (row < 0 || row >= stress_table_record::kRows) return;
  static constexpr struct {
    const char* name;
    int column;
  } kColumns[] = {{"Temperature", stress_table_record::kTemperature},
                  {"Stress", stress_table_record::kStress},
                  {"Proof", stress_table_record::kProofStress},
                  {"Creep", stress_table_record::kCreepStress}};
  for (const auto& column : kColumns) {
    if (EqualIgnoringCase(subName, column.name)) {
      CopyBounded(buffer, length, RowValue(record, column.column, row));
      return;
    }
  }
  *length = *length > 0 ? static_cast<int32_t>(strnlen(buffer, *length)) : 0;
}

}  // namespace

void LibraryStringSubValue(const PipeLibrary& library, int32_t type, const char* name, const char* subName,
                           int32_t column, char* buffer, int32_t* length) {
  if (name == nullptr || buffer == nullptr || length == nullptr) return;
  int16_t kind = RecordKindOfType(type);
  LibraryRecord record;
  switch (type) {
    case 1:
    case 3:
    case 4:
    case 5:
    case 9:
    case 10:
      if (!library.ReadLibraryRecord(kind, name, record)) return;
      break;
    default:
      return;
  }
  switch (type) {
    case 1: PipeSizeStringSubValue(record, subName, column, buffer, length); break;
    case 3: MaterialStringSubValue(record, subName, buffer, length); break;
    case 10: StressTableStringSubValue(record, subName, column, buffer, length); break;
    default: ClassTableStringSubValue(record, subName, column, buffer, length); break;
  }
}

}  // namespace tarvex
