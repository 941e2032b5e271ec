#include <algorithm>

#include "store/byte_order.h"
#include "store/header_layout.h"
#include "store/model_file_layout.h"

namespace tarvex {

ModelFileKind KindOfModelFile(std::span<const uint8_t> start) {
  if (start.size() >= 2 && ReadWord(start.data()) == version1_layout::kVersion) return ModelFileKind::kVersion1;
  // The older layout starts with its version text ("10.00").
  const size_t field = std::min<size_t>(start.size(), model_header::kVersionTextSize);
  bool digit = false;
  for (size_t i = 0; i < field; ++i) {
    const uint8_t c = start[i];
    if (c == 0) return digit ? ModelFileKind::kOlder : ModelFileKind::kNotAModelFile;
    if (c < 0x20 || c >= 0x7F) return ModelFileKind::kNotAModelFile;
    digit = digit || (c >= '0' && c <= '9');
  }
  return ModelFileKind::kNotAModelFile;  // no NUL ends the version text
}

}  // namespace tarvex
