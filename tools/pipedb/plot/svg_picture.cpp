#include "plot/svg_picture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <sstream>

#include "plot/label_layout.h"
#include "plot/markup_text.h"
#include "plot/svg_symbols.h"

namespace pipedb {
namespace {

using tarvex::Dot;
using tarvex::Vec3;

// Pixels: around the drawing, the bands of the title and of the scale bar
// and axes, and the legend's column.
constexpr double kMargin = 50, kTitleBand = 48, kFooterBand = 80, kLegendColumn = 250;
// The pipe's width grows with its outside diameter, from the thinnest to the widest.
constexpr double kThinnest = 3, kWidest = 12;
constexpr int kArcSegments = 24;
constexpr double kFontSize = 12, kLabelHeight = 15, kLegendRow = 28;
constexpr char kFont[] = "DejaVu Sans, Arial, sans-serif";

std::string Num(double v) { return MarkupNumber(v); }

const char* ViewName(PlotView view) {
  switch (view) {
    case PlotView::Top: return "top";
    case PlotView::Front: return "front";
    case PlotView::Side: return "side";
    case PlotView::Iso: break;
  }
  return "iso";
}

const char* ViewTitle(PlotView view) {
  switch (view) {
    case PlotView::Top: return "Top view (plan)";
    case PlotView::Front: return "Front view (looking north)";
    case PlotView::Side: return "Side view (looking west)";
    case PlotView::Iso: break;
  }
  return "Isometric view (from the south-east)";
}

// Towards the viewer of a view, in model axes (the views' frame has X east,
// Y north and Z up; a model whose y is up has z to the south).
Vec3 TowardsViewer(PlotView view, bool zUp) {
  auto model = [&](double X, double Y, double Z) { return zUp ? Vec3{X, Y, Z} : Vec3{X, Z, -Y}; };
  switch (view) {
    case PlotView::Top: return model(0, 0, 1);
    case PlotView::Front: return model(0, -1, 0);
    case PlotView::Side: return model(1, 0, 0);
    case PlotView::Iso: break;
  }
  return tarvex::Normalised(model(1, -1, 1));
}


// A label's width in pixels at 12 pixels of DejaVu Sans, a little wide
// rather than narrow: the layout must not let two of them touch.
double TextWidth(const std::string& text) {
  double width = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;  // a UTF-8 continuation byte
    if (c < 0x20) width += 4 * 0.85;  // a control character, shown as \xNN
    else if (c == 'M' || c == 'W' || c == 'm' || c == 'w') width += 1.0;
    else if (c >= 'A' && c <= 'Z') width += 0.78;
    else if (c >= '0' && c <= '9') width += 0.66;
    else if (c >= 'a' && c <= 'z') width += 0.64;
    else if (c == ' ' || c == '.' || c == ',' || c == ':' || c == ';' || c == '\'' || c == '|' || c == 'i') width += 0.4;
    else width += 0.85;
  }
  return width * kFontSize + 4;
}

// 1, 2 or 5 times a power of ten, near `target`.
double RoundLength(double target) {
  if (!(target > 0)) return 1;
  double power = std::pow(10.0, std::floor(std::log10(target)));
  for (double step : {5.0, 2.0, 1.0})
    if (step * power <= target) return step * power;
  return power;
}

// The pipe's course from the start of an element to its end.
std::vector<Vec3> Course(const SceneElement& e) {
  std::vector<Vec3> path{e.start, e.straightEnd};
  if (e.bend)
    for (int i = 1; i <= kArcSegments; ++i) path.push_back(ArcPoint(e.arc, static_cast<double>(i) / kArcSegments));
  return path;
}

// Whether the points lie on one line (or are one point).
bool Collinear(const std::vector<Vec3>& points) {
  if (points.empty()) return true;
  Vec3 a = points.front(), b = a;
  double far = 0;
  for (Vec3 p : points)
    if (double d = tarvex::Length(p - a); d > far) far = d, b = p;
  if (far <= 0) return true;
  Vec3 u = (b - a) / far;
  for (Vec3 p : points) {
    Vec3 w = p - a;
    if (tarvex::Length(w - Dot(w, u) * u) > 1e-3 * far) return false;
  }
  return true;
}

class Picture {
 public:
  Picture(const PipeScene& scene, const PictureOptions& options)
      : scene_(scene), options_(options), project_(options.view, scene.zUp) {
    for (const SceneElement& e : scene.elements) {
      courses_.push_back(Course(e));
      widest_ = std::max(widest_, e.outsideDiameter);
    }
    for (const SceneElement& e : scene.elements) widths_.push_back(WidthOf(e.outsideDiameter));
    Bounds();
  }

