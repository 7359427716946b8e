// The page model as a PDF file: the standard Type 1 fonts (nothing to
// embed, text stays text), vector lines, the letter table kept once per size
// as a form drawn wherever it stands, and a cross-reference table with the
// exact offset of every object.
#pragma once

#include <string>

#include "publish/page_model.hpp"

namespace lettercross {

struct PdfInfo {
  std::string title;     // UTF-8; the document's title in a reader's window
  std::string producer;  // "lettercross 1.1.0"
};

std::string pdf_document(const PageModel& model, const PdfInfo& info);

}  // namespace lettercross
