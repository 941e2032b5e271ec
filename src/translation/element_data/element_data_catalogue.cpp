// The catalogue of element-data kinds, joined from the families that define
// them beside their translations.
#include <vector>

#include "translation/element_data/element_data_kind.h"
#include "translation/element_data/element_data_translation.h"

namespace tarvex {
namespace {

const std::vector<const ElementDataKind*>& Catalogue() {
  static const std::vector<const ElementDataKind*> catalogue = [] {
    std::vector<const ElementDataKind*> kinds;
    for (std::span<const ElementDataKind> family : {RestraintKinds(), FittingKinds(), ElementLoadKinds()})
      for (const ElementDataKind& kind : family) kinds.push_back(&kind);
    return kinds;
  }();
  return catalogue;
}

}  // namespace

bool IsElementDataRecordType(int type) {
  return (type >= 10 && type <= 17) || (type >= 21 && type <= 25) || (type >= 36 && type <= 38) || type == 46;
}

const ElementDataKind* FindKindByRecordType(int recordType) {
  for (const ElementDataKind* kind : Catalogue())
    if (kind->recordType == recordType) return kind;
  return nullptr;
}

const ElementDataKind* FindKindBySubType(TarvexPipeDb::TarvexPipeTypes subType) {
  for (const ElementDataKind* kind : Catalogue())
    if (kind->subType == subType) return kind;
  return nullptr;
}

const ElementDataKind* FindKindOfObject(const CPipeExtraData& object) {
  const ElementDataKind* kind = FindKindBySubType(object.GetSubType());
  return kind && kind->holds(object) ? kind : nullptr;
}

std::span<const ElementDataKind* const> AllElementDataKinds() { return Catalogue(); }

}  // namespace tarvex
