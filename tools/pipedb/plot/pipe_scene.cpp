#include "plot/pipe_scene.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "common/held_objects.h"
#include "common/item_place.h"
#include "common/model_units.h"
#include "common/output.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_element_loads.h"
#include "tarvexpipedb/pipe_extra_data.h"
#include "tarvexpipedb/pipe_fittings.h"
#include "tarvexpipedb/pipe_globals.h"
#include "tarvexpipedb/pipe_project.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "tarvexpipedb/pipe_row.h"
#include "tarvexpipedb/pipe_units.h"

namespace pipedb {
namespace {

using namespace TarvexPipeDb;
using tarvex::Cross;
using tarvex::Vec3;

// A valve's and a reducer's length in outside diameters (a gate valve's
// face-to-face length is about 1.6 of its pipe's diameter, a concentric
// reducer's about one), and at most this share of their element.
constexpr double kValveDiameters = 1.6, kReducerDiameters = 1.0, kMostOfElement = 0.5;

bool IsZero(Vec3 a) { return tarvex::Length(a) <= tarvex::kNormalisationFloor; }
bool IsFinite(Vec3 a) { return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z); }

std::string Trimmed(const char* text, size_t size) {
  std::string out(text, strnlen(text, size));
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

const char* SystemName(int system) {
  switch (system) {
    case English: return "English";
    case Metric: return "metric";
    case SI: return "SI";
    case Custom: return "custom";
  }
  return "";
}

ItemKind SupportKind(int32_t kind) {
  switch (kind) {
    case CPipeSupport::Rigid: return ItemKind::Rigid;
    case CPipeSupport::Snubber: return ItemKind::Snubber;
    case CPipeSupport::Spring: return ItemKind::Spring;
    case CPipeSupport::Constant: return ItemKind::Constant;
    case CPipeSupport::Undesigned: return ItemKind::Undesigned;
    case CPipeSupport::Guide: return ItemKind::Guide;
    case CPipeSupport::Linestop: return ItemKind::Linestop;
    case CPipeSupport::Rotational: return ItemKind::Rotational;
    case CPipeSupport::Inclined: return ItemKind::Inclined;
    case CPipeSupport::Oneway: return ItemKind::Oneway;
    case CPipeSupport::Limitstop: return ItemKind::Limitstop;
    case CPipeSupport::Displacement: return ItemKind::DisplacementSupport;
    default: return ItemKind::Support;
  }
}

ItemKind KindOf(const CPipeExtraData& item) {
  switch (item.GetSubType()) {
    case PipeAnchor: return ItemKind::Anchor;
    case PipeDispl: return ItemKind::Displacement;
    case PipeSupport: return SupportKind(dynamic_cast<const CPipeSupport&>(item).GetKind());
    case PipeForce: return ItemKind::Force;
    case PipeWeight: return ItemKind::Weight;
    case PipeMass: return ItemKind::Mass;
    case PipeValve: return ItemKind::Valve;
    case PipeFlange: return ItemKind::Flange;
    case PipeReducer: return ItemKind::Reducer;
    case PipeTee: return ItemKind::Tee;
    case PipeBellows: return ItemKind::Bellows;
    case PipeBallandSlipJoint: return ItemKind::BallJoint;
    case PipeCut: return ItemKind::Cut;
    case PipeSIF: return ItemKind::Sif;
    case PipeSpectrum: return ItemKind::Spectrum;
    case PipeHarmonic: return ItemKind::Harmonic;
    default: return ItemKind::History;
  }
}

Vec3 AxisVector(int axis) { return {axis == 0 ? 1.0 : 0.0, axis == 1 ? 1.0 : 0.0, axis == 2 ? 1.0 : 0.0}; }

Vec3 FromFloats(float x, float y, float z) {
  Vec3 v{x, y, z};
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) ? v : Vec3{};
}

// The translation of the first displacement case that has one; a value
// not given moves nothing that way.
Vec3 DisplacementOf(const DisplacementTable& table) {
  auto given = [](float v) { return std::isfinite(v) ? static_cast<double>(v) : 0.0; };
  for (int c = 0; c < 3; ++c) {
    Vec3 v{given(table[0][c]), given(table[1][c]), given(table[2][c])};
    if (!IsZero(v)) return v;
  }
  return {};
}

// What an item pushes, restrains or moves: its own members where they give
// a direction, else its kind's.
void SetDirection(SceneItem& placed, const CPipeExtraData& item, Vec3 up) {
  Vec3 own{};
  Vec3 kind{};
  switch (placed.kind) {
    case ItemKind::Anchor: own = DisplacementOf(dynamic_cast<const CPipeAnchor&>(item).GetDisplacements()); break;
    case ItemKind::Displacement: own = DisplacementOf(dynamic_cast<const CPipeDispl&>(item).GetDisplacements()); break;
    case ItemKind::Force: {
      const auto& c = dynamic_cast<const CPipeForce&>(item).GetComponents();
      own = FromFloats(c[0], c[1], c[2]);
      break;
    }
    case ItemKind::Weight: kind = -1.0 * up; break;
    case ItemKind::Harmonic: {
      int axis = dynamic_cast<const CPipeHarmonic&>(item).GetAxis();
      if (axis >= 0 && axis <= 2) own = AxisVector(axis);
      break;
    }
    case ItemKind::History: {
      std::string code = Trimmed(dynamic_cast<const CPipeHistory&>(item).GetDirectionCode(), 8);
      if (code.size() == 2 && code[1] >= 'X' && code[1] <= 'Z') own = AxisVector(code[1] - 'X');
      break;
    }
    default:
      if (const auto* support = dynamic_cast<const CPipeSupport*>(&item)) {
        const auto& d = support->GetDirection();
        own = FromFloats(d[0], d[1], d[2]);
        switch (placed.kind) {
          case ItemKind::Rigid:
          case ItemKind::Spring:
          case ItemKind::Constant:
          case ItemKind::Undesigned:
          case ItemKind::Oneway: kind = up; break;
          case ItemKind::Guide: {
            kind = tarvex::Normalised(Cross(placed.along, up));
            if (IsZero(kind)) kind = IsZero(placed.along) ? Vec3{} : AxisVector(0);  // a riser: both ways across
            break;
          }
          case ItemKind::Linestop: kind = placed.along; break;
          default: break;
        }
      }
  }
  if (!IsZero(own)) {
    placed.direction = tarvex::Normalised(own);
    placed.directionSource = DirectionSource::Member;
  } else if (!IsZero(kind)) {
    placed.direction = kind;
    placed.directionSource = DirectionSource::Kind;
  }
}

// The direction of a bend's arc at its point `at`, from the near tangent
// towards the far one.
Vec3 ArcTangent(const tarvex::ResolvedBend& bend, Vec3 at) {
  Vec3 normal = Cross(bend.nearTangent - bend.centre, bend.farTangent - bend.centre);
  Vec3 tangent = tarvex::Normalised(Cross(normal, at - bend.centre));
  return IsZero(tangent) ? tarvex::Normalised(bend.farTangent - bend.nearTangent) : tangent;
}

// The element that starts at point `point`: null at the end of a run.
const SceneElement* NextElement(const PipeScene& scene, int point) {
  size_t next = static_cast<size_t>(point) + 1;
  if (next >= scene.points.size() || scene.points[next].element < 0) return nullptr;
  return &scene.elements[static_cast<size_t>(scene.points[next].element)];
}

// Where on its element an item stands, and the pipe's direction there.
void Place(SceneItem& placed, const CPipeExtraData& item, const PipeScene& scene) {
  const ScenePoint& point = scene.points[static_cast<size_t>(placed.point)];
  if (placed.element < 0) {
    placed.at = point.at;
    return;  // `along` is the next element's, set once every element is known
  }
  const SceneElement& e = scene.elements[static_cast<size_t>(placed.element)];
  Vec3 straight = e.straightEnd - e.start;
  Vec3 straightAlong = tarvex::Normalised(straight);
  placed.at = e.straightEnd;
  placed.along = straightAlong;
  switch (placed.kind) {
    case ItemKind::Valve:
      placed.length = std::min(kValveDiameters * e.outsideDiameter, kMostOfElement * tarvex::Length(straight));
      return;
    case ItemKind::Reducer: {
      placed.at = e.End();
      if (e.bend) placed.along = ArcTangent(e.arc, e.arc.farTangent);
      double room = e.bend ? tarvex::Length(e.arc.farTangent - e.arc.nearTangent) : tarvex::Length(straight);
      placed.length = std::min(kReducerDiameters * e.outsideDiameter, kMostOfElement * room);
      placed.startDiameter = e.outsideDiameter;
      // The next row's section: that of the element that starts where this one ends.
      const SceneElement* next = NextElement(scene, placed.point);
      placed.endDiameter = next ? next->outsideDiameter : e.outsideDiameter;
      return;
    }
    default: break;
  }
  const ItemPlace place = PlaceOfItem(item);
  if (e.bend) {
    double t = place == ItemPlace::Near ? 0 : place == ItemPlace::Mid ? 0.5 : 1;
    placed.at = ArcPoint(e.arc, t);
    placed.along = ArcTangent(e.arc, placed.at);
  } else if (place == ItemPlace::Mid) {
    placed.at = 0.5 * (e.start + e.straightEnd);
  }
}

}  // namespace

