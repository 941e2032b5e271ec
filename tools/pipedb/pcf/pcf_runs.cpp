#include "pcf/pcf_runs.h"

#include <algorithm>
#include <deque>
#include <optional>

namespace pipedb::pcf {
namespace {

using tarvex::Length;
using tarvex::Dot;
using tarvex::Vec3;


class Planner {
 public:
  Planner(const Network& network, const std::vector<std::string>& materials, double tolerance)
      : network_(network),
        materials_(materials),
        tolerance_(tolerance),
        walked_(network.pieces.size(), false),
        rowOfNode_(network.nodes.size(), -1) {}

  RunPlan Plan() {
    // Runs start at open ends, in the order of the lines that place them.
    std::vector<int> ends;
    for (size_t n = 0; n < network_.nodes.size(); ++n)
      if (network_.nodes[n].IsOpenEnd()) ends.push_back(static_cast<int>(n));
    std::stable_sort(ends.begin(), ends.end(),
                     [&](int a, int b) { return network_.nodes[a].line < network_.nodes[b].line; });
    for (int end : ends) WalkFrom(end);
    // What no open end reaches: closed loops, and pieces between closures.
    for (size_t p = 0; p < network_.pieces.size(); ++p)
      if (!walked_[p]) WalkFrom(network_.pieces[p].ends[0]);
    return std::move(plan_);
  }

 private:
  // Every run from `start`, then the branch runs that those leave behind.
  void WalkFrom(int start) {
    branches_.push_back(start);
    while (!branches_.empty()) {
      int node = branches_.front();
      branches_.pop_front();
      while (Next(node, std::nullopt)) Walk(node);
    }
  }

  void Walk(int start) {
    AddNodeRow(start, true);
    int node = start;
    std::optional<Walked> entered;
    while (std::optional<Walked> next = Next(node, entered)) {
      walked_[next->piece] = true;
      if (Next(node, entered)) branches_.push_back(node);
      element_.push_back(*next);
      const Piece& piece = network_.pieces[next->piece];
      if (piece.role == Role::Bend) AddBendRow(next->piece);
      int reached = next->To(network_);
      if (rowOfNode_[reached] >= 0) {
        AddNodeRow(reached, false);
        return;
      }
      std::optional<Walked> after = Next(reached, next);
      if (!after || !MayPassBy(reached, *next, *after)) {
        AddNodeRow(reached, false);
      } else {
        // Supports at a tangent point passed by: on the bend's row.
        const std::vector<int>& supports = network_.nodes[reached].supports;
        if (piece.role == Role::Bend)
          plan_.rows.back().farSupports.insert(plan_.rows.back().farSupports.end(), supports.begin(), supports.end());
        else
          nearSupports_.insert(nearSupports_.end(), supports.begin(), supports.end());
      }
      node = reached;
      entered = next;
    }
  }

  void AddNodeRow(int node, bool from) {
    PlannedRow row;
    row.node = node;
    row.from = from;
    row.repeated = rowOfNode_[node] >= 0;
    row.element = std::move(element_);
    element_.clear();
    if (!row.repeated) rowOfNode_[node] = static_cast<int>(plan_.rows.size());
    plan_.rows.push_back(std::move(row));
  }

  void AddBendRow(int piece) {
    PlannedRow row;
    row.bend = piece;
    row.element = std::move(element_);
    element_.clear();
    row.nearSupports = std::move(nearSupports_);
    nearSupports_.clear();
    plan_.rows.push_back(std::move(row));
  }

  // The direction in which a walked piece leaves its start, and in which it
  // arrives at its end (a bend's along its legs).
  Vec3 Leaving(const Walked& w) const {
    const Piece& piece = network_.pieces[w.piece];
    Vec3 start = network_.nodes[w.From(network_)].at;
    Vec3 ahead = piece.role == Role::Bend ? piece.vertex : network_.nodes[w.To(network_)].at;
    return tarvex::Normalised(ahead - start);
  }
  Vec3 Arriving(const Walked& w) const {
    const Piece& piece = network_.pieces[w.piece];
    Vec3 end = network_.nodes[w.To(network_)].at;
    Vec3 behind = piece.role == Role::Bend ? piece.vertex : network_.nodes[w.From(network_)].at;
    return tarvex::Normalised(end - behind);
  }

