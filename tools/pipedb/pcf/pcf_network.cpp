#include "pcf/pcf_network.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>

#include "common/output.h"
#include "pcf/bend_legs.h"
#include "pcf/pcf_numbers.h"
#include "pcf/point_grid.h"

namespace pipedb::pcf {
namespace {

using tarvex::Length;
using tarvex::Dot;
using tarvex::Vec3;

// Bends that turn less than this (radians) are straight; more than pi less
// this, they fold back: a model's bend can hold neither.
constexpr double kLeastTurn = std::numbers::pi / 1800;  // 0.1 degree
// Open ends nearer to each other than this many tolerances are a gap.
constexpr double kGapReach = 100;


// Where `p` lies along the segment a-b (0 at a, 1 at b) and how far from its line.
struct OnSegment {
  double t = 0;
  double distance = 0;
};
OnSegment Project(Vec3 p, Vec3 a, Vec3 b) {
  Vec3 along = b - a;
  double length2 = Dot(along, along);
  double t = length2 > 0 ? Dot(p - a, along) / length2 : 0;
  return {t, Length(p - (a + t * along))};
}

// Whether `p` lies inside the segment a-b: near its line and farther than
// the tolerance from both ends.
bool Inside(Vec3 p, Vec3 a, Vec3 b, double tolerance) {
  OnSegment on = Project(p, a, b);
  double length = Length(b - a);
  return on.distance <= tolerance && on.t * length > tolerance && (1 - on.t) * length > tolerance;
}

std::string Named(const Component& component) {
  return Latin1ToUtf8(component.opening.keyword) + " at line " + std::to_string(component.LineNumber());
}

// The arc of a bend: its centre, radius and the cosine of half its angle.
struct Arc {
  Vec3 centre;
  double radius;
  Vec3 towardsVertex;  // unit vector from the arc's centre to the vertex
  double halfAngleCosine;
};

class Builder {
 public:
  Builder(const PcfFile& file, double tolerance, Warnings& warnings)
      : file_(file), tolerance_(tolerance), warnings_(warnings), grid_(tolerance) {}

  Network Build() {
    for (size_t i = 0; i < file_.components.size(); ++i) Place(static_cast<int>(i));
    for (int olet : olets_) PlaceOlet(olet);
    for (int support : supports_) PlaceSupport(support);
    Split();
    CheckBores();
    CheckOpenEnds();
    return std::move(network_);
  }

 private:
  const Component& ComponentAt(int index) const { return file_.components[index]; }

  int NodeAt(Vec3 at, int line) {
    int found = grid_.Nearest(at);
    if (found >= 0) return found;
    network_.nodes.push_back({});
    network_.nodes.back().at = at;
    network_.nodes.back().line = line;
    int id = static_cast<int>(network_.nodes.size()) - 1;
    grid_.Add(at, id);
    return id;
  }

  // A node at an end point, remembering its bore for the check of bores.
  int EndNode(const Point& point, int component) {
    int node = NodeAt(point.at, point.line);
    if (point.bore) endBores_[node].push_back({component, *point.bore});
    return node;
  }

  void AddPiece(Piece piece) {
    int id = static_cast<int>(network_.pieces.size());
    for (int end : piece.ends) network_.nodes[end].pieces.push_back(id);
    network_.pieces.push_back(piece);
  }

  [[noreturn]] void Missing(const Component& component, const std::string& what) {
    throw PcfError(component.opening.at, Named(component) + " has " + what);
  }

  void NeedEnds(const Component& component, size_t count) {
    if (component.endPoints.size() < count)
      Missing(component, component.endPoints.empty()
                             ? "no END-POINT; it needs " + std::to_string(count)
                             : "one END-POINT; it needs " + std::to_string(count));
  }

