#pragma once

#include "calc/calculation_records.h"
#include "calc/calculator_window.h"

// The records of one calculation run.
struct CalculationRecords {
    CalculationInputs inputs;
    ScannerSetup setup;
    ReadingFieldResult result;
    ReadingAreas areas;
    bool calculated = false;  // the inputs passed their checks and the field was computed
    // Distance and module width match the scanner type; when they do not, the field was
    // computed with the nearest valid half width.
    bool matched = false;
    double beam_length = 0.0;  // m, from the distance and module matching
    double half_width = 0.0;   // m, from the distance and module matching
};

// One calculation run from the current contents of the window: reads and checks the
// inputs, matches distance and module width, computes and draws the reading field, runs
// the coverage checks and reports through the window. Returns the run's final records;
// after an input error the result and areas are the cleared ones.
CalculationRecords do_calculation(CalculatorWindow& window);
