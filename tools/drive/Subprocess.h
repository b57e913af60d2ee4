#pragma once

#include "drive/Subcommand.h"

namespace pomble::drive {

/// Runs this program again and answers its report. The game keeps state in statics, so a second start of it needs a
/// process of its own.
Report RunSelf(const std::vector<std::string>& arguments);

/// Adds the other run's counts to `report`, and throws Failure if that run failed.
void Absorb(Report& report, const Report& other);

}  // namespace pomble::drive
