// The numbers of the Era04 stage that matter: where the driver arms, frees,
// tints and caps; where doors sound and fruits drop; how tiles tip and
// chains swing; when the barrier talks; what the scenery lists draw; and
// the reset of the barrier's talk.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <cstdlib>
#include <string>
#include <vector>

#include "areas/era04_encounters/records.h"
#include "areas/era04_stage/calls.h"
#include "areas/era04_stage/records.h"
#include "areas/finale/records.h"
#include "areas/message_tables.h"
#include "core/area_flags.h"
#include "core/floors.h"
#include "core/game_clock.h"
#include "core/keys.h"
#include "core/movement_fixture.h"
#include "core/pending_sprite.h"
#include "core/player.h"
#include "core/stage_step.h"
#include "shell/draw_pass_fixture.h"
#include "shell/graphics.h"
#include "text/messages/area_texts.h"
#include "text/text_fixture.h"
#include "text/text_state.h"

namespace {

// Short names for the stage's start and door x positions, so the tables below can give places as
// offsets such as D2 + 148 whatever the doors' absolute values are.
constexpr std::int32_t S0 = Era04Start, D1 = Era04Door1, D2 = Era04Door2, D3 = Era04Door3, D4 = Era04Door4,
                       D5 = Era04Door5, D6 = Era04Door6;

// Each test starts from a freshly reset Era04 with the area flag on, a default player record, no
// field music, no dialogue and no holds, so a test's rows depend only on what it sets itself.
class Era04StageTest : public MovementTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so it cannot overwrite the Era04 reset and the records
        // cleared after it.
        MovementTest::SetUp();
        ResetEra04StageArea();
        Era04AreaFlag = 1;
        PlayerState = PlayerStateRecord{};
        FieldMusicFlag = 0;
        DialogueChannels = DialogueChannelsRecord{};
        EnterConfirmState = 0;
        EndEveryHold();
        EndEveryHold();
        EndEveryHold();
        // Soldier fight 1 would stop her short of its rows wherever she is
        // put further on; its own tests play it.
        Era04Progress.soldierFight1Done = 1;
    }
    // Clears the flag SetUp raised, so fixtures that run later do not find Era04 active.
    void TearDown() override { Era04AreaFlag = 0; }
    // One driver step `dt` seconds later.
    void Drive(double dt = 1.0 / 64.0) {
        // The clock moves before the driver runs, so any timed step inside it (the barrier's ten
        // seconds, a fruit's hold) sees dt already elapsed; the default of 1/64 s matches the 64
        // steps per second the loops below count with (64 * 90, 64 * 12).
        GameClock.gameClock += dt;
        UpdateEra04Events(1);
    }
    // Sets her x and the camera together, because the driver chooses some cases by her place and
    // others, such as re-arming fruits and the trap room, by ScrollX.
    void At(std::int32_t x, std::int32_t scroll) {
        PlayerState.x = x;
        ScrollX = scroll;
    }
};

// ---------------------------------------------------------------- driver

TEST_F(Era04StageTest, FirstStepAfterAResetArmsFruitsTalksAndTheFirstFightWhereverSheIs) {
    // SetUp marked soldier fight 1 done; clearing it again lets the first step show that it is
    // armed.
    Era04Progress.soldierFight1Done = 0;
    // Far past door 5, so the arming checked below cannot depend on where she stands.
    At(D5 + 500, D5);
    Drive();
    // Fruits are numbered 1 to 5; state 1 is what arming leaves, while the fruit tests show 3 for
    // one close enough to fall.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(FallingObjects.state[i], 1) << "fruit " << i;
    EXPECT_EQ(Era04Progress.dialogueTriggerState, 1);
    EXPECT_EQ(Era04SoldierSlots.drawFlag, 1) << "soldier fight 1 armed";
}

