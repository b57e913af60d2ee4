// Precompiled for the layers that speak JSON in most of their files.
#pragma once

#include <nlohmann/json.hpp>

#include "StandardHeaders.h"
