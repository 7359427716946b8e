// What each check last concluded, with what it read then. A check reads only
// the open digits of its own letters and the carries of its own equation, so
// while those stay the same it concludes the same again and need not be
// tried: after a step most letters and carries are as they were.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "explain/deduction.hpp"

namespace lettercross {

using CarryRow = std::array<signed char, 4>;

class CheckMemo {
 public:
  explicit CheckMemo(std::size_t count) : seen_(count) {}

  // What check `check`, reading `letters` of `domains` and the carries
  // `carries` of its equation, concluded when it last read the same: nothing
  // for a check never tried on these.
  const std::optional<Deduction>* recall(std::size_t check, const std::vector<int>& letters, const Domains& domains,
                                         const CarryRow& carries) const {
    const Seen& seen = seen_[check];
    if (!seen.known || seen.carries != carries) return nullptr;
    for (const int letter : letters) {
      if (seen.digits[letter] != domains[letter]) return nullptr;
    }
    return &seen.concluded;
  }

  void remember(std::size_t check, const Domains& domains, const CarryRow& carries,
                const std::optional<Deduction>& concluded) {
    Seen& seen = seen_[check];
    seen.known = true;
    seen.digits = domains;
    seen.carries = carries;
    seen.concluded = concluded;
  }

 private:
  struct Seen {
    bool known = false;
    Domains digits{};
    CarryRow carries{};
    std::optional<Deduction> concluded;
  };
  std::vector<Seen> seen_;
};

}  // namespace lettercross
