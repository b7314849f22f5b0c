#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/file_registry.h"
#include "platform/input_file.h"
#include "tests/support/failing_calls.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unusual_targets.h"

namespace {

using platform::FileRegistry;
using platform::RegistryRoot;
using platform::RegistryValue;

constexpr std::string_view key = "\\Software\\Vandor\\ZenkDeviceManager";

class FileRegistryTest : public ::testing::Test {
  protected:
    TempFolder folder;
    FileRegistry registry{folder.path() / "machine", folder.path() / "user"};
};

TEST_F(FileRegistryTest, ValuesSurviveARoundTripThroughTheExportFile) {
    ASSERT_TRUE(registry.open_key(RegistryRoot::current_user, key, true));
    ASSERT_TRUE(registry.write_value(RegistryRoot::current_user, key, "language",
                                     RegistryValue::of_text("C:\\path \"quoted\"")));
    ASSERT_TRUE(registry.write_value(RegistryRoot::current_user, key, "dialup_dont_ask",
                                     RegistryValue::of_number(0xDEADBEEF)));
    ASSERT_TRUE(
        registry.write_value(RegistryRoot::current_user, key, "empty", RegistryValue::of_text("")));

    EXPECT_EQ(read_file(registry.file_of(RegistryRoot::current_user)),
              "Windows Registry Editor Version 5.00\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Vandor\\ZenkDeviceManager]\n"
              "\"language\"=\"C:\\\\path \\\"quoted\\\"\"\n"
              "\"dialup_dont_ask\"=dword:deadbeef\n"
              "\"empty\"=\"\"\n"
              "\n");

    FileRegistry again{folder.path() / "machine", folder.path() / "user"};
    EXPECT_EQ(again.read_value(RegistryRoot::current_user, key, "LANGUAGE"),
              RegistryValue::of_text("C:\\path \"quoted\""));
    EXPECT_EQ(again.read_value(RegistryRoot::current_user, "software\\vandor\\zenkdevicemanager",
                               "dialup_dont_ask"),
              RegistryValue::of_number(0xDEADBEEF));
    EXPECT_EQ(again.read_value(RegistryRoot::local_machine, key, "language"), std::nullopt);
    EXPECT_FALSE(again.open_key(RegistryRoot::local_machine, key, false));
}

TEST_F(FileRegistryTest, ValuesOfOtherTypesAndCommentsAreKeptOnRewrite) {
    folder.write("machine/registry.reg",
                 "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n"
                 "\r\n"
                 "; written by hand\r\n"
                 "[HKEY_LOCAL_MACHINE\\Software\\Vandor\\ZenkDeviceManager]\r\n"
                 "\"blob\"=hex:01,02,\\\r\n"
                 "  03,04\r\n"
                 "\"path\"=hex(2):25,00,00,00\r\n"
                 "@=\"default\"\r\n"
                 "\"n\"=dword:1\r\n");
    EXPECT_EQ(registry.read_value(RegistryRoot::local_machine, key, "blob"),
              (RegistryValue{RegistryValue::Type::other, "hex:01,02,03,04", 0}));
    EXPECT_EQ(registry.read_value(RegistryRoot::local_machine, key, ""),
              RegistryValue::of_text("default"));
    EXPECT_EQ(registry.read_value(RegistryRoot::local_machine, key, "n"),
              RegistryValue::of_number(1));

    ASSERT_TRUE(registry.write_value(RegistryRoot::local_machine, key, "language",
                                     RegistryValue::of_text("de_2")));
    FileRegistry again{folder.path() / "machine", folder.path() / "user"};
    EXPECT_EQ(again.read_value(RegistryRoot::local_machine, key, "blob"),
              (RegistryValue{RegistryValue::Type::other, "hex:01,02,03,04", 0}));
    EXPECT_EQ(again.read_value(RegistryRoot::local_machine, key, "path"),
              (RegistryValue{RegistryValue::Type::other, "hex(2):25,00,00,00", 0}));
    EXPECT_EQ(again.read_value(RegistryRoot::local_machine, key, "language"),
              RegistryValue::of_text("de_2"));
}

TEST_F(FileRegistryTest, MissingKeysAreCreatedOnlyOnRequest) {
    EXPECT_FALSE(registry.open_key(RegistryRoot::current_user, key, false));
    EXPECT_FALSE(
        registry.write_value(RegistryRoot::current_user, key, "x", RegistryValue::of_number(1)));
    EXPECT_FALSE(std::filesystem::exists(registry.file_of(RegistryRoot::current_user)));
    EXPECT_TRUE(registry.open_key(RegistryRoot::current_user, key, true));
    EXPECT_TRUE(registry.open_key(RegistryRoot::current_user, key, false));
}

TEST_F(FileRegistryTest, TextsThatTheFormatCannotHoldAreRefused) {
    ASSERT_TRUE(registry.open_key(RegistryRoot::current_user, key, true));
    EXPECT_FALSE(registry.write_value(RegistryRoot::current_user, key, "x",
                                      RegistryValue::of_text("two\nlines")));
    EXPECT_FALSE(
        registry.write_value(RegistryRoot::current_user, key, "a\rb", RegistryValue::of_text("")));
    EXPECT_FALSE(registry.open_key(RegistryRoot::current_user, "new\nkey", true));
    EXPECT_EQ(registry.read_value(RegistryRoot::current_user, key, "x"), std::nullopt);
}

TEST_F(FileRegistryTest, FileNotInExportFormatIsNeitherReadNorOverwritten) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"no header", "[HKEY_CURRENT_USER\\Software]\n\"a\"=\"b\"\n"},
        {"older header", "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n"},
        {"UTF-16", std::string("\xFF\xFEW\0i\0n\0", 8)},
        {"value before any key", "Windows Registry Editor Version 5.00\n\"a\"=\"b\"\n"},
        {"another root", "Windows Registry Editor Version 5.00\n[HKEY_LOCAL_MACHINE\\Software]\n"},
        {"unterminated text",
         "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software]\n\"a\"=\"b\n"},
        {"bad number",
         "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software]\n\"a\"=dword:xyz\n"},
        {"truncated", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Soft"},
        {"deleting line", "Windows Registry Editor Version 5.00\n[-HKEY_CURRENT_USER\\Software]\n"},
    };
    for (const auto& [what, contents] : cases) {
        SCOPED_TRACE(what);
        const auto file = folder.write("user/registry.reg", contents);
        EXPECT_FALSE(registry.open_key(RegistryRoot::current_user, "Software", false));
        EXPECT_FALSE(registry.open_key(RegistryRoot::current_user, key, true));
        EXPECT_EQ(registry.read_value(RegistryRoot::current_user, "Software", "a"), std::nullopt);
        EXPECT_FALSE(registry.write_value(RegistryRoot::current_user, "Software", "a",
                                          RegistryValue::of_number(1)));
        EXPECT_EQ(read_file(file), contents);
    }
}