  std::string Svg() {
    out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Num(width_) << "\" height=\"" << Num(height_)
         << "\" viewBox=\"" << Num(x0_) << ' ' << Num(y0_) << ' ' << Num(width_ / scale_) << ' '
         << Num(height_ / scale_) << "\" data-view=\"" << ViewName(options_.view) << "\">\n";
    out_ << "<title>" << MarkupEscaped(scene_.title.empty() ? "pipe run" : scene_.title) << "</title>\n";
    out_ << "<rect x=\"" << Num(x0_) << "\" y=\"" << Num(y0_) << "\" width=\"" << Num(width_ / scale_)
         << "\" height=\"" << Num(height_ / scale_) << "\" fill=\"#ffffff\"/>\n";
    if (!edgeOn_) Pipe();
    // Everything else is drawn in pixels.
    out_ << "<g transform=\"translate(" << Num(x0_) << ' ' << Num(y0_) << ") scale(" << Num(1 / scale_)
         << ")\" font-family=\"" << kFont << "\">\n";
    if (edgeOn_) {
      EdgeOnNote();
    } else {
      Points();
      Symbols();
      if (options_.labels) Labels();
    }
    Header();
    NotDrawnNote();
    Legend();
    ScaleBar();
    Axes();
    out_ << "</g>\n</svg>\n";
    return out_.str();
  }

 private:
  // A model point on the paper (y up) and in pixels.
  PaperPoint Paper(Vec3 p) const { return project_(p); }
  PaperPoint Pixel(Vec3 p) const {
    PaperPoint q = project_(p);
    return {(q.x - x0_) * scale_, (-q.y - y0_) * scale_};
  }