std::vector<ItemKind> LegendKinds(const PipeScene& scene) {
  std::vector<bool> shown(kItemKindCount, false);
  for (const SceneItem& item : scene.items) {
    shown[static_cast<size_t>(item.kind)] = true;
    if (item.kind == ItemKind::Anchor && item.directionSource != DirectionSource::None)
      shown[static_cast<size_t>(ItemKind::Displacement)] = true;
  }
  std::vector<ItemKind> kinds;
  for (int k = 0; k < kItemKindCount; ++k)
    if (shown[static_cast<size_t>(k)]) kinds.push_back(static_cast<ItemKind>(k));
  return kinds;
}

Vec3 UpAxis(bool zUp) { return zUp ? Vec3{0, 0, 1} : Vec3{0, 1, 0}; }

Vec3 ArcPoint(const tarvex::ResolvedBend& bend, double t) {
  Vec3 u = bend.nearTangent - bend.centre, w = bend.farTangent - bend.centre;
  double lengths = tarvex::Length(u) * tarvex::Length(w);
  double angle = lengths > 0 ? std::acos(std::clamp(Dot(u, w) / lengths, -1.0, 1.0)) : 0;
  if (std::sin(angle) < 1e-9) return bend.nearTangent + t * (bend.farTangent - bend.nearTangent);
  double a = std::sin((1 - t) * angle) / std::sin(angle), b = std::sin(t * angle) / std::sin(angle);
  return bend.centre + a * u + b * w;
}

