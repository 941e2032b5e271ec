#pragma once
// Texts that the tool carries inside itself, made from files at build time
// (embed_text.cmake): the 3-D page's template, style and script, and the
// 3-D library three.js with its orbit controls and its licence notice.
#include <string_view>

namespace pipedb::embedded {

extern const std::string_view kThreeJs;
extern const std::string_view kOrbitControlsJs;
extern const std::string_view kThreeJsNotice;
extern const std::string_view kViewPageHtml;
extern const std::string_view kViewPageCss;
extern const std::string_view kViewPageJs;

}  // namespace pipedb::embedded
