#pragma once

#include <memory>

#include "platform/internet_settings.h"

namespace platform {

// The desktop's proxy settings: GNOME's where its schema is installed, else the environment's.
std::unique_ptr<InternetSettings> desktop_internet_settings();

}  // namespace platform
