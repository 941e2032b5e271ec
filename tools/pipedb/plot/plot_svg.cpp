#include "plot/plot_svg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace pipedb {
namespace {

using tarvex::Vec3;

// Pixels around the drawing, and the bands for the title and for the
// scale bar and axes.
constexpr double kMargin = 50, kTitleBand = 40, kFooterBand = 80;
constexpr char kPipeColour[] = "#1f4e99";
constexpr char kBackground[] = "#ffffff";

std::string Num(double value) {
  value += 0.0;  // no "-0"
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 8);
  return std::string(text, written.ptr);
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// 1, 2 or 5 times a power of ten, near `target`.
double RoundLength(double target) {
  if (!(target > 0)) return 1;
  double power = std::pow(10.0, std::floor(std::log10(target)));
  for (double step : {5.0, 2.0, 1.0})
    if (step * power <= target) return step * power;
  return power;
}

class Canvas {
 public:
  Canvas(const PlotScene& scene, const PlotOptions& options) : scene_(scene), project_(options.view, scene.zUp) {
    double minX = std::numeric_limits<double>::max(), minY = minX, maxX = -minX, maxY = -minX;
    auto take = [&](Vec3 point) {
      PaperPoint p = project_(point);
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    };
    for (const auto& run : scene.runs)
      for (Vec3 point : run) take(point);
    for (const PlotSymbol& symbol : scene.symbols) take(symbol.at);
    for (const PlotLabel& label : scene.labels) take(label.at);
    if (minX > maxX) minX = minY = -1, maxX = maxY = 1;
    double spanX = std::max(maxX - minX, 1e-6), spanY = std::max(maxY - minY, 1e-6);
    if (maxX - minX < 1e-6 && maxY - minY < 1e-6) spanX = spanY = 1;
    width_ = options.width;
    double drawWidth = width_ - 2 * kMargin;
    scale_ = std::min(drawWidth / spanX, 1.2 * drawWidth / spanY);
    height_ = std::ceil(kTitleBand + kMargin / 2 + spanY * scale_ + kMargin / 2 + kFooterBand);
    // The drawing centred across; user units are model units.
    x0_ = minX - (width_ - spanX * scale_) / 2 / scale_;
    y0_ = -maxY - (kTitleBand + kMargin / 2) / scale_;
  }

  std::string Svg(const PlotOptions& options) {
    out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Num(width_) << "\" height=\"" << Num(height_)
         << "\" viewBox=\"" << Num(x0_) << ' ' << Num(y0_) << ' ' << Num(width_ / scale_) << ' '
         << Num(height_ / scale_) << "\">\n";
    out_ << "<title>" << Escaped(scene_.title.empty() ? "pipe run" : scene_.title) << "</title>\n";
    out_ << "<rect x=\"" << Num(x0_) << "\" y=\"" << Num(y0_) << "\" width=\"" << Num(width_ / scale_)
         << "\" height=\"" << Num(height_ / scale_) << "\" fill=\"" << kBackground << "\"/>\n";
    Pipe();
    // Everything else is drawn in pixels.
    out_ << "<g transform=\"translate(" << Num(x0_) << ' ' << Num(y0_) << ") scale(" << Num(1 / scale_)
         << ")\" font-family=\"DejaVu Sans, Arial, sans-serif\">\n";
    for (Vec3 point : scene_.points) {
      PaperPoint at = Pixel(point);
      out_ << "<circle cx=\"" << Num(at.x) << "\" cy=\"" << Num(at.y) << "\" r=\"3\" fill=\"#222\"/>\n";
    }
    for (const PlotSymbol& symbol : scene_.symbols) Symbol(symbol);
    if (options.labels)
      for (const PlotLabel& label : scene_.labels) Label(label);
    if (!scene_.title.empty())
      out_ << "<text x=\"16\" y=\"26\" font-size=\"16\" fill=\"#222\">" << Escaped(scene_.title) << "</text>\n";
    ScaleBar();
    Axes();
    out_ << "</g>\n</svg>\n";
    return out_.str();
  }

 private:
  // A model point in the document's user units.
  std::string User(Vec3 point) const {
    PaperPoint p = project_(point);
    return Num(p.x) + ' ' + Num(-p.y);
  }
  // ... and in pixels.
  PaperPoint Pixel(Vec3 point) const {
    PaperPoint p = project_(point);
    return {(p.x - x0_) * scale_, (-p.y - y0_) * scale_};
  }

  void Pipe() {
    for (const auto& run : scene_.runs) {
      out_ << "<path d=\"M";
      for (size_t i = 0; i < run.size(); ++i) out_ << (i ? " L" : "") << ' ' << User(run[i]);
      out_ << "\" fill=\"none\" stroke=\"" << kPipeColour
           << "\" stroke-width=\"4\" stroke-linejoin=\"round\" stroke-linecap=\"round\""
              " vector-effect=\"non-scaling-stroke\"/>\n";
    }
  }

