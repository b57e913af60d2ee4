// Precompiled for the game layer.
#pragma once

#include "StandardHeaders.h"
#include "engine/Prelude.h"
