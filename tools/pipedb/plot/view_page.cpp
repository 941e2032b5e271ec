#include "plot/view_page.h"

#include <stdexcept>
#include <string_view>

#include "plot/embedded_texts.h"

namespace pipedb {
namespace {

std::string HtmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

std::string JsonForScriptElement(const nlohmann::json& value) {
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    switch (c) {
      case '<': out += "\\u003c"; break;
      case '>': out += "\\u003e"; break;
      case '&': out += "\\u0026"; break;
      default: out += c;
    }
  }
  return out;
}

std::string ViewPage(const nlohmann::json& scene, const ViewPageTexts& texts) {
  const std::string json = JsonForScriptElement(scene);
  auto fill = [&](std::string_view name) -> std::string {
    if (name == "title") return HtmlEscaped(texts.title);
    if (name == "facts") return HtmlEscaped(texts.facts);
    if (name == "notice") return HtmlEscaped(embedded::kThreeJsNotice);
    if (name == "style") return std::string(embedded::kViewPageCss);
    if (name == "scene") return json;
    if (name == "three") return std::string(embedded::kThreeJs);
    if (name == "controls") return std::string(embedded::kOrbitControlsJs);
    if (name == "script") return std::string(embedded::kViewPageJs);
    throw std::logic_error("the page's template names an unknown part: " + std::string(name));
  };
  // One pass over the template: a part's own text is never read as the template.
  std::string_view page = embedded::kViewPageHtml;
  std::string out;
  out.reserve(page.size() + json.size() + embedded::kThreeJs.size() + embedded::kViewPageJs.size() + 4096);
  size_t at = 0;
  while (true) {
    size_t open = page.find("{{", at);
    if (open == std::string_view::npos) break;
    size_t close = page.find("}}", open);
    if (close == std::string_view::npos) break;
    out.append(page.substr(at, open - at));
    out += fill(page.substr(open + 2, close - open - 2));
    at = close + 2;
  }
  out.append(page.substr(at));
  return out;
}

}  // namespace pipedb
