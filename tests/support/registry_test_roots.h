#pragma once

#include <windows.h>

#include <random>
#include <string>

// Two empty keys of the current user standing in for the registry's roots in a test, removed at
// the end with everything below them.
class RegistryTestRoots {
  public:
    RegistryTestRoots() {
        path_ = L"Software\\VandorTest-" + std::to_wstring(std::random_device()());
        RegCreateKeyExW(HKEY_CURRENT_USER, (path_ + L"\\machine").c_str(), 0, nullptr, 0,
                        KEY_ALL_ACCESS, nullptr, &machine_, nullptr);
        RegCreateKeyExW(HKEY_CURRENT_USER, (path_ + L"\\user").c_str(), 0, nullptr, 0,
                        KEY_ALL_ACCESS, nullptr, &user_, nullptr);
    }
    ~RegistryTestRoots() {
        RegCloseKey(machine_);
        RegCloseKey(user_);
        RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
    }
    RegistryTestRoots(const RegistryTestRoots&) = delete;
    RegistryTestRoots& operator=(const RegistryTestRoots&) = delete;

    HKEY machine() const { return machine_; }
    HKEY user() const { return user_; }

  private:
    std::wstring path_;
    HKEY machine_ = nullptr;
    HKEY user_ = nullptr;
};
