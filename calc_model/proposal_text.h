#pragma once

#include <string>

#include "calc/orientation_optimiser.h"

// The proposal as lines for a person, each ended by a line feed.
std::string proposal_text(const OrientationProposal& proposal);

// The proposal as one JSON object in UTF-8, ended by a line feed.
std::string proposal_json(const OrientationProposal& proposal);
