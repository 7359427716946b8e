// One page of the model as a standalone SVG document, the size of the
// paper: lines as paths, texts as text (selectable, searchable), the letter
// table defined once and used where it stands.
#pragma once

#include <cstddef>
#include <string>

#include "publish/page_model.hpp"

namespace lettercross {

std::string svg_page(const PageModel& model, std::size_t page, const std::string& title);

}  // namespace lettercross
