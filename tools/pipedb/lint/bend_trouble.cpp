#include "lint/bend_trouble.h"

#include <cmath>

#include "table/rows_table_output.h"

namespace pipedb {
namespace {

using tarvex::Vec3;

// The save's constants: a length below which a vector has no direction,
// and the tolerance of a tangent on its leg. A radius it cannot find is no
// reason: the save computes that bend with a radius of 0.00001.
constexpr double kDegenerate = 1e-6;
constexpr double kTangentFit = 0.01;

}  // namespace

std::string BendTrouble(const BendAt& at) {
  auto length = [&](double value) { return FixedDecimals(value, 3) + " " + at.lengthUnit; };
  if (at.from) return "it starts a run (\"From\"): a bend needs a point before it";
  if (!at.previous) return "it has no point row before it";
  if (!at.next || at.nextFrom) return "it has no point row after it in its run";
  const double radius = at.bend->bend.radius;
  const Vec3 p = at.bend->point, r = at.previous->point, s = at.next->point;
  const double f = tarvex::Length(r - p), h = tarvex::Length(s - p);
  if (f < kDegenerate) return "its point coincides with the point before it";
  if (h < kDegenerate) return "its point coincides with the point after it";
  // The straight pipe left before it: up to the far tangent point of a bend
  // computed at the point before.
  double g = f;
  if (at.previous->isBend && at.previous->bend.computed) {
    g = tarvex::Length(at.previous->bend.farTangent - p);
    if (g < kTangentFit) return "no straight pipe is left between it and the bend before it";
  }
  const Vec3 u2 = tarvex::Normalised(s - p);
  const Vec3 a = p + f * u2;
  const double halfChord = tarvex::Length(a - r) / 2;
  const double depth = tarvex::Length(r + 0.5 * (a - r) - p);
  if (halfChord < kDegenerate) return "its legs fold back on each other";
  if (depth / halfChord < kDegenerate) return "its legs are in line: it turns the pipe by nothing";
  const double tangent = depth / halfChord * radius;
  if (tangent - g > kTangentFit)
    return "its tangent length of " + length(tangent) + " does not fit the leg of " + length(g) + " before it";
  if (tangent - h > kTangentFit)
    return "its tangent length of " + length(tangent) + " does not fit the leg of " + length(h) + " after it";
  return "its centre cannot be found";
}

}  // namespace pipedb
