#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

// scripts/demo-namespace with the programs as built: the simulated scanners on the far side of
// the script's own namespace pair, the program on this side. Needs root.

namespace {

struct CommandResult {
    int status = -1;
    std::string output;
};

CommandResult run(const std::string& command) {
    CommandResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 4096> chunk{};
    while (std::fgets(chunk.data(), chunk.size(), pipe) != nullptr) {
        result.output += chunk.data();
    }
    result.status = pclose(pipe);
    return result;
}

class DemoNamespace : public ::testing::Test {
  protected:
    void SetUp() override {
        if (geteuid() != 0) {
            GTEST_SKIP() << "creating network namespaces needs root";
        }
        // The script runs the programs of the default build.
        if (std::filesystem::path(ZENK_DEVICE_MANAGER_PATH) !=
            std::filesystem::path(source_) / "build/default/bin/ZenkDeviceManager") {
            GTEST_SKIP() << "the script runs build/default/bin; this build is elsewhere";
        }
    }

    // The script's output and status, bounded in time; the environment goes before it. A
    // machine that refuses namespaces even to root skips the test.
    CommandResult demo(const std::string& arguments, const std::string& environment = "") {
        const CommandResult result = run("cd " + source_ + " && env " + environment +
                                         " timeout 30 scripts/demo-namespace " + arguments);
        skipped_ = result.output.find("does not allow network namespaces") != std::string::npos;
        return result;
    }

    // The namespaces a run named in its first line of output.
    static std::vector<std::string> namespaces_of(const std::string& output) {
        std::vector<std::string> names;
        for (std::size_t at = output.find("vdr-demo-"); at != std::string::npos;
             at = output.find("vdr-demo-", at + 1)) {
            names.push_back(output.substr(at, output.find_first_of(" ;\n", at) - at));
        }
        return names;
    }

    std::string source_ = std::getenv("VANDOR_SOURCE_DIR");
    bool skipped_ = false;
};

TEST_F(DemoNamespace, AutostartOpensTheSimulatedScannerThroughTheDesktopShellAndEnds) {
    TempFolder folder;
    const std::filesystem::path opened = folder.path() / "opened";
    const std::filesystem::path opener =
        folder.write("bin/xdg-open", "#!/bin/sh\necho \"$@\" >> '" + opened.string() + "'\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string environment =
        "QT_QPA_PLATFORM=offscreen PATH=" + (folder.path() / "bin").string() + ":$PATH" +
        " VANDOR_MACHINE_REGISTRY_DIR=" + folder.path().string() +
        " VANDOR_USER_REGISTRY_DIR=" + folder.path().string();

    const CommandResult result = demo("--count 1 ZenkDeviceManager -autostart", environment);
    if (skipped_) {
        GTEST_SKIP() << result.output;
    }
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(read_file(opened), "http://10.77.0.2\n") << result.output;
}

TEST_F(DemoNamespace, TheAliasNamesTheProgramsAdapterAndEverythingIsRemovedAfterwards) {
    const CommandResult named =
        demo("--count 2 --adapter-alias 'VRX USB Network' zenk_discover --filter 'VRX USB' --json");
    if (skipped_) {
        GTEST_SKIP() << named.output;
    }
    EXPECT_EQ(named.status, 0) << named.output;
    EXPECT_NE(named.output.find("\"ip_address\": \"10.77.0.3\""), std::string::npos)
        << named.output;

    const CommandResult unnamed = demo("zenk_discover --filter 'VRX USB'");
    EXPECT_EQ(unnamed.status, 0) << unnamed.output;
    EXPECT_NE(unnamed.output.find("No device answered."), std::string::npos) << unnamed.output;

    // Both runs have ended and left nothing behind.
    const std::vector<std::string> used = namespaces_of(named.output + unnamed.output);
    EXPECT_EQ(used.size(), 4u) << named.output << unnamed.output;
    const std::string left = run("ip netns list").output;
    for (const std::string& name : used) {
        EXPECT_EQ(left.find(name + "\n"), std::string::npos) << name;
        EXPECT_EQ(left.find(name + " "), std::string::npos) << name;
    }
}

}  // namespace
