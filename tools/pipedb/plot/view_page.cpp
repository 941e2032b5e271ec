#include "plot/view_page.h"

#include <stdexcept>
#include <string_view>

#include "plot/embedded_texts.h"
#include "plot/markup_text.h"
#include "plot/svg_symbols.h"

namespace pipedb {
namespace {

void AppendScriptSafe(std::string& out, const std::string& json) {
  for (char c : json) {
    switch (c) {
      case '<': out += "\\u003c"; break;
      case '>': out += "\\u003e"; break;
      case '&': out += "\\u0026"; break;
      default: out += c;
    }
  }
}

std::string LegendEntry(std::string_view kind, const std::string& icon, std::string_view text) {
  return "<li data-kind=\"" + std::string(kind) + "\"><svg class=\"icon\" width=\"44\" height=\"26\" "
         "viewBox=\"-22 -13 44 26\" aria-hidden=\"true\">" + icon + "</svg>" + MarkupEscaped(text) + "</li>\n";
}

std::string Legend(const PipeScene& scene) {
  std::string out = LegendEntry("pipe",
                                "<path d=\"M-20 0 L20 0\" stroke=\"" + std::string(kPipeColour) +
                                    "\" stroke-width=\"7\" stroke-linecap=\"round\"/>",
                                "Pipe, drawn at its outside diameter");
  for (ItemKind kind : LegendKinds(scene)) out += LegendEntry(ItemKindKey(kind), LegendIcon(kind), ItemKindName(kind));
  return out;
}

}  // namespace

std::string ViewPage(const PipeScene& scene, const std::string& sceneJson, const ViewPageTexts& texts) {
  std::string_view page = embedded::kViewPageHtml;
  std::string out;
  out.reserve(page.size() + sceneJson.size() + embedded::kThreeJs.size() + embedded::kOrbitControlsJs.size() +
              embedded::kViewPageJs.size() + embedded::kViewTubesJs.size() + embedded::kViewSymbolsJs.size() +
              embedded::kViewLabelsJs.size() + embedded::kViewPageCss.size() + 8192);
  auto fill = [&](std::string_view name) {
    if (name == "title") out += MarkupEscaped(texts.title);
    else if (name == "facts") out += MarkupEscaped(texts.facts);
    else if (name == "notice") out += MarkupEscaped(embedded::kThreeJsNotice);
    else if (name == "style") out += embedded::kViewPageCss;
    else if (name == "scene") AppendScriptSafe(out, sceneJson);
    else if (name == "legend") out += Legend(scene);
    else if (name == "three") out += embedded::kThreeJs;
    else if (name == "controls") out += embedded::kOrbitControlsJs;
    else if (name == "tubes") out += embedded::kViewTubesJs;
    else if (name == "symbols") out += embedded::kViewSymbolsJs;
    else if (name == "labels") out += embedded::kViewLabelsJs;
    else if (name == "script") out += embedded::kViewPageJs;
    else throw std::logic_error("the page's template names an unknown part: " + std::string(name));
  };
  // One pass over the template: a part's own text is never read as the template.
  size_t at = 0;
  while (true) {
    size_t open = page.find("{{", at);
    size_t close = open == std::string_view::npos ? open : page.find("}}", open);
    if (close == std::string_view::npos) break;
    out.append(page.substr(at, open - at));
    fill(page.substr(open + 2, close - open - 2));
    at = close + 2;
  }
  out.append(page.substr(at));
  return out;
}

}  // namespace pipedb