  void Symbol(const PlotSymbol& symbol) {
    PaperPoint at = Pixel(symbol.at);
    PaperPoint tip = Pixel(symbol.at + symbol.along);
    double angle = std::atan2(tip.y - at.y, tip.x - at.x) * 180 / 3.14159265358979;
    out_ << "<g transform=\"translate(" << Num(at.x) << ' ' << Num(at.y) << ")\">";
    auto across = [&] { return "<g transform=\"rotate(" + Num(angle) + ")\">"; };
    switch (symbol.kind) {
      case SymbolKind::Anchor:
        out_ << "<rect x=\"-8\" y=\"-8\" width=\"16\" height=\"16\" fill=\"#b03a2e\"/>"
                "<path d=\"M-8 -8 L8 8 M-8 8 L8 -8\" stroke=\"#fff\" stroke-width=\"1.5\"/>";
        break;
      case SymbolKind::Support:
        out_ << "<path d=\"M0 3 L-8 17 L8 17 Z\" fill=\"#2e8b57\"/>"
                "<path d=\"M-11 20 L11 20\" stroke=\"#2e8b57\" stroke-width=\"2\"/>";
        break;
      case SymbolKind::Spring:
        out_ << "<path d=\"M0 3 L0 6 L-6 9 L6 13 L-6 17 L6 21 L0 24 L0 27 M-10 27 L10 27\" fill=\"none\" "
                "stroke=\"#2e8b57\" stroke-width=\"2\"/>";
        break;
      case SymbolKind::Displacement:
        out_ << "<path d=\"M0 -4 L0 -26 M-5 -18 L0 -26 L5 -18\" fill=\"none\" stroke=\"#d35400\" "
                "stroke-width=\"2.5\"/>";
        break;
      case SymbolKind::Valve:
        out_ << across() << "<path d=\"M-10 -8 L10 8 L10 -8 L-10 8 Z\" fill=\"#222\"/></g>";
        break;
      case SymbolKind::Reducer:
        out_ << across() << "<path d=\"M-9 -9 L9 -5 L9 5 L-9 9 Z\" fill=\"#7d3c98\"/></g>";
        break;
      case SymbolKind::Flange:
        out_ << across()
             << "<rect x=\"-5\" y=\"-10\" width=\"3\" height=\"20\" fill=\"#222\"/>"
                "<rect x=\"2\" y=\"-10\" width=\"3\" height=\"20\" fill=\"#222\"/></g>";
        break;
      case SymbolKind::Marked:
        out_ << "<circle r=\"8\" fill=\"#fff\" stroke=\"#555\" stroke-width=\"1.5\"/>"
                "<text y=\"4\" font-size=\"11\" text-anchor=\"middle\" fill=\"#333\">"
             << symbol.mark << "</text>";
        break;
    }
    out_ << "</g>\n";
  }

  void Label(const PlotLabel& label) {
    PaperPoint at = Pixel(label.at);
    out_ << "<text x=\"" << Num(at.x + 9) << "\" y=\"" << Num(at.y - 9) << "\" font-size=\"12\" fill=\"#333\">"
         << Escaped(label.text) << "</text>\n";
  }

  void ScaleBar() {
    double length = RoundLength(width_ / 5 / scale_);
    double pixels = length * scale_;
    double x = kMargin, y = height_ - 34;
    out_ << "<path d=\"M" << Num(x) << ' ' << Num(y) << " L" << Num(x + pixels) << ' ' << Num(y) << " M" << Num(x)
         << ' ' << Num(y - 6) << " L" << Num(x) << ' ' << Num(y + 6) << " M" << Num(x + pixels) << ' '
         << Num(y - 6) << " L" << Num(x + pixels) << ' ' << Num(y + 6)
         << "\" stroke=\"#222\" stroke-width=\"2\" fill=\"none\"/>\n";
    out_ << "<text x=\"" << Num(x + pixels / 2) << "\" y=\"" << Num(y + 20)
         << "\" font-size=\"12\" text-anchor=\"middle\" fill=\"#222\">" << Num(length)
         << (scene_.lengthUnit.empty() ? "" : " " + Escaped(scene_.lengthUnit)) << "</text>\n";
  }

  void Axes() {
    double x = width_ - kMargin - 20, y = height_ - 48;
    static constexpr const char* kNames[] = {"X", "Y", "Z"};
    for (int axis = 0; axis < 3; ++axis) {
      PaperPoint direction = project_.Axis(axis);
      double length = std::hypot(direction.x, direction.y);
      if (length < 1e-9) {  // the view looks along this axis
        out_ << "<circle cx=\"" << Num(x) << "\" cy=\"" << Num(y) << "\" r=\"4\" fill=\"none\" stroke=\"#222\"/>"
             << "<text x=\"" << Num(x - 14) << "\" y=\"" << Num(y + 4) << "\" font-size=\"12\" fill=\"#222\">"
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

  const PlotScene& scene_;
  PlotProjection project_;
  double width_ = 0, height_ = 0, scale_ = 1, x0_ = 0, y0_ = 0;
  std::ostringstream out_;
};

}  // namespace

std::string PlotSvg(const PlotScene& scene, const PlotOptions& options) { return Canvas(scene, options).Svg(options); }

}  // namespace pipedb
