// Where a fatal file failure happened: the number the error report shows
// after "pgm-ctr:". Each file step has its own, so a report names the step.
#pragma once

namespace lettercross::fault_location {

// Reading the puzzle file.
constexpr int kPuzzleOpen = 10;     // opening it, and refusing what is not a regular file
constexpr int kPuzzleRead = 11;     // reading its bytes
constexpr int kPuzzlePastEnd = 12;  // fewer than four lines

// Rewriting the puzzle file in place.
constexpr int kRewriteOpen = 20;    // opening it for writing
constexpr int kRewriteWrite = 21;   // writing the new lines
constexpr int kRewriteFinish = 22;  // cutting off the old rest and syncing it

// Appending a report: the open is at the block's number, its writes one
// after it and its close two after it.
constexpr int kSolutionReport = 30;
constexpr int kNoSolutionReport = 40;
constexpr int kReportWriteStep = 1;
constexpr int kReportCloseStep = 2;

}  // namespace lettercross::fault_location
