#pragma once

#include <string>
#include <system_error>
#include <vector>

#include "calc/orientation_optimiser.h"

// The --map picture as a PNG: the pairs of two scanners' orientations, first scanner from
// left to right, second from top to bottom, green pairs in green (darker the wider their
// tolerance), the proposal in red within its tolerance square. A ToleranceMapWriter.
bool write_tolerance_map(const std::vector<int>& tolerances, const OrientationProposal& proposal,
                         const std::string& path, std::error_code& error);