PipeScene BuildPipeScene(const tarvex::ResolvedGeometry& geometry, const CObjectInventory& inventory) {
  PipeScene scene;
  if (const auto* globals = HeldObject<CPipeGlobals>(inventory, kGlobalsId, PipeGlobals))
    scene.zUp = globals->GetZUp() != 0;
  if (const auto* project = HeldObject<CPipeProject>(inventory, kProjectId, PipeProject))
    scene.title = Latin1ToUtf8(Trimmed(project->GetText1(), 64));
  // Sections are given in the diameter unit; the picture is in the coordinates'.
  double diameterToLength = 1;
  if (const ModelUnits units = InputUnitsOf(inventory); units.Known()) {
    scene.unitSystem = SystemName(units.System());
    scene.lengthUnit = Latin1ToUtf8(units.Label(unit_entry::kLength));
    scene.diameterUnit = Latin1ToUtf8(units.Label(unit_entry::kSection));
    double length = units.Factor(unit_entry::kLength), diameter = units.Factor(unit_entry::kSection);
    if (length > 0 && diameter > 0) diameterToLength = length / diameter;
  }
  scene.lengthPerDiameterUnit = diameterToLength;
  const Vec3 up = UpAxis(scene.zUp);

  bool hasPrevious = false;
  Vec3 start{};
  std::vector<std::pair<const CPipeExtraData*, SceneItem>> pending;
  for (const tarvex::ResolvedPosition& at : geometry.positions) {
    if (!at.isPointRow) continue;
    if (!IsFinite(at.point)) {
      ++scene.rowsNotDrawn;
      hasPrevious = false;
      continue;
    }
    const auto* row = HeldObject<CPipeRow>(inventory, at.position, PipeRow);
    bool from = !row || std::tolower(static_cast<unsigned char>(row->GetKind()[0])) == 'f' || !hasPrevious;
    ScenePoint point{at.position, Latin1ToUtf8(at.label), at.point, at.point, -1};
    const int index = static_cast<int>(scene.points.size());
    if (!from) {
      SceneElement e;
      e.from = index - 1;
      e.to = index;
      e.start = start;
      e.bend = at.isBend && at.bend.computed && IsFinite(at.bend.nearTangent) && IsFinite(at.bend.farTangent) &&
               IsFinite(at.bend.centre);
      e.arc = at.bend;
      e.straightEnd = e.bend ? at.bend.nearTangent : at.point;
      if (const auto* def = row ? HeldObject<CPipeDef>(inventory, row->GetDefId(), PipeDef) : nullptr) {
        double od = def->GetDefValue(0);
        if (std::isfinite(od) && od > 0) e.outsideDiameter = od * diameterToLength;
      }
      if (e.bend) point.onPipe = ArcPoint(e.arc, 0.5);
      point.element = static_cast<int>(scene.elements.size());
      start = e.End();
      scene.elements.push_back(e);
    } else {
      start = at.point;
    }
    scene.points.push_back(point);
    hasPrevious = true;
    for (int slot = 1; row && slot <= 3; ++slot) {
      const auto* item = HeldObject<CPipeExtraData>(inventory, row->GetExtraDataId(slot), PipeExtraData);
      if (!item) continue;
      SceneItem placed;
      placed.kind = KindOf(*item);
      placed.label = Latin1ToUtf8(Trimmed(item->GetLabel(), 16));
      placed.point = index;
      placed.element = point.element;
      pending.emplace_back(item, placed);
    }
  }
  // Items need the elements on both sides of their row: a reducer the next
  // one's section, an item at the start of a run the next one's direction.
  for (auto& [item, placed] : pending) {
    Place(placed, *item, scene);
    if (const SceneElement* next = placed.element < 0 ? NextElement(scene, placed.point) : nullptr)
      placed.along = tarvex::Normalised(next->straightEnd - next->start);
    SetDirection(placed, *item, up);
    scene.items.push_back(placed);
  }
  return scene;
}

}  // namespace pipedb
