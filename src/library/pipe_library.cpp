#include "library/pipe_library.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "library/library_layout.h"
#include "platform/bounded_read.h"
#include "platform/notices.h"
#include "store/byte_order.h"
#include "text/matching.h"

namespace tarvex {
namespace {

class FileSource : public LibrarySource {
 public:
  explicit FileSource(std::FILE* file) : file_(file) {}
  ~FileSource() override { std::fclose(file_); }
  size_t ReadAt(uint64_t offset, std::span<uint8_t> out) const override {
    if (offset > static_cast<uint64_t>(INT64_MAX) || fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0)
      return 0;
    return std::fread(out.data(), 1, out.size(), file_);
  }

 private:
  std::FILE* file_;
};

class BytesSource : public LibrarySource {
 public:
  explicit BytesSource(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  size_t ReadAt(uint64_t offset, std::span<uint8_t> out) const override {
    if (offset >= bytes_.size()) return 0;
    size_t count = std::min<uint64_t>(out.size(), bytes_.size() - offset);
    std::memcpy(out.data(), bytes_.data() + offset, count);
    return count;
  }

 private:
  std::span<const uint8_t> bytes_;
};

std::string_view TextIn(const uint8_t* at, int width) {
  const char* text = reinterpret_cast<const char*>(at);
  return std::string_view(text, strnlen(text, width));
}

}  // namespace

int LibraryRecordSize(int kind) {
  switch (kind) {
    case kPipeSizeRecord:
    case kMetricPipeSizeRecord:
      return pipe_size_record::kSize;
    case kMaterialRecord:
      return library_material_record::kSize;
    case kClassTableRecord:
    case kClassTable2Record:
      return class_table_record::kSize;
    case kDescribedPairsRecord:
    case kTypedPairsRecord:
      return pairs_record::kSize;
    case kUnusedRecord:
      return unused_record::kSize;
    case kDescribedRecord:
      return described_record::kSize;
    case kStressTableRecord:
    case kCreepStressTableRecord:
      return stress_table_record::kSize;
    default:
      return 0;
  }
}

std::string_view LibraryRecord::Text(int offset, int width) const { return TextIn(bytes_.data() + offset, width); }

std::string_view LibraryRecord::Value(int offset) const { return Text(offset, kValueWidth); }

int16_t LibraryRecord::Word(int offset) const { return ReadWord(bytes_.data() + offset); }

std::unique_ptr<LibrarySource> PipeLibrary::OpenFileSource(const std::string& path) {
  // Only a regular file: a FIFO or a device would hold the query up, or
  // feed it without end. Every read is at an offset the format names.
  ReadProblem problem;
  const int fd = OpenRegularFile(path, O_RDONLY, problem);
  if (fd < 0) {
    if (problem.notRegularFile) TellOnce("the pipe library " + path + " " + problem.text + "; it is not read");
    return nullptr;
  }
  std::FILE* file = fdopen(fd, "rb");
  if (file == nullptr) {
    close(fd);
    return nullptr;
  }
  return std::make_unique<FileSource>(file);
}

std::unique_ptr<LibrarySource> PipeLibrary::MemorySource(std::span<const uint8_t> bytes) {
  return std::make_unique<BytesSource>(bytes);
}

std::shared_ptr<const PipeLibrary> PipeLibrary::Read(std::unique_ptr<LibrarySource> source) {
  if (!source) return nullptr;
  uint8_t header[library_header::kSize];
  if (source->ReadAt(0, header) != sizeof header) return nullptr;
  int count = ReadWord(header + library_header::kEntryCount);
  if (count < 0) return nullptr;
  // Entry 0 is read with the others, as the table is stored, and then dropped.
  std::vector<uint8_t> table(static_cast<size_t>(count + 1) * library_entry::kSize);
  if (source->ReadAt(library_entry::kTableOffset, table) != table.size()) return nullptr;
  auto library = std::make_shared<PipeLibrary>();
  library->entries_.reserve(count);
  for (int e = 1; e <= count; ++e) {
    const uint8_t* at = table.data() + static_cast<size_t>(e) * library_entry::kSize;
    LibraryEntry entry;
    entry.kind = ReadWord(at + library_entry::kKind);
    entry.name = std::string(TextIn(at + library_entry::kName, library_entry::kNameWidth));
    uint32_t offset;
    std::memcpy(&offset, at + library_entry::kOffset, sizeof offset);
    entry.offset = offset;
    library->entries_.push_back(std::move(entry));
  }
  library->source_ = std::move(source);
  return library;
}

int PipeLibrary::FindLibraryEntry(int16_t kind, const char* name) const {
  if (name == nullptr) return 0;
  for (size_t e = 0; e < entries_.size(); ++e)
    if (entries_[e].kind == kind && EqualTextIgnoreCase(entries_[e].name.c_str(), name)) return static_cast<int>(e + 1);
  return 0;
}

bool PipeLibrary::ReadEntryRecord(int entry, LibraryRecord& record) const {
  record.kind_ = 0;
  record.bytes_.clear();
  if (entry < 1 || entry > static_cast<int>(entries_.size())) return false;
  const LibraryEntry& e = entries_[entry - 1];
  int size = LibraryRecordSize(e.kind);
  if (size == 0) return false;
  record.kind_ = e.kind;
  record.bytes_.assign(size, 0);
  return source_->ReadAt(e.offset, record.bytes_) == static_cast<size_t>(size);
}

bool PipeLibrary::ReadLibraryRecord(int16_t kind, const char* name, LibraryRecord& record) const {
  if (int entry = FindLibraryEntry(kind, name)) {
    bool whole = ReadEntryRecord(entry, record);
    // The plain kinds never carry their extended kind's fields.
    if (kind == kPipeSizeRecord) {
      std::memset(record.bytes_.data() + pipe_size_record::kNominalSize, 0, pipe_size_record::kNominalSizeWidth);
    } else if (kind == kStressTableRecord) {
      std::memset(record.bytes_.data() + stress_table_record::kProofStress, 0,
                  stress_table_record::kSize - stress_table_record::kProofStress);
    }
    return whole;
  }
  int16_t extended = kind == kPipeSizeRecord ? kMetricPipeSizeRecord
                     : kind == kStressTableRecord ? kCreepStressTableRecord
                                                  : 0;
  if (extended == 0) return false;
  int entry = FindLibraryEntry(extended, name);
  return entry != 0 && ReadEntryRecord(entry, record);
}

}  // namespace tarvex
