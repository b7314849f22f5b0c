/*
 * Runs the demo-namespace script with the built programs and checks what they find, open and print
 * inside its network namespaces. The fixture skips the tests where the script cannot work, and its
 * demo method runs the script with extra environment settings under a time limit. Since that
 * method cannot skip a test on behalf of its caller, it leaves the outcome in skipped_, which each
 * test reads right after its run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

// scripts/demo-namespace with the programs as built: the simulated scanners on the far side of
// the script's own namespace pair, the program on this side. Needs root.

namespace {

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

    // The script run with the environment settings and arguments, bounded in time. A machine
    // that refuses namespaces even to root skips the test.
    ProgramRun demo(std::vector<std::string> environment,
                    const std::vector<std::string>& arguments) {
        // The order makes one command line for env: first the settings, then timeout with 30
        // seconds, then the script and its arguments. A setting placed behind the program name
        // would be passed on as an argument.
        environment.insert(environment.end(),
                           {"timeout", "30", source_ + "/scripts/demo-namespace"});
        environment.insert(environment.end(), arguments.begin(), arguments.end());
        const ProgramRun run = run_program("env", environment);
        // Overwritten by each run. GTEST_SKIP only leaves the function it stands in, so the test
        // body has to check this flag and skip by itself.
        skipped_ = run.err.find("does not allow network namespaces") != std::string::npos;
        return run;
    }

    // The namespaces a run named.
    static std::vector<std::string> namespaces_of(const std::string& output) {
        std::vector<std::string> names;
        for (std::size_t at = output.find("vdr-demo-"); at != std::string::npos;
             at = output.find("vdr-demo-", at + 1)) {
            // A name ends at the first space, semicolon or line end; at the very end of the output
            // the rest is taken. A name that is mentioned twice is also returned twice.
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
    // Stands in for the desktop's opener: it appends its arguments to a file, so the test can read
    // which address was opened and how often.
    const std::filesystem::path opener =
        folder.write("bin/xdg-open", "#!/bin/sh\necho \"$@\" >> '" + opened.string() + "'\n");
    // The shell can only run the script from PATH if it is executable, and a file just written is
    // not.
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

    const ProgramRun run =
        demo({"QT_QPA_PLATFORM=offscreen",
              "PATH=" + (folder.path() / "bin").string() + ":" + std::getenv("PATH"),
              "VANDOR_MACHINE_REGISTRY_DIR=" + folder.path().string(),
              "VANDOR_USER_REGISTRY_DIR=" + folder.path().string()},
             {"--count", "1", "ZenkDeviceManager", "-autostart"});
    if (skipped_) {
        GTEST_SKIP() << run.err;
    }
    EXPECT_EQ(run.exit_code, 0) << run.err;
    // A second opening would add a second line, so the comparison also proves that the address was
    // opened once.
    EXPECT_EQ(read_file(opened), "http://10.77.0.2\n") << run.err;
}

TEST_F(DemoNamespace, TheAliasNamesTheProgramsAdapterAndEverythingIsRemovedAfterwards) {
    const ProgramRun named = demo({}, {"--count", "2", "--adapter-alias", "VRX USB Network",
                                       "zenk_discover", "--filter", "VRX USB", "--json"});
    if (skipped_) {
        GTEST_SKIP() << named.err;
    }
    EXPECT_EQ(named.exit_code, 0) << named.err;
    EXPECT_NE(named.out.find("\"ip_address\": \"10.77.0.3\""), std::string::npos) << named.out;

    const ProgramRun unnamed = demo({}, {"zenk_discover", "--filter", "VRX USB"});
    EXPECT_NE(unnamed.exit_code, 0);  // no adapter matched the filter
    EXPECT_EQ(unnamed.out.find("10.77.0.2"), std::string::npos) << unnamed.out;

    // Both runs have ended and left nothing behind.
    const std::vector<std::string> used = namespaces_of(named.err + unnamed.err);
    // Two runs name two namespaces each.
    EXPECT_EQ(used.size(), 4u) << named.err << unnamed.err;
    const std::string left = run_program("ip", {"netns", "list"}).out;
    for (const std::string& name : used) {
        // The list may show a name alone or followed by further details, so both endings are
        // tried. Searching for the bare name could hit a longer name that begins with it.
        EXPECT_EQ(left.find(name + "\n"), std::string::npos) << name;
        EXPECT_EQ(left.find(name + " "), std::string::npos) << name;
    }
}

TEST_F(DemoNamespace, AScannerFileGivesNamesAndAddressesAndZenkDiscoverListsThemAsCsv) {
    TempFolder folder;
    const std::filesystem::path file = folder.write("line.json", R"([
        {"name": "Press, \"left\"", "serial_no": "P1", "source": "10.77.0.2", "services": 1},
        {"name": "Twin", "serial_no": "T1", "source": "10.77.0.3"},
        {"name": "Twin", "serial_no": "T2", "source": "10.77.0.3"}
    ])");
    const ProgramRun run =
        demo({}, {"--count", "2", "--scanners", file.string(), "zenk_discover", "--csv"});
    if (skipped_) {
        GTEST_SKIP() << run.err;
    }
    EXPECT_EQ(run.exit_code, 0) << run.err;
    // A field with commas or quotes is put in quotes and its own quotes are doubled, so Press,
    // "left" must come out in this form.
    EXPECT_NE(run.out.find("\"Press, \"\"left\"\"\",P1,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(",Twin,T1,V 3.12.45,10.77.0.3,zenk0,http telnet ftp\r\n"),
              std::string::npos)
        << run.out;
    // The twins share name and address and differ in the serial number, and each still gets a row
    // of its own.
    EXPECT_NE(run.out.find(",Twin,T2,V 3.12.45,10.77.0.3,"), std::string::npos) << run.out;
}

}  // namespace
