#pragma once
// Texts that the tool carries inside itself, made from files at build time
// (embed_text.cmake): the 3-D page's template, style and scripts, and the
// 3-D library three.js with its orbit controls and its licence notice.
#include <string_view>

namespace pipedb::embedded {

extern const std::string_view kThreeJs;
extern const std::string_view kOrbitControlsJs;
extern const std::string_view kThreeJsNotice;
extern const std::string_view kViewPageHtml;
extern const std::string_view kViewPageCss;
extern const std::string_view kViewPageJs;
extern const std::string_view kViewTubesJs;
extern const std::string_view kViewSymbolsJs;
extern const std::string_view kViewLabelsJs;

}  // namespace pipedb::embedded
