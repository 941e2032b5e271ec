#include "store/save_on_disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <system_error>

#include "platform/bounded_read.h"
#include "store/byte_order.h"
#include "store/header_layout.h"
#include "store/model_file_layout.h"

namespace tarvex {

SaveOnDisk ReadSaveOnDisk(const std::filesystem::path& modelFile) {
  SaveOnDisk save;
  std::error_code error;
  save.exists = std::filesystem::exists(std::filesystem::symlink_status(modelFile, error));
  if (!save.exists) return save;
  ReadProblem problem;
  const int fd = OpenRegularFile(modelFile, O_RDONLY, problem);
  if (fd < 0) return save;
  constexpr size_t kHeaderEnd = version1_layout::kModelHeader + kModelHeaderSize;
  std::string bytes;
  bool longer = false;
  const bool read = ReadAtMost(fd, kHeaderEnd, bytes, longer);
  close(fd);
  const auto* start = reinterpret_cast<const uint8_t*>(bytes.data());
  const ModelFileKind kind = KindOfModelFile(std::span(start, bytes.size()));
  const size_t at = static_cast<size_t>(ModelHeaderOffset(kind) + model_header::kSavedChangeCount);
  if (read && kind != ModelFileKind::kNotAModelFile && at + 2 <= bytes.size()) save.number = ReadWord(start + at);
  return save;
}

}  // namespace tarvex
