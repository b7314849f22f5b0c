/*
 * Lists the present USB devices, reads their state and asks Windows to eject one. A device is
 * known outside by its instance id text, and located turns that id back into a device node on each
 * later call. So no handle is kept between calls, and a device unplugged meanwhile shows up as a
 * missing status or a failed eject.
 */
#include "platform/win32/win32_usb_devices.h"

#include <windows.h>

#include <cfgmgr32.h>
#include <setupapi.h>

#include <vector>

#include "platform/win32/wide_text.h"

namespace platform {

namespace {

// The device's description, or none when it has none.
std::optional<std::string> description(HDEVINFO set, SP_DEVINFO_DATA& device) {
    DWORD size = 0;
    std::vector<BYTE> buffer;
    // The first call has an empty buffer and learns the size in bytes; the next one reads the
    // text. If the text grew in between, the loop goes round again; an error that asks for no
    // larger buffer ends it.
    while (!SetupDiGetDeviceRegistryPropertyW(set, &device, SPDRP_DEVICEDESC, nullptr,
                                              buffer.data(), static_cast<DWORD>(buffer.size()),
                                              &size)) {
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || size <= buffer.size()) {
            return std::nullopt;
        }
        // The extra zeroed character ends the text even if the stored value lacks its terminator.
        buffer.assign(size + sizeof(wchar_t), 0);
    }
    return utf8_text(reinterpret_cast<const wchar_t*>(buffer.data()));
}

std::string instance_id(HDEVINFO set, SP_DEVINFO_DATA& device) {
    DWORD size = 0;
    // Asks just for the length, counted in characters with the terminating null.
    SetupDiGetDeviceInstanceIdW(set, &device, nullptr, 0, &size);
    std::wstring id(size, L'\0');
    if (size == 0 || !SetupDiGetDeviceInstanceIdW(set, &device, id.data(), size, nullptr)) {
        return {};
    }
    id.resize(id.find(L'\0'));
    return utf8_text(id);
}

std::optional<DEVINST> located(const UsbDevice& device) {
    std::wstring id = wide_text(device.instance_id);
    DEVINST instance = 0;
    // An empty id would make CM_Locate_DevNodeW find the root of the device tree, so it is turned
    // away first.
    if (id.empty() ||
        CM_Locate_DevNodeW(&instance, id.data(), CM_LOCATE_DEVNODE_NORMAL) != CR_SUCCESS) {
        return std::nullopt;
    }
    return instance;
}

}  // namespace

std::optional<std::vector<UsbDevice>> Win32UsbDevices::present_devices() const {
    const HDEVINFO set =
        SetupDiGetClassDevsW(nullptr, L"USB", nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES);
    if (set == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    std::vector<UsbDevice> devices;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD index = 0; SetupDiEnumDeviceInfo(set, index, &device); ++index) {
        devices.push_back({instance_id(set, device), description(set, device)});
    }
    SetupDiDestroyDeviceInfoList(set);
    return devices;
}

std::optional<UsbDeviceStatus> Win32UsbDevices::status(const UsbDevice& device) const {
    const std::optional<DEVINST> instance = located(device);
    ULONG status = 0;
    ULONG problem = 0;
    if (!instance || CM_Get_DevNode_Status(&status, &problem, *instance, 0) != CR_SUCCESS) {
        return std::nullopt;
    }
    return problem == 0 ? UsbDeviceStatus::working : UsbDeviceStatus::problem;
}

EjectResult Win32UsbDevices::request_eject(const UsbDevice& device) {
    const std::optional<DEVINST> instance = located(device);
    if (!instance) {
        return EjectResult::failed;
    }
    PNP_VETO_TYPE veto = PNP_VetoTypeUnknown;
    wchar_t veto_name[MAX_PATH] = {};
    const CONFIGRET result = CM_Request_Device_EjectW(*instance, &veto, veto_name, MAX_PATH, 0);
    if (result == CR_ACCESS_DENIED) {
        return EjectResult::refused;
    }
    // A veto type that was filled in counts as a failure even beside CR_SUCCESS.
    return result == CR_SUCCESS && veto == PNP_VetoTypeUnknown ? EjectResult::ejected
                                                               : EjectResult::failed;
}

}  // namespace platform
