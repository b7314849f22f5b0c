#pragma once

#include "calc_model/optimise_command.h"

class CalculatorDialogs;
namespace platform {
class Shell;
}

// Runs --optimise: the window hidden, its defaults, then the settings file; prints the
// proposal and writes the settings file and the map asked for. Returns the exit status.
int run_optimise(const OptimiseCommand& command, CalculatorDialogs& dialogs,
                 platform::Shell& links);
