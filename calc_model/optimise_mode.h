#pragma once

#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "calc/orientation_optimiser.h"
#include "calc_model/optimise_command.h"

// Writes the picture of two scanners' orientation pairs (two_scanner_tolerance_map) with the
// proposal marked; false when it cannot be written, with the reason in `error`.
using ToleranceMapWriter =
    std::function<bool(const std::vector<int>& tolerances, const OrientationProposal& proposal,
                       const std::string& path, std::error_code& error)>;

// Runs --optimise without a window: the calculator's defaults, then the settings file; prints
// the proposal and writes the settings file and the map asked for. Returns the exit status.
int run_optimise(const OptimiseCommand& command, const ToleranceMapWriter& write_map);
