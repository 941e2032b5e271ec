#pragma once
// The kinds of restraint that a PCF SUPPORT stands for, by its SKEY: the
// one table that the importer reads and the exporter writes. A PCF carries
// a support's place and symbol only, so these SKEYs are pipedb's own (the
// plant design tools name their supports in their own catalogues); a
// SUPPORT without an SKEY, or with another, is a rigid support.
#include <cstdint>
#include <string_view>

#include "tarvexpipedb/pipe_types.h"

namespace pipedb::pcf {

struct SupportKind {
  std::string_view skey;
  TarvexPipeDb::TarvexPipeTypes subtype;  // PipeAnchor or PipeSupport
  int32_t kind;                           // the support's kind; 0 for an anchor
};

// The kind of an SKEY; null for none of the table's.
const SupportKind* SupportKindOfSkey(std::string_view skey);
// The entry of an anchor (kind ignored) or of a support of `kind`; null for none.
const SupportKind* SupportKindOf(TarvexPipeDb::TarvexPipeTypes subtype, int32_t kind);
// The rigid support.
const SupportKind& RigidSupport();

}  // namespace pipedb::pcf