  // A straight piece between the two end points; a piece shorter than the
  // tolerance joins its ends into one node.
  void Straight(int index, Role role) {
    const Component& component = ComponentAt(index);
    NeedEnds(component, 2);
    const Point& a = component.endPoints[0];
    const Point& b = component.endPoints[1];
    int from = EndNode(a, index), to = EndNode(b, index);
    if (from == to) {
      warnings_.At(component.LineNumber(), Named(component) + " has no length (its END-POINTs are " +
                                               Shown(Length(b.at - a.at)) + " apart): it joins what meets its ends");
      return;
    }
    AddPiece({index, role, {from, to}, {*a.bore, *b.bore}, {}});
  }

  void Bend(int index) {
    const Component& component = ComponentAt(index);
    NeedEnds(component, 2);
    if (!component.centre) Missing(component, "no CENTRE-POINT");
    Vec3 vertex = component.centre->at;
    const Point& a = component.endPoints[0];
    const Point& b = component.endPoints[1];
    double legA = Length(a.at - vertex), legB = Length(b.at - vertex);
    std::string straight;
    if (std::min(legA, legB) <= tolerance_) {
      straight = "its CENTRE-POINT lies on an END-POINT";
    } else {
      double turn = TurnOfLegs(a.at - vertex, b.at - vertex);
      if (turn < kLeastTurn) straight = "its legs run straight on";
      if (turn > std::numbers::pi - kLeastTurn) straight = "it turns back on itself, which a model's bend cannot";
    }
    if (!straight.empty()) {
      warnings_.At(component.LineNumber(), Named(component) + " has no bend that a model can hold (" + straight +
                                               "): taken as a straight piece between its END-POINTs");
      return Straight(index, Role::Pipe);
    }
    if (std::abs(legA - legB) > tolerance_)
      warnings_.At(component.LineNumber(),
                   Named(component) + " has legs of " + Shown(legA) + " and " + Shown(legB) +
                       " from its CENTRE-POINT: its tangent points are taken at the shorter leg's length");
    int from = EndNode(a, index), to = EndNode(b, index);
    AddPiece({index, Role::Bend, {from, to}, {*a.bore, *b.bore}, vertex});
  }

  void Tee(int index) {
    const Component& component = ComponentAt(index);
    NeedEnds(component, 2);
    if (!component.centre) Missing(component, "no CENTRE-POINT");
    bool cross = component.opening.keyword == "CROSS";
    if (component.branches.empty()) Missing(component, "no BRANCH1-POINT");
    if (cross && component.branches.size() < 2) Missing(component, "no BRANCH2-POINT");
    int centre = NodeAt(component.centre->at, component.centre->line);
    Centre(centre, index);
    for (const Point& end : component.endPoints) Leg(index, end, centre);
    for (size_t b = 0; b < component.branches.size(); ++b) {
      if (b > 0 && !cross) {
        warnings_.NotKept("BRANCH2-POINT of TEE", component.branches[b].line, "a tee has one branch (a CROSS has two)");
        continue;
      }
      Leg(index, component.branches[b], centre);
    }
  }

  void Centre(int node, int component) {
    int& centre = network_.nodes[node].centreOf;
    if (centre >= 0 && centre != component)
      warnings_.At(ComponentAt(component).LineNumber(),
                   Named(ComponentAt(component)) + " is centred where " + Named(ComponentAt(centre)) +
                       " is: one tee item stands for both");
    else
      centre = component;
  }

  void Leg(int index, const Point& end, int centre) {
    int outer = EndNode(end, index);
    if (outer == centre) {
      warnings_.At(end.line, Named(ComponentAt(index)) + ": the point at line " + std::to_string(end.line) +
                                 " lies on its CENTRE-POINT; that leg has no length");
      return;
    }
    AddPiece({index, Role::Leg, {outer, centre}, {*end.bore, *end.bore}, {}});
  }

  // A component of one END-POINT that closes a run, or, with two, a piece.
  void Closure(int index, Role role) {
    const Component& component = ComponentAt(index);
    NeedEnds(component, 1);
    if (component.endPoints.size() == 2) return Straight(index, role);
    int node = EndNode(component.endPoints[0], index);
    network_.nodes[node].closures.push_back(index);
  }

