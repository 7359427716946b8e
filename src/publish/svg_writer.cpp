/*
 * Writes one page of the model as a complete SVG document. svg_page sets up the size, styles and
 * background, defines the shared drawings the page uses, then draws the page's own content and
 * places the shared ones over it. drawing_svg serves both kinds of drawing, and coordinates stay
 * in the model's points with y downwards.
 */
#include "publish/svg_writer.hpp"

#include <cstdio>
#include <map>
#include <set>
#include <utility>

namespace lettercross {
namespace {

// Two decimals put a point in the text, so stripping zeros stops there: 100.00 becomes "100." and
// then "100". A tiny negative such as -0.001 would leave "-0", hence the last check.
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string result = text;
  while (result.back() == '0') result.pop_back();
  if (result.back() == '.') result.pop_back();
  if (result == "-0") result = "0";
  return result;
}

// Bytes are compared as unsigned, so the bytes of multi-byte UTF-8 characters are not mistaken for
// control characters and pass through unchanged.
std::string escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        // Control characters are not allowed in XML.
        out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    }
  }
  return out;
}

// These names must match the class rules in the style sheet that svg_page writes.
const char* font_class(Font font) {
  switch (font) {
    case Font::kSans: return "s";
    case Font::kSansBold: return "b";
    case Font::kMono: return "m";
    case Font::kMonoBold: return "mb";
  }
  return "s";
}

std::string drawing_svg(const Drawing& drawing) {
  std::string out;
  // One path per line style.
  std::map<std::pair<double, double>, std::string> paths;
  for (const LineItem& item : drawing.lines) {
    std::string& d = paths[{item.width, item.gray}];
    d += "M" + number(item.x1) + " " + number(item.y1) + "L" + number(item.x2) + " " + number(item.y2);
  }
  for (const auto& [style, d] : paths) {
    // Adding 0.5 rounds to the nearest level: gray 0.5 gives 128, written #808080.
    const int level = static_cast<int>(style.second * 255 + 0.5);
    char color[8];
    std::snprintf(color, sizeof color, "#%02x%02x%02x", level, level, level);
    out += "<path fill=\"none\" stroke=\"" + std::string(color) + "\" stroke-width=\"" + number(style.first) +
           "\" d=\"" + d + "\"/>\n";
  }
  for (const TextItem& item : drawing.texts) {
    // The anchor where the model placed it, so that another font's widths
    // keep centred texts centred and numbers right-aligned.
    double x = item.x;
    const char* anchor = "";
    // The model's x is the left end, so the anchor is shifted by the width: a text at 100 that is
    // 40 wide is anchored at 120 when centred and at 140 when right-aligned.
    if (item.align == Align::kCenter) {
      x += item.width / 2;
      anchor = " text-anchor=\"middle\"";
    } else if (item.align == Align::kRight) {
      x += item.width;
      anchor = " text-anchor=\"end\"";
    }
    out += "<text class=\"" + std::string(font_class(item.font)) + "\" x=\"" + number(x) + "\" y=\"" +
           number(item.y) + "\" font-size=\"" + number(item.size) + "\"" + anchor + ">" + escaped(item.text) +
           "</text>\n";
  }
  return out;
}

}  // namespace

std::string svg_page(const PageModel& model, std::size_t page, const std::string& title) {
  const Page& content = model.pages[page];
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // Only the outer size is converted to millimetres, 72 points being 25.4 mm. The viewBox stays in
  // points, so the coordinates need no scaling.
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" "
         "width=\"" +
         number(model.width * 25.4 / 72) + "mm\" height=\"" + number(model.height * 25.4 / 72) +
         "mm\" viewBox=\"0 0 " + number(model.width) + " " + number(model.height) + "\">\n";
  out += "<title>" + escaped(title.empty() ? "Puzzles" : title) + " \xe2\x80\x93 page " + std::to_string(page + 1) +
         "</title>\n";
  out +=
      "<style>text{white-space:pre;fill:#000}"
      ".s{font-family:Helvetica,Arial,'Liberation Sans',sans-serif}"
      ".b{font-family:Helvetica,Arial,'Liberation Sans',sans-serif;font-weight:bold}"
      ".m{font-family:Courier,'Courier New','Liberation Mono',monospace}"
      ".mb{font-family:Courier,'Courier New','Liberation Mono',monospace;font-weight:bold}</style>\n";
  out += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
  // The set makes a drawing placed several times be defined once, since an id must be unique in
  // the document.
  std::set<std::size_t> used;
  for (const Placement& placement : content.placed) used.insert(placement.drawing);
  if (!used.empty()) {
    out += "<defs>\n";
    for (const std::size_t drawing : used) {
      out += "<g id=\"d" + std::to_string(drawing) + "\">\n" + drawing_svg(model.shared[drawing]) + "</g>\n";
    }
    out += "</defs>\n";
  }
  out += drawing_svg(content.drawing);
  for (const Placement& placement : content.placed) {
    out += "<use xlink:href=\"#d" + std::to_string(placement.drawing) + "\" x=\"" + number(placement.x) + "\" y=\"" +
           number(placement.y) + "\"/>\n";
  }
  out += "</svg>\n";
  return out;
}

}  // namespace lettercross
