// The Era03 arena encounter played headless through the real frame loop:
// from a slot saved just before the arena, the heroine walks in, beats
// boss 1, breaks enemy 2's guard, beats enemy 3 and sees the ending (the
// road and its checks: support/roads/arena_run.cpp).
#include <gtest/gtest.h>

#include "areas/era03/arena.h"
#include "areas/era03/records.h"
#include "core/game_clock.h"
#include "core/holds.h"
#include "core/keys.h"
#include "core/random.h"
#include "support/roads/arena_run.h"
#include "support/slot_words.h"

namespace {

TEST_F(ArenaRun, TheHeroineBeatsTheThreeAndSeesTheEnding) { PlayTheEncounter(); }

// Enemy 2's guard broken by her last F, she dashes at once into the west
// post. Its throw holds her and leaves her lying; enemy 2 yields only once
// she stands again, and its scene keeps her to its end.
TEST_F(ArenaRun, EnemyTwoYieldsOnceThePostsThrowHasLetHerStand) {
    StartFromSlot(SlotWordsOf("arena_enemy2"));
    SeedRandom(7);
    HoldsEndedUnkept = 0;
    Hold(VK_RIGHT);
    ASSERT_TRUE(Run([] { return DialogueChannels.eventLine == 42; }, 3000)) << "enemy 2 never spoke";
    LetGo(VK_RIGHT);
    ASSERT_TRUE(Run([] { return Era03ArenaEnemy2.pose == 1 && EventHoldsPlayer == 0; }, 3000));
    Era03ArenaBot bot = Bot();
    ASSERT_TRUE(bot.WearDownGuard(3, true));
    ASSERT_TRUE(bot.WearDownGuard(0, true));
    // The third by F; close to it as her blow ends, she is no yielding
    // distance away, and dashes west at once.
    ASSERT_TRUE(bot.WearDownGuard(2, true));
    ASSERT_EQ(Era03ArenaEnemy2.guardBreaks, 3);
    ASSERT_TRUE(Run([] { return PlayerMoveState.busy == 0 && PlayerMoveState.comboF == 0; }, 300));
    ASSERT_NE(DialogueChannels.eventLine, 59);
    Hold(VK_LEFT);
    Hold(VkLetter('X'));
    ASSERT_TRUE(Run([] { return PlayerState.pose == 42; }, 600)) << "the post never threw her: x " << PlayerState.x;
    const double rolled = GameClock.gameClock;
    EXPECT_EQ(Era03ArenaHazardPost.x, kArenaAnchor - 700);
    LetGo(VkLetter('X'));
    LetGo(VK_LEFT);

    int starts = 0, freeFrames = 0;
    double yielded = 0;
    std::int32_t lastLine = DialogueChannels.eventLine;
    observer_ = [&] {
        const std::int32_t line = DialogueChannels.eventLine;
        if (line == 59 && lastLine != 59 && ++starts == 1) yielded = GameClock.gameClock;
        lastLine = line;
        if (starts > 0 && Era03ArenaEncounter.controllerState == 5 && MessageBoxOpen == 0) ++freeFrames;
    };
    ASSERT_TRUE(Run([] { return Era03ArenaEncounter.controllerState >= 6; }, 6000))
        << "end scene stuck at line " << DialogueChannels.eventLine;
    observer_ = nullptr;
    // Her roll (0.1 s) and her second on the ground come first.
    EXPECT_GE(yielded - rolled, 1.1);
    EXPECT_EQ(starts, 1) << "the scene began again";
    EXPECT_EQ(freeFrames, 0) << "frames of the scene she was free in";
    EXPECT_TRUE(Saw(59, 66));
    EXPECT_EQ(HoldsEndedUnkept, 0u) << LastHoldEndedUnkept;
}

}  // namespace