  void Place(int index) {
    const Component& component = ComponentAt(index);
    switch (KindOf(component.opening.keyword)) {
      case Kind::Pipe: return Straight(index, Role::Pipe);
      case Kind::Bend: return Bend(index);
      case Kind::Tee: return Tee(index);
      case Kind::Olet:
        if (!component.centre) Missing(component, "no CENTRE-POINT");
        if (component.branches.empty()) Missing(component, "no BRANCH1-POINT");
        olets_.push_back(index);
        return;
      case Kind::Reducer: return Straight(index, Role::Reducer);
      case Kind::Valve: return Straight(index, Role::Valve);
      case Kind::Flange: return Straight(index, Role::Flange);
      case Kind::BlindFlange: return Closure(index, Role::Flange);
      case Kind::Joint: return Straight(index, Role::Joint);
      case Kind::Cap: return Closure(index, Role::Inline);
      case Kind::Support:
        if (!component.coords) Missing(component, "no CO-ORDS");
        supports_.push_back(index);
        return;
      case Kind::Inline:
        warnings_.At(component.LineNumber(), Named(component) +
                                                 " is taken as a straight element (with its weight): a model has no "
                                                 "item of its kind");
        return Straight(index, Role::Inline);
      case Kind::NoPlace:
        warnings_.NotKept(Latin1ToUtf8(component.opening.keyword), component.LineNumber(),
                          "a model has no place for it");
        return;
      case Kind::Unknown:
        if (component.endPoints.size() == 2) {
          warnings_.At(component.LineNumber(), Named(component) +
                                                   " is a kind of component pipedb does not know: taken as a "
                                                   "straight element between its END-POINTs (with its weight)");
          return Straight(index, Role::Inline);
        }
        warnings_.NotKept(Latin1ToUtf8(component.opening.keyword), component.LineNumber(),
                          "pipedb does not know this kind of component, and it has no two END-POINTs");
        return;
    }
  }

  // The straight piece of pipe that `at` lies inside, or -1.
  int PipeAround(Vec3 at) const {
    for (size_t i = 0; i < network_.pieces.size(); ++i) {
      const Piece& piece = network_.pieces[i];
      if (piece.role == Role::Pipe && Inside(at, NodeOf(piece, 0), NodeOf(piece, 1), tolerance_))
        return static_cast<int>(i);
    }
    return -1;
  }

  Vec3 NodeOf(const Piece& piece, int end) const { return network_.nodes[piece.ends[end]].at; }

  // A node at `at`: the one there, or a new one splitting the pipe it lies
  // in; -1 when it lies on neither.
  int NodeOnPipe(Vec3 at, int line) {
    int found = grid_.Nearest(at);
    if (found >= 0) return found;
    int pipe = PipeAround(at);
    if (pipe < 0) return -1;
    int node = NodeAt(at, line);
    const Piece& piece = network_.pieces[pipe];
    splits_[pipe].push_back({Project(at, NodeOf(piece, 0), NodeOf(piece, 1)).t, node});
    return node;
  }

  void PlaceOlet(int index) {
    const Component& component = ComponentAt(index);
    int centre = NodeOnPipe(component.centre->at, component.centre->line);
    if (centre < 0) {
      warnings_.At(component.LineNumber(), Named(component) +
                                               ": its CENTRE-POINT lies on no pipe; its branch starts a run of its own");
      centre = NodeAt(component.centre->at, component.centre->line);
    }
    Centre(centre, index);
    Leg(index, component.branches[0], centre);
    for (size_t b = 1; b < component.branches.size(); ++b)
      warnings_.NotKept("BRANCH2-POINT of OLET", component.branches[b].line, "an olet has one branch");
  }

