#include "plot/plot_scene.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "common/output.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_extra_data.h"
#include "tarvexpipedb/pipe_globals.h"
#include "tarvexpipedb/pipe_project.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "tarvexpipedb/pipe_row.h"
#include "tarvexpipedb/pipe_units.h"

namespace pipedb {
namespace {

using namespace TarvexPipeDb;
using tarvex::Vec3;

constexpr int kArcSegments = 24;

double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The point at `t` (0 to 1) of the arc from `from` to `to` around `centre`;
// a straight line where the arc has no angle.
Vec3 ArcPoint(Vec3 from, Vec3 to, Vec3 centre, double t) {
  Vec3 u = from - centre, w = to - centre;
  double lengths = tarvex::Length(u) * tarvex::Length(w);
  double angle = lengths > 0 ? std::acos(std::clamp(Dot(u, w) / lengths, -1.0, 1.0)) : 0;
  if (std::sin(angle) < 1e-9) return from + t * (to - from);
  double a = std::sin((1 - t) * angle) / std::sin(angle), b = std::sin(t * angle) / std::sin(angle);
  return centre + a * u + b * w;
}

// The arc without its first point.
void AddArc(std::vector<Vec3>& run, const tarvex::ResolvedBend& bend) {
  for (int i = 1; i <= kArcSegments; ++i)
    run.push_back(ArcPoint(bend.nearTangent, bend.farTangent, bend.centre, static_cast<double>(i) / kArcSegments));
}

struct ItemPlace {
  SymbolKind kind;
  char mark;
  bool onElement;  // at the middle of the element (fittings) or at the row's point
};

ItemPlace PlaceOf(const CPipeExtraData& item) {
  switch (item.GetSubType()) {
    case PipeAnchor: return {SymbolKind::Anchor, 0, false};
    case PipeDispl: return {SymbolKind::Displacement, 0, false};
    case PipeSupport: {
      int32_t kind = dynamic_cast<const CPipeSupport&>(item).GetKind();
      bool spring = kind == CPipeSupport::Spring || kind == CPipeSupport::Constant;
      return {spring ? SymbolKind::Spring : SymbolKind::Support, 0, false};
    }
    case PipeValve: return {SymbolKind::Valve, 0, true};
    case PipeReducer: return {SymbolKind::Reducer, 0, true};
    case PipeFlange: return {SymbolKind::Flange, 0, true};
    case PipeTee: return {SymbolKind::Marked, 'T', false};
    case PipeBellows: return {SymbolKind::Marked, 'B', true};
    case PipeBallandSlipJoint: return {SymbolKind::Marked, 'J', true};
    case PipeCut: return {SymbolKind::Marked, 'C', true};
    case PipeSIF: return {SymbolKind::Marked, 'S', false};
    case PipeMass: return {SymbolKind::Marked, 'M', false};
    case PipeWeight: return {SymbolKind::Marked, 'W', false};
    case PipeForce: return {SymbolKind::Marked, 'F', false};
    default: return {SymbolKind::Marked, 'D', false};  // the dynamic excitations
  }
}

template <class T>
const T* Held(const CObjectInventory& inventory, int32_t id, TarvexPipeTypes type) {
  return dynamic_cast<const T*>(inventory.GetObjectById(id, type));
}

std::string LengthUnit(const CObjectInventory& inventory) {
  const auto* units = Held<CPipeUnits>(inventory, kUnitsId, PipeUnits);
  char label[16] = {};
  int32_t length = 0;
  if (!units || !units->GetUnitString(UnitLength, true, label, length)) return "";
  std::string text(label, strnlen(label, sizeof label));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

PlotScene BuildPlotScene(const tarvex::ResolvedGeometry& geometry, const CObjectInventory& inventory) {
  PlotScene scene;
  if (const auto* globals = Held<CPipeGlobals>(inventory, kGlobalsId, PipeGlobals))
    scene.zUp = globals->GetZUp() != 0;
  if (const auto* project = Held<CPipeProject>(inventory, kProjectId, PipeProject))
    scene.title = Latin1ToUtf8(project->GetText1());
  scene.lengthUnit = Latin1ToUtf8(LengthUnit(inventory));

  std::vector<Vec3> run;
  bool hasPrevious = false;
  Vec3 elementStart{};
  auto endRun = [&] {
    if (run.size() >= 2) scene.runs.push_back(run);
    run.clear();
  };
  for (const tarvex::ResolvedPosition& at : geometry.positions) {
    if (!at.isPointRow) continue;
    const auto* row = Held<CPipeRow>(inventory, at.position, PipeRow);
    bool from = !row || std::tolower(static_cast<unsigned char>(row->GetKind()[0])) == 'f';
    Vec3 point = at.point;
    bool arc = at.isBend && at.bend.computed && !from && hasPrevious;
    Vec3 elementEnd = arc ? at.bend.nearTangent : point;
    if (from || !hasPrevious) {
      endRun();
      run.push_back(point);
      elementStart = point;
    } else {
      if (run.empty()) run.push_back(elementStart);
      run.push_back(elementEnd);
      if (arc) AddArc(run, at.bend);
    }
    Vec3 along = tarvex::Normalised(elementEnd - elementStart);
    Vec3 middle = 0.5 * (elementStart + elementEnd);
    // What stands at the point of a bend is drawn on the bend.
    Vec3 onPipe = arc ? ArcPoint(at.bend.nearTangent, at.bend.farTangent, at.bend.centre, 0.5) : point;

    scene.points.push_back(onPipe);
    scene.labels.push_back({point, Latin1ToUtf8(at.label)});
    for (int slot = 1; row && slot <= 3; ++slot) {
      const auto* item = Held<CPipeExtraData>(inventory, row->GetExtraDataId(slot), PipeExtraData);
      if (!item) continue;
      ItemPlace place = PlaceOf(*item);
      bool onElement = place.onElement && !from && hasPrevious;
      scene.symbols.push_back({place.kind, onElement ? middle : onPipe, along, place.mark});
    }
    hasPrevious = true;
    elementStart = arc ? at.bend.farTangent : point;
  }
  endRun();
  return scene;
}

}  // namespace pipedb
