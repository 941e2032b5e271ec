#pragma once
// Files that the tool reads and writes whole, as a trusted database does:
// only a regular file is read (a FIFO or a device is refused, never waited
// on), and never more than its format can hold; a file is written into a
// new file created exclusively beside it (no link planted at a temporary
// name is followed) and renamed over it once it is on disk, or not at all.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace pipedb {

// The most a model document or a pipe-library data file can hold: far more
// than 9,999 rows with every element data, far less than a runaway file.
inline constexpr size_t kMaxDocumentSize = size_t{256} << 20;

// The whole file; CommandFailure naming it and why when it cannot be read,
// is no regular file or holds more than `limit` bytes.
std::string ReadWholeFile(const std::filesystem::path& path, size_t limit);
// Writes `bytes` as the whole file; CommandFailure naming it and why when it
// cannot, the file then as it was.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace pipedb
