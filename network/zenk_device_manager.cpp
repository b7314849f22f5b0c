#include "network/zenk_device_manager.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "network/adapter_probe.h"
#include "network/listed_probe_run.h"
#include "network/probe_run.h"

namespace Network {

namespace {

// The adapter service of a manager built on first use: there is none, so every query fails.
class NoNetworkAdapters final : public platform::NetworkAdapters {
  public:
    std::optional<std::vector<platform::NetworkAdapter>> adapters() const override {
        return std::nullopt;
    }
};

bool contains_any(const std::string& description, const std::vector<std::string>& names) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
        return description.find(name) != std::string::npos;
    });
}

bool passes_filter(const std::string& description, const std::vector<std::string>& filter) {
    return filter.empty() || contains_any(description, filter);
}

}  // namespace

ZenkDeviceManager* ZenkDeviceManager::current_ = nullptr;

ZenkDeviceManager::ZenkDeviceManager(platform::NetworkAdapters& adapters,
                                     DiscoverySettings settings)
    : adapters_(adapters), settings_(settings) {
    current_ = this;
}

ZenkDeviceManager::~ZenkDeviceManager() {
    if (current_ == this) {
        current_ = nullptr;
    }
}

ZenkDeviceManager& ZenkDeviceManager::instance() {
    if (current_ == nullptr) {
        static NoNetworkAdapters no_adapters;
        static std::unique_ptr<ZenkDeviceManager> first_use;
        first_use = std::make_unique<ZenkDeviceManager>(no_adapters);
    }
    return *current_;
}

bool ZenkDeviceManager::adapter_present(const std::vector<std::string>& names) const {
    const std::optional<std::vector<platform::NetworkAdapter>> adapters = adapters_.adapters();
    return adapters && std::any_of(adapters->begin(), adapters->end(),
                                   [&](const platform::NetworkAdapter& adapter) {
                                       return contains_any(adapter.description, names);
                                   });
}

void ZenkDeviceManager::discover_devices(const std::vector<std::string>& adapter_filter,
                                         bool stop_at_first, bool all_networks) {
    known_devices_.clear();
    devices_.clear();

    // Diagnostics go to the observer, or nowhere.
    DiscoveryObserver no_observer;
    DiscoveryObserver& observer = observer_ != nullptr ? *observer_ : no_observer;

    const std::optional<std::vector<platform::NetworkAdapter>> listed = adapters_.adapters();
    // Without the adapter list, the probe addresses are still asked.
    if (!listed) {
        observer.adapters_unavailable();
    }
    const std::vector<platform::NetworkAdapter> adapters =
        listed.value_or(std::vector<platform::NetworkAdapter>{});
    std::vector<AdapterProbe> probes;
    for (const platform::NetworkAdapter& adapter : adapters) {
        if (passes_filter(adapter.description, adapter_filter)) {
            probes.push_back(broadcast_probe(adapter, all_networks));
        }
    }
    std::vector<ProbeOutcome> outcomes = run_probes(probes, settings_, stop_at_first);

    // Every record built in this run takes the next number, also one later dropped as a
    // duplicate.
    std::uint32_t next_id = 0;
    bool probed_one = false;  // an adapter was probed
    for (std::size_t i = 0; i < probes.size(); ++i) {
        if (!outcomes[i].reached.empty()) {
            probed_one = true;
            outcomes[i].counts.duplicates =
                add_replies(outcomes[i].replies, probes[i].adapter, next_id, stop_at_first);
            if (stop_at_first) {
                break;  // after the first adapter probed, found or not
            }
        }
    }

    // What each adapter got, in the adapters' order.
    std::size_t probe = 0;
    for (const platform::NetworkAdapter& adapter : adapters) {
        if (!passes_filter(adapter.description, adapter_filter)) {
            observer.adapter_filtered_out(adapter);
            continue;
        }
        const ProbeOutcome& outcome = outcomes[probe++];
        for (const RequestFailure& failure : outcome.failures) {
            observer.request_failed(adapter, failure.destination, failure.step, failure.reason);
        }
        if (!outcome.reached.empty()) {
            observer.adapter_probed(adapter, outcome.reached, outcome.counts);
        }
    }
    if (probe_addresses_.empty() || (stop_at_first && probed_one)) {
        return;
    }
    ListedProbeOutcome listed_outcome = run_listed_probe(probe_addresses_, settings_);
    listed_outcome.counts.replies.duplicates =
        add_replies(listed_outcome.replies, {}, next_id, stop_at_first);
    observer.addresses_probed(listed_outcome.counts);
}

int ZenkDeviceManager::add_replies(const std::vector<DeviceValues>& replies,
                                   const platform::NetworkAdapter& adapter, std::uint32_t& next_id,
                                   bool stop_at_first) {
    int duplicates = 0;
    for (const DeviceValues& values : replies) {
        ZenkDevice device(next_id++, values, adapter);
        if (known_devices_.contains(&device)) {
            ++duplicates;
            continue;
        }
        known_devices_.insert(&devices_.emplace_back(std::move(device)));
        if (stop_at_first) {
            break;
        }
    }
    return duplicates;
}

}  // namespace Network
