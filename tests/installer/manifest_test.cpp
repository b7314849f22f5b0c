// The installer asks Windows for administrator rights as it starts: its application manifest
// requires them, as the Linux menu entry starts it through pkexec.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string manifest_of(const wchar_t* program) {
    const HMODULE module =
        LoadLibraryExW(program, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr) {
        return {};
    }
    std::string text;
    if (const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST)) {
        const HGLOBAL loaded = LoadResource(module, found);
        const auto* bytes = static_cast<const char*>(LockResource(loaded));
        if (bytes != nullptr) {
            text.assign(bytes, SizeofResource(module, found));
        }
    }
    FreeLibrary(module);
    return text;
}

TEST(InstallerManifest, RequiresAdministratorRights) {
    const std::string manifest = manifest_of(VRX410N_SETUP_PATH);
    ASSERT_FALSE(manifest.empty()) << "no manifest in the installer";
    EXPECT_NE(manifest.find(R"(<requestedExecutionLevel level="requireAdministrator")"),
              std::string::npos)
        << manifest;
}

}  // namespace
