#pragma once

#include <functional>
#include <string>
#include <system_error>

class QIODevice;

// Draws a file into memory, then writes it with platform::write_file_atomically: beside the
// target first and renamed over it, so that a failed write leaves an older file whole. On
// failure `error` holds the system's reason, or drawing_failed() when `draw` returned false.
bool write_drawn_file(const std::string& path, const std::function<bool(QIODevice&)>& draw,
                      std::error_code& error);

// The reason when Qt could not draw or encode the file, where no system call failed.
std::error_code drawing_failed();
