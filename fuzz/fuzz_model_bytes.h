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

// Whether the ModelHeader claims at most a few blocks more than the bytes
// could hold. The reader makes every block claimed, zero-filled when the
// file ends first, and a claim of two thousand takes the path of a claim of
// a few only a thousand times slower.
inline constexpr int kMissingBlocksTried = 4;

inline bool ClaimsFewMissingBlocks(const uint8_t* data, size_t size) {
  const bool version1 = size >= 2 && tarvex::ReadWord(data) == tarvex::version1_layout::kVersion;
  const size_t at = static_cast<size_t>(version1 ? tarvex::version1_layout::kModelHeader
                                                 : tarvex::older_layout::kModelHeader) +
                    tarvex::model_header::kBlockCount;
  if (at + 2 > size) return true;
  return tarvex::ReadWord(data + at) <= static_cast<int>(size / tarvex::kBlockSize) + kMissingBlocksTried;
}

}  // namespace fuzzing
