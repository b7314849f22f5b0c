#include "platform/desktop_internet_settings.h"

#include "platform/environment_internet_settings.h"
#include "platform/gsettings_internet_settings.h"

namespace platform {

namespace {

// Chooses its backend when the settings are first used, not when the program starts: finding
// out whether GNOME's schema is installed runs the gsettings command, and most runs of a
// program never look at the proxy.
class DesktopInternetSettings final : public InternetSettings {
  public:
    std::optional<ProxyInfo> query_proxy() override { return backend().query_proxy(); }
    bool set_proxy(const ProxyInfo& info) override { return backend().set_proxy(info); }
    bool read_only() const override { return backend().read_only(); }

  private:
    InternetSettings& backend() const {
        if (!backend_) {
            if (GsettingsInternetSettings::available()) {
                backend_ = std::make_unique<GsettingsInternetSettings>();
            } else {
                backend_ = std::make_unique<EnvironmentInternetSettings>();
            }
        }
        return *backend_;
    }

    mutable std::unique_ptr<InternetSettings> backend_;
};

}  // namespace

std::unique_ptr<InternetSettings> desktop_internet_settings() {
    return std::make_unique<DesktopInternetSettings>();
}

}  // namespace platform
