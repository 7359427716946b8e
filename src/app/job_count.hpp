// How many threads --check and --generate use.
#pragma once

#include "app/options.hpp"

namespace lettercross {

// --jobs when given, else one per online processor (at least one).
unsigned job_count(const Options& options);

}  // namespace lettercross
