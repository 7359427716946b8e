// Appending a finished block of text to a file, created when missing.
#pragma once

#include <string>
#include <string_view>

#include "console/regular_file.hpp"

namespace lettercross {

// Opens the regular file `path` for appending, writes `text` with one write
// when the disk takes it all, and closes it. Without `expected` a missing
// file is created; with it the file must be that one. `location` numbers the
// step in a fatal error report: the open fails at location, a write and the
// close at the steps after it that console/fault_locations.hpp names. A
// write that falls short is taken back, so the file never holds part of
// `text`. Throws FileFailure.
void append_to_file(const std::string& path, std::string_view text, int location,
                    const FileIdentity* expected = nullptr);

// Writes all of `data` to `fd`, retrying after signals; a write that takes
// fewer bytes and then nothing more means the disk is full.
void write_all_or_fail(int fd, std::string_view data, int location);

}  // namespace lettercross
