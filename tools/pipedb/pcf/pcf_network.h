#pragma once
// The components of a PCF as a network: nodes where end points meet (within
// the tolerance) and the pieces between them. Supports and olets that stand
// inside a pipe split it at their point; each gap, overlap and change of
// bore between components is warned of.
#include <array>
#include <string>
#include <vector>

#include "geometry/vector3.h"
#include "pcf/pcf_file.h"
#include "pcf/pcf_kinds.h"
#include "pcf/pcf_warnings.h"

namespace pipedb::pcf {

// What a piece is to the rows made from it.
enum class Role {
  Pipe,     // straight pipe
  Joint,    // a gasket or coupling, taken into the element after it
  Valve,    // a valve: its item on the element
  Flange,   // a flange: its item on the element
  Inline,   // a straight element of another kind (its weight on the element)
  Reducer,  // its item on the row where it starts
  Bend,     // from one tangent point to the other around `vertex`
  Leg,      // a tee's or olet's leg, from its end (ends[0]) to the centre (ends[1])
};

struct Piece {
  int component = -1;
  Role role = Role::Pipe;
  std::array<int, 2> ends{};       // node indexes, in the component's order
  std::array<double, 2> bores{};   // at each end, in the file's bore unit
  tarvex::Vec3 vertex{};           // Bend: the centre point, where the legs meet
};

struct Node {
  tarvex::Vec3 at{};                // in the file's coordinate unit
  int line = 0;                     // the first line that placed it
  std::vector<int> pieces;          // pieces with an end here
  std::vector<int> supports;        // SUPPORT components standing here
  std::vector<int> closures;        // CAP and FLANGE-BLIND of one END-POINT closing here
  int centreOf = -1;                // the TEE, CROSS or OLET component centred here
  bool IsOpenEnd() const { return pieces.size() == 1 && closures.empty(); }
};

// Where on a bend a support stands: at the tangent point of the bend's
// first end, at the middle of its arc, or at the tangent point of its
// second end.
enum class OnBend { First, Middle, Second };

// A support standing on a bend: it goes on the bend's row.
struct BendSupport {
  int piece;
  int support;
  OnBend place;
};

struct Network {
  std::vector<Node> nodes;
  std::vector<Piece> pieces;
  std::vector<BendSupport> bendSupports;
  // Components whose WEIGHT a piece or closure takes.
  std::vector<bool> takesWeight;
};

// The network of the file's components; PcfError for a component without
// the points its kind needs. `tolerance` is in the file's coordinate unit.
Network BuildNetwork(const PcfFile& file, double tolerance, Warnings& warnings);

// The bend angle (radians) of a bend piece: the turn from the first leg to
// the second.
double BendAngle(const Network& network, const Piece& bend);
// The radius that makes the save's tangent points fall on the bend's end
// points: the shorter leg over the tangent of half the bend angle.
double BendRadius(const Network& network, const Piece& bend);

}  // namespace pipedb::pcf