TEST_F(FileRegistryTest, AnOtherValueEndingInABackslashKeepsTheNextValueOnRewrite) {
    // The blank line ends the continuation, so the value's text keeps its last backslash.
    folder.write("user/registry.reg",
                 "Windows Registry Editor Version 5.00\n"
                 "\n"
                 "[HKEY_CURRENT_USER\\Software\\Vandor\\ZenkDeviceManager]\n"
                 "\"bin\"=hex:01\\\\\n"
                 "\n"
                 "\"language\"=\"de_2\"\n");
    const RegistryValue bin{RegistryValue::Type::other, "hex:01\\", 0};
    ASSERT_EQ(registry.read_value(RegistryRoot::current_user, key, "bin"), bin);

    ASSERT_TRUE(
        registry.write_value(RegistryRoot::current_user, key, "n", RegistryValue::of_number(1)));
    for (int rewrite = 0; rewrite < 2; ++rewrite) {
        EXPECT_EQ(registry.read_value(RegistryRoot::current_user, key, "bin"), bin);
        EXPECT_EQ(registry.read_value(RegistryRoot::current_user, key, "language"),
                  RegistryValue::of_text("de_2"));
        EXPECT_EQ(registry.read_value(RegistryRoot::current_user, key, "n"),
                  RegistryValue::of_number(1));
        ASSERT_TRUE(registry.write_value(RegistryRoot::current_user, key, "n",
                                         RegistryValue::of_number(1)));
    }
}

