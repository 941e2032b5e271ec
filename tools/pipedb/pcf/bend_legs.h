#pragma once
// A bend as a PCF gives it: two legs from its vertex (where the centre lines
// of its ends meet) to its end points, which are its tangent points. The
// reader and the writer both take its angle and radius from them.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/vector3.h"

namespace pipedb::pcf {

// The turn from the first leg's run into the second's, in radians: 0 where
// they run straight on, pi where the pipe turns back; 0 for a leg of no length.
inline double TurnOfLegs(tarvex::Vec3 a, tarvex::Vec3 b) {
  double lengths = tarvex::Length(a) * tarvex::Length(b);
  return lengths > 0 ? std::numbers::pi - std::acos(std::clamp(tarvex::Dot(a, b) / lengths, -1.0, 1.0)) : 0;
}

// The radius whose tangent points lie at the shorter leg's length from the
// vertex: that length over the tangent of half the turn; 0 without a turn.
inline double RadiusOfLegs(tarvex::Vec3 a, tarvex::Vec3 b) {
  double tangent = std::tan(TurnOfLegs(a, b) / 2);
  return tangent > 0 ? std::min(tarvex::Length(a), tarvex::Length(b)) / tangent : 0;
}

}  // namespace pipedb::pcf
