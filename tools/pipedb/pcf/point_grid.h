#pragma once
// Points found by nearness: a hash grid whose cells are as wide as the
// distance searched, so that a search looks at 27 cells.
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "geometry/vector3.h"

namespace pipedb::pcf {

class PointGrid {
 public:
  explicit PointGrid(double reach) : reach_(reach) {}

  void Add(tarvex::Vec3 at, int id) { cells_[Key(Cell(at.x), Cell(at.y), Cell(at.z))].push_back({at, id}); }

  // The id of the nearest point within the reach, or -1.
  int Nearest(tarvex::Vec3 at) const {
    int best = -1;
    double bestDistance = reach_;
    int64_t cx = Cell(at.x), cy = Cell(at.y), cz = Cell(at.z);
    for (int64_t dx = -1; dx <= 1; ++dx)
      for (int64_t dy = -1; dy <= 1; ++dy)
        for (int64_t dz = -1; dz <= 1; ++dz) {
          auto found = cells_.find(Key(cx + dx, cy + dy, cz + dz));
          if (found == cells_.end()) continue;
          for (const Entry& entry : found->second) {
            double distance = tarvex::Length(entry.at - at);
            if (distance <= bestDistance && (best < 0 || distance < bestDistance || entry.id < best)) {
              best = entry.id;
              bestDistance = distance;
            }
          }
        }
    return best;
  }

 private:
  struct Entry {
    tarvex::Vec3 at;
    int id;
  };

  // The cell of a coordinate; far coordinates share the outermost cells
  // (a search there only looks at more points).
  int64_t Cell(double value) const {
    double cell = std::floor(value / reach_);
    constexpr double kLimit = 1e15;
    return static_cast<int64_t>(cell < -kLimit ? -kLimit : cell > kLimit ? kLimit : cell);
  }
  static uint64_t Key(int64_t x, int64_t y, int64_t z) {
    auto mix = [](uint64_t h, int64_t v) { return (h ^ static_cast<uint64_t>(v)) * 0x100000001B3ull; };
    return mix(mix(mix(0xCBF29CE484222325ull, x), y), z);
  }

  double reach_;
  std::unordered_map<uint64_t, std::vector<Entry>> cells_;
};

}  // namespace pipedb::pcf