TEST_F(FileRegistryTest, AFileThatFailsPartWayIsNeitherReadNorOverwritten) {
    ASSERT_TRUE(registry.open_key(RegistryRoot::current_user, key, true));
    ASSERT_TRUE(registry.write_value(RegistryRoot::current_user, key, "language",
                                     RegistryValue::of_text("de_2")));
    ASSERT_TRUE(registry.write_value(RegistryRoot::current_user, key, "dialup_dont_ask",
                                     RegistryValue::of_number(1)));
    const auto file = registry.file_of(RegistryRoot::current_user);
    const std::string before = read_file(file);

    // The read fails after the key's line, before its values.
    failing_calls::fail_reads_after(file, before.find("\"language\""));
    EXPECT_EQ(registry.read_value(RegistryRoot::current_user, key, "language"), std::nullopt);
    EXPECT_FALSE(registry.open_key(RegistryRoot::current_user, key, false));
    EXPECT_FALSE(
        registry.write_value(RegistryRoot::current_user, key, "x", RegistryValue::of_number(2)));
    failing_calls::reset();
    EXPECT_EQ(read_file(file), before);

    // A folder where the file should be is no file either.
    const auto folder_root = folder.path() / "folder-root";
    std::filesystem::create_directories(folder_root / "registry.reg");
    FileRegistry on_folder{folder_root, folder_root};
    EXPECT_FALSE(on_folder.open_key(RegistryRoot::local_machine, key, true));
    EXPECT_FALSE(
        on_folder.write_value(RegistryRoot::local_machine, key, "x", RegistryValue::of_number(2)));
}

// A file is parsed once while it stays the same settled file; a replaced file, and one changed
// too recently to tell by its times, are read again.
TEST_F(FileRegistryTest, AParseIsKeptOnlyForTheSameSettledFile) {
    const auto language = [](FileRegistry& from) {
        const auto value = from.read_value(RegistryRoot::current_user, key, "language");
        return value ? value->text : std::string("(none)");
    };
    ASSERT_TRUE(registry.open_key(RegistryRoot::current_user, key, true));
    ASSERT_TRUE(registry.write_value(RegistryRoot::current_user, key, "language",
                                     RegistryValue::of_text("de_2")));
    const auto file = registry.file_of(RegistryRoot::current_user);
    FileRegistry settled{folder.path() / "machine", folder.path() / "user",
                         std::chrono::nanoseconds(0)};
    EXPECT_EQ(language(settled), "de_2");

    failing_calls::fail_reads_after(file, 0);
    EXPECT_EQ(language(settled), "de_2");     // not read again
    EXPECT_EQ(language(registry), "(none)");  // just written: read again, and the read fails
    failing_calls::reset();

    ASSERT_TRUE(registry.write_value(RegistryRoot::current_user, key, "language",
                                     RegistryValue::of_text("en_1")));
    EXPECT_EQ(language(settled), "en_1");
}

// A root whose file is no plain file, or larger than any registry, can neither be read nor
// written, and its file stays as it was.
TEST_F(FileRegistryTest, ARootFileThatIsNoPlainFileOrTooLargeIsNeitherReadNorWritten) {
    const auto fifo = folder.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto oversize = folder.write("oversize.reg", "Windows Registry Editor Version 5.00\n");
    std::filesystem::resize_file(oversize, platform::largest_input_file + 1);
    const std::pair<const char*, std::filesystem::path> linked_to[] = {
        {"endless device", "/dev/zero"},
        {"FIFO without a writer", fifo},
        {"folder", folder.path()},
        {"oversize file", oversize},
    };
    for (const auto& [what, target] : linked_to) {
        SCOPED_TRACE(what);
        const auto root_folder = folder.path() / (std::string("root of ") + what);
        std::filesystem::create_directory(root_folder);
        std::filesystem::create_symlink(target, root_folder / "registry.reg");
        FileRegistry linked{root_folder, root_folder};
        EXPECT_FALSE(linked.open_key(RegistryRoot::current_user, key, true));
        EXPECT_FALSE(linked.open_key(RegistryRoot::current_user, "", false));
        EXPECT_EQ(linked.read_value(RegistryRoot::current_user, key, "language"), std::nullopt);
        EXPECT_FALSE(linked.write_value(RegistryRoot::current_user, key, "language",
                                        RegistryValue::of_text("de_2")));
        EXPECT_EQ(std::filesystem::read_symlink(root_folder / "registry.reg"), target);
    }
    EXPECT_EQ(std::filesystem::file_size(oversize), platform::largest_input_file + 1);
}

