#pragma once
// The JSON value of every table, record and setup file: member order is kept
// as it stands in the file.
#include <nlohmann/json.hpp>

using JsonData = nlohmann::ordered_json;