// While a fight holds her in its room, carried past the next one's mark she
// sets it going no more. Soldier fight 1 holds her from the rows' turn (here
// while line 24 shows, where nothing else of the fight puts her back); each
// later fight or encounter from its arming.
TEST_F(Era04StageTest, TheNextFightWaitsWhileAnotherHoldsHerInItsRoom) {
    auto& s = Era04SoldierSlots;
    // One case: how the first fight is brought under way, where she is then carried, and the check
    // that would show the next fight had started.
    struct Row {
        const char* what;
        std::function<void()> first;   // brings the first fight under way
        std::int32_t x, scroll;        // where she is carried
        std::function<bool()> next;    // the next one has been set going
    };
    const Row rows[] = {
        {"soldier fight 1, then fight 2", [&] {
             Era04Progress.soldierFight1Done = 0;
             At(S0 + 6346, S0 + 5863);
             for (int i = 0; i < 64 * 90 && DialogueChannels.fieldLine != 24; ++i) {
                 if (EnterConfirmState == 1) EnterConfirmState = 2;
                 if (s.depth[4] == 0.53f)
                     for (int n : {1, 2, 6, 7, 8}) s.hp[n] = 0;
                 Drive();
             }
             // A failed ASSERT here only returns from this lambda; the caller wraps the call in
             // ASSERT_NO_FATAL_FAILURE so the whole test stops too.
             ASSERT_EQ(DialogueChannels.fieldLine, 24);
         }, D2 + 400, D2 + 200, [] { return Era04DoorLocks[3] == 1 || Era04CameraStage != 0; }},
        {"fight 2, then encounter A", [&] { At(D2 + 400, D2 + 200); Drive(); },
         D3 + 900, D3 + 100, [] { return Era04DoorLocks[4] == 1; }},
        {"encounter A, then B", [&] {
             // Fight 2 marked done, so the fight under way when she is carried is encounter A.
             Era04Progress.soldierFight2Done = 1;
             At(D3 + 100, D3 - 1000);
             Drive();
         }, D4 + 900, D4 + 400, [] { return Era04DoorLocks[5] == 1; }},
        {"encounter B, then C", [&] {
             // Chained assignment: fight 2 and encounter A both count as done, leaving encounter B
             // to be armed near D4 + 100.
             Era04Progress.soldierFight2Done = Era04Progress.encounterADone = 1;
             At(D4 + 100, D4 - 1000);
             Drive();
         }, D5 + 500, D5 + 100, [] { return Era04DoorLocks[6] == 1; }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Every row starts from a reset with the talks done (state 2) and fight 1 done, so only
        // what the row's own first step sets up is under way.
        ResetEra04StageArea();
        UpdateEra04Events(0);
        Era04Progress.dialogueTriggerState = 2;
        Era04Progress.soldierFight1Done = 1;
        DialogueChannels = DialogueChannelsRecord{};
        EnterConfirmState = 0;
        // Turns a fatal failure inside the lambda into one that ends the test here instead of
        // running the carry with a fight that never started.
        ASSERT_NO_FATAL_FAILURE(r.first());
        At(r.x, r.scroll);
        // Two steps after the carry, so the check covers more than the first driver step at the
        // new place.
        Drive();
        Drive();
        // Each check reads what the next fight sets when it starts: a door lock, or for fight 2
        // also a camera stage other than 0.
        EXPECT_FALSE(r.next());
    }
    PlayerState.weaponMode1 = 0;
}

TEST_F(Era04StageTest, StageSetsSwapAtTheSecondDoorAndPendingRequestsAreLeftAlone) {
    struct Row {
        std::int32_t scroll;
        std::uint32_t set4, set6, set4After, set6After;
    };
    // Worked rows: at scroll D2 + 148 with set 4 at 0 and set 6 at 1, set 4 becomes 901 and set 6
    // becomes 0; at D2 + 149 with 1 and 0 the reverse happens; whenever either flag already reads
    // 901 (rows two, four and five) neither flag changes.
    const Row rows[] = {
        {D2 + 148, 0, 1, 901, 0},   {D2 + 148, 1, 901, 1, 901}, {D2 + 149, 1, 0, 0, 901},
        {D2 + 149, 901, 1, 901, 1}, {D2 + 148, 901, 901, 901, 901},
    };
    for (const Row& r : rows) {
        GsFlags[kGsStage1] = r.set4;
        GsFlags[kGsStage2] = r.set6;
        // Her x stays at D2 + 500 in every row, so only the camera decides which set is asked for.
        At(D2 + 500, r.scroll);
        Drive();
        EXPECT_EQ(GsFlags[kGsStage1], r.set4After) << r.scroll << " " << r.set4 << "/" << r.set6;
        EXPECT_EQ(GsFlags[kGsStage2], r.set6After) << r.scroll << " " << r.set4 << "/" << r.set6;
    }
    // The second fight's latch keeps set 6 whatever the camera.
    StageSet2Latch = 1;
    GsFlags[kGsStage1] = 0;
    GsFlags[kGsStage2] = 0;
    // With the latch set, even a camera back before the start leaves set 4 at 0 and gives set 6
    // the value 901.
    At(S0, S0 - 500);
    Drive();
    EXPECT_EQ(GsFlags[kGsStage1], 0u);
    EXPECT_EQ(GsFlags[kGsStage2], 901u);
}

TEST_F(Era04StageTest, AreaMusicStopsPastDoorOnePlusHundredAndComesBackOnlyBelowMinusHundredEighty) {
    // Talks done, so the entrance talk neither holds her nor moves her during the walk.
    Era04Progress.dialogueTriggerState = 2;
    FieldMusicFlag = 1;
    struct Row {
        std::int32_t x;
        std::uint8_t music;
    };
    // Rows run in order and the flag carries between them: past D1 + 100 the music stops, stays
    // off back through D1 - 180 and comes on only at D1 - 181, then stays on at D1 + 50; the band
    // between is a hysteresis gap, so reordering the rows changes what they test.
    const Row walk[] = {{D1 + 100, 1}, {D1 + 101, 0}, {D1 - 179, 0}, {D1 - 180, 0}, {D1 - 181, 1}, {D1 + 50, 1}};
    for (const Row& r : walk) {
        At(r.x, r.x - 500);
        Drive();
        EXPECT_EQ(FieldMusicFlag, r.music) << "x " << r.x;
    }
}

TEST_F(Era04StageTest, HeroineTintByPlaceAndEncounterC) {
    Era04Progress.dialogueTriggerState = 2;
    struct Row {
        std::int32_t x, cDone;
        std::uint32_t tint;
    };
    // Her tint is unchanged up to D2 + 179, changes at D2 + 180, differs again by D4, returns to
    // the first value at D5 until encounter C is done, and then matches the D4 tint.
    const Row rows[] = {{D2 + 179, 0, 0xFFFFFFFF}, {D2 + 180, 0, 0xFFAAAAAA}, {D4, 0, 0xFFCCCCCC},
                        {D5, 0, 0xFFFFFFFF},       {D5, 1, 0xFFCCCCCC}};
    for (const Row& r : rows) {
        Era04Progress.encounterCDone = r.cDone;
        At(r.x, r.x - 500);
        Drive();
        EXPECT_EQ(PlayerTint, r.tint) << "x " << r.x;
    }
}

TEST_F(Era04StageTest, SheGoesNoFurtherThanTheEndOfTheFinalSection) {
    Era04Progress.dialogueTriggerState = 2;
    // Past encounter C, which would otherwise hold her behind door 5, and
    // past the final section's script, which would hold her at its door.
    Era04Progress.encounterCDone = 1;
    Era04Progress.endingReached = 1;
    // Both starting points, D6 + 4931 and D6 + 4930, end at x 87525 after one step.
    At(D6 + 4931, D6 + 4000);
    Drive();
    EXPECT_EQ(PlayerState.x, 87525);
    At(D6 + 4930, D6 + 4000);
    Drive();
    EXPECT_EQ(PlayerState.x, 87525);
}

TEST_F(Era04StageTest, HighPropsComeInFrontOfHerOnceSheWasUpThereUntilSheIsDownAgain) {
    Era04Progress.dialogueTriggerState = 2;
    // The final section lies past the encounters and the barrier, which
    // would otherwise hold her or send her back.
    Era04Progress.encounterADone = 1;
    Era04Progress.encounterBDone = 1;
    Era04Progress.encounterCDone = 1;
    // Nor does the final section's script hold her at its door.
    Era04Progress.endingReached = 1;
    // Weapon mode 2, in which the barrier tests show door 4 does not stop her, so she can stand in
    // the final section.
    PlayerState.weaponMode1 = 0;
    PlayerState.weaponMode2 = 1;
    // Just below her depth, which the test name treats as drawn in front of her.
    const float front = PlayerState.depth - 0.011f;
    struct Row {
        std::int32_t x, y;
        float depth132;
    };
    // Rows run in order and slot 132's depth carries between them: 0.7991 at y 530 and at x 86911,
    // the front depth once she is at 86912 with y 519, kept at 87436, lost at 87437; at x 87000 y
    // 586 gives the front depth and y 585 the other.
    const Row rows[] = {
        {86912, 530, 0.7991f}, {86911, 500, 0.7991f}, {86912, 519, front}, {87436, 585, front},
        {87437, 585, 0.7991f}, {87000, 586, front},   {87000, 585, 0.7991f},
    };
    for (const Row& r : rows) {
        PlayerState.y = r.y;
        At(r.x, D6 + 4000);
        Drive();
        EXPECT_FLOAT_EQ(StageObjectTable.depth[132], r.depth132) << r.x << ", " << r.y;
    }
    PlayerState.y = 400;
    At(87000, D6 + 4000);
    Drive();
    // The final section's first actor goes 0.013 in front of her, a little further forward than
    // the props' 0.011.
    EXPECT_FLOAT_EQ(FinalActorSlots.depth[0], PlayerState.depth - 0.013f);
    // With the ending begun the driver leaves slot 133's depth alone, so a planted 0.5 survives a
    // step; the stage goes back to 0 for what follows.
    FinalSectionState.endingStage = 1;
    StageObjectTable.depth[133] = 0.5f;
    Drive();
    EXPECT_FLOAT_EQ(StageObjectTable.depth[133], 0.5f) << "left alone once the ending has begun";
    FinalSectionState.endingStage = 0;
}

// ---------------------------------------------------------------- doors

TEST_F(Era04StageTest, DoorThreeSoundsAtEachLeafEdgeAndALockedDoorIsSilent) {
    // Loads sound slot 35 so its plays are recorded and can be counted.
    LoadSlots({35});
    std::vector<std::int32_t> at;
    // Walks her one pixel at a time across 600 px around door 3 and keeps each x whose call
    // started a play; the four expected values are the leaves' edges.
    for (std::int32_t x = D3 - 300; x <= D3 + 300; ++x) {
        PlayerState.x = x;
        const std::size_t before = PlayedSlots().size();
        UpdateDoorSound(3);
        if (PlayedSlots().size() > before) at.push_back(x);
    }
    EXPECT_EQ(at, (std::vector<std::int32_t>{75233, 75417, 75426, 75614}));
    // Both band edges crossed in one step sound once.
    PlayerState.x = D3 - 100;
    UpdateDoorSound(3);
    const int plays = PlayCount(35);
    PlayerState.x = D3 + 100;
    UpdateDoorSound(3);
    EXPECT_EQ(PlayCount(35), plays + 1);

    // Locked after the step above left a leaf open, so the sweep gives one play and then none.
    Era04DoorLocks[3] = 1;
    const int beforeLocked = PlayCount(35);
    for (std::int32_t x = D3 - 300; x <= D3 + 300; ++x) {
        PlayerState.x = x;
        UpdateDoorSound(3);
    }
    EXPECT_EQ(PlayCount(35), beforeLocked + 1) << "once, for the leaf open before the lock; then silent";

    // A game ended in the doorway: the next one's first step there sounds
    // as the program's first game's does.
    Era04DoorLocks[3] = 0;
    // She is left inside the doorway when the game ends; after the reset the next call at the same
    // x must play again, so the reset has to forget that she was in the band.
    PlayerState.x = D3 - 100;
    UpdateDoorSound(3);
    ResetEra04StageArea();
    const int afterReset = PlayCount(35);
    UpdateDoorSound(3);
    EXPECT_EQ(PlayCount(35), afterReset + 1);
}

TEST_F(Era04StageTest, ALockedDoorStopsHerOnTheLeftAt135Short) {
    Era04Progress.dialogueTriggerState = 2;
    Era04DoorLocks[3] = 1;
    PlayerState.x = D3 - 200;
    ScrollX = D3 - 700;
    // previousStepX just to her left makes this a 20 px step rightward into the locked door; the
    // earlier x of D3 - 200 is replaced before Step reads it.
    WorldUpdateState.previousStepX = D3 - 140;
    PlayerState.x = D3 - 120;
    Step();
    // 75298 is the stopping point the test name puts 135 px short of door 3.
    EXPECT_EQ(PlayerState.x, 75298);
}

TEST_F(Era04StageTest, TalksPendingInALoadedSlotStartFromTheirBeginning) {
    // A game left in the middle of the first talk ...
    At(S0 + 2200, S0 + 1500);
    Drive();
    ASSERT_EQ(DialogueChannels.fieldLine, 1);
    ASSERT_EQ(PlayerState.x, S0 + 2100);
    // ... then a slot saved before the talks (its word reads 1: armed) is
    // loaded; the load path resets first.
    ResetEra04StageArea();
    // The state a load leaves is rebuilt by hand: reset, no dialogue, no confirm, no holds, and
    // the talk trigger back at 1.
    DialogueChannels = DialogueChannelsRecord{};
    EnterConfirmState = 0;
    EndEveryHold();
    Era04Progress.dialogueTriggerState = 1;
    At(S0 + 500, S0);
    Drive();
    EXPECT_EQ(PlayerState.x, S0 + 500) << "not held where the last game's talk stood";
    EXPECT_EQ(DialogueChannels.fieldLine, 0);
    At(S0 + 2101, S0 + 1500);
    Drive();
    EXPECT_EQ(DialogueChannels.fieldLine, 1);
    EXPECT_EQ(PlayerState.x, S0 + 2100);
}

// ---------------------------------------------------------------- fruits

TEST_F(Era04StageTest, AFruitFallsWhenSheIsNearerThanAHundred) {
    struct Row {
        std::int32_t dx, state;
    };
    // Each row re-lays the fruits with the 0 call, places her dx from fruit 1 and steps once: 99
    // px either way gives state 3, exactly 100 leaves state 1, so the reach is strictly under 100.
    for (const Row& r : {Row{99, 3}, Row{-99, 3}, Row{100, 1}, Row{-100, 1}}) {
        UpdateFallingObjects(0);
        PlayerState.x = FallingObjects.x[1] + r.dx;
        GameClock.gameClock += 0.01;
        UpdateFallingObjects(1);
        EXPECT_EQ(FallingObjects.state[1], r.state) << "dx " << r.dx;
    }
}

class FruitHitTest : public Era04StageTest {
protected:
    // Fruit 1 strikes her where she stands; returns the clock of the hit.
    double StrikeHer() {
        UpdateFallingObjects(0);
        PlayerState.x = FallingObjects.x[1];
        PlayerState.y = 640;
        // A 40 px wide body box from y 500 to 640 centred on her, where the falling fruit can meet
        // it.
        PlayerBodyBox = {PlayerState.x - 20, 500, PlayerState.x + 20, 640, PlayerState.x};
        // Steps at 64 a second until her hp leaves 100, for at most 200 steps; a hit takes 10,
        // leaving 90.
        for (int i = 0; i < 200 && PlayerState.hp == 100; ++i) {
            GameClock.gameClock += 1.0 / 64.0;
            UpdateFallingObjects(1);
        }
        EXPECT_EQ(PlayerState.hp, 90);
        EXPECT_EQ(FallingObjects.state[1], 0) << "burst where it struck";
        return GameClock.gameClock;
    }
    // She tries to walk away; true when she was put back.
    bool Pinned(double dt) {
        const std::int32_t x = PlayerState.x;
        // Moves her 30 px right and steps once; if the hold is on, the step puts her back at x.
        // Her x is restored either way, so calls can follow one another from the same spot.
        PlayerState.x = x + 30;
        GameClock.gameClock += dt;
        UpdateFallingObjects(1);
        const bool held = PlayerState.x == x;
        PlayerState.x = x;
        return held;
    }
};

TEST_F(FruitHitTest, HitPinsHerUntilFourTenthsAfterLanding) {
    StrikeHer();
    // Pinned at each of 60 steps while airborne: the count after landing has not begun.
    PlayerState.y = 500;   // thrown up: the hold waits for her to land
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(Pinned(1.0 / 64.0));
    PlayerState.y = 640;
    // Worked times after landing: pinned at 0.39 s, still pinned at 0.41 s because the step in
    // which the hold ends still snaps her back, free at 0.42 s.
    EXPECT_TRUE(Pinned(0.39));
    // The test expects pose 26 while she is held.
    EXPECT_EQ(PlayerState.pose, 26);
    EXPECT_TRUE(Pinned(0.02)) << "the step the hold ends in still pins her";
    EXPECT_FALSE(Pinned(0.01));
}

TEST_F(FruitHitTest, HoldStampAheadOfTheClockCountsFromNow) {
    StrikeHer();
    // The clock falls 100 s below the hit's stamp; she is still pinned after 0.1, 0.39 and 0.59 s
    // of steps and free at 0.6 s.
    GameClock.gameClock -= 100.0;   // a load with a shorter play time
    EXPECT_TRUE(Pinned(0.1));
    EXPECT_TRUE(Pinned(0.29));
    EXPECT_TRUE(Pinned(0.2));
    EXPECT_FALSE(Pinned(0.01));
}

TEST_F(FruitHitTest, DataResetEndsTheHold) {
    StrikeHer();
    // The area reset drops the hold at once, so a new game does not start with her pinned.
    ResetEra04StageArea();
    EXPECT_FALSE(Pinned(0.01));
}

TEST_F(Era04StageTest, FruitsAreReArmedPastTheEntranceAndSteppedOnlyNearIt) {
    Era04Progress.dialogueTriggerState = 2;
    PlayerState.x = FallingObjects.x[1];
    struct Row {
        std::int32_t scroll, state;
    };
    // Fruit 1 gone, then the camera moves: re-armed past S + 2496, and
    // stepped (so it falls, she being under it) only below S + 2596.
    const Row rows[] = {{S0 + 2496, 0}, {S0 + 2497, 3}, {S0 + 2595, 3}, {S0 + 2596, 1}};
    Drive();
    for (const Row& r : rows) {
        FallingObjects.state[1] = 0;
        PlayerState.x = S0 + 149;
        ScrollX = r.scroll;
        Drive();
        EXPECT_EQ(FallingObjects.state[1], r.state) << "camera " << r.scroll;
    }
}

// ---------------------------------------------------------------- trap room

TEST_F(Era04StageTest, TrapRoomIsReArmedOnEachEntryOfTheCamera) {
    Era04Progress.dialogueTriggerState = 2;
    // Far from every tile, so nothing she does tips one; only a camera entry can reset tile 5.
    PlayerState.x = D3 + 2000;   // nowhere near a tile
    struct Row {
        std::int32_t scroll;
        bool reArmed;
    };
    // Rows run in order and only an entry counts: the window runs from 74310 to 77380 inclusive;
    // the first 74310 enters, the second does not, 74309 leaves, 74310 enters again, 77380 is
    // already inside, 77381 leaves and 77380 enters once more.
    const Row rows[] = {{74310, true}, {74310, false}, {74309, false}, {74310, true}, {77380, false},
                        {77381, false}, {77380, true}};
    for (const Row& r : rows) {
        // Tile 5 is put mid-tip before each row; a re-arm sets its tilt back to 0.
        TrapRoomTiles.state[5] = 2;
        TrapRoomTiles.tilt[5] = 30;
        TrapRoomTiles.tipDir[5] = 1;
        TrapRoomTiles.startTime[5] = GameClock.gameClock - 0.5;
        ScrollX = r.scroll;
        Drive();
        if (r.reArmed)
            EXPECT_EQ(TrapRoomTiles.tilt[5], 0) << r.scroll;
        else
            EXPECT_NE(TrapRoomTiles.tilt[5], 0) << r.scroll;
    }
}

TEST_F(Era04StageTest, ATileTipsOnlyUnderFeetWithinFourteenPixelsAfterAGameKeyOrASlide) {
    LoadSlots({173});
    struct Row {
        std::int32_t dx, y, noGameKey, slide;
        bool tips;
    };
    // Within 14 px of tile 40 on either side at y 640 it tips; 15 px or y 639 does not; with
    // NoGameKey set it tips only while a run slide is under way.
    const Row rows[] = {{14, 640, 0, 0, true},  {-14, 640, 0, 0, true}, {15, 640, 0, 0, false},
                        {0, 639, 0, 0, false},  {0, 640, 1, 0, false},  {0, 640, 1, 1, true}};
    for (const Row& r : rows) {
        UpdateTrapRoom(0);
        PlayerState.x = TrapRoomTiles.x[40] + r.dx;
        PlayerState.y = r.y;
        NoGameKey = r.noGameKey;
        PlayerMoveState.runSlideState = r.slide;
        // Each tip plays sound 173 exactly once; no tip, no play.
        const int plays = PlayCount(173);
        GameClock.gameClock += 0.01;
        UpdateTrapRoom(1);
        EXPECT_EQ(TrapRoomTiles.state[40] == 2, r.tips) << r.dx << " " << r.y << " " << r.noGameKey;
        EXPECT_EQ(PlayCount(173), plays + (r.tips ? 1 : 0));
    }
}

TEST_F(Era04StageTest, ATileTipsToFortyFiveInAboutASecondAndComesBackInAboutPointNine) {
    UpdateTrapRoom(0);
    // Her facing 1 on this row of sign -1 sends the tile to -45.
    PlayerState.x = TrapRoomTiles.x[25];   // a row of sign -1
    PlayerState.facing = 1;
    NoGameKey = 0;
    UpdateTrapRoom(1);
    // Moved far off so she does not tip it again while it goes and returns.
    PlayerState.x = D3 - 500;
    const double start = GameClock.gameClock;
    while (TrapRoomTiles.state[25] == 2) {
        GameClock.gameClock += 1.0 / 64.0;
        UpdateTrapRoom(1);
    }
    // About one second out to -45 at 64 steps a second, within 0.04 s; then about 0.9 s back to 0,
    // within 0.03 s.
    EXPECT_NEAR(GameClock.gameClock - start, 1.0, 0.04);
    EXPECT_EQ(TrapRoomTiles.tilt[25], -45);
    const double back = GameClock.gameClock;
    while (TrapRoomTiles.state[25] == 3) {
        GameClock.gameClock += 1.0 / 64.0;
        UpdateTrapRoom(1);
    }
    EXPECT_NEAR(GameClock.gameClock - back, 0.9, 0.03);
    EXPECT_EQ(TrapRoomTiles.tilt[25], 0);
}

TEST_F(Era04StageTest, AChainSwingsOnlyForAJumpWithinFourteenPixelsOfItsAnchor) {
    struct Row {
        std::int32_t dx, y;
        bool swings;
    };
    // The anchor is joint 0; within 14 px at y 599 the chain swings, at 15 px or y 600 it does
    // not.
    const Row rows[] = {{14, 599, true}, {-14, 599, true}, {15, 599, false}, {0, 600, false}};
    for (const Row& r : rows) {
        UpdateTrapRoom(0);
        PlayerState.x = TrapRoomChains[3].jointX[0] + r.dx;
        PlayerState.y = r.y;
        PlayerState.facing = 1;
        GameClock.gameClock += 0.01;
        UpdateTrapRoom(1);
        EXPECT_EQ(TrapRoomChains[3].chainState == 2, r.swings) << r.dx << " " << r.y;
        if (r.swings) {
            EXPECT_EQ(TrapRoomChains[3].swingDir, -1);
        }
    }
    // A swing dies down and the chain hangs straight again.
    for (int i = 0; i < 64 * 60 && TrapRoomChains[3].chainState != 1; ++i) {
        // Back on the ground each step, for at most 60 s, until the chain returns to state 1 with
        // joint 6 straight under joint 0.
        PlayerState.y = 640;
        GameClock.gameClock += 1.0 / 64.0;
        UpdateTrapRoom(1);
    }
    EXPECT_EQ(TrapRoomChains[3].chainState, 1);
    EXPECT_EQ(TrapRoomChains[3].jointX[6], TrapRoomChains[3].jointX[0]);
}

TEST_F(Era04StageTest, EncounterAFigureTreadsTheTrapsOnlyWhileItsFlagIsSet) {
    for (std::int32_t treads : {0, 1}) {
        UpdateTrapRoom(0);
        PlayerState.x = D3 - 500;
        // The fifth value is the flag under test; the figure stands on tile 10 at y 640 with -1 as
        // its fourth value.
        EncounterAFigure = {1, TrapRoomTiles.x[10], 640, -1, treads};
        GameClock.gameClock += 0.01;
        UpdateTrapRoom(1);
        EXPECT_EQ(TrapRoomTiles.state[10] == 2, treads == 1);
        EncounterAFigure.x = TrapRoomChains[7].jointX[0];
        EncounterAFigure.y = 450;
        UpdateTrapRoom(1);
        // Chain 7 swings only while the flag is set, and then with direction 1, the reverse of the
        // -1 the chain test above gets with her facing 1.
        EXPECT_EQ(TrapRoomChains[7].chainState == 2, treads == 1);
        if (treads == 1) {
            EXPECT_EQ(TrapRoomChains[7].swingDir, 1);
        }
    }
    // Cleared so later tests do not meet the figure.
    EncounterAFigure = EncounterAFigureRecord{};
}

// ---------------------------------------------------------------- barrier

class BarrierTest : public Era04StageTest {
protected:
    void SetUp() override {
        Era04StageTest::SetUp();
        // Sound 93 is loaded so the barrier's shutting of door 4 can be counted; talks, fights and
        // encounter A are done so nothing before door 4 holds her.
        LoadSlots({93});
        Era04Progress.dialogueTriggerState = 2;
        Era04Progress.soldierFight1Done = 1;
        Era04Progress.soldierFight2Done = 1;
        Era04Progress.encounterADone = 1;
    }
    void Approach() {
        At(D4 - 140, D4 - 1100);
        Drive();
    }
};

TEST_F(BarrierTest, TalkStartsAfterMoreThanTenSecondsOrAStepBack) {
    Approach();
    // 77131 is the place the run tests reach as Era04Door4 - 150.
    EXPECT_EQ(PlayerState.x, 77131);
    EXPECT_EQ(Era04DoorLocks[4], 1);
    EXPECT_EQ(PlayCount(93), 1);
    EXPECT_EQ(MenuKeyBlocked, 1);
    PlayerState.x = 77200;   // pushing on: snapped back
    // Pushed 69 px on, five seconds later she is back at 77131.
    Drive(5.0);
    EXPECT_EQ(PlayerState.x, 77131);
    Drive(5.0);
    EXPECT_EQ(DialogueChannels.fieldLine, 0) << "ten seconds is not yet more than ten";
    Drive(0.01);
    EXPECT_EQ(DialogueChannels.fieldLine, 300);

    ResetEra04StageArea();
    // SetUp runs again after the reset to rebuild the fixture for a second approach.
    SetUp();
    Approach();
    PlayerState.x = 77080;
    // 51 px back from 77131 starts the talk at once.
    Drive();
    EXPECT_EQ(DialogueChannels.fieldLine, 300);
    EXPECT_EQ(PlayerState.x, 77070) << "a step back against her facing";
}

TEST_F(BarrierTest, LaterApproachesShowNoTalkAndTheDoorOpensOnceSheIsBack) {
    Era04Progress.barrierTalkDone = 2;
    Approach();
    EXPECT_EQ(Era04DoorLocks[4], 1);
    // 12 s of steps with the talk already done: no line appears.
    for (int i = 0; i < 64 * 12; ++i) Drive();
    EXPECT_EQ(DialogueChannels.fieldLine, 0);
    // Door 4 opens only once she is below 77031, 101 px back from 77131, and the menu key is freed
    // with it.
    PlayerState.x = 77031;
    Drive();
    EXPECT_EQ(Era04DoorLocks[4], 1);
    PlayerState.x = 77030;
    Drive();
    EXPECT_EQ(Era04DoorLocks[4], 0);
    EXPECT_EQ(MenuKeyBlocked, 0);
    // Door 4 already shut: no sound for the next approach.
    Era04DoorLocks[4] = 1;
    const int plays = PlayCount(93);
    Approach();
    // Door 4 already locked when she comes: no second play of sound 93.
    EXPECT_EQ(PlayCount(93), plays);
}

TEST_F(BarrierTest, InTheOtherWeaponModeNothingHappens) {
    PlayerState.weaponMode1 = 0;
    PlayerState.weaponMode2 = 1;
    At(D4 - 100, D4 - 1100);
    Drive();
    // In weapon mode 2 she keeps D4 - 100 with no stop and door 4 stays open.
    EXPECT_EQ(PlayerState.x, D4 - 100);
    EXPECT_EQ(Era04DoorLocks[4], 0);
    // Through in that mode and changed back in the hall: the barrier stands
    // at the door's west side and takes nobody back from the east.
    PlayerState.weaponMode1 = 1;
    PlayerState.weaponMode2 = 0;
    Era04Progress.encounterBDone = 1;   // its own tests play the hall's fight
    At(D4 + 400, D4 + 100);
    Drive();
    // East of the door in weapon mode 1 she keeps her x and the menu key stays free.
    EXPECT_EQ(PlayerState.x, D4 + 400);
    EXPECT_EQ(MenuKeyBlocked, 0);
}

TEST_F(BarrierTest, ANewGameShowsTheTalkAgain) {
    Era04Progress.barrierTalkDone = 2;
    ResetEra04StageArea();   // the data reset's part for this area
    EXPECT_EQ(Era04Progress.barrierTalkDone, 0);
    SetUp();
    Approach();
    // 10.5 s standing is more than ten, so the talk is shown again.
    Drive(10.5);
    EXPECT_EQ(DialogueChannels.fieldLine, 300);
}

TEST_F(Era04StageTest, ANewGameDoesNotInheritTheFinalesSlideLock) {
    // Fight 2's finale sets the lock while she runs in; a game over there
    // must not leave the next game without its slide.
    PlayerJumpLock = 1;
    ResetEra04StageArea();   // the data reset's part for this area
    EXPECT_EQ(PlayerJumpLock, 0);
}

// ---------------------------------------------------------------- lists

class Era04ListTest : public Era04StageTest {
protected:
    // Sets up item n of the rooms' list; its sheet (0 = nothing).
    static std::int32_t Scenery(std::int32_t n) {
        // gno is zeroed first, so a returned 0 means the item set no sheet.
        PendingSprite.gno = 0;
        SetEra04ScenerySprite(n);
        return PendingSprite.gno;
    }
};

TEST_F(Era04ListTest, FrontWallFromOutsideBackWallsAndLampsFromInside) {
    ScrollX = D2 - 200;
    // At 73505 front wall items 2 to 6 use sheet 62 and the inner items none; one pixel on, the
    // front wall goes and the back walls (62) and lamps (63) appear.
    PlayerState.x = 73505;
    for (int n = 2; n <= 6; ++n) EXPECT_EQ(Scenery(n), 62) << n;
    for (int n : {7, 34, 35, 121, 202, 214, 287}) EXPECT_EQ(Scenery(n), 0) << n;
    PlayerState.x = 73506;
    for (int n = 2; n <= 6; ++n) EXPECT_EQ(Scenery(n), 0) << n;
    for (int n : {7, 8, 34}) EXPECT_EQ(Scenery(n), 62) << n;
    for (int n : {35, 63, 64, 92, 93, 121}) EXPECT_EQ(Scenery(n), 63) << n;
    EXPECT_EQ(Scenery(1), 62) << "door 2's frame is always there";
}

TEST_F(Era04ListTest, HallBLightRisesByFivePerTickToHundredFiftyBetweenTenSecondHolds) {
    ScrollX = D4 + 100;
    // Dark from the start until more than 10.03 s after the cycle's stamp
    // (0 at start).
    GameClock.gameClock = 10.02;
    EXPECT_EQ(Scenery(7), 0) << "the lit walls are not drawn in the dark";
    EXPECT_EQ(Scenery(1), 66);
    // At 10.04 the call on item 1 starts the brightening, which item 7 then shows.
    GameClock.gameClock = 10.04;
    Scenery(1);
    EXPECT_EQ(Scenery(7), 66) << "brightening";
    // One step of 5 per call more than 0.02 s after the last.
    int steps = 0;
    // Each call more than 0.02 s after the last raises the level by 5, read in the low byte of
    // item 18's colour; item 1's sheet turns 0 once the light is full, which ends the loop.
    while (Scenery(1) != 0 && steps < 100) {
        GameClock.gameClock += 0.021;
        Scenery(18);
        ++steps;
        EXPECT_EQ(PendingSprite.colour & 0xFF, std::uint32_t(5 * steps)) << steps;
    }
    // 30 steps of 5 reach 150.
    EXPECT_EQ(steps, 30);
    EXPECT_EQ(Scenery(18), 66);
    EXPECT_EQ(PendingSprite.colour, 0x96969696u) << "level 150 in every byte";
    Scenery(19);
    EXPECT_EQ(PendingSprite.colour, 0u) << "the fading glow is out";
    const double lit = GameClock.gameClock;
    // The lit hold lasts past 10.02 s and ends by 10.04 s after the last step; the first darkening
    // step lowers 150 to 145.
    GameClock.gameClock = lit + 10.02;
    EXPECT_EQ(Scenery(1), 0) << "lit hold";
    GameClock.gameClock = lit + 10.04;
    Scenery(1);
    GameClock.gameClock += 0.021;
    EXPECT_EQ(Scenery(1), 66) << "darkening again";
    Scenery(18);
    EXPECT_EQ(PendingSprite.colour & 0xFF, 145u);

    // A new game finds the hall as the program's first game does: dark, its
    // cycle from the start.
    ResetEra04StageArea();
    // After the reset, 10.02 s is still dark, as at the program's first game.
    GameClock.gameClock = 10.02;
    EXPECT_EQ(Scenery(7), 0) << "dark after the data reset";
    EXPECT_EQ(Scenery(1), 66);
}

TEST_F(Era04ListTest, FinalLayoutFillsItsSlotsAndClearsTheFirstTwoHundredButTheirY) {
    // Every slot through kStageObjectSlots inclusive gets code 9 and y 77, so slots the layout
    // touches can be told from those it leaves.
    for (int n = 0; n <= kStageObjectSlots; ++n) {
        StageObjectTable.code[n] = 9;
        StageObjectTable.y[n] = 77;
    }
    // Afterwards slot 0 has code 0 but keeps y 77, slots 1 to 247 hold codes, and every slot from
    // 248 on still reads 9.
    LayoutFinalSectionScenery(0);
    EXPECT_EQ(StageObjectTable.code[0], 0);
    EXPECT_EQ(StageObjectTable.y[0], 77);
    for (int n = 1; n <= 247; ++n) EXPECT_NE(StageObjectTable.code[n], 0) << n;
    for (int n = 248; n <= kStageObjectSlots; ++n) EXPECT_EQ(StageObjectTable.code[n], 9) << n;
    // Plants sink 63 px into the ground; particle rows scatter 0..19 px.
    EXPECT_EQ(StageObjectTable.rectBottom[1], 309 - 63);
    EXPECT_FLOAT_EQ(StageObjectTable.pivotY[1], 101 - 63);
    EXPECT_EQ(StageObjectTable.x[32], D6 + 315 + 1024);
    // Particle rows 177 to 186 land on y 440 to 459; slot 177 gets 0x11FFFFFF and slot 178 colour
    // 0.
    for (int n = 177; n <= 186; ++n) EXPECT_TRUE(StageObjectTable.y[n] >= 440 && StageObjectTable.y[n] <= 459);
    EXPECT_EQ(StageObjectTable.colour[177], 0x11FFFFFFu);
    EXPECT_EQ(StageObjectTable.colour[178], 0u);
    EXPECT_EQ(StageObjectTable.code[247], 30);
}

TEST_F(Era04ListTest, FarPlantsShimmerBetweenFiftyAndHundredTwoByAtMostFourPerTick) {
    LayoutFinalSectionScenery(0);
    UpdateFinalSectionShimmer(0);
    std::vector<std::uint32_t> last;
    const int slots[] = {25, 31, 56, 124};
    // The top byte of each colour is the shimmering alpha.
    for (int s : slots) last.push_back(StageObjectTable.colour[s] >> 24);
    // 400 ticks 0.11 s apart, each past the 0.1 s gap: every watched alpha stays in 50..102 and
    // moves at most 4 per tick.
    for (int tick = 0; tick < 400; ++tick) {
        GameClock.gameClock += 0.11;
        UpdateFinalSectionShimmer(1);
        for (std::size_t i = 0; i < last.size(); ++i) {
            const std::uint32_t a = StageObjectTable.colour[slots[i]] >> 24;
            ASSERT_GE(a, 50u);
            ASSERT_LE(a, 102u);
            ASSERT_LE(std::abs(int(a) - int(last[i])), 4);
            last[i] = a;
        }
    }
    // No tick within 0.1 s of the last.
    const std::uint32_t before = StageObjectTable.colour[25];
    // 0.09 s after the last tick, 20 more calls leave slot 25 unchanged.
    GameClock.gameClock += 0.09;
    for (int i = 0; i < 20; ++i) UpdateFinalSectionShimmer(1);
    EXPECT_EQ(StageObjectTable.colour[25], before);
}

class Era04DrawPassTest : public DrawPassTest {};

TEST_F(Era04DrawPassTest, ListsAreDrawnByTheCameraWindow) {
    OpenDevice();
    Era04AreaFlag = 1;
    struct Row {
        std::int32_t scroll;
        bool entrance, rooms;
    };
    // Worked windows: a camera at 64745 draws neither list, 64746 and 75264 draw both, 75265 only
    // the rooms'.
    const Row rows[] = {{64745, false, false}, {64746, true, true}, {75264, true, true}, {75265, false, true}};
    for (const Row& r : rows) {
        ScrollX = r.scroll;
        PlayerState.x = r.scroll + 500;
        const auto sprites = DrawOnce([] { DrawEra04SceneryAndSoldiers(); });
        // Entrance art is found by sprite slots 88 or 97, the rooms' by any of the six slots
        // listed.
        const bool entrance = !FromSlot(sprites, 88).empty() || !FromSlot(sprites, 97).empty();
        bool rooms = false;
        for (int slot : {99, 100, 101, 103, 105, 108}) rooms = rooms || !FromSlot(sprites, slot).empty();
        EXPECT_EQ(entrance, r.entrance) << r.scroll;
        EXPECT_EQ(rooms, r.rooms) << r.scroll;
    }
    // With the area flag at 2 nothing of these lists is drawn.
    Era04AreaFlag = 2;
    EXPECT_TRUE(DrawOnce([] { DrawEra04SceneryAndSoldiers(); }).empty());
    Era04AreaFlag = 0;
}

// ---------------------------------------------------------------- texts

const AreaMessageEntry* EntryOf(std::int32_t value) {
    // Linear search over inclusive from..to ranges; the first match wins, and a value in no range
    // gives nullptr.
    const AreaMessageTable& t = Era04StageMessageTable;
    for (std::size_t i = 0; i < t.count; ++i)
        if (t.entries[i].from <= value && value <= t.entries[i].to) return &t.entries[i];
    return nullptr;
}

class Era04TextScreenTest : public TextScreenTest {};

TEST_F(Era04TextScreenTest, NothingOfTheBlockWhileTheAreaIsBeingLeft) {
    Begin(1);
    DrawFrame();
    const std::string reply = EntryOf(20)->lines[1].text;
    Era04AreaFlag = 1;
    DialogueChannels.fieldLine = 20;
    DrawFrame();
    EXPECT_TRUE(Drawn(reply));
    // While the area flag is 1 the reply is drawn at (210, 725).
    ExpectDrawAt(Find(reply), 210, 725);
    // With the flag at 2 the same fieldLine 20 draws nothing of the block.
    Era04AreaFlag = 2;
    DialogueChannels.fieldLine = 20;
    DrawFrame();
    EXPECT_FALSE(Drawn(reply));
}

}  // namespace
