#include "common/item_place.h"

#include "tarvexpipedb/pipe_element_loads.h"
#include "tarvexpipedb/pipe_fittings.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "text/matching.h"

namespace pipedb {
namespace {

// The location word of the kinds that have one; null for the others.
const char* LocationOf(const CPipeExtraData& item) {
  if (const auto* a = dynamic_cast<const CPipeAnchor*>(&item)) return a->GetLocation();
  if (const auto* d = dynamic_cast<const CPipeDispl*>(&item)) return d->GetLocation();
  if (const auto* s = dynamic_cast<const CPipeSupport*>(&item)) return s->GetLocation();
  if (const auto* f = dynamic_cast<const CPipeFlange*>(&item)) return f->GetLocation();
  if (const auto* j = dynamic_cast<const CPipeBallandSlipJoint*>(&item)) return j->GetLocation();
  if (const auto* m = dynamic_cast<const CPipeMass*>(&item)) return m->GetLocation();
  if (const auto* w = dynamic_cast<const CPipeWeight*>(&item)) return w->GetLocation();
  if (const auto* f = dynamic_cast<const CPipeForce*>(&item)) return f->GetLocation();
  if (const auto* s = dynamic_cast<const CPipeSpectrum*>(&item)) return s->GetLocation();
  if (const auto* h = dynamic_cast<const CPipeHarmonic*>(&item)) return h->GetLocation();
  if (const auto* h = dynamic_cast<const CPipeHistory*>(&item)) return h->GetLocation();
  return nullptr;
}

}  // namespace

ItemPlace PlaceOfItem(const CPipeExtraData& item) {
  switch (tarvex::ParseNearMidFar(LocationOf(item))) {
    case 2: return ItemPlace::Mid;
    case 3: return ItemPlace::Far;
    default: return ItemPlace::Near;
  }
}

}  // namespace pipedb
