#pragma once

#include "calc/calculator_window.h"

// Matches module width (mm) and reading distance (m) against the limits of the model and
// type. ok becomes 1 on a match, else 0, with one or two range messages in the status list
// and its colour set to red. half_width (m) is read off the module class's reading-field
// curve, clamped to the curve's end when the distance lies outside it; beam_length (m) is
// the distance to the end of the scan line. A model or type the catalogue does not know
// matches nothing: ok 0 and a red list without a message, half_width 0.
void check_matching_distance_module(CalculatorWindow& window, int model_index, int type_index,
                                    double& beam_length, int& ok, double& half_width,
                                    double module_width, double reading_distance);