TEST(FileRegistryWrites, KeepWhatIsNoPlainFileAndTheOwnerAndModeOfTheRootFile) {
    write_onto_special_targets(
        {"registry", "registry.reg", "Windows Registry Editor Version 5.00\n",
         [](const std::filesystem::path& path) {
             FileRegistry registry{path.parent_path(), path.parent_path()};
             return registry.open_key(RegistryRoot::current_user, key, true) &&
                    registry.write_value(RegistryRoot::current_user, key, "language",
                                         RegistryValue::of_text("de_2"));
         },
         /*reads_target_first=*/true, /*makes_missing_folder=*/true});
}

TEST_F(FileRegistryTest, InterruptedWriteLeavesTheOldFile) {
    ASSERT_TRUE(registry.open_key(RegistryRoot::current_user, key, true));
    ASSERT_TRUE(registry.write_value(RegistryRoot::current_user, key, "language",
                                     RegistryValue::of_text("de_2")));
    const auto file = registry.file_of(RegistryRoot::current_user);
    const std::string before = read_file(file);

    // The file-size limit makes the write of the larger new contents stop part-way.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit old_limit{};
    ::getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit small = old_limit;
    small.rlim_cur = before.size() + 10;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool written = registry.write_value(RegistryRoot::current_user, key, "long",
                                              RegistryValue::of_text(std::string(500, 'x')));
    ::setrlimit(RLIMIT_FSIZE, &old_limit);

    EXPECT_FALSE(written);
    EXPECT_EQ(read_file(file), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()),
                            std::filesystem::directory_iterator()),
              1);  // no temporary file left behind
}

// pkexec hands root the caller's umask: with umask 000 the folders made are still 0755 and, as
// root, a new root file 0644.
TEST(FileRegistryFolders, AWideUmaskLeavesNothingMadeWritableByOthers) {
    TempFolder folder;
    FileRegistry registry{folder.path() / "etc" / "vandor", folder.path() / "user"};
    const mode_t old_mask = ::umask(0);
    const bool written = registry.open_key(RegistryRoot::local_machine, key, true) &&
                         registry.write_value(RegistryRoot::local_machine, key, "language",
                                              RegistryValue::of_text("de_2"));
    ::umask(old_mask);
    ASSERT_TRUE(written);
    const auto mode = [](const std::filesystem::path& path) {
        return std::filesystem::status(path).permissions();
    };
    EXPECT_EQ(mode(folder.path() / "etc"), std::filesystem::perms(0755));
    EXPECT_EQ(mode(folder.path() / "etc" / "vandor"), std::filesystem::perms(0755));
    if (::geteuid() == 0) {
        EXPECT_EQ(mode(registry.file_of(RegistryRoot::local_machine)),
                  std::filesystem::perms(0644));
    }
}

TEST(FileRegistryFolders, EnvironmentChoosesTheRootFolders) {
    TempFolder folder;
    ::setenv("VANDOR_MACHINE_REGISTRY_DIR", (folder.path() / "m").c_str(), 1);
    ::setenv("VANDOR_USER_REGISTRY_DIR", (folder.path() / "u").c_str(), 1);
    EXPECT_EQ(FileRegistry::from_environment().file_of(RegistryRoot::local_machine),
              folder.path() / "m" / "registry.reg");
    EXPECT_EQ(FileRegistry::from_environment().file_of(RegistryRoot::current_user),
              folder.path() / "u" / "registry.reg");

    ::unsetenv("VANDOR_MACHINE_REGISTRY_DIR");
    ::unsetenv("VANDOR_USER_REGISTRY_DIR");
    ::setenv("XDG_CONFIG_HOME", (folder.path() / "config").c_str(), 1);
    EXPECT_EQ(FileRegistry::from_environment().file_of(RegistryRoot::current_user),
              folder.path() / "config" / "vandor" / "registry.reg");
    EXPECT_EQ(FileRegistry::from_environment().file_of(RegistryRoot::local_machine),
              std::filesystem::path("/etc/vandor/registry.reg"));
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", folder.path().c_str(), 1);
    EXPECT_EQ(FileRegistry::from_environment().file_of(RegistryRoot::current_user),
              folder.path() / ".config" / "vandor" / "registry.reg");
}

}  // namespace