  std::optional<Arc> ArcOf(const Piece& bend) const {
    Vec3 a = NodeOf(bend, 0) - bend.vertex, b = NodeOf(bend, 1) - bend.vertex;
    double turn = BendAngle(network_, bend);
    double radius = BendRadius(network_, bend);
    Vec3 bisector = tarvex::Normalised(tarvex::Normalised(a) + tarvex::Normalised(b));
    double half = std::cos(turn / 2);
    if (!(half > 0) || !(radius > 0)) return std::nullopt;
    Vec3 centre = bend.vertex + (radius / half) * bisector;
    return Arc{centre, radius, tarvex::Normalised(bend.vertex - centre), half};
  }

  // The bend piece whose arc `at` lies on, or -1.
  int BendAround(Vec3 at) const {
    for (size_t i = 0; i < network_.pieces.size(); ++i) {
      const Piece& piece = network_.pieces[i];
      if (piece.role != Role::Bend) continue;
      std::optional<Arc> arc = ArcOf(piece);
      if (!arc) continue;
      Vec3 out = at - arc->centre;
      double distance = Length(out);
      if (std::abs(distance - arc->radius) <= tolerance_ &&
          Dot(out, arc->towardsVertex) >= arc->halfAngleCosine * distance - tolerance_)
        return static_cast<int>(i);
    }
    return -1;
  }

  // The piece of another kind that `at` lies inside, or -1.
  int PieceAround(Vec3 at) const {
    for (size_t i = 0; i < network_.pieces.size(); ++i) {
      const Piece& piece = network_.pieces[i];
      if (piece.role != Role::Bend && Inside(at, NodeOf(piece, 0), NodeOf(piece, 1), tolerance_))
        return static_cast<int>(i);
    }
    return -1;
  }

  void PlaceSupport(int index) {
    const Component& support = ComponentAt(index);
    Vec3 at = support.coords->at;
    int node = NodeOnPipe(at, support.coords->line);
    if (node >= 0) {
      network_.nodes[node].supports.push_back(index);
      return;
    }
    if (int bend = BendAround(at); bend >= 0) {
      const Piece& piece = network_.pieces[bend];
      std::optional<Arc> arc = ArcOf(piece);
      Vec3 middle = arc->centre + arc->radius * arc->towardsVertex;
      // The nearest of the bend's three places.
      std::pair<double, OnBend> places[] = {{Length(NodeOf(piece, 0) - at), OnBend::First},
                                            {Length(middle - at), OnBend::Middle},
                                            {Length(NodeOf(piece, 1) - at), OnBend::Second}};
      auto nearest = *std::min_element(std::begin(places), std::end(places),
                                       [](const auto& a, const auto& b) { return a.first < b.first; });
      network_.bendSupports.push_back({bend, index, nearest.second});
      if (nearest.first > tolerance_)
        warnings_.At(support.LineNumber(), Named(support) + " stands on " + Named(ComponentAt(piece.component)) +
                                               ", " + Shown(nearest.first) + " from the nearest of its tangent points " +
                                               "and the middle of its arc, where it is put");
      return;
    }
    if (int piece = PieceAround(at); piece >= 0) {
      const Piece& around = network_.pieces[piece];
      double first = Length(NodeOf(around, 0) - at), second = Length(NodeOf(around, 1) - at);
      int end = first <= second ? 0 : 1;
      network_.nodes[around.ends[end]].supports.push_back(index);
      warnings_.At(support.LineNumber(), Named(support) + " stands inside " + Named(ComponentAt(around.component)) +
                                             ", which is not split: it is put on its nearer end, " +
                                             Shown(std::min(first, second)) + " away");
      return;
    }
    warnings_.At(support.LineNumber(), Named(support) + " stands on no component: it is not kept");
  }

