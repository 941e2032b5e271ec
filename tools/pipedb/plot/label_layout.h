#pragma once
// Where the labels of a picture go, in pixels: each beside its point where
// it overlaps no other label, no symbol, no point and not the pipe; further
// out, with a leader line back to its point, where the near places are
// taken; and left out (counted) where no place is free.
#include <vector>

namespace pipedb {

struct PixelBox {
  double left = 0, top = 0, right = 0, bottom = 0;
};

struct PixelSegment {
  double ax = 0, ay = 0, bx = 0, by = 0;
  double halfWidth = 0;
};

struct LabelWanted {
  double x = 0, y = 0;          // the point it names
  double width = 0, height = 0;  // its text's box
};

struct LabelPlaced {
  int wanted = 0;  // index into the labels wanted
  PixelBox box;
  bool leader = false;  // far enough from its point to need a line to it
};

struct LabelLayout {
  std::vector<LabelPlaced> placed;  // in the order wanted
  int leftOut = 0;
};

// `area`: where labels may go; `taken`: boxes already drawn there (symbols,
// points); `pipe`: the pipe's course, which labels keep off.
LabelLayout LayOutLabels(const std::vector<LabelWanted>& labels, const std::vector<PixelBox>& taken,
                         const std::vector<PixelSegment>& pipe, PixelBox area);

// Whether two boxes share any area, and whether a box comes nearer to a
// segment than its half width.
bool Overlap(const PixelBox& a, const PixelBox& b);
bool Touches(const PixelBox& box, const PixelSegment& segment);

}  // namespace pipedb
