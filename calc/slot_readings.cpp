/*
 * Works out, for each scanner slot of a run, which label angles it reads at every scan line
 * orientation, and which edges and notes the run's checks would give there. Slots are first
 * grouped into rows by mirror speed, then the orientations are shared out to the workers, a thread
 * computing one orientation for all rows at a time. Threads write to the results only at the
 * orientation they were given, so no lock is needed. The notes are gathered into the returned
 * readings once all threads are done.
 */
#include "calc/slot_readings.h"

#include "calc/coverage_checks.h"
#include "calc/reading_field_calc.h"

std::vector<SlotReadings> slot_readings(const CalculationRecords& run, int slots) {
    // With one thread nothing is shared out: the calling thread takes every orientation itself,
    // and the zero share has no effect.
    SearchWorkers alone(1, {});
    return slot_readings(run, slots, alone);
}

std::vector<SlotReadings> slot_readings(const CalculationRecords& run, int slots,
                                        SearchWorkers& workers) {
    const CalculationInputs& in = run.inputs;
    CReadingFieldCalc calculation(in.scan_frequency, in.reading_distance, run.beam_length,
                                  in.transport_speed, in.module_width, in.barcode_height,
                                  in.print_ratio, in.read_reliability, in.code_type,
                                  in.low_bar_height, in.scanner_model);
    std::vector<SlotReadings> readings(static_cast<std::size_t>(slots));
    for (SlotReadings& slot : readings) {
        // Both lists get their full length before any thread starts, so that threads fill separate
        // elements and no list is moved under another thread.
        slot.reads.resize(scan_line_orientations);
        slot.edges.resize(scan_line_orientations);
    }
    // A scanner's flags depend only on its own orientation and mirror speed, so one
    // computation gives, at one orientation, every slot of each mirror speed; and the slots of
    // one speed read alike, so each takes the readings of the first slot of its speed.
    ScannerSetup setup;
    std::vector<int> row_of_slot;
    std::vector<std::size_t> first_slot_of_row;
    for (int s = 0; s < slots; ++s) {
        const double speed = run.setup.mirror_speed[static_cast<std::size_t>(s)];
        int row = 0;
        // Speeds match only when exactly equal. Speeds 5, 7, 5 give rows 0, 1, 0 and first slots
        // 0, 1, so two rows are computed for three slots.
        while (row < setup.count && setup.mirror_speed[static_cast<std::size_t>(row)] != speed) {
            ++row;
        }
        if (row == setup.count) {
            setup.mirror_speed[static_cast<std::size_t>(setup.count++)] = speed;
            first_slot_of_row.push_back(static_cast<std::size_t>(s));
        }
        row_of_slot.push_back(row);
    }
    // A calculation for each thread, as a run keeps its state in the object; each
    // orientation's noted flags apart, as neighbouring orientations share the words of `noted`.
    std::vector<CReadingFieldCalc> calculations(static_cast<std::size_t>(workers.threads()),
                                                calculation);
    // Each flag is a whole char, as the packed bits of a bool vector could not be written by two
    // threads at once.
    std::vector<std::vector<char>> noted(readings.size(),
                                         std::vector<char>(scan_line_orientations, 0));
    workers.share_out(scan_line_orientations, [&](int thread, std::size_t orientation) {
        const int o = static_cast<int>(orientation);
        ScannerSetup at_o = setup;
        at_o.orientation.fill(o);
        ReadingFieldResult result;
        result.count = at_o.count;
        calculations[static_cast<std::size_t>(thread)].calculate_reading_field(at_o, result);
        // Slots go in rising order, so the first slot of a speed is complete at this orientation
        // before a later one copies from it.
        for (std::size_t s = 0; s < readings.size(); ++s) {
            const auto row = static_cast<std::size_t>(row_of_slot[s]);
            if (const std::size_t first = first_slot_of_row[row]; first < s) {
                readings[s].reads[orientation] = readings[first].reads[orientation];
                readings[s].edges[orientation] = readings[first].edges[orientation];
                noted[s][orientation] = noted[first][orientation];
                continue;
            }
            const auto& flags = result.read_flags[row];
            LabelAngleSet& reads = readings[s].reads[static_cast<std::size_t>(o)];
            for (int j = 0; j < circle_label_angles; ++j) {
                if (flags[static_cast<std::size_t>(j)] != 0) {
                    reads.set(j);
                }
            }
            noted[s][orientation] =
                scan_beam_misses_label(flags, o, run.setup.mirror_speed[s] != 0, run.half_width,
                                       in.reading_distance, in.barcode_length, in.barcode_height);
            const ScannerReadingAreas found = find_reading_areas(flags, o);
            if (found.edges_checked) {
                LabelAngleSet& edges = readings[s].edges[static_cast<std::size_t>(o)];
                for (const int edge : {found.area.first_from, found.area.first_to,
                                       found.area.second_from, found.area.second_to}) {
                    edges.set(edge);
                }
            }
        }
    });
    // share_out has returned, so this thread alone sets the bits of noted.
    for (std::size_t s = 0; s < readings.size(); ++s) {
        for (int o = 0; o < scan_line_orientations; ++o) {
            if (noted[s][static_cast<std::size_t>(o)] != 0) {
                readings[s].noted.set(o);
            }
        }
    }
    return readings;
}