  // The piece the walk takes next from `node`: after `entered`, the one that
  // goes on straightest (a tee's run before its branch); at a run's start,
  // the first in file order. Nothing when every piece there is walked.
  std::optional<Walked> Next(int node, const std::optional<Walked>& entered) const {
    std::optional<Walked> best;
    double bestStraightness = -2;
    for (int p : network_.nodes[node].pieces) {
      if (walked_[p]) continue;
      Walked w{p, network_.pieces[p].ends[0] == node};
      double straightness = entered ? Dot(Arriving(*entered), Leaving(w)) : 0;
      if (!best || straightness > bestStraightness + 1e-9) {
        best = w;
        bestStraightness = straightness;
      }
    }
    return best;
  }

  bool IsStraight(Role role) const { return role != Role::Bend && role != Role::Leg; }

  // Whether the walk may go on through `node` without a row there: only at
  // the end points of bends, tee legs and joints, where the piece beyond
  // goes on in line with the same bore and material, nothing else stands,
  // and each item still lands on the element it belongs to.
  bool MayPassBy(int node, const Walked& in, const Walked& out) const {
    const Node& here = network_.nodes[node];
    if (here.pieces.size() != 2 || !here.closures.empty() || here.centreOf >= 0) return false;
    const Piece& a = network_.pieces[in.piece];
    const Piece& b = network_.pieces[out.piece];
    // Supports may stand at a bend's tangent point only.
    if (!here.supports.empty() && a.role != Role::Bend && b.role != Role::Bend) return false;
    if (in.BoreAtEnd(network_) != out.BoreAtStart(network_)) return false;
    // A joint's material does not count: it goes into the element after it.
    if (a.role != Role::Joint && materials_[a.component] != materials_[b.component]) return false;
    // The piece arriving leaves a bend or a tee's centre; the one leaving
    // goes into a bend or a tee's centre.
    bool fromFitting = a.role == Role::Bend || (a.role == Role::Leg && !in.forward);
    bool intoFitting = b.role == Role::Bend || (b.role == Role::Leg && out.forward);
    bool carriesItems = a.role == Role::Valve || a.role == Role::Flange || a.role == Role::Inline;
    bool straightOn = IsStraight(b.role) && b.role != Role::Reducer;
    bool allowed = (intoFitting && !carriesItems) || (fromFitting && straightOn) || (a.role == Role::Joint && straightOn);
    if (!allowed) return false;
    // In line: the node lies between the points behind and ahead of it.
    Vec3 behind = a.role == Role::Bend ? a.vertex : network_.nodes[in.From(network_)].at;
    Vec3 ahead = b.role == Role::Bend ? b.vertex : network_.nodes[out.To(network_)].at;
    Vec3 span = ahead - behind;
    double length = Length(span);
    if (length <= 0) return false;
    Vec3 at = here.at - behind;
    double t = Dot(at, span) / (length * length);
    return t > 0 && t < 1 && Length(at - t * span) <= tolerance_;
  }

  const Network& network_;
  const std::vector<std::string>& materials_;
  double tolerance_;
  std::vector<bool> walked_;
  std::vector<int> rowOfNode_;
  std::deque<int> branches_;
  std::vector<Walked> element_;
  std::vector<int> nearSupports_;  // for the next bend row
  RunPlan plan_;
};

}  // namespace

RunPlan PlanRuns(const Network& network, const std::vector<std::string>& materialOfComponent, double tolerance) {
  return Planner(network, materialOfComponent, tolerance).Plan();
}

}  // namespace pipedb::pcf
