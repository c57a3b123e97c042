#pragma once
// The long-lived data objects the start scene makes: the progress store (with its scene values
// from "GameDataScene"), the configuration and the clock service. All survive scene loads; a
// second start scene's copies remove themselves.

namespace data {

void CreateDataObjects();

}  // namespace data
