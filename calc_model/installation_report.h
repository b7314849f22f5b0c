#pragma once

#include <string>

#include "calc_model/report_document.h"

class CalculatorSession;

// The installation report of what the session's form shows, the window's or the plain form of
// the headless modes: the inputs with the window's labels and units and the texts its lists
// show, the heading, and the verdict, reports and messages of the last run. `date` is the day
// the document names ("2026-12-31").
ReportDocument installation_report(const CalculatorSession& session, std::string date);
