#include "platform/desktop_internet_settings.h"

#include "platform/environment_internet_settings.h"
#include "platform/gsettings_internet_settings.h"

namespace platform {

std::unique_ptr<InternetSettings> desktop_internet_settings() {
    if (GsettingsInternetSettings::available()) {
        return std::make_unique<GsettingsInternetSettings>();
    }
    return std::make_unique<EnvironmentInternetSettings>();
}

}  // namespace platform
