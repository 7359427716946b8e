/*
 * Turns a page model into the bytes of a PDF file. pdf_document first reserves a number for each
 * object, then writes the objects through PdfFile, which notes where each one starts, and finally
 * has the offset table added. Shared drawings and pages go through the same translation into
 * drawing operators. The model measures y downwards and PDF upwards, so y is subtracted from a
 * base on the way out.
 */
#include "publish/pdf_writer.hpp"

#include <algorithm>
#include <cstdio>

#include "console/utf8.hpp"

namespace lettercross {
namespace {

// A coordinate in points, with at most two decimals and no trailing zeros.
void put_number(std::string& out, double value) {
  char text[32];
  // The cast cuts towards zero, so half is added away from zero first: 28.346 gives 2835 and is
  // written 28.35.
  const long hundredths = static_cast<long>(value * 100 + (value < 0 ? -0.5 : 0.5));
  const long whole = hundredths / 100;
  long part = hundredths % 100;
  // The remainder takes the sign of the value: -125 splits into -1 and -25, and the second minus
  // must not be printed.
  if (part < 0) part = -part;
  int length;
  if (part == 0) {
    length = std::snprintf(text, sizeof text, "%s%ld", hundredths < 0 && whole == 0 ? "-" : "", whole);
  } else if (part % 10 == 0) {
    // A value such as -0.5 has the whole part 0, which carries no sign, so the minus is written
    // separately.
    length = std::snprintf(text, sizeof text, "%s%ld.%ld", hundredths < 0 && whole == 0 ? "-" : "", whole, part / 10);
  } else {
    length = std::snprintf(text, sizeof text, "%s%ld.%02ld", hundredths < 0 && whole == 0 ? "-" : "", whole, part);
  }
  out.append(text, static_cast<std::size_t>(length));
}

// Writes a PDF literal string. A bare parenthesis or backslash could end or alter it, and a reader
// takes a raw carriage return for a line feed, so these are escaped.
void put_string(std::string& out, const std::string& bytes) {
  out += '(';
  for (const char c : bytes) {
    if (c == '(' || c == ')' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  out += ')';
}

// The font resources: /F0../F3 the text fonts in Font order, /F4 Symbol.
constexpr int kSymbolFont = 4;

// Writes a drawing's lines and texts; a model point (x, y) lands at
// (x + dx, base - y).
std::string drawing_content(const Drawing& drawing, double dx, double base) {
  std::string out;
  // Starting at -1, which matches no real width or gray, makes the first line write both settings.
  double width = -1;
  double gray = -1;
  bool open_path = false;
  for (const LineItem& item : drawing.lines) {
    if (item.width != width || item.gray != gray) {
      // S paints the collected path with the settings then in force, so it has to come before a
      // new width or gray. Neighbouring lines of one style share a single S.
      if (open_path) out += "S\n";
      open_path = false;
      if (item.width != width) {
        put_number(out, item.width);
        out += " w\n";
        width = item.width;
      }
      if (item.gray != gray) {
        put_number(out, item.gray);
        out += " G\n";
        gray = item.gray;
      }
    }
    put_number(out, item.x1 + dx);
    out += ' ';
    put_number(out, base - item.y1);
    out += " m ";
    put_number(out, item.x2 + dx);
    out += ' ';
    put_number(out, base - item.y2);
    out += " l\n";
    open_path = true;
  }
  if (open_path) out += "S\n";
  if (drawing.texts.empty()) return out;
  out += "BT\n";
  int font = -1;
  double size = -1;
  for (const TextItem& item : drawing.texts) {
    // Tm sets an absolute position, so an item does not depend on where the previous one ended.
    // Within an item, Tj advances by itself and the runs join up.
    out += "1 0 0 1 ";
    put_number(out, item.x + dx);
    out += ' ';
    put_number(out, base - item.y);
    out += " Tm";
    for (const EncodedRun& run : encode_text(item.text)) {
      const int wanted = run.symbol ? kSymbolFont : static_cast<int>(item.font);
      if (wanted != font || item.size != size) {
        out += " /F" + std::to_string(wanted) + ' ';
        put_number(out, item.size);
        out += " Tf";
        font = wanted;
        size = item.size;
      }
      out += ' ';
      put_string(out, run.bytes);
      out += " Tj";
    }
    out += '\n';
  }
  out += "ET\n";
  return out;
}

// A text string of the document's information: UTF-16BE with its mark.
std::string info_string(const std::string& utf8) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "<FEFF";
  const auto put_unit = [&](unsigned unit) {
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 15];
  };
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Char c = next_utf8_char(std::string_view(utf8).substr(at));
    const char32_t code = c.valid ? c.code_point : 0xFFFD;
    // A zero length still moves on by one byte, so the loop ends.
    at += c.length == 0 ? 1 : c.length;
    // Beyond 16 bits a surrogate pair is needed: U+1F600 less 0x10000 is 0xF600, which gives D83D
    // and DE00.
    if (code >= 0x10000) {
      put_unit(0xD800 + ((code - 0x10000) >> 10));
      put_unit(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      put_unit(static_cast<unsigned>(code));
    }
  }
  return out + ">";
}

// Object n keeps its offset in offsets_[n - 1], since the numbers start at 1. Each reserved number
// must be written before finish, or its table entry stays at offset 0.
class PdfFile {
 public:
  PdfFile() { out_ = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n"; }

  // Object numbers are handed out in advance, so objects can name each
  // other before they are written.
  int reserve() {
    offsets_.push_back(0);
    return static_cast<int>(offsets_.size());
  }

  void object(int number, const std::string& body) {
    offsets_[static_cast<std::size_t>(number - 1)] = out_.size();
    out_ += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
  }

  void stream(int number, const std::string& dictionary, const std::string& data) {
    // The length counts the data alone; the line break before endstream is not part of it.
    object(number, "<< " + dictionary + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data +
                       "\nendstream");
  }

  std::string finish(int root, int info) {
    const std::size_t xref = out_.size();
    out_ += "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
    char entry[24];
    for (const std::size_t offset : offsets_) {
      // An entry must be exactly 20 bytes, line feed included, because readers find entry n by
      // multiplying.
      std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
      out_ += entry;
    }
    out_ += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " + std::to_string(root) +
            " 0 R /Info " + std::to_string(info) + " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    // The buffer is moved out, so this has to be the last call on the object.
    return std::move(out_);
  }

 private:
  std::string out_;
  std::vector<std::size_t> offsets_;
};

std::string reference(int number) { return std::to_string(number) + " 0 R"; }

}  // namespace

std::string pdf_document(const PageModel& model, const PdfInfo& info) {
  PdfFile pdf;
  const int catalog = pdf.reserve();
  const int pages = pdf.reserve();
  const int fonts = pdf.reserve();
  const int resources = pdf.reserve();
  const int document_info = pdf.reserve();
  std::vector<int> forms;
  for (std::size_t i = 0; i < model.shared.size(); ++i) forms.push_back(pdf.reserve());
  std::vector<int> page_objects;
  for (std::size_t i = 0; i < model.pages.size(); ++i) {
    page_objects.push_back(pdf.reserve());
    // The content's number is the page's plus one, which the loop that writes the pages relies on.
    pdf.reserve();  // its content
  }

  pdf.object(catalog, "<< /Type /Catalog /Pages " + reference(pages) + " >>");
  std::string kids;
  for (const int page : page_objects) kids += (kids.empty() ? "" : " ") + reference(page);
  std::string media = "[0 0 ";
  put_number(media, model.width);
  media += ' ';
  put_number(media, model.height);
  media += ']';
  // The paper size and resources stand on the parent node, and the pages inherit them.
  pdf.object(pages, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(page_objects.size()) +
                        " /MediaBox " + media + " /Resources " + reference(resources) + " >>");
  std::string font_list;
  for (const Font font : {Font::kSans, Font::kSansBold, Font::kMono, Font::kMonoBold}) {
    font_list += "/F" + std::to_string(static_cast<int>(font)) + " << /Type /Font /Subtype /Type1 /BaseFont /" +
                 font_name(font) + " /Encoding /WinAnsiEncoding >> ";
  }
  font_list += "/F" + std::to_string(kSymbolFont) + " << /Type /Font /Subtype /Type1 /BaseFont /Symbol >>";
  pdf.object(fonts, "<< " + font_list + " >>");
  std::string xobjects;
  for (std::size_t i = 0; i < forms.size(); ++i) xobjects += "/T" + std::to_string(i) + " " + reference(forms[i]) + " ";
  pdf.object(resources, "<< /ProcSet [/PDF /Text] /Font " + reference(fonts) + " /XObject << " + xobjects + ">> >>");
  pdf.object(document_info, "<< /Title " + info_string(info.title) + " /Producer " + info_string(info.producer) +
                                " /Creator " + info_string(info.producer) + " >>");

  for (std::size_t i = 0; i < model.shared.size(); ++i) {
    // The form's own space has the drawing's origin at (0, 0) and y up.
    const Drawing& drawing = model.shared[i];
    Box box{0, 0, 0, 0};
    for (const LineItem& item : drawing.lines) {
      box.right = std::max({box.right, item.x1 + item.width, item.x2 + item.width});
      box.bottom = std::max({box.bottom, item.y1 + item.width, item.y2 + item.width});
    }
    for (const TextItem& item : drawing.texts) {
      box.right = std::max(box.right, item.x + item.width);
      box.bottom = std::max(box.bottom, item.y + item.size);
    }
    // Readers clip a form to this box, so it gets 2 points to spare on each side. With y turned
    // upwards, a right edge of 200 and a bottom of 100 give [-2 -102 202 2].
    std::string dictionary = "/Type /XObject /Subtype /Form /BBox [-2 ";
    put_number(dictionary, -box.bottom - 2);
    dictionary += ' ';
    put_number(dictionary, box.right + 2);
    dictionary += " 2] /Resources << /ProcSet [/PDF /Text] /Font " + reference(fonts) + " >>";
    pdf.stream(forms[i], dictionary, drawing_content(drawing, 0, 0));
  }

  for (std::size_t i = 0; i < model.pages.size(); ++i) {
    const Page& page = model.pages[i];
    const int page_object = page_objects[i];
    pdf.object(page_object, "<< /Type /Page /Parent " + reference(pages) + " /Contents " +
                                reference(page_object + 1) + " >>");
    std::string content = drawing_content(page.drawing, 0, model.height);
    for (const Placement& placement : page.placed) {
      content += "q 1 0 0 1 ";
      put_number(content, placement.x);
      content += ' ';
      // The shift moves the form's origin, and q and Q confine it to this placement. On a page 842
      // high, a form placed at y 100 starts at 742, and its text at y 20 lands at 722.
      put_number(content, model.height - placement.y);
      content += " cm /T" + std::to_string(placement.drawing) + " Do Q\n";
    }
    pdf.stream(page_object + 1, "", content);
  }
  return pdf.finish(catalog, document_info);
}

}  // namespace lettercross
