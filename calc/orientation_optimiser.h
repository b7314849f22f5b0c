#pragma once

#include <string>
#include <vector>

#include "calc/calculator_window.h"
#include "calc/orientation_search.h"

// The answer to: how few scanners, at which orientations, and how precisely mounted.
struct OrientationProposal {
    enum class Outcome {
        green,          // the fewest scanners with the widest mounting tolerance
        nothing_green,  // no number of scanners up to the limit gives the green verdict
        input_error,    // the inputs do not pass the run's checks, the matching of
                        // distance and module width to the scanner type included
        unconfirmed,    // the ordinary run of the proposal did not turn green (a fault)
        cancelled,
    };
    Outcome outcome = Outcome::cancelled;
    int tried = 0;                      // the most scanners searched in full; 0 for none
    int scanners = 0;                   // green: the fewest; nothing green: the fewest that
                                        // read as much as the most tried
    std::vector<int> orientations;      // one per scanner; nothing green: the best coverage found
    int tolerance = -1;                 // green: degrees every scanner may be off, in any
                                        // combination
    int covered = 0;                    // label angles 0 ... 359 read
    std::vector<int> unread;            // the label angles nobody reads
    std::vector<std::string> messages;  // input error: the run's error messages
    int threads = 1;                    // the most that worked at once
};

// The outcome in words: "green", "nothing green", "input error", "unconfirmed", "cancelled".
const char* outcome_name(OrientationProposal::Outcome outcome);

// Searches the orientations for the inputs of the window (all but the number of scanners and
// their orientations; each scanner keeps the mirror speed of its row), trying 1 ...
// max_scanners scanners. Of the green orientations with the widest tolerance it proposes one
// whose run brings no note if there is one, then the one nearest to the window's
// orientations. A green proposal is confirmed by one ordinary calculation run.
OrientationProposal propose_orientations(const CalculatorWindow& inputs, int max_scanners,
                                         const SearchControl& control);

// The mounting tolerance of every pair of orientations of the first two scanners with the
// window's inputs (-1 where not green), entry first * 180 + second; empty when the inputs
// do not pass the run's checks or distance and module width do not match.
std::vector<int> two_scanner_tolerance_map(const CalculatorWindow& inputs);
