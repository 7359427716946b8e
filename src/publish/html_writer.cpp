#include "publish/html_writer.hpp"

namespace lettercross {

std::string html_page(const std::vector<PublishedPuzzle>&, const std::string& title) { return title; }

}  // namespace lettercross
