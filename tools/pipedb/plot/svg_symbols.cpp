#include "plot/svg_symbols.h"

#include <algorithm>

#include "plot/markup_text.h"

namespace pipedb {
namespace {

using N = std::string;
N Num(double v) { return MarkupNumber(v); }

// Elements drawn in the item's colour, in a frame turned so that its -y
// axis is the item's direction (or +x the pipe's).
std::string Turned(double angle, const std::string& body) {
  return "<g transform=\"rotate(" + Num(angle) + ")\">" + body + "</g>";
}

std::string Stroke(const std::string& colour, double width = 2) {
  return " fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) + "\"";
}

std::string Fill(const std::string& colour) { return " fill=\"" + colour + "\""; }

// A white shape outlined in the colour.
std::string Outlined(const std::string& colour, double width = 2) {
  return " fill=\"#fff\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) + "\"";
}

// An arrow's head with its tip at (0, tip), `length` long back along y.
std::string Head(double tip, double length, const std::string& colour) {
  return "<path d=\"M-5 " + Num(tip + length) + " L0 " + Num(tip) + " L5 " + Num(tip + length) + " Z\"" + Fill(colour) +
         "/>";
}

// An arrow from (0, from) to (0, to) on the frame's y axis, its head at `to`.
std::string Arrow(double from, double to, const std::string& colour) {
  double head = to < from ? 7 : -7;
  return "<path d=\"M0 " + Num(from) + " L0 " + Num(to) + "\"" + Stroke(colour, 2.5) + "/>" + Head(to, head, colour);
}

// A direction seen end-on: a circle with a dot (towards the viewer) or a cross.
std::string EndOn(int towards, const std::string& colour, double r) {
  std::string mark = towards > 0 ? "<circle r=\"2.5\"" + Fill(colour) + "/>"
                                 : "<path d=\"M-4 -4 L4 4 M-4 4 L4 -4\"" + Stroke(colour, 1.5) + "/>";
  return "<circle r=\"" + Num(r) + "\" fill=\"#fff\" stroke=\"" + colour + "\" stroke-width=\"2\"/>" + mark;
}

std::string Marked(std::string_view mark, const std::string& colour) {
  return "<circle r=\"8\" fill=\"#fff\" stroke=\"" + colour + "\" stroke-width=\"1.8\"/>"
         "<text y=\"4\" font-size=\"" + std::string(mark.size() > 1 ? "8" : "11") +
         "\" font-weight=\"bold\" text-anchor=\"middle\"" + Fill(colour) + ">" + MarkupEscaped(mark) + "</text>";
}

// The body of a symbol whose frame has its direction up (-y), at a pipe of
// half width h.
std::string Directed(ItemKind kind, const std::string& c, double h) {
  const double b = h + 1;  // the pipe's surface
  switch (kind) {
    case ItemKind::Rigid:  // a rest under the pipe, on its base
      return "<path d=\"M0 " + Num(b) + " L-8 " + Num(b + 13) + " L8 " + Num(b + 13) + " Z\"" + Fill(c) +
             "/><path d=\"M-12 " + Num(b + 16) + " L12 " + Num(b + 16) + "\"" + Stroke(c, 2.5) + "/>";
    case ItemKind::Inclined:  // a rest with its base hatched
      return "<path d=\"M0 " + Num(b) + " L-8 " + Num(b + 13) + " L8 " + Num(b + 13) + " Z\"" + Fill(c) +
             "/><path d=\"M-12 " + Num(b + 16) + " L12 " + Num(b + 16) + " M-10 " + Num(b + 16) + " l-4 5 M-3 " +
             Num(b + 16) + " l-4 5 M4 " + Num(b + 16) + " l-4 5 M11 " + Num(b + 16) + " l-4 5\"" + Stroke(c, 1.8) +
             "/>";
    case ItemKind::Oneway:  // an open rest that holds one way only
      return "<path d=\"M0 " + Num(b) + " L-8 " + Num(b + 13) + " L8 " + Num(b + 13) + " Z\"" + Outlined(c) +
             "/><path d=\"M-12 " + Num(b + 16) + " L12 " + Num(b + 16) + "\"" +
             Stroke(c, 2.5) + "/>" + Arrow(-b - 2, -b - 16, c);
    case ItemKind::Spring:  // a coil above the pipe, from a beam
    case ItemKind::Undesigned:
      return "<path d=\"M0 " + Num(-b) + " l0 -3 l-6 -3 l12 -4 l-12 -4 l12 -4 l-6 -3 l0 -3 M-11 " + Num(-b - 24) +
             " L11 " + Num(-b - 24) + "\"" + Stroke(c, 2) +
             (kind == ItemKind::Undesigned ? " stroke-dasharray=\"3 2\"" : "") + "/>";
    case ItemKind::Constant:  // a rod to a housing
      return "<path d=\"M0 " + Num(-b) + " L0 " + Num(-b - 8) + "\"" + Stroke(c, 2) + "/><rect x=\"-8\" y=\"" +
             Num(-b - 20) + "\" width=\"16\" height=\"12\"" + Fill(c) + "/>";
    case ItemKind::Snubber:  // a rod into a damper
      return "<path d=\"M0 " + Num(-b) + " L0 " + Num(-b - 9) + "\"" + Stroke(c, 2) + "/><rect x=\"-5\" y=\"" +
             Num(-b - 23) + "\" width=\"10\" height=\"14\"" + Outlined(c) +
             "/><path d=\"M-3 " + Num(-b - 12) + " L3 " + Num(-b - 12) + "\"" + Stroke(c, 2) + "/>";
    case ItemKind::Guide:  // a plate on each side, across the direction held
      return "<path d=\"M-7 " + Num(-b - 2) + " L7 " + Num(-b - 2) + " M-7 " + Num(b + 2) + " L7 " + Num(b + 2) +
             "\"" + Stroke(c, 3.5) + "/>";
    case ItemKind::Limitstop:  // stops on each side with a gap
      return "<path d=\"M-7 " + Num(-b - 9) + " L7 " + Num(-b - 9) + " L7 " + Num(-b - 5) + " M-7 " + Num(-b - 9) +
             " L-7 " + Num(-b - 5) + " M-7 " + Num(b + 9) + " L7 " + Num(b + 9) + " L7 " + Num(b + 5) + " M-7 " +
             Num(b + 9) + " L-7 " + Num(b + 5) + "\"" + Stroke(c, 2.5) + "/>";
    case ItemKind::DisplacementSupport:  // moved both ways along the direction
      return Arrow(-b - 4, -b - 26, c) + Head(-b - 4, -7, c);
    case ItemKind::Displacement:  // an imposed movement: an arrow from the point
      return Arrow(-b, -b - 24, c);
    case ItemKind::Force:  // a load pushing on the pipe
    case ItemKind::Weight:
      return Arrow(b + 26, b, c);
    default:
      return "";
  }
}

bool IsDirected(ItemKind kind) {
  switch (kind) {
    case ItemKind::Rigid: case ItemKind::Inclined: case ItemKind::Oneway: case ItemKind::Spring:
    case ItemKind::Undesigned: case ItemKind::Constant: case ItemKind::Snubber: case ItemKind::Guide:
    case ItemKind::Limitstop: case ItemKind::DisplacementSupport: case ItemKind::Displacement:
    case ItemKind::Force: case ItemKind::Weight:
      return true;
    default:
      return false;
  }
}

// The body of a symbol that lies along the pipe (+x), ending at the origin.
std::string Along(ItemKind kind, const std::string& c, const SymbolPose& pose) {
  double h = pose.pipeHalfWidth;
  switch (kind) {
    case ItemKind::Valve: {  // two cones tip to tip, and its stem and wheel
      double w = std::max(h + 4, 8.0);
      return "<path d=\"M-22 " + Num(-w) + " L-22 " + Num(w) + " L0 " + Num(-w) + " L0 " + Num(w) + " Z\"" + Fill(c) +
             "/><path d=\"M-11 0 L-11 " + Num(-w - 7) + " M-16 " + Num(-w - 7) + " L-6 " + Num(-w - 7) + "\"" +
             Stroke(c, 2) + "/>";
    }
    case ItemKind::Reducer: {  // narrowing from the row's section to the next row's
      double a = pose.startHalfWidth + 3, b = pose.endHalfWidth + 3;
      return "<path d=\"M-16 " + Num(-a) + " L0 " + Num(-b) + " L0 " + Num(b) + " L-16 " + Num(a) + " Z\"" + Fill(c) +
             " stroke=\"#fff\" stroke-width=\"1\"/>";
    }
    case ItemKind::Flange:  // a pair of flanges across the pipe
      return "<rect x=\"-4\" y=\"" + Num(-h - 7) + "\" width=\"3\" height=\"" + Num(2 * h + 14) + "\"" + Fill(c) +
             "/><rect x=\"1\" y=\"" + Num(-h - 7) + "\" width=\"3\" height=\"" + Num(2 * h + 14) + "\"" + Fill(c) +
             "/>";
    case ItemKind::Linestop:  // a collar across the pipe and stops against it
      return "<path d=\"M0 " + Num(-h - 8) + " L0 " + Num(h + 8) + "\"" + Stroke(c, 3.5) + "/><path d=\"M-11 " +
             Num(-h - 5) + " L-3 " + Num(-h - 1) + " L-11 " + Num(-h + 3) + " Z M11 " + Num(-h - 5) + " L3 " +
             Num(-h - 1) + " L11 " + Num(-h + 3) + " Z\"" + Fill(c) + "/>";
    default:
      return "";
  }
}

}  // namespace

std::string SymbolSvg(ItemKind kind, const SymbolPose& pose) {
  const std::string colour(ItemKindColour(kind));
  if (!ItemKindMark(kind).empty()) return Marked(ItemKindMark(kind), colour);
  switch (kind) {
    case ItemKind::Anchor:
      return "<rect x=\"-9\" y=\"-9\" width=\"18\" height=\"18\"" + Fill(colour) +
             "/><path d=\"M-9 -9 L9 9 M-9 9 L9 -9\" stroke=\"#fff\" stroke-width=\"1.5\"/>";
    case ItemKind::Mass:
      return "<circle r=\"8\"" + Fill(colour) + "/><text y=\"4\" font-size=\"10\" font-weight=\"bold\" "
             "text-anchor=\"middle\" fill=\"#fff\">M</text>";
    case ItemKind::Rotational:  // an arc with its head around the point
      if (!pose.hasDirection) return Marked("?", colour);
      return "<path d=\"M-9 -7 A11 11 0 1 1 -11 3\"" + Stroke(colour, 2.2) +
             "/><path d=\"M-15 0 L-11 6 L-6 1 Z\"" + Fill(colour) + "/>";
    case ItemKind::Valve: case ItemKind::Reducer: case ItemKind::Flange: case ItemKind::Linestop:
      if (pose.alongEndOn) return EndOn(1, colour, pose.pipeHalfWidth + 6);
      return Turned(pose.alongAngle, Along(kind, colour, pose));
    default:
      break;
  }
  if (IsDirected(kind)) {
    if (!pose.hasDirection) return Marked("?", colour);
    if (pose.endOn != 0) return EndOn(pose.endOn, colour, 8);
    // The frame's -y is the direction: turned from "up" (-90 degrees).
    return Turned(pose.directionAngle + 90, Directed(kind, colour, pose.pipeHalfWidth));
  }
  return Marked("?", colour);
}

namespace {

SymbolPose LegendPose() {
  SymbolPose pose;
  pose.hasDirection = true;
  pose.pipeHalfWidth = 2;
  pose.startHalfWidth = 4;
  pose.endHalfWidth = 2;
  return pose;
}

// How far the symbol of a kind in its legend pose reaches above (negative)
// and below the pipe, in pixels.
void SymbolReach(ItemKind kind, double& top, double& bottom) {
  const double b = LegendPose().pipeHalfWidth + 1;
  top = -10, bottom = 10;
  switch (kind) {
    case ItemKind::Rigid: case ItemKind::Inclined: top = -b; bottom = b + 21; break;
    case ItemKind::Oneway: top = -b - 16; bottom = b + 16; break;
    case ItemKind::Spring: case ItemKind::Undesigned: case ItemKind::Constant: case ItemKind::Snubber:
      top = -b - 24; bottom = b; break;
    case ItemKind::Displacement: case ItemKind::DisplacementSupport: top = -b - 26; bottom = b; break;
    case ItemKind::Force: case ItemKind::Weight: top = -b; bottom = b + 26; break;
    case ItemKind::Limitstop: top = -b - 10; bottom = b + 10; break;
    case ItemKind::Valve: top = -b - 12; bottom = b + 6; break;
    default: break;
  }
}

}  // namespace

std::string LegendIcon(ItemKind kind) {
  std::string icon = "<path d=\"M-22 0 L22 0\" stroke=\"" + std::string(kPipeColour) +
                     "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  // A fitting that ends at its place is shown ending at the middle of its line.
  std::string symbol = SymbolSvg(kind, LegendPose());
  bool endsThere = kind == ItemKind::Valve || kind == ItemKind::Reducer;
  icon += endsThere ? "<g transform=\"translate(11 0)\">" + symbol + "</g>" : symbol;
  double top = 0, bottom = 0;
  SymbolReach(kind, top, bottom);
  return "<g transform=\"translate(0 " + Num(-0.7 * (top + bottom) / 2) + ") scale(0.7)\">" + icon + "</g>";
}

}  // namespace pipedb