  // Each pipe that supports or olets split becomes a chain of pieces: the
  // first keeps the pipe's index, the others are added.
  void Split() {
    for (auto& [index, points] : splits_) {
      std::sort(points.begin(), points.end());
      const Piece whole = network_.pieces[index];
      std::vector<int> chain = {whole.ends[0]};
      for (const auto& point : points) chain.push_back(point.second);
      chain.push_back(whole.ends[1]);
      int previous = index;
      for (size_t s = 0; s + 1 < chain.size(); ++s) {
        Piece part = whole;
        part.ends = {chain[s], chain[s + 1]};
        int id = index;
        if (s == 0) {
          network_.pieces[index] = part;
        } else {
          id = static_cast<int>(network_.pieces.size());
          network_.pieces.push_back(part);
          network_.nodes[chain[s]].pieces.push_back(id);
        }
        if (s + 2 < chain.size()) network_.nodes[chain[s + 1]].pieces.push_back(id);
        previous = id;
      }
      std::vector<int>& atEnd = network_.nodes[whole.ends[1]].pieces;
      std::replace(atEnd.begin(), atEnd.end(), index, previous);
    }
  }

  void CheckBores() {
    for (const auto& [node, bores] : endBores_) {
      for (size_t i = 1; i < bores.size(); ++i) {
        if (bores[i].second == bores[0].second) continue;
        const Component& a = ComponentAt(bores[0].first);
        const Component& b = ComponentAt(bores[i].first);
        warnings_.At({a.LineNumber(), b.LineNumber()},
                     "where " + Named(a) + " and " + Named(b) + " meet, their bores differ (" +
                         Shown(bores[0].second) + " and " + Shown(bores[i].second) + ")");
      }
    }
  }

  void CheckOpenEnds() {
    std::vector<int> open;
    for (size_t n = 0; n < network_.nodes.size(); ++n)
      if (network_.nodes[n].IsOpenEnd()) open.push_back(static_cast<int>(n));
    for (size_t i = 0; i < open.size(); ++i) {
      const Node& node = network_.nodes[open[i]];
      const Component& owner = ComponentAt(network_.pieces[node.pieces[0]].component);
      for (size_t j = i + 1; j < open.size(); ++j) {
        const Node& other = network_.nodes[open[j]];
        double gap = Length(other.at - node.at);
        if (gap > kGapReach * tolerance_) continue;
        const Component& next = ComponentAt(network_.pieces[other.pieces[0]].component);
        warnings_.At({node.line, other.line}, "a gap of " + Shown(gap) + " between the ends of " + Named(owner) +
                                                  " and " + Named(next) + ", more than the tolerance of " +
                                                  Shown(tolerance_) + ": they are not connected");
      }
      for (const Piece& piece : network_.pieces) {
        if (piece.role == Role::Bend || piece.ends[0] == open[i] || piece.ends[1] == open[i]) continue;
        if (!Inside(node.at, NodeOf(piece, 0), NodeOf(piece, 1), tolerance_)) continue;
        const Component& around = ComponentAt(piece.component);
        warnings_.At({node.line, around.LineNumber()}, "the end of " + Named(owner) + " lies inside " +
                                                          Named(around) + " (an overlap): they are not connected");
      }
    }
  }

  std::string Shown(double length) const { return ShownLength(length, file_.coordUnit); }

  const PcfFile& file_;
  double tolerance_;
  Warnings& warnings_;
  Network network_;
  PointGrid grid_;
  std::vector<int> olets_, supports_;
  std::map<int, std::vector<std::pair<double, int>>> splits_;  // pipe -> (where along it, node)
  std::map<int, std::vector<std::pair<int, double>>> endBores_;  // node -> (component, bore)
};

}  // namespace

Network BuildNetwork(const PcfFile& file, double tolerance, Warnings& warnings) {
  return Builder(file, tolerance, warnings).Build();
}

double BendAngle(const Network& network, const Piece& bend) {
  return TurnOfLegs(network.nodes[bend.ends[0]].at - bend.vertex, network.nodes[bend.ends[1]].at - bend.vertex);
}

double BendRadius(const Network& network, const Piece& bend) {
  return RadiusOfLegs(network.nodes[bend.ends[0]].at - bend.vertex, network.nodes[bend.ends[1]].at - bend.vertex);
}

}  // namespace pipedb::pcf
