/*
 * Writes the difficulty features into a JsonWriter the caller holds, at its current place, so the
 * caller writes the key first.
 */
#include "app/difficulty_json.hpp"

namespace lettercross {

void write_difficulty(JsonWriter& json, const DifficultyFeatures& features) {
  json.begin_object().key("level").value(difficulty_name(features.level)).key("steps").value(features.steps);
  // With no case splits the array stays, empty.
  json.key("case_splits").begin_array();
  for (const CaseSplit& split : features.case_splits) {
    json.begin_object().key("cases").value(split.cases).key("depth").value(split.depth).end_object();
  }
  json.end_array().key("most_undecided").value(features.most_undecided).end_object();
}

}  // namespace lettercross
