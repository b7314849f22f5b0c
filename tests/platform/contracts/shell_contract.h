#pragma once

// What every Shell backend does when it runs a program, as one test body for all of them. A
// backend's fixture type gives `platform::Shell& shell()`. ARGUMENT_RECORDER_PATH names the
// test program that writes its arguments, one a line, to the file "arguments" of its working
// folder after a pause.

#include <gtest/gtest.h>

#include "platform/shell.h"
#include "tests/support/temp_folder.h"

template <class Backend>
class ShellContract : public ::testing::Test {
  protected:
    Backend backend;
};
TYPED_TEST_SUITE_P(ShellContract);

TYPED_TEST_P(ShellContract, RunsTheProgramWithItsWordsInTheFolderAndWaitsForItsEnd) {
    TempFolder folder;
    const std::vector<std::string> words = {"plain", "two words", "quote\"d", "back\\slash\\",
                                            "",      "tab\tx",    "\\\"",     "-h"};
    ASSERT_TRUE(
        this->backend.shell().run_and_wait(ARGUMENT_RECORDER_PATH, words, folder.path().string()));
    std::string expected;
    for (const std::string& word : words) {
        expected += word + "\n";
    }
    EXPECT_EQ(read_file(folder.path() / "arguments"), expected);
}

TYPED_TEST_P(ShellContract, AProgramThatIsNotThereIsNotRun) {
    TempFolder folder;
    EXPECT_FALSE(this->backend.shell().run_and_wait((folder.path() / "missing").string(), {}, ""));
}

REGISTER_TYPED_TEST_SUITE_P(ShellContract, RunsTheProgramWithItsWordsInTheFolderAndWaitsForItsEnd,
                            AProgramThatIsNotThereIsNotRun);
