#pragma once
// What the targets that open model files share: the prompt answers and the
// inputs worth opening.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>

#include "platform/dynamic_library.h"
#include "store/byte_order.h"
#include "store/header_layout.h"
#include "store/model_file_layout.h"
#include "store/record.h"
#include "tarvexpipedb/prompt.h"

namespace fuzzing {

// The prompt answers Yes and No in turn, starting with Yes at every input,
// so that an input always meets the same answers.
inline bool nextAnswer = true;

inline bool AnswerInTurn(const char*, const char*, void*) {
  const bool answer = nextAnswer;
  nextAnswer = !nextAnswer;
  return answer;
}

inline void AnswerYesAndNoInTurn() {
  nextAnswer = true;
  TarvexSetPromptHandler(&AnswerInTurn, nullptr);
}

// The sibling libraries (the version text, the custom units) stay away: their
// settings name a file that is not there, so that an open asks the file
// system once for each instead of loading and unloading a library. Called
// from LLVMFuzzerInitialize, before any setting is looked up.
inline void WithoutSiblingLibraries() {
  for (const char* setting : {tarvex::kVersionLibrarySetting, tarvex::kConfigLibrarySetting})
    setenv(setting, "/dev/null/absent", 1);
}

// Whether the input claims little beyond what its bytes could hold: at
// most a few blocks more (the reader makes every block claimed, zero-filled
// when the file ends first) and no more rows than it has bytes for their
// row index entries (the open visits every position counted). A claim of
// two thousand missing blocks or of 9,999 rows takes the path of a claim of
// a few, only a thousand times slower.
inline constexpr int kMissingBlocksTried = 4;
inline constexpr int kMissingRowsTried = 8;

inline bool ClaimsLittleBeyondItsBytes(const uint8_t* data, size_t size) {
  namespace v1 = tarvex::version1_layout;
  namespace older = tarvex::older_layout;
  const bool version1 = size >= 2 && tarvex::ReadWord(data) == v1::kVersion;
  const auto wordAt = [&](int offset) {
    return static_cast<size_t>(offset) + 2 <= size ? tarvex::ReadWord(data + offset) : 0;
  };
  const int blocks = wordAt((version1 ? v1::kModelHeader : older::kModelHeader) + tarvex::model_header::kBlockCount);
  const int rows = wordAt((version1 ? v1::kRowIndexHeader : older::kRowIndex) + tarvex::row_index_header::kRowCount);
  return blocks <= static_cast<int>(size / tarvex::kBlockSize) + kMissingBlocksTried &&
         rows <= static_cast<int>(size / 2) + kMissingRowsTried;
}

}  // namespace fuzzing
