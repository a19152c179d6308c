// One game per player's store: the first copy takes the lock, a later one hands its message over
// and is told to leave, a dead holder blocks nothing, and stores in other folders do not meet.
#include "platform/SingleInstance.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>

#include "TempFolder.h"

namespace hm {
namespace {

using Outcome = SingleInstance::Outcome;

TEST(SingleInstance, ALaterCopyHandsItsMessageToTheFirstAndLeaves) {
    test::TempFolder run;
    const auto lock = SingleInstance::LockFileFor(run.Path(), "/home/a/.local/share/hatchmath");
    std::atomic<int> wakes = 0;
    SingleInstance first(lock, "", [&] { ++wakes; });
    ASSERT_EQ(first.Result(), Outcome::First);
    EXPECT_TRUE(first.TakeMessages().empty());
    for (const char* intent : {"3,5", "", "1,0"}) {
        SingleInstance later(lock, intent, {}, 1.0);
        EXPECT_EQ(later.Result(), Outcome::HandedOver) << intent;
    }
    // Each was taken before its sender was let go: nothing is left to arrive.
    EXPECT_EQ(first.TakeMessages(), (std::vector<std::string>{"3,5", "", "1,0"}));
    EXPECT_EQ(wakes, 3);
    EXPECT_TRUE(first.TakeMessages().empty());
    // A message is one line: a longer one is cut, not a second message.
    {
        SingleInstance later(lock, std::string(SingleInstance::MAX_MESSAGE + 40, '7'), {}, 1.0);
        EXPECT_EQ(later.Result(), Outcome::HandedOver);
    }
    const auto cut = first.TakeMessages();
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].size(), SingleInstance::MAX_MESSAGE);
}

TEST(SingleInstance, TheLockComesFreeWhenItsHolderGoesOrDies) {
    test::TempFolder run;
    const auto lock = SingleInstance::LockFileFor(run.Path(), "/data");
    { SingleInstance gone(lock, "", {}); }
    {
        SingleInstance next(lock, "", {});
        EXPECT_EQ(next.Result(), Outcome::First);
    }
    // A holder killed outright leaves its socket file; the kernel lets go of its lock.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SingleInstance holder(lock, "", {});
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    SingleInstance after(lock, "", {}, 1.0);
    EXPECT_EQ(after.Result(), Outcome::First);
    SingleInstance later(lock, "2,1", {}, 1.0);
    EXPECT_EQ(later.Result(), Outcome::HandedOver);
    EXPECT_EQ(after.TakeMessages(), std::vector<std::string>{"2,1"});
}

TEST(SingleInstance, StoresInOtherFoldersDoNotMeet) {
    test::TempFolder run;
    EXPECT_NE(SingleInstance::LockFileFor(run.Path(), "/a/hatchmath"),
              SingleInstance::LockFileFor(run.Path(), "/b/hatchmath"));
    EXPECT_EQ(SingleInstance::LockFileFor(run.Path(), "/a/hatchmath"),
              SingleInstance::LockFileFor(run.Path(), "/a/./hatchmath"));
    SingleInstance a(SingleInstance::LockFileFor(run.Path(), "/a/hatchmath"), "", {});
    SingleInstance b(SingleInstance::LockFileFor(run.Path(), "/b/hatchmath"), "", {});
    EXPECT_EQ(a.Result(), Outcome::First);
    EXPECT_EQ(b.Result(), Outcome::First);
}

TEST(SingleInstance, WithoutAUsableFolderOrAnAnsweringHolderTheGameRunsUnguarded) {
    test::TempFolder run;
    SingleInstance nowhere(run / "missing" / "hatchmath.lock", "", {}, 0.2);
    EXPECT_EQ(nowhere.Result(), Outcome::Unguarded);
    // A holder that never listens (a hung copy): the later one waits its patience, then runs.
    const auto lock = run / "hatchmath-x.lock";
    const int held = ::open(lock.c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    SingleInstance later(lock, "3,5", {}, 0.3);
    EXPECT_EQ(later.Result(), Outcome::Unguarded);
    ::close(held);
}

}  // namespace
}  // namespace hm
