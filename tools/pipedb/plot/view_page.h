#pragma once
// The 3-D page of `pipedb view`: one self-contained HTML file (the page's
// style and script, three.js and its licence notice, and the scene as
// JSON, all inside it) that loads nothing from anywhere; its content
// security policy forbids it to.
#include <string>

#include <nlohmann/json.hpp>

namespace pipedb {

struct ViewPageTexts {
  std::string title;  // UTF-8: the model's name
  std::string facts;  // UTF-8: one line under it (file, unit system)
};

std::string ViewPage(const nlohmann::json& scene, const ViewPageTexts& texts);

// JSON made safe inside a script element: '<', '>' and '&' (which JSON has
// only in strings) as \u escapes, so that no text of the model can end the
// element or start markup.
std::string JsonForScriptElement(const nlohmann::json& value);

}  // namespace pipedb
