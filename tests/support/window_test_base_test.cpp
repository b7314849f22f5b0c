/*
 * Checks the two helpers that window tests lean on: answers queued ahead for dialogs, and a clock
 * moved by hand. Answers are queued per dialog name and taken in order, while scheduled actions
 * wait for run_due(), as sleeping alone runs none.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/next_answers.h"
#include "tests/support/virtual_clock.h"

using namespace std::chrono_literals;

TEST(NextAnswers, EachDialogTakesItsOwnAnswersInTurnAndOneWithoutAnswerIsCancelled) {
    NextAnswers<> answers;
    answers.answer_next("save", "a.txt");
    answers.answer_next("open", "b.txt");
    answers.answer_next("save", "c.txt");
    EXPECT_EQ(answers.take("save"), "a.txt");
    EXPECT_EQ(answers.take("save"), "c.txt");
    // The queue of "save" is empty by now, and the resulting "" becomes its last answer too.
    EXPECT_EQ(answers.take("save"), "");
    EXPECT_EQ(answers.last_answer("save"), "");
    EXPECT_EQ(answers.take("open"), "b.txt");
    EXPECT_EQ(answers.last_answer("open"), "b.txt");
    EXPECT_EQ(answers.last_answer("print"), "");
}

TEST(NextAnswers, AnAnswerNeverTakenFailsTheTest) {
    // The check happens as the object is destroyed, so reset() must sit inside the statement
    // watched for the failure.
    EXPECT_NONFATAL_FAILURE(
        {
            auto answers = std::make_unique<NextAnswers<int>>();
            answers->answer_next("message box", 2);
            answers.reset();
        },
        "answer(s) to the 'message box' dialog were never taken");
}

TEST(VirtualClock, SleepsAdvanceTimeAndScheduledActionsRunOnceWhenDue) {
    VirtualClock clock;
    std::vector<std::string> ran;
    clock.at(30s, [&] { ran.push_back("late"); });
    clock.at(10s, [&] { ran.push_back("early"); });
    clock.sleep_function()(9s);
    clock.run_due();
    EXPECT_TRUE(ran.empty());
    // 9 s + 1 s is exactly 10 s: an action is due at its very time, not only after it.
    clock.sleep(1s);
    clock.run_due();
    clock.run_due();
    EXPECT_EQ(ran, std::vector<std::string>{"early"});
    clock.sleep(20s);
    clock.run_due();
    EXPECT_EQ(ran, (std::vector<std::string>{"early", "late"}));
    EXPECT_EQ(clock.now(), 30s);
}