  void Bounds() {
    double minX = std::numeric_limits<double>::max(), minY = minX, maxX = -minX, maxY = -minX;
    std::vector<Vec3> all;
    for (const auto& course : courses_) all.insert(all.end(), course.begin(), course.end());
    for (const ScenePoint& p : scene_.points) all.push_back(p.at);
    for (Vec3 p : all) {
      PaperPoint q = Paper(p);
      minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
      minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
    if (minX > maxX) minX = minY = -1, maxX = maxY = 1;
    // Edge-on: the model spreads in two directions but this view shows a line.
    double span3 = 0;
    for (Vec3 p : all) span3 = std::max(span3, tarvex::Length(p - all.front()));
    double thin = std::min(maxX - minX, maxY - minY);
    edgeOn_ = !all.empty() && span3 > 0 && thin <= 2e-3 * span3 && !Collinear(all);
    double spanX = std::max(maxX - minX, 1e-6 * std::max(span3, 1.0)), spanY = std::max(maxY - minY, 1e-6 * std::max(span3, 1.0));
    if (maxX - minX < 1e-9 && maxY - minY < 1e-9) spanX = spanY = std::max(span3, 1.0);
    width_ = options_.width;
    drawWidth_ = width_ - kLegendColumn - 2 * kMargin;
    scale_ = std::min(drawWidth_ / spanX, 1.2 * drawWidth_ / spanY);
    if (edgeOn_) scale_ = drawWidth_ / std::max(spanX, spanY);
    double drawHeight = edgeOn_ ? 160 : spanY * scale_;
    height_ = std::ceil(std::max(kTitleBand + kMargin + drawHeight + kFooterBand, LegendHeight() + kTitleBand + kFooterBand));
    // The drawing centred in its part of the page; user units are model units.
    x0_ = minX - (kMargin + (drawWidth_ - spanX * scale_) / 2) / scale_;
    y0_ = -maxY - (kTitleBand + kMargin / 2) / scale_;
  }

  void Pipe() {
    for (size_t i = 0; i < courses_.size(); ++i) {
      out_ << "<path class=\"pipe\" d=\"M";
      for (size_t k = 0; k < courses_[i].size(); ++k) {
        PaperPoint q = Paper(courses_[i][k]);
        out_ << (k ? " L" : "") << ' ' << Num(q.x) << ' ' << Num(-q.y);
      }
      out_ << "\" fill=\"none\" stroke=\"" << kPipeColour << "\" stroke-width=\"" << Num(widths_[i])
           << "\" stroke-linejoin=\"round\" stroke-linecap=\"round\" vector-effect=\"non-scaling-stroke\"/>\n";
    }
  }

  void Points() {
    for (const ScenePoint& p : scene_.points) {
      PaperPoint at = Pixel(p.onPipe);
      out_ << "<circle cx=\"" << Num(at.x) << "\" cy=\"" << Num(at.y) << "\" r=\"2.5\" fill=\"#222\"/>\n";
      taken_.push_back({at.x - 4, at.y - 4, at.x + 4, at.y + 4});
    }
  }

  // The direction `d` at `at` on the paper: its angle in SVG degrees, and
  // whether it points at the viewer or away.
  void Turn(Vec3 at, Vec3 d, double& angle, int& endOn) const {
    PaperPoint a = Pixel(at), b = Pixel(at + (1 / scale_) * d);
    double dx = b.x - a.x, dy = b.y - a.y;
    angle = std::atan2(dy, dx) * 180 / M_PI;
    bool end = std::hypot(dx, dy) < 0.25 * tarvex::Length(d);
    endOn = end ? (Dot(d, TowardsViewer(options_.view, scene_.zUp)) > 0 ? 1 : -1) : 0;
  }

  double PipeHalfWidth(const SceneItem& item) const {
    int e = item.element;
    if (e < 0) {  // at the start of a run: the element that starts here
      size_t next = static_cast<size_t>(item.point) + 1;
      if (next < scene_.points.size()) e = scene_.points[next].element;
    }
    return (e >= 0 ? widths_[static_cast<size_t>(e)] : kThinnest) / 2;
  }

  // Anchors last, over what shares their place (a run seen end-on), then
  // the other restraints over the fittings and loads.
  static int Layer(ItemKind kind) {
    if (kind == ItemKind::Anchor) return 2;
    return ItemKindMark(kind).empty() && kind != ItemKind::Valve && kind != ItemKind::Flange &&
                   kind != ItemKind::Reducer
               ? 1
               : 0;
  }

  // An anchor's movement: an arrow from beyond its square, or seen end-on
  // at its corner, so that the anchor stays in sight.
  static std::string Movement(SymbolPose pose) {
    pose.pipeHalfWidth = 9;
    std::string arrow = SymbolSvg(ItemKind::Displacement, pose);
    return pose.endOn == 0 ? arrow : "<g transform=\"translate(13 -13) scale(0.7)\">" + arrow + "</g>";
  }

  void Symbols() {
    std::vector<const SceneItem*> order;
    for (const SceneItem& item : scene_.items) order.push_back(&item);
    std::stable_sort(order.begin(), order.end(),
                     [](const SceneItem* a, const SceneItem* b) { return Layer(a->kind) < Layer(b->kind); });
    for (const SceneItem* drawn : order) {
      const SceneItem& item = *drawn;
      SymbolPose pose;
      pose.pipeHalfWidth = PipeHalfWidth(item);
      if (tarvex::Length(item.along) > 0) {
        int towards = 0;
        Turn(item.at, item.along, pose.alongAngle, towards);
        pose.alongEndOn = towards != 0;
      }
      if (item.directionSource != DirectionSource::None) {
        pose.hasDirection = true;
        Turn(item.at, item.direction, pose.directionAngle, pose.endOn);
      }
      if (item.kind == ItemKind::Reducer) {  // as wide as the pipe of each section
        pose.startHalfWidth = WidthOf(item.startDiameter) / 2;
        pose.endHalfWidth = WidthOf(item.endDiameter) / 2;
      }
      PaperPoint at = Pixel(item.at);
      const ScenePoint& row = scene_.points[static_cast<size_t>(item.point)];
      out_ << "<g class=\"symbol\" data-kind=\"" << ItemKindKey(item.kind) << "\" data-row=\""
           << MarkupEscaped(row.label) << "\" data-position=\"" << row.position << "\" transform=\"translate("
           << Num(at.x) << ' ' << Num(at.y) << ")\">" << SymbolSvg(item.kind, pose)
           // An anchor that moves the pipe (its imposed displacement) shows the movement.
           << (item.kind == ItemKind::Anchor && pose.hasDirection ? Movement(pose) : "")
           << "</g>\n";
      // The labels keep off the symbol: its place, and its body on the side it is drawn.
      taken_.push_back({at.x - 12, at.y - 12, at.x + 12, at.y + 12});
      if (pose.hasDirection && pose.endOn == 0) {
        double a = pose.directionAngle * M_PI / 180, reach = 14 + pose.pipeHalfWidth;
        for (double side : {1.0, -1.0}) {
          double cx = at.x + side * reach * std::cos(a), cy = at.y + side * reach * std::sin(a);
          taken_.push_back({cx - 12, cy - 12, cx + 12, cy + 12});
        }
      }
    }
  }

  // The pipe's width in pixels for an outside diameter (in model units).
  double WidthOf(double diameter) const {
    return diameter > 0 && widest_ > 0 ? kThinnest + (kWidest - kThinnest) * diameter / widest_ : kThinnest;
  }

  void Labels() {
    std::vector<LabelWanted> wanted;
    std::vector<const ScenePoint*> named;
    std::set<std::string> seen;  // rows that share a label share their point's label
    for (const ScenePoint& p : scene_.points) {
      if (p.label.empty() || !seen.insert(p.label).second) continue;
      PaperPoint at = Pixel(p.onPipe);
      wanted.push_back({at.x, at.y, TextWidth(p.label), kLabelHeight});
      named.push_back(&p);
    }
    std::vector<PixelSegment> pipe;
    for (size_t i = 0; i < courses_.size(); ++i)
      for (size_t k = 1; k < courses_[i].size(); ++k) {
        PaperPoint a = Pixel(courses_[i][k - 1]), b = Pixel(courses_[i][k]);
        pipe.push_back({a.x, a.y, b.x, b.y, widths_[i] / 2 + 2});
      }
    PixelBox area{4, kTitleBand, width_ - kLegendColumn - 4, height_ - kFooterBand + 20};
    LabelLayout layout = LayOutLabels(wanted, taken_, pipe, area);
    for (const LabelPlaced& placed : layout.placed) {
      const LabelWanted& w = wanted[static_cast<size_t>(placed.wanted)];
      const PixelBox& box = placed.box;
      if (placed.leader) {
        double ex = std::clamp(w.x, box.left, box.right), ey = std::clamp(w.y, box.top, box.bottom);
        out_ << "<path class=\"leader\" d=\"M" << Num(w.x) << ' ' << Num(w.y) << " L" << Num(ex) << ' ' << Num(ey)
             << "\" stroke=\"#888\" stroke-width=\"1\"/>\n";
      }
      out_ << "<text class=\"label\" x=\"" << Num(box.left + 2) << "\" y=\"" << Num(box.bottom - 3.5)
           << "\" font-size=\"" << Num(kFontSize) << "\" fill=\"#222\" stroke=\"#fff\" stroke-width=\"3\" "
              "paint-order=\"stroke\">"
           << MarkupEscaped(named[static_cast<size_t>(placed.wanted)]->label) << "</text>\n";
    }
    if (layout.leftOut > 0)
      out_ << "<text x=\"" << Num(kMargin) << "\" y=\"" << Num(height_ - kFooterBand + 8) << "\" font-size=\"11\" "
           << "fill=\"#a04000\">" << layout.leftOut << " labels left out where they would overlap</text>\n";
  }

  // A damaged model's rows that have no point to draw.
  void NotDrawnNote() {
    if (scene_.rowsNotDrawn == 0) return;
    out_ << "<text class=\"not-drawn\" x=\"" << Num(kMargin) << "\" y=\"" << Num(height_ - kFooterBand + 22)
         << "\" font-size=\"11\" fill=\"#a04000\">" << scene_.rowsNotDrawn
         << " rows without finite coordinates are not drawn</text>\n";
  }

  void EdgeOnNote() {
    // The view in which the model shows largest.
    PlotView best = PlotView::Iso;
    double bestArea = -1;
    for (PlotView v : {PlotView::Top, PlotView::Front, PlotView::Side, PlotView::Iso}) {
      PlotProjection p(v, scene_.zUp);
      double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
      for (const auto& course : courses_)
        for (Vec3 point : course) {
          PaperPoint q = p(point);
          minX = std::min(minX, q.x), maxX = std::max(maxX, q.x), minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
        }
      double area = (maxX - minX) * (maxY - minY);
      if (area > bestArea * 1.0001) bestArea = area, best = v;
    }
    double x = kMargin, y = kTitleBand + kMargin;
    out_ << "<g class=\"edge-on\"><rect x=\"" << Num(x) << "\" y=\"" << Num(y) << "\" width=\"" << Num(drawWidth_)
         << "\" height=\"90\" fill=\"#fdf2e9\" stroke=\"#a04000\"/>"
         << "<text x=\"" << Num(x + 16) << "\" y=\"" << Num(y + 34) << "\" font-size=\"15\" fill=\"#6e2c00\">"
         << "Seen from the " << ViewName(options_.view) << ", this model is edge-on: it lies in one plane along the"
         << "</text><text x=\"" << Num(x + 16) << "\" y=\"" << Num(y + 56) << "\" font-size=\"15\" fill=\"#6e2c00\">"
         << "line of sight and would show as a line. The " << ViewName(best) << " view shows it (--view "
         << ViewName(best) << ").</text></g>\n";
  }

  void Header() {
    std::string title = scene_.title.empty() ? "Pipe run" : scene_.title;
    out_ << "<text x=\"16\" y=\"26\" font-size=\"16\" fill=\"#222\">" << MarkupEscaped(title) << "</text>\n";
    std::string facts = ViewTitle(options_.view);
    if (!scene_.lengthUnit.empty()) facts += "; coordinates in " + scene_.lengthUnit;
    out_ << "<text x=\"16\" y=\"42\" font-size=\"11\" fill=\"#555\">" << MarkupEscaped(facts) << "</text>\n";
  }

  double LegendHeight() const {
    std::set<double> sizes;
    for (const SceneElement& e : scene_.elements) sizes.insert(e.outsideDiameter);
    // The title, the pipe sizes, the point and the kinds.
    return 40 + kLegendRow * (static_cast<double>(LegendKinds(scene_).size() + std::max<size_t>(sizes.size(), 1)) + 1.5);
  }

  void Legend() {
    double x = width_ - kLegendColumn + 10, y = kTitleBand + 10;
    out_ << "<g id=\"legend\"><rect x=\"" << Num(x - 10) << "\" y=\"" << Num(y - 6) << "\" width=\""
         << Num(kLegendColumn - 10) << "\" height=\"" << Num(LegendHeight()) << "\" fill=\"#fafafa\" stroke=\"#ccc\"/>"
         << "<text x=\"" << Num(x) << "\" y=\"" << Num(y + 14) << "\" font-size=\"13\" font-weight=\"bold\" "
         << "fill=\"#333\">Legend</text>\n";
    y += 40;
    auto entry = [&](const std::string& kind, const std::string& icon, const std::string& text) {
      out_ << "<g class=\"legend-entry\" data-kind=\"" << kind << "\"><g transform=\"translate(" << Num(x + 28) << ' '
           << Num(y) << ")\">" << icon << "</g><text x=\"" << Num(x + 62) << "\" y=\"" << Num(y + 4)
           << "\" font-size=\"12\" fill=\"#222\">" << MarkupEscaped(text) << "</text></g>\n";
      y += kLegendRow;
    };
    std::set<double> sizes;
    for (const SceneElement& e : scene_.elements) sizes.insert(e.outsideDiameter);
    if (sizes.empty()) sizes.insert(0);
    for (auto size = sizes.rbegin(); size != sizes.rend(); ++size) {
      std::string icon = "<path d=\"M-22 0 L22 0\" stroke=\"" + std::string(kPipeColour) + "\" stroke-width=\"" +
                         Num(WidthOf(*size)) + "\" stroke-linecap=\"round\"/>";
      std::string text = *size > 0 ? "Pipe, " + OutsideDiameterText(*size) + " outside" : "Pipe, no section";
      entry("pipe", icon, text);
    }
    entry("point", "<circle r=\"2.5\" fill=\"#222\"/>", "A row's point");
    for (ItemKind kind : LegendKinds(scene_))
      entry(std::string(ItemKindKey(kind)), LegendIcon(kind), std::string(ItemKindName(kind)));
    out_ << "</g>\n";
  }

  // The outside diameter in the sections' unit, from its length in model units.
  std::string OutsideDiameterText(double lengthInModelUnits) const {
    return Num(std::round(lengthInModelUnits / scene_.lengthPerDiameterUnit * 1e4) / 1e4) +
           (scene_.diameterUnit.empty() ? "" : " " + scene_.diameterUnit);
  }

  void ScaleBar() {
    if (edgeOn_) return;
    double length = RoundLength(drawWidth_ / 4 / scale_);
    double pixels = length * scale_;
    double x = kMargin, y = height_ - 34;
    out_ << "<path d=\"M" << Num(x) << ' ' << Num(y) << " L" << Num(x + pixels) << ' ' << Num(y) << " M" << Num(x)
         << ' ' << Num(y - 6) << " L" << Num(x) << ' ' << Num(y + 6) << " M" << Num(x + pixels) << ' '
         << Num(y - 6) << " L" << Num(x + pixels) << ' ' << Num(y + 6)
         << "\" stroke=\"#222\" stroke-width=\"2\" fill=\"none\"/>\n";
    out_ << "<text x=\"" << Num(x + pixels / 2) << "\" y=\"" << Num(y + 20)
         << "\" font-size=\"12\" text-anchor=\"middle\" fill=\"#222\">" << Num(length)
         << (scene_.lengthUnit.empty() ? "" : " " + MarkupEscaped(scene_.lengthUnit)) << "</text>\n";
  }

  void Axes() {
    double x = width_ - kLegendColumn - kMargin, y = height_ - 48;
    static constexpr const char* kNames[] = {"X", "Y", "Z"};
    for (int axis = 0; axis < 3; ++axis) {
      PaperPoint direction = project_.Axis(axis);
      double length = std::hypot(direction.x, direction.y);
      if (length < 1e-9) {  // the view looks along this axis
        out_ << "<circle cx=\"" << Num(x) << "\" cy=\"" << Num(y) << "\" r=\"4\" fill=\"none\" stroke=\"#222\"/>"
             << "<text x=\"" << Num(x + 5) << "\" y=\"" << Num(y - 6) << "\" font-size=\"12\" fill=\"#222\">"
             << kNames[axis] << "</text>\n";
        continue;
      }
      double dx = direction.x / length * 28, dy = -direction.y / length * 28;
      out_ << "<path d=\"M" << Num(x) << ' ' << Num(y) << " l" << Num(dx) << ' ' << Num(dy)
           << "\" stroke=\"#222\" stroke-width=\"1.5\"/>"
           << "<text x=\"" << Num(x + dx * 1.35 - 4) << "\" y=\"" << Num(y + dy * 1.35 + 4)
           << "\" font-size=\"12\" fill=\"#222\">" << kNames[axis] << "</text>\n";
    }
  }

  const PipeScene& scene_;
  const PictureOptions& options_;
  PlotProjection project_;
  std::vector<std::vector<Vec3>> courses_;  // of each element
  std::vector<double> widths_;              // of each element's pipe, in pixels
  double widest_ = 0;                       // the largest outside diameter
  std::vector<PixelBox> taken_;             // by points and symbols, for the labels to keep off
  bool edgeOn_ = false;
  double width_ = 0, height_ = 0, drawWidth_ = 0, scale_ = 1, x0_ = 0, y0_ = 0;
  std::ostringstream out_;
};

}  // namespace

std::string PipeSvg(const PipeScene& scene, const PictureOptions& options) { return Picture(scene, options).Svg(); }

}  // namespace pipedb
