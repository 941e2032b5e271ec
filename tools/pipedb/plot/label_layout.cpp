#include "plot/label_layout.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace pipedb {
namespace {

// Boxes and segments by the grid cells they cover, so that a candidate is
// tested against its neighbours only.
class Grid {
 public:
  static constexpr double kCell = 48;

  void Add(const PixelBox& box) {
    int index = static_cast<int>(boxes_.size());
    boxes_.push_back(box);
    Cover(box, [&](long long key) { boxCells_[key].push_back(index); });
  }
  void Add(const PixelSegment& s) {
    int index = static_cast<int>(segments_.size());
    segments_.push_back(s);
    PixelBox bounds{std::min(s.ax, s.bx) - s.halfWidth, std::min(s.ay, s.by) - s.halfWidth,
                    std::max(s.ax, s.bx) + s.halfWidth, std::max(s.ay, s.by) + s.halfWidth};
    Cover(bounds, [&](long long key) { segmentCells_[key].push_back(index); });
  }
  bool Free(const PixelBox& box) const {
    bool free = true;
    Cover(box, [&](long long key) {
      if (!free) return;
      if (auto found = boxCells_.find(key); found != boxCells_.end())
        for (int i : found->second) free = free && !Overlap(box, boxes_[static_cast<size_t>(i)]);
      if (auto found = segmentCells_.find(key); found != segmentCells_.end())
        for (int i : found->second) free = free && !Touches(box, segments_[static_cast<size_t>(i)]);
    });
    return free;
  }

 private:
  template <class Visit>
  static void Cover(const PixelBox& box, Visit visit) {
    long long x0 = static_cast<long long>(std::floor(box.left / kCell)), x1 = static_cast<long long>(std::floor(box.right / kCell));
    long long y0 = static_cast<long long>(std::floor(box.top / kCell)), y1 = static_cast<long long>(std::floor(box.bottom / kCell));
    for (long long x = x0; x <= x1; ++x)
      for (long long y = y0; y <= y1; ++y) visit(x * 1000003 + y);
  }

  std::vector<PixelBox> boxes_;
  std::vector<PixelSegment> segments_;
  std::unordered_map<long long, std::vector<int>> boxCells_, segmentCells_;
};

// The square of the distance from a point to a segment.
double SquaredDistance(double px, double py, const PixelSegment& s) {
  double dx = s.bx - s.ax, dy = s.by - s.ay, length = dx * dx + dy * dy;
  double t = length > 0 ? std::clamp(((px - s.ax) * dx + (py - s.ay) * dy) / length, 0.0, 1.0) : 0;
  double ex = px - s.ax - t * dx, ey = py - s.ay - t * dy;
  return ex * ex + ey * ey;
}

bool Inside(const PixelBox& box, double x, double y) {
  return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

// Rings of places around the point, nearest first; beyond the first ring a
// leader line joins label and point.
constexpr double kRings[] = {9, 22, 36, 52, 70, 92, 118};
constexpr double kLeaderFrom = 20;

}  // namespace

bool Overlap(const PixelBox& a, const PixelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Touches(const PixelBox& box, const PixelSegment& s) {
  // Clear of the box when the segment's bounds, widened by its half width, are.
  const double h = s.halfWidth;
  if (std::max(s.ax, s.bx) + h < box.left || std::min(s.ax, s.bx) - h > box.right ||
      std::max(s.ay, s.by) + h < box.top || std::min(s.ay, s.by) - h > box.bottom)
    return false;
  // Near a corner or an edge of the box, or crossing it.
  if (Inside(box, s.ax, s.ay) || Inside(box, s.bx, s.by)) return true;
  const double h2 = h * h;
  const double corners[4][2] = {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
  for (int i = 0; i < 4; ++i) {
    PixelSegment edge{corners[i][0], corners[i][1], corners[(i + 1) % 4][0], corners[(i + 1) % 4][1], 0};
    // Two segments come within the half width when an end of one is near the
    // other, or when they cross.
    if (SquaredDistance(edge.ax, edge.ay, s) <= h2 || SquaredDistance(s.ax, s.ay, edge) <= h2 ||
        SquaredDistance(s.bx, s.by, edge) <= h2)
      return true;
    double d1 = (s.bx - s.ax) * (edge.ay - s.ay) - (s.by - s.ay) * (edge.ax - s.ax);
    double d2 = (s.bx - s.ax) * (edge.by - s.ay) - (s.by - s.ay) * (edge.bx - s.ax);
    double d3 = (edge.bx - edge.ax) * (s.ay - edge.ay) - (edge.by - edge.ay) * (s.ax - edge.ax);
    double d4 = (edge.bx - edge.ax) * (s.by - edge.ay) - (edge.by - edge.ay) * (s.bx - edge.ax);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  }
  return false;
}

LabelLayout LayOutLabels(const std::vector<LabelWanted>& labels, const std::vector<PixelBox>& taken,
                         const std::vector<PixelSegment>& pipe, PixelBox area) {
  Grid grid;
  for (const PixelBox& box : taken) grid.Add(box);
  for (const PixelSegment& segment : pipe) grid.Add(segment);
  LabelLayout layout;
  for (size_t i = 0; i < labels.size(); ++i) {
    const LabelWanted& l = labels[i];
    bool done = false;
    for (double ring : kRings) {
      // More places on the wider rings; up-right first, as drawings place them.
      int places = ring < kLeaderFrom ? 8 : 16;
      for (int k = 0; k < places && !done; ++k) {
        double angle = -M_PI / 4 + 2 * M_PI * k / places;
        double cx = l.x + ring * std::cos(angle), cy = l.y + ring * std::sin(angle);
        // The box's side nearest the point touches the ring.
        double left = std::cos(angle) > 0.3 ? cx : std::cos(angle) < -0.3 ? cx - l.width : cx - l.width / 2;
        double top = std::sin(angle) > 0.3 ? cy : std::sin(angle) < -0.3 ? cy - l.height : cy - l.height / 2;
        PixelBox box{left, top, left + l.width, top + l.height};
        if (box.left < area.left || box.right > area.right || box.top < area.top || box.bottom > area.bottom) continue;
        if (!grid.Free(box)) continue;
        grid.Add(box);
        layout.placed.push_back({static_cast<int>(i), box, ring >= kLeaderFrom});
        done = true;
      }
      if (done) break;
    }
    if (!done) ++layout.leftOut;
  }
  return layout;
}

}  // namespace pipedb
