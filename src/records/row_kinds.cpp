#include "records/row_kinds.h"

#include <cstring>

#include "records/row_record.h"

namespace tarvex {

const char* KindOfLetter(char letter) {
  switch (letter) {
    case 'T': case 't': case ' ': case '\0': return row_kind::kToText;
    case 'C': case 'c': return row_kind::kCommentText;
    default: return row_kind::kFromText;  // 'F', 'f' and any other letter
  }
}

char LetterOfKind(const char* kind) {
  if (std::strcmp(kind, row_kind::kFromText) == 0) return row_kind::kFrom;
  if (std::strcmp(kind, row_kind::kCommentText) == 0) return row_kind::kComment;
  return row_kind::kTo;
}

}  // namespace tarvex
