// Appending a finished block of text to a file, created when missing.
#pragma once

#include <string>
#include <string_view>

namespace lettercross {

// Opens `path` for appending, writes `text` with one write when the disk
// takes it all, and closes it. `location` numbers the step in a fatal error
// report: the open fails at location, a write and the close at the steps after
// it that console/fault_locations.hpp names. A write that falls short leaves a prefix of `text` in the
// file, what a disk that fills up leaves. Throws FileFailure.
void append_to_file(const std::string& path, std::string_view text, int location);

// Writes all of `data` to `fd`, retrying after signals; a write that takes
// fewer bytes and then nothing more means the disk is full.
void write_all_or_fail(int fd, std::string_view data, int location);

}  // namespace lettercross
