#pragma once

#include <vector>

#include "calc/calculation_driver.h"
#include "calc/orientation_search.h"
#include "calc/search_workers.h"

// What each of the first `slots` scanners of a completed run would read at every
// whole-degree orientation 0 ... 179, each keeping its mirror speed, with the run's other
// inputs; the edges are those the run's full-circle check would test, the notes those its
// scan beam check would add.
std::vector<SlotReadings> slot_readings(const CalculationRecords& run, int slots);
// The same, the orientations shared out to the workers.
std::vector<SlotReadings> slot_readings(const CalculationRecords& run, int slots,
                                        SearchWorkers& workers);
