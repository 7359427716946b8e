// The difficulty features as one JSON object, the same in --check and
// --explain: {"level", "steps", "case_splits": [{"cases", "depth"}],
// "most_undecided"}.
#pragma once

#include "app/json_writer.hpp"
#include "explain/difficulty_features.hpp"

namespace lettercross {

void write_difficulty(JsonWriter& json, const DifficultyFeatures& features);

}  // namespace lettercross
