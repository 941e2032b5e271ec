#include <algorithm>

#include "store/byte_order.h"
#include "store/header_layout.h"
#include "store/model_file_layout.h"

namespace tarvex {

ModelFileKind KindOfModelFile(std::span<const uint8_t> start) {
  if (start.size() >= 2 && ReadWord(start.data()) == version1_layout::kVersion) return ModelFileKind::kVersion1;
  const auto printable = [](uint8_t c) { return c >= 0x20 && c < 0x7F; };
  if (start.empty() || !printable(start[0]) || start[0] == ' ') return ModelFileKind::kNotAModelFile;
  const size_t field = std::min<size_t>(start.size(), model_header::kVersionTextSize);
  for (size_t i = 1; i < field; ++i) {
    if (start[i] == 0) return ModelFileKind::kOlder;
    if (!printable(start[i])) return ModelFileKind::kNotAModelFile;
  }
  return ModelFileKind::kNotAModelFile;  // no NUL ends the version text
}

}  // namespace tarvex
