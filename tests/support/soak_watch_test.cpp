// The soak's watch sees each fault it looks for, at the frame its limit
// passes, and lets the play that only looks like one pass.
#include "support/soak_watch.h"

#include <algorithm>

#include "core/area_flags.h"
#include "core/floors.h"

#include <gtest/gtest.h>

#include "areas/era00_era01/calls.h"
#include "areas/era00_era01/era01/middle.h"
#include "areas/era00_era01/records.h"
#include "areas/era02/records.h"
#include "areas/era03/records.h"
#include "areas/era04_encounters/encounter_a.h"
#include "areas/era04_encounters/encounter_b.h"
#include "areas/era04_encounters/encounter_c.h"
#include "areas/era04_encounters/records.h"
#include "areas/era04_stage/records.h"
#include "areas/era04_stage/soldiers.h"
#include "areas/finale/records.h"
#include "core/game_clock.h"
#include "core/game_flow.h"
#include "core/keys.h"
#include "core/menu_words.h"
#include "core/player.h"
#include "support/fresh_state.h"
#include "support/game_harness.h"
#include "text/menu_state.h"
#include "text/text_state.h"
#include "support/test_hold.h"
#include "world/world.h"

namespace {

void Standing() {
    GameFlow.phase = 1;
    GameFlow.bootFlag = 0;
    PlayerFigureShown = 1;
    PlayerState.x = 5000;
    PlayerState.y = 640;
    PlayerState.pose = 1;
    PlayerState.hp = PlayerState.maxHp = 1000;
    ScrollX = 4600;
}

// Round 3's fight under way, the view and she at these places from the
// arena's origin.
void InRound3(std::int32_t view, std::int32_t x) {
    Standing();
    TournamentBoundsLock = 1;
    TournamentState.state = 3;
    TournamentState.opponentHp = 1000;
    Round3Opponent.frame = 28;
    ScrollX = Era02Anchor1 + view;
    PlayerState.x = Era02Anchor1 + x;
}

void InRound1(std::int32_t x) {
    Standing();
    TournamentBoundsLock = 1;
    TournamentState.state = 1;
    Round1Opponent.frame = 4;
    Round1Opponent.x = Era02Anchor1 + 1500;
    TournamentState.opponentHp = 1000;
    PlayerState.x = Era02Anchor1 + x;
    ScrollX = PlayerState.x - 500;
}

// The arrows the keys hold through each frame of a case.
bool LeftHeld = false, RightHeld = false;

// Round 2's end, its opponent crawling at `opponent` and she at `x` from
// the arena's origin, the view on her.
void InRound2sEnd(std::int32_t opponent, std::int32_t x) {
    Standing();
    TournamentBoundsLock = 1;
    TournamentState.state = 2;
    Round2Opponent.frame = 12;
    Round2Opponent.depth = 0.35f;
    Round2Opponent.y = 640;
    Round2Opponent.x = Era02Anchor1 + opponent;
    PlayerState.x = Era02Anchor1 + x;
    ScrollX = PlayerState.x - 500;
}

// Her blow on round 3's opponent every minute: the round moves on.
void HerBlowEveryMinute(int n) { TournamentState.opponentHp -= n % (60 * SoakWatch::kSecond) == 0 ? 10 : 0; }

// Struck every second where she stands, as the keys try to walk her off one
// way and the other, knocked back a little each time.
void StruckWalkingBothWays(int frame) {
    const bool right = frame / SoakWatch::kSecond % 2 == 0;
    LeftHeld = !right;
    RightHeld = right;
    if (frame % SoakWatch::kSecond != 0) return;
    --PlayerState.hp;
    PlayerState.pose = 2;
    PlayerState.facing = right ? 1 : -1;
    PlayerState.x += right ? 20 : -20;
}

// The same, the keys always walking her into the wall at her right.
void StruckWalkingIntoAWall(int frame) {
    StruckWalkingBothWays(frame);
    LeftHeld = false;
    RightHeld = true;
    PlayerState.facing = 1;
}

// Struck every two seconds where she stands, each blow's hurt pose
// outlasting the gap to the next: the keys try both ways and she never
// walks a step.
void StunLockedInPlace(int frame) {
    LeftHeld = frame / SoakWatch::kSecond % 2 == 0;
    RightHeld = !LeftHeld;
    PlayerState.pose = 84;
    if (frame % (2 * SoakWatch::kSecond) == 0) PlayerState.hp -= 10;
}

// The same, each blow knocking her 20 px one way or the other.
void StunLocked(int frame) {
    StunLockedInPlace(frame);
    if (frame % (2 * SoakWatch::kSecond) == 0) PlayerState.x += frame / (2 * SoakWatch::kSecond) % 2 == 0 ? 20 : -20;
}

// The Era03 arena with enemy 2 met: her blows and its come to nothing, and
// what she loses is to the wall's post behind her, which throws her back
// 100 px from it every ten seconds as the keys walk her into it.
void InTheEra03Arena() {
    Standing();
    Era03AreaFlag = 1;
    Era03ArenaEncounter.controllerState = 5;
    Era03ArenaEnemy2.pose = 1;
    Era03ArenaEnemy2.x = PlayerState.x + 150;
    PlayerState.facing = 1;
    Era03ArenaHazardPost.x = PlayerState.x - 100;
}
void ThrownByThePost(int frame) {
    const bool touch = frame % (10 * SoakWatch::kSecond) == 0;
    PlayerState.hp -= touch ? 50 : 0;
    PlayerState.pose = touch ? 27 : 1;
}
void StruckByEnemy2(int frame) { PlayerState.hp -= frame % (10 * SoakWatch::kSecond) == 0 ? 50 : 0; }

struct WatchCase {
    const char* what;
    void (*set)();
    void (*frame)(int n);
    // The first frame that may report, and the last by which it must; -1: none.
    int from, by;
    // Enter pressed every this many frames (0: never).
    int enterEvery = 0;
    // From this frame for kVisit frames, the in-game menu (or the title,
    // which begins another game); -1: never.
    int visitAt = -1;
    bool title = false;
    // A player who tries gets out of every stall the watch hands her.
    bool getsOut = false;
};

constexpr int kOut = SoakWatch::kOutOfViewFrames, kPinned = SoakWatch::kPinnedFrames,
              kLine = SoakWatch::kUnclosedLineFrames;
// How long rounds 1 and 2, the Era03 arena and soldier fight 2 may go
// without moving on, with her engaged and met.
const FightLimits kRound1 = FightLimitsOf("round 1"), kRound2 = FightLimitsOf("round 2"),
                  kArena = FightLimitsOf("the Era03 arena"), kFight2 = FightLimitsOf("soldier fight 2");
constexpr int kHold = SoakWatch::kLongestHoldFrames;
constexpr int kFiveSeconds = 5 * SoakWatch::kSecond;
// A menu visit of half a minute, from the middle of a count.
constexpr int kVisit = 30 * SoakWatch::kSecond;

void ARoundWithNothingLanding() {
    Standing();
    TournamentBoundsLock = 1;
    TournamentState.state = 2;
    TournamentState.opponentHp = 1000;
    Round2Opponent.frame = 3;
    Round2Opponent.y = PlayerState.y;
}

// Encounter A's trial with its twenty pieces thrown, flying about her, the
// figure before her, met (its hold on her let go of in the next frame).
void InEncounterAsTrial() {
    Standing();
    HoldStep step(kEncounterAHold);
    TakeHoldAsSheMovesOn(kHoldKeys);
    Era04AreaFlag = 1;
    EncounterAFigure.drawn = 1;
    EncounterAFigure.x = PlayerState.x + 300;
    EncounterAFigure.y = 640;
    EncounterAPieceTableRecord& p = EncounterAPieceTable;
    for (int j = 1; j <= kEncounterAPieces; ++j) {
        p.kind[j] = 1;
        p.hitPoints[j] = 300;
        p.x[j] = PlayerState.x + 10 * j;
        p.y[j] = 400;
    }
}

void EncounterAsTrialUnderWay() { LetGoOfHeroine(kEncounterAHold); }

// Its pieces all broken, its fight begun: the figure's HP given.
void EncounterAsFightBegun() {
    EncounterAsTrialUnderWay();
    for (int j = 1; j <= kEncounterAPieces; ++j) EncounterAPieceTable.kind[j] = 0;
    EncounterAFigure.hitPoints = 7000;
}

// Soldier fight 2 under way from the right end, two fighters before her in
// the picture, soldier 4 at the far end, reeling from her blow (it does
// not kneel).
void InSoldierFight2() {
    Standing();
    Era04AreaFlag = 1;
    Era04Progress.soldierFight1Done = 1;
    Fight2Side = 1;
    Era04CameraStage = 3;
    Era04SoldierSlotsRecord& s = Era04SoldierSlots;
    s.drawFlag = 1;
    for (int i : {1, 2, 4}) {
        s.frame[i] = i == 4 ? 15 : 3;
        s.hp[i] = 600;
        s.x[i] = PlayerState.x + (i == 4 ? 2000 : 100 * i);
        s.y[i] = 640;
    }
}

// Soldier `i`'s defeat played to its end.
void Beaten(int i) {
    Era04SoldierSlots.hp[i] = 0;
    Era04SoldierSlots.frame[i] = 0;
    Era04SoldierSlots.reaction[i] = 99;
}

const WatchCase kCases[] = {
    {"out of the picture", [] { Standing(); PlayerState.x = ScrollX + 1500; }, [](int) {}, kOut, kOut},
    {"in door 6's frame at the edge of the room's view",
     [] {
         Standing();
         Era04AreaFlag = 1;
         ScrollX = Era04Door6 + 58;
         PlayerState.x = Era04Door6 + 17;
     },
     [](int) {}, -1, -1},
    {"in door 5's frame at the edge of the room's view west of it",
     [] {
         Standing();
         Era04AreaFlag = 1;
         ScrollX = Era04Door5 - 1077;
         PlayerState.x = Era04Door5 - 39;
     },
     [](int) {}, -1, -1},
    {"past door 6's frame, still under the room's view",
     [] {
         Standing();
         Era04AreaFlag = 1;
         ScrollX = Era04Door6 + 58;
         PlayerState.x = Era04Door6 - 60;
     },
     [](int) {}, kOut, kOut},
    {"out of the picture while a scene shows her what she is told of",
     [] {
         Standing();
         PlayerState.x = ScrollX + 1500;
         CameraMode = 99;
         HoldForTest(kHoldKeys);
         DialogueChannels.fieldLine = 108;
     },
     [](int) {}, -1, -1},
    // The view is no fault; its fight's blows landing now and then
    // meanwhile, with its three guards broken, bring its end no nearer.
    {"out of the picture while enemy 2's yielding scene pans to boss 1 and walks her back",
     [] {
         Standing();
         PlayerState.x = ScrollX + 1500;
         Era03ArenaEncounter.controllerState = 5;
         Era03ArenaEnemy2.pose = 1;
         Era03ArenaEnemy2.guardBreaks = 3;
     },
     [](int n) { Era03ArenaEnemy2.hp -= n % SoakWatch::kSecond == 0 ? 1 : 0; }, kArena.met + 1, kArena.met + 1},
    {"carried 700 px in a frame", Standing, [](int n) { PlayerState.x += n == 5 ? 700 : 0; }, 5, 5},
    {"pinned while struck", Standing, StruckWalkingBothWays, kPinned, kPinned + 2 * SoakWatch::kSecond},
    {"struck walking into a wall, never turning", Standing, StruckWalkingIntoAWall, -1, -1},
    {"stun-locked in her hurt pose, the keys trying both ways", Standing, StunLocked, kPinned,
     kPinned + 2 * SoakWatch::kSecond},
    {"her x held in her hurt pose, the keys trying both ways", Standing, StunLockedInPlace, kHold + 1, kHold + 1},
    // The menu's way in and out stand her in pose 0 for a frame on the stage:
    // those frames (two before the limit) are left out of the count.
    {"her x held in her hurt pose, a frame not drawn every 40 s", Standing,
     [](int n) {
         StunLockedInPlace(n);
         if (n % (40 * SoakWatch::kSecond) == 20) PlayerState.pose = 0;
     },
     kHold + 3, kHold + 3},
    {"her x held at a wall, ← pressed only in the midst of her own blows", Standing,
     [](int n) {
         StunLockedInPlace(n);
         PlayerState.pose = 22;
         PlayerMoveState.comboS = LeftHeld ? 1 : 0;
     },
     -1, -1},
    {"kept at the ring's west end by round 3's opponent", [] { InRound3(kRingViewLeft, kRingLeft); },
     [](int n) {
         StruckWalkingBothWays(n);
         HerBlowEveryMinute(n);
     },
     -1, -1},
    {"held at the ring's west end in her hurt pose by round 3's opponent", [] { InRound3(kRingViewLeft, kRingLeft); },
     [](int n) {
         StunLockedInPlace(n);
         HerBlowEveryMinute(n);
     },
     -1, -1},
    {"kept in the middle of the ring in round 3", [] { InRound3(948, 1460); }, StruckWalkingBothWays, kPinned,
     kPinned + 2 * SoakWatch::kSecond},
    {"struck while a line waits for her", [] {
         Standing();
         DialogueChannels.fieldLine = 108;
     },
     StruckWalkingBothWays, -1, -1},
    {"a round with nothing landing", ARoundWithNothingLanding, [](int) {}, kRound2.engaged, kRound2.engaged + 1},
    // Out of its reach at an end, for minutes on end: it waits for nobody.
    {"round 1 with nothing landing, she at the ring's east end its opponent turns back from",
     [] { InRound1(2800); }, [](int) {}, kRound1.met + 1, kRound1.met + 1},
    {"round 1 with nothing landing, she in the middle of the ring", [] { InRound1(1400); }, [](int) {}, kRound1.engaged,
     kRound1.engaged + 1},
    {"round 1 with nothing landing, its opponent beside her at the ring's east end", [] {
         InRound1(2800);
         Round1Opponent.x = PlayerState.x - 60;
     },
     [](int) {}, kRound1.engaged + 1, kRound1.engaged + 1},
    {"round 1 with a blow every two minutes, she at an end of the ring out of its reach", [] { InRound1(2800); },
     [](int n) { TournamentState.opponentHp -= n % (120 * SoakWatch::kSecond) == 0 ? 10 : 0; }, -1, -1},
    // Round 2's end: its opponent crawls until she comes back to the
    // ring's middle stretch with it in the picture.
    {"round 2's end, its opponent crawling in the picture, she in the middle", [] { InRound2sEnd(1500, 1900); },
     [](int) {}, kRound2.engaged + 1, kRound2.engaged + 1},
    {"round 2's end, its opponent crawling, she at the ring's east end", [] { InRound2sEnd(1197, 2800); },
     [](int) {}, kRound2.met + 1, kRound2.met + 1},
    // Its hops over her are its answers: they move it on no more than her
    // HP lost does.
    {"round 2's end, she running at it and it hopping over her now and then", [] { InRound2sEnd(1500, 1900); },
     [](int n) { Round2Opponent.y = n % (120 * SoakWatch::kSecond) < 30 ? 500 : 640; }, kRound2.engaged + 1, kRound2.engaged + 1},
    // Three hops that touch her bring its finale: more bring nothing.
    {"round 2's end, a hop touching her every 10 s, past the three its finale needs", [] { InRound2sEnd(1500, 1900); },
     [](int n) { Round2ContactCount += n % (10 * SoakWatch::kSecond) == 0 ? 1 : 0; },
     20 * SoakWatch::kSecond + kRound2.engaged + 1, 20 * SoakWatch::kSecond + kRound2.engaged + 1},
    {"the Era03 arena, the post's throws all she loses", [] { InTheEra03Arena(); }, ThrownByThePost, kArena.engaged + 1,
     kArena.engaged + 1},
    {"the Era03 arena, enemy 2 waiting in its corner for her, the post's throws all she loses", [] {
         InTheEra03Arena();
         Era03ArenaEnemy2.pose = 0;
     },
     ThrownByThePost, -1, -1},
    // Enemy 2 only answers her blows: behind her it waits, but not for
    // ever.
    {"the Era03 arena, enemy 2 behind her, nothing landing", [] {
         InTheEra03Arena();
         PlayerState.facing = -1;
     },
     [](int) {}, kArena.met + 1, kArena.met + 1},
    {"the Era03 arena, enemy 3 in the picture, nothing landing", [] {
         InTheEra03Arena();
         Era03ArenaEncounter.controllerState = 7;
         Era03ArenaEnemy3.x = PlayerState.x + 300;
     },
     [](int) {}, kArena.engaged + 1, kArena.engaged + 1},
    {"the Era03 arena, enemy 3 waiting out of the picture for the view", [] {
         InTheEra03Arena();
         Era03ArenaEncounter.controllerState = 7;
         Era03ArenaEnemy3.x = ScrollX + 1300;
     },
     [](int) {}, kArena.met + 1, kArena.met + 1},
    {"the Era03 arena, enemy 2's blows landing", [] { InTheEra03Arena(); }, StruckByEnemy2, kArena.engaged + 1, kArena.engaged + 1},
    // The menu stops the world: a visit pauses each count, and the count
    // goes on from where it stood.
    {"a round with nothing landing, the menu visited", ARoundWithNothingLanding, [](int) {}, kRound2.engaged + kVisit,
     kRound2.engaged + kVisit + 1, 0, 1000},
    // A game begun from the title meets it again: it counts on too.
    {"a round with nothing landing, a new game begun from the title", ARoundWithNothingLanding, [](int) {},
     kRound2.engaged + kVisit, kRound2.engaged + kVisit + 2, 0, 1000, true},
    {"out of the picture, the menu visited", [] { Standing(); PlayerState.x = ScrollX + 1500; }, [](int) {},
     kOut + kVisit, kOut + kVisit, 0, 100},
    {"pinned while struck, the menu visited", Standing, StruckWalkingBothWays, kPinned + kVisit,
     kPinned + kVisit + 2 * SoakWatch::kSecond, 0, 1000},
    // Random keys that stay in a spot a player who tries walks out of.
    {"pinned while struck, a player who tries getting out", Standing, StruckWalkingBothWays, -1, -1, 0, -1, false,
     true},
    {"her x held in her hurt pose, a player who tries getting out", Standing, StunLockedInPlace, -1, -1, 0, -1,
     false, true},
    {"a round with nothing landing, a player who tries getting out", ARoundWithNothingLanding, [](int) {}, -1, -1, 0,
     -1, false, true},
    {"round 1 at the ring's east end with nothing landing, a player who tries getting out", [] { InRound1(2800); },
     [](int) {}, -1, -1, 0, -1, false, true},
    // What a player who tries cannot get out of, the watch fails on: the
    // key lock holds her whatever she presses.
    {"held with no line shown, a player who tries getting out", [] { Standing(); },
     [](int) { HoldForTest(kHoldKeys); }, kHold, kHold, 0, -1, false, true},
    {"held with no line shown", [] { Standing(); }, [](int) { HoldForTest(kHoldKeys); }, kHold, kHold},
    {"held with no line shown, the menu visited", [] { Standing(); }, [](int) { HoldForTest(kHoldKeys); },
     kHold + kVisit, kHold + kVisit, 0, 1000},
    {"held while a line waits for her", [] {
         Standing();
         DialogueChannels.fieldLine = 108;
     },
     [](int) { HoldForTest(kHoldKeys); }, -1, -1},
    {"the ring between rounds, its next opponent not out yet", [] {
         Standing();
         TournamentBoundsLock = 1;
         TournamentState.state = 2;
     },
     [](int) {}, -1, -1},
    {"a round with a blow a minute", [] {
         Standing();
         TournamentBoundsLock = 1;
     },
     [](int n) { TournamentState.opponentHp -= n % (60 * SoakWatch::kSecond) == 0 ? 10 : 0; }, -1, -1},
    {"a line up through Enter after Enter, nothing holding her", [] {
         Standing();
         DialogueChannels.fieldLine = 68;
     },
     [](int) {}, kLine + 1, kLine + 1, kFiveSeconds},
    {"a line up through Enter after Enter, nothing holding her, the menu visited", [] {
         Standing();
         DialogueChannels.fieldLine = 68;
     },
     [](int) {}, kLine + 1 + kVisit, kLine + 1 + kVisit, kFiveSeconds, 1000},
    {"a line up, nothing holding her, Enter pressed only on the menu", [] {
         Standing();
         DialogueChannels.fieldLine = 68;
     },
     [](int) {}, -1, -1, 0, 1000},
    {"a line up, nothing holding her, Enter never pressed", [] {
         Standing();
         DialogueChannels.fieldLine = 68;
     },
     [](int) {}, -1, -1},
    {"a line that holds her through Enter after Enter", [] {
         Standing();
         DialogueChannels.fieldLine = 68;
         HoldForTest(kHoldLine);
     },
     [](int) {}, -1, -1, kFiveSeconds},
    {"lines that go on at each Enter, nothing holding her", [] {
         Standing();
         DialogueChannels.fieldLine = 1;
     },
     [](int n) { DialogueChannels.fieldLine += n % kFiveSeconds == 0 ? 1 : 0; }, -1, -1, kFiveSeconds},
};

TEST(SoakWatch, SeesEachFaultAtItsLimitAndLetsPlayPass) {
    for (const WatchCase& c : kCases) {
        ResetToStartValues();
        c.set();
        SoakWatch watch;
        if (c.getsOut) watch.TryWith([](const Stall&, std::string*) { return true; });
        LeftHeld = RightHeld = false;
        int seenAt = -1;
        for (int n = 0; n <= std::max({kRound1.met, kRound2.met, kArena.met}) + kVisit + 2000 && seenAt < 0; ++n) {
            const bool away = c.visitAt >= 0 && n >= c.visitAt && n < c.visitAt + kVisit;
            GameFlow.phase = away ? 0 : 1;
            GameFlow.bootFlag = away && c.title ? 1 : 0;
            // Enter on the menu, in the case that presses it nowhere else.
            if ((c.enterEvery != 0 && n % c.enterEvery == 0) || (c.enterEvery == 0 && away)) watch.NoteEnter();
            c.frame(n);
            watch.NoteArrows(LeftHeld, RightHeld);
            if (!watch.Note(n).empty()) seenAt = n;
        }
        if (c.from < 0) {
            EXPECT_EQ(seenAt, -1) << c.what;
        } else {
            EXPECT_GE(seenAt, c.from) << c.what;
            EXPECT_LE(seenAt, c.by) << c.what;
        }
    }
}

// A fight whose figures wait in their room: she keeps away from them, or
// they meet (its owner holds her for the meeting, then lets her go) and
// nothing lands either way after; its figures may then wait out of her
// sight for a while (the second soldier fight's fighters at their end of
// the room), which pauses the count, but not for minutes on end (a figure
// lost beyond its room's wall).
struct WaitingFight {
    const char* what;
    // Its figures standing in the picture.
    void (*stand)();
    // Out of the fight for her, while they stand.
    void (*hide)();
    // The hold of her its meeting takes, or nullptr where `meet` meets her.
    const HoldOwner* owner;
    // False: what stands there is no fight (yet, or any more).
    bool fights = true;
    void (*meet)() = nullptr;
};

void SoldierAt(std::int32_t x, std::int32_t frame) {
    Era04SoldierSlots.drawFlag = 1;
    Era04SoldierSlots.frame[1] = frame;
    Era04SoldierSlots.hp[1] = 600;
    Era04SoldierSlots.x[1] = x;
}

const WaitingFight kWaitingFights[] = {
    {"encounter A", [] {
         EncounterAFigure.drawn = 1;
         EncounterAFigure.x = 5200;
     },
     [] { EncounterAFigure.x = 7000; }, &kEncounterAHold},
    {"encounter B", [] {
         EncounterBFigure.bodyPose = 2;
         EncounterBFigure.x = 5200;
     },
     [] { EncounterBFigure.x = 3000; }, &kEncounterBHold},
    {"soldier fight 1", [] { SoldierAt(5200, 1); }, [] { SoldierAt(7000, 1); }, &kSoldierFight1Hold},
    {"soldier fight 1, the errand given", [] {
         SoldierAt(5200, 1);
         ErrandState = 1;
     },
     [] {}, &kSoldierFight1Hold, false},
    // Met at its alert, which sends its fighters to an end of the room.
    {"soldier fight 2", [] {
         SoldierAt(5200, 3);
         Era04Progress.soldierFight1Done = 1;
     },
     [] { SoldierAt(7000, 3); }, nullptr, true, [] { Fight2Side = 1; }},
    // Its row to attention, its talk holding her before she strikes
    // soldier 4, is no fight.
    {"soldier fight 2, the row to attention", [] {
         SoldierAt(5200, 20);
         Era04Progress.soldierFight1Done = 1;
     },
     [] {}, &kSoldierFight2Hold, false},
};

TEST(SoakWatch, CountsAWaitingFightFromItsMeetingWhileItsFiguresAreInSight) {
    constexpr int kHiddenFrom = 1000;
    enum { kKeptAway, kMet, kMetThenHidden, kMetThenLost };
    // Limits alike cannot tell whether frames out of sight count: such a
    // fight is given a met limit half as long again.
    const auto limitsOf = [](const WaitingFight& c) {
        FightLimits limits = FightLimitsOf(c.what);
        if (limits.met == limits.engaged) limits.met = limits.engaged * 3 / 2;
        return limits;
    };
    int kLongestWait = 0;
    for (const WaitingFight& c : kWaitingFights) kLongestWait = std::max(kLongestWait, limitsOf(c).met);
    for (const WaitingFight& c : kWaitingFights) {
        // Out of sight for a while, short of its limit met.
        const FightLimits limits = limitsOf(c);
        const int kHiddenFor = (limits.met - limits.engaged) / 2;
        for (const int how : {kKeptAway, kMet, kMetThenHidden, kMetThenLost}) {
            ResetToStartValues();
            Standing();
            c.stand();
            SoakWatch watch;
            watch.LimitsFor(c.what, limits);
            int seenAt = -1;
            for (int n = 0; n <= kLongestWait + 100 && seenAt < 0; ++n) {
                if (how != kKeptAway && n == 10 && c.meet != nullptr) c.meet();
                if (how != kKeptAway && n == 10 && c.owner != nullptr) {
                    HoldStep step(*c.owner);
                    TakeHoldAsSheMovesOn(kHoldKeys);
                }
                if (how != kKeptAway && n == 11 && c.owner != nullptr) LetGoOfHeroine(*c.owner);
                if ((how == kMetThenHidden || how == kMetThenLost) && n == kHiddenFrom) c.hide();
                if (how == kMetThenHidden && n == kHiddenFrom + kHiddenFor) c.stand();
                if (!watch.Note(n).empty()) seenAt = n;
            }
            const int expected = how == kKeptAway || !c.fights ? -1
                                 : how == kMet                ? 11 + limits.engaged
                                 : how == kMetThenHidden      ? 11 + limits.engaged + kHiddenFor
                                                              : 11 + limits.met;
            EXPECT_EQ(seenAt, expected) << c.what << (how == kKeptAway        ? ", kept away from"
                                                      : how == kMet           ? ", met"
                                                      : how == kMetThenHidden ? ", met, then out of sight for a while"
                                                                              : ", met, then out of sight for good");
        }
    }
}

}  // namespace

// Round `round` under way, its opponent's HP at `hp`.
void InRound(std::int32_t round, std::int32_t hp) {
    Standing();
    TournamentBoundsLock = 1;
    TournamentState.state = round;
    TournamentState.opponentHp = hp;
    TournamentOpponentRecord* const opponents[] = {&Round1Opponent, &Round2Opponent, &Round3Opponent, &Round4Opponent};
    opponents[round - 1]->frame = 3;
}

// Standing in encounter C's hall `into` px past door 5, its driver in
// `phase`, armed in this game as her coming through door 5 arms it.
void InEncounterCsHall(std::int32_t into, std::int32_t phase) {
    Standing();
    Era04AreaFlag = 1;
    PlayerState.x = Era04Door5 + into;
    ScrollX = PlayerState.x - 400;
    RunEncounterCPhase1(0);
    EncounterCDriverState = phase;
}

// Encounter C's platform fight under way in its hall, the figure hovering
// out of her standing reach, one blow of hers in.
void OnEncounterCsPlatform() {
    InEncounterCsHall(1000, 2);
    Phase2Stage = 1;
    StageObjectTable.x[kEncounterCSlot] = PlayerState.x + 250;
    StageObjectTable.y[kEncounterCSlot] = 340;
    StageObjectTable.damage[kEncounterCSlot] = 150;
}

// Encounter C's riders summoned onto their circle in its hall, armed in
// this game; the riders' step states are the caller's.
void OnEncounterCsRidersCircle() {
    ResetToStartValues();
    InEncounterCsHall(1300, 3);
    RunEncounterCPhase3(0);
}

// The field's creature 300 px before her, its 38 parts on it, its body's HP
// at 7 of 10.
void ACreatureBeforeHer() {
    Standing();
    Era03CreaturePartsRecord& c = Era03CreatureParts;
    c.creatureX = PlayerState.x + 300;
    c.bodyHp = 7;
    c.partCount = 38;
    for (int i = 1; i <= c.partCount; ++i) c.code[i] = 1;
}

// What moves each fight on toward its end, and what leaves it where it
// stood: a change made once, a second before the limit of a fight that has
// her engaged, after what a row does in its first frame. Unmoved, the fight
// is a stall at its limit (a frame later where the first frame moved it on).
TEST(SoakWatch, SeesAFightMoveOnOnlyByNewProgressTowardItsEnd) {
    struct Row {
        const char* what;
        const char* fight;
        void (*set)();
        void (*change)();
        bool movesOn;
        void (*first)() = nullptr;
    };
    const Row rows[] = {
        {"a round, its opponent's HP falling", "round 2", ARoundWithNothingLanding, [] { TournamentState.opponentHp -= 10; },
         true},
        {"a round, her HP lost", "round 2", ARoundWithNothingLanding, [] { PlayerState.hp -= 10; }, false},
        // Round 1's knockout needs its HP below -500.
        {"round 1, its opponent's HP falling past -300", "round 1", [] { InRound(1, -400); },
         [] { TournamentState.opponentHp -= 50; }, true},
        {"round 1, its opponent's HP falling past the knockout's -500", "round 1", [] { InRound(1, -520); },
         [] { TournamentState.opponentHp -= 50; }, false},
        {"round 2, its opponent's HP falling past the 650 its end needs", "round 2", [] { InRound(2, 600); },
         [] { TournamentState.opponentHp -= 50; }, false},
        {"round 2's end, a hop touching her", "round 2", [] { InRound2sEnd(1500, 1900); }, [] { ++Round2ContactCount; }, true},
        {"round 2's end, a hop touching her past the three its finale needs", "round 2", [] {
             InRound2sEnd(1500, 1900);
             Round2ContactCount = 3;
         },
         [] { ++Round2ContactCount; }, false},
        {"round 2's end, a hop touching her after its count was set back", "round 2", [] {
             InRound2sEnd(1500, 1900);
             Round2ContactCount = 2;
         },
         [] { Round2ContactCount = 1; }, false, [] { Round2ContactCount = 0; }},
        {"round 3, its opponent's HP given back and falling again", "round 3", [] { InRound(3, -250); },
         [] { TournamentState.opponentHp -= 50; }, false, [] { TournamentState.opponentHp = 0; }},
        {"round 3, its opponent's HP given back with its phase and falling again", "round 3", [] {
             InRound(3, -250);
             Round3Scene.phase = 1;
         },
         [] { TournamentState.opponentHp -= 50; }, true, [] {
             TournamentState.opponentHp = 0;
             Round3Scene.phase = 2;
         }},
        // A talk moves it on, but gives no HP back: its HP still counts
        // from the lowest it had reached.
        {"round 3, a talk, then its HP given back and falling again", "round 3", [] { InRound(3, -250); },
         [] { TournamentState.opponentHp -= 50; }, false, [] {
             Round3Scene.talkTrigger = 1;
             TournamentState.opponentHp = 0;
         }},
        {"round 3, its phase gone back", "round 3", [] {
             InRound(3, 0);
             Round3Scene.phase = 1;
         },
         [] { Round3Scene.phase = 1; }, false, [] { Round3Scene.phase = 2; }},
        {"soldier fight 2, a fighter's HP falling as it gathers", "soldier fight 2", InSoldierFight2,
         [] { Era04SoldierSlots.hp[1] -= 45; }, false},
        {"soldier fight 2, a fighter that leapt in losing HP", "soldier fight 2", [] {
             InSoldierFight2();
             Era04SoldierSlots.frame[1] = 19;
         },
         [] { Era04SoldierSlots.hp[1] -= 45; }, true},
        {"soldier fight 2, a fighter that leapt in losing HP past 0", "soldier fight 2", [] {
             InSoldierFight2();
             Era04SoldierSlots.frame[1] = 19;
             Era04SoldierSlots.hp[1] = 0;
         },
         [] { Era04SoldierSlots.hp[1] -= 45; }, false},
        {"soldier fight 2, a fighter reeling from her blow", "soldier fight 2", InSoldierFight2, [] {
             Era04SoldierSlots.frame[1] = 15;
             Era04SoldierSlots.x[1] += 100;
             Era04SoldierSlots.reaction[1] = 1;
         },
         false},
        {"soldier fight 2, soldier 4 kneeling at its place", "soldier fight 2", InSoldierFight2, [] { Era04SoldierSlots.frame[4] = 18; },
         true},
        {"soldier fight 2, a fighter beaten", "soldier fight 2", InSoldierFight2, [] { Beaten(2); }, true},
        {"soldier fight 2, the second wave in, fresh", "soldier fight 2", InSoldierFight2, [] {
             for (int i : {1, 2}) Era04SoldierSlots.hp[i] = 1500;
         },
         true},
        // Its HP given back with the second wave, a fighter's HP counts
        // afresh.
        {"soldier fight 2, a fighter of the second wave losing HP the first had lost", "soldier fight 2", [] {
             InSoldierFight2();
             Era04SoldierSlots.frame[1] = 19;
             Era04SoldierSlots.hp[1] = 100;
         },
         [] { Era04SoldierSlots.hp[1] -= 45; }, true, [] { Era04SoldierSlots.hp[1] = 1500; }},
        {"encounter A's trial, a blow on a piece", "encounter A", InEncounterAsTrial,
         [] { EncounterAPieceTable.hitPoints[1] -= 40; }, true, EncounterAsTrialUnderWay},
        {"encounter A's fight, a blow on the figure", "encounter A", InEncounterAsTrial,
         [] { EncounterAFigure.hitPoints -= 100; }, true, EncounterAsFightBegun},
        {"encounter A's fight, a piece thrown at her and struck", "encounter A", InEncounterAsTrial, [] {
             EncounterAPieceTable.kind[1] = 6;
             EncounterAPieceTable.hitPoints[1] = 60;
         },
         false, EncounterAsFightBegun},
        {"the Era03 arena, enemy 2's guard broken", "the Era03 arena", InTheEra03Arena, [] { ++Era03ArenaEnemy2.guardBreaks; }, true},
        {"the Era03 arena, enemy 2's HP falling", "the Era03 arena", InTheEra03Arena, [] { Era03ArenaEnemy2.hp -= 100; },
         true},
        // Its three guards broken, it yields whatever its HP.
        {"the Era03 arena, enemy 2's HP falling, its three guards broken", "the Era03 arena", [] {
             InTheEra03Arena();
             Era03ArenaEnemy2.guardBreaks = 3;
         },
         [] { Era03ArenaEnemy2.hp -= 100; }, false},
        {"the Era03 arena, enemy 3 come out", "the Era03 arena", InTheEra03Arena, [] {
             Era03ArenaEncounter.controllerState = 7;
             Era03ArenaEnemy3.x = PlayerState.x + 300;
         },
         true},
        // Its last stage ends by a heavy blow at its head alone.
        {"encounter B's last stage, its damage past the 10 its end needs", "encounter B", [] {
             Standing();
             EncounterBFigure.bodyPose = 2;
             EncounterBFigure.x = PlayerState.x + 200;
             EncounterBFigure.stage = 3;
             EncounterBFigure.damageTotal = 40;
             // Met: its hold of her, let go of in the next frame.
             HoldStep step(kEncounterBHold);
             TakeHoldAsSheMovesOn(kHoldKeys);
         },
         [] { EncounterBFigure.damageTotal += 200; }, false, [] { LetGoOfHeroine(kEncounterBHold); }},
        // The creature met on her way: each part she bats back into it
        // moves it on. Its body's HP given back counts only below the lowest
        // it had reached, unless the game hands it back whole, parts and
        // all: then what she does to it counts from whole again.
        {"the Era03 creature, a part batted back into it", "the Era03 creature", ACreatureBeforeHer,
         [] { Era03CreatureParts.code[7] = 0; }, true},
        {"the Era03 creature, its body's HP given back and falling again", "the Era03 creature", ACreatureBeforeHer,
         [] { Era03CreatureParts.bodyHp = 8; }, false, [] {
             Era03CreatureParts.bodyHp = 10;
             Era03CreatureParts.code[7] = 0;
         }},
        {"the Era03 creature handed back whole, a part batted back into it", "the Era03 creature", [] {
             ACreatureBeforeHer();
             Era03CreatureParts.code[7] = 0;
         },
         [] { Era03CreatureParts.code[7] = 0; }, true, [] {
             Era03CreatureParts.bodyHp = 10;
             Era03CreatureParts.code[7] = 1;
         }},
        // Encounter C's platform fight: her blows on the figure count up to
        // the 500 that thin its volleys; the platform she knocks away is its
        // answer.
        {"encounter C's platform fight, a blow on the figure", "encounter C's platform fight", OnEncounterCsPlatform,
         [] { StageObjectTable.damage[kEncounterCSlot] += 150; }, true},
        {"encounter C's platform fight, its platform knocked away", "encounter C's platform fight",
         OnEncounterCsPlatform, [] {
             PlatformKnockActive = 1;
             StageObjectTable.x[kEncounterCSlot] += 300;
         },
         false},
        {"the final fight, the queen's damage", "the final fight", [] {
             Standing();
             BossMusicFlag = 1;
             BossFightState.phaseThreshold = 2200;
         },
         [] { FinalActorSlots.damage[0] += 40; }, true},
        {"the final fight, the queen's damage past its threshold, her reaction counted", "the final fight", [] {
             Standing();
             BossMusicFlag = 1;
             BossFightState.phaseThreshold = 2200;
             FinalActorSlots.damage[0] = 2210;
         },
         [] {
             FinalActorSlots.damage[0] += 40;
             BossTakenHits += 1;
         },
         false},
    };
    for (const Row& r : rows) {
        const int limit = FightLimitsOf(r.fight).engaged, changeAt = limit - SoakWatch::kSecond;
        ResetToStartValues();
        r.set();
        SoakWatch watch;
        int seenAt = -1;
        for (int n = 0; n <= limit + 100 && seenAt < 0; ++n) {
            if (n == 1 && r.first != nullptr) r.first();
            if (n == changeAt) r.change();
            if (!watch.Note(n).empty()) seenAt = n;
        }
        if (r.movesOn) {
            EXPECT_EQ(seenAt, -1) << r.what;
        } else {
            EXPECT_GE(seenAt, limit + 1) << r.what;
            EXPECT_LE(seenAt, limit + 2) << r.what;
        }
    }
}

namespace {

// The opening played by the stage step on a clock of the test's, each line
// read as it waits, up to the sparring: the story's step 29, which no word
// outside the story marks. She stands before her friend.
void AtTheSparring() {
    Standing();
    Era00AreaFlag = 1;
    Era01AreaFlag = 0;
    GameClock.lastStepTime = GameClock.gameClock;
    for (int n = 0; n < 600 * SoakWatch::kSecond && Era00StoryStep() != 29; ++n) {
        GameClock.gameClock += 1.0 / SoakWatch::kSecond;
        const DialogueChannelsRecord& d = DialogueChannels;
        if (EnterConfirmState == 1 && (d.promptLine != 0 || d.storyLine != 0)) EnterConfirmState = 2;
        UpdateWorld();
        GameClock.stepLength = GameClock.gameClock - GameClock.lastStepTime;
        GameClock.lastStepTime = GameClock.gameClock;
    }
    EXPECT_EQ(Era00StoryStep(), 29) << "the opening never came to the sparring";
    EndEveryHold();
    DialogueChannels = {};
    PlayerState.x = 250;
    PlayerState.y = 640;
    ScrollX = 0;
    Era00SceneActors.actorEX = 355;
}

// Standing in the field.
void InTheField() {
    Standing();
    Era01AreaFlag = 1;
}

void BeforeFieldEnemyA() {
    InTheField();
    FieldEnemyAStateRecord& e = FieldEnemyARecord;
    e.state = 8;
    e.hp = 420;
    e.x = PlayerState.x + 140;
    e.y = 640;
}

// The field's arena's wave 4, met: she stands at its line, held by the
// enemy's grab (let go of in the next frame).
void InTheFieldArenasWave4() {
    InTheField();
    Era01Progress = 1;
    ArenaState.waveHold = 2;
    ArenaState.clearedWaves = 2;
    ArenaState.expPool = 260;
    ArenaEnemy.x = Era01Anchor22;
    ArenaEnemy.y = 640;
    PlayerState.x = Era01Anchor22 - 50;
    ScrollX = Era01Anchor22 - 500;
    HoldStep step(kArenaHold);
    TakeHoldAsSheMovesOn(kHoldKeys);
}

// The turret 120 px before her, D learned, swaying or stunned.
void BeforeTheTurret(std::int32_t state, std::int32_t action) {
    InTheField();
    LearnedMoveD = 1;
    AnchorObstacleState.state = state;
    AnchorObstacleState.action = action;
    AnchorObstacleState.x = PlayerState.x + 120;
}

template <int g>
void BeforeAMonster() {
    InTheField();
    MonsterGroupRecord& m = MonsterGroupRecords[g];
    m.frame = 4;
    m.phase = 2;
    m.hp = 160;
    m.x = PlayerState.x + 200;
    m.y = 640;
}

// The encounter's actors roaming before her, none in the tower yet.
void InTheFieldEncounter() {
    InTheField();
    EncounterPhase = 5;
    EncounterIntroWords.fightArmed = 1;
    PlayerState.x = Era01Anchor54 + 1000;
    ScrollX = Era01Anchor54 + 600;
    for (int n = 0; n < 3; ++n) {
        EncounterTrioActor& a = EncounterTrio.actor[n];
        a.frame = 7;
        a.hp = 300;
        a.x = Era01Anchor54 + 1000 + 200 * n;
        a.y = 589;
    }
}

}  // namespace

// The field's fights, each in a change that moves it on and one of its
// answers, or her HP lost, that leaves it where it stood, counted as above.
TEST(SoakWatch, SeesEachFieldFightMoveOnOnlyByNewProgressTowardItsEnd) {
    struct Row {
        const char* what;
        const char* fight;
        void (*set)();
        void (*change)();
        bool movesOn;
        void (*first)() = nullptr;
    };
    const Row rows[] = {
        {"the sparring, her friend dodging back", "the home area's sparring", AtTheSparring,
         [] { Era00SceneActors.actorEX += 18; }, true},
        // Driven back after its step forward, it gives ground it had given
        // before.
        {"the sparring, her friend pushing her, driven back to where it stood", "the home area's sparring",
         AtTheSparring, [] {
             Era00SceneActors.actorEX += 20;
             PlayerState.hp -= 1;
             PlayerState.x = Era00SceneActors.actorEX - 95;
         },
         false, [] { Era00SceneActors.actorEX -= 20; }},
        {"field enemy A, its HP falling", "field enemy A", BeforeFieldEnemyA, [] { FieldEnemyARecord.hp -= 20; }, true},
        {"field enemy A knocked back, throwing her", "field enemy A", BeforeFieldEnemyA, [] {
             FieldEnemyARecord.x += 50;
             PlayerState.hp -= 15;
             PlayerState.x = FieldEnemyARecord.x - 200;
         },
         false},
        {"the field's arena's wave 4, its EXP pool drained", "the field's arena", InTheFieldArenasWave4,
         [] { ArenaState.expPool -= 40; }, true, [] { LetGoOfHeroine(kArenaHold); }},
        {"the field's arena's wave 4, its enemy striking her", "the field's arena", InTheFieldArenasWave4, [] {
             ArenaEnemy.x += 30;
             PlayerState.hp -= 20;
         },
         false, [] { LetGoOfHeroine(kArenaHold); }},
        {"the turret stunned by its shot sent back", "the turret", [] { BeforeTheTurret(3, 1); }, [] {
             AnchorObstacleState.state = 4;
             AnchorObstacleState.action = 5;
         },
         true},
        // Walked up to, it rises whole: no nearer its end than before.
        {"the turret stunned, rising whole again, its shot hitting her", "the turret", [] { BeforeTheTurret(4, 5); },
         [] {
             AnchorObstacleState.state = 2;
             AnchorObstacleState.action = 0;
             PlayerState.hp -= 1;
         },
         false},
        {"monster group 1, its HP falling", "monster group 1", BeforeAMonster<0>, [] { MonsterGroupRecords[0].hp -= 30; },
         true},
        {"monster group 1 striking her", "monster group 1", BeforeAMonster<0>, [] {
             MonsterGroupRecords[0].phase = 3;
             PlayerState.hp -= 5;
         },
         false},
        {"monster group 2, its HP falling", "monster group 2", BeforeAMonster<1>, [] { MonsterGroupRecords[1].hp -= 30; },
         true},
        {"monster group 2 in a stand-off", "monster group 2", BeforeAMonster<1>, [] { MonsterGroupRecords[1].phase = 7; },
         false},
        {"the field encounter, an actor's floor out", "the field encounter", InTheFieldEncounter,
         [] { FloorGateState.level2 = 1; }, true},
        {"the field encounter, an actor hopping, its shot hitting her", "the field encounter", InTheFieldEncounter, [] {
             EncounterTrio.actor[0].x += 100;
             PlayerState.hp -= 10;
         },
         false},
    };
    for (const Row& r : rows) {
        const int limit = FightLimitsOf(r.fight).engaged, changeAt = limit - SoakWatch::kSecond;
        ResetToStartValues();
        r.set();
        SoakWatch watch;
        int seenAt = -1;
        for (int n = 0; n <= limit + 100 && seenAt < 0; ++n) {
            if (n == 1 && r.first != nullptr) r.first();
            if (n == changeAt) r.change();
            if (!watch.Note(n).empty()) seenAt = n;
        }
        ASSERT_GT(limit, 0) << r.fight;
        if (r.movesOn) {
            EXPECT_EQ(seenAt, -1) << r.what;
        } else {
            EXPECT_GE(seenAt, limit + 1) << r.what;
            EXPECT_LE(seenAt, limit + 2) << r.what;
        }
    }
}

namespace {

// Each stall the watch hands a player who tries, at the frame its watch
// would fail, with the place she is kept at; when she is stuck too, the
// watch fails then, in its words and what she tried.
struct HandedStall {
    const char* what;
    void (*set)();
    void (*frame)(int n);
    Stall::Kind kind;
    // The frames it may be handed at, the first and the last.
    int from, by;
    // Pinned: where she is kept; a fight: its name.
    std::int32_t spot = 0;
    const char* fight = nullptr;
};

const HandedStall kHandedStalls[] = {
    // The first blow knocks her 20 px on.
    {"pinned while struck", Standing, StruckWalkingBothWays, Stall::kPinned, kPinned,
     kPinned + 2 * SoakWatch::kSecond, 5020},
    {"her x held in her hurt pose", Standing, StunLockedInPlace, Stall::kPinned, kHold + 1, kHold + 1, 5000},
    {"a round with nothing landing", ARoundWithNothingLanding, [](int) {}, Stall::kStandingFight, kRound2.engaged,
     kRound2.engaged + 1, 0,
     "round 2"},
    {"round 1 at the ring's east end with nothing landing", [] { InRound1(2800); }, [](int) {}, Stall::kStandingFight,
     kRound1.met + 1, kRound1.met + 1, 0, "round 1"},
    // Its fighters strike her and reel from her blows; none falls.
    {"soldier fight 2 striking her, its fighters reeling", InSoldierFight2,
     [](int n) {
         PlayerState.hp -= n % (5 * SoakWatch::kSecond) == 0 ? 80 : 0;
         Era04SoldierSlots.frame[1] = n % (3 * SoakWatch::kSecond) < 20 ? 15 : 3;
     },
     Stall::kStandingFight, kFight2.engaged + 1, kFight2.engaged + 1, 0, "soldier fight 2"},
};

}  // namespace

TEST(SoakWatch, HandsEachStallToAPlayerWhoTriesAndFailsOnlyIfSheIsStuckToo) {
    for (const HandedStall& c : kHandedStalls) {
        ResetToStartValues();
        c.set();
        SoakWatch watch;
        std::vector<Stall> handed;
        std::vector<int> handedAt;
        int n = 0;
        watch.TryWith([&](const Stall& stall, std::string* tried) {
            handed.push_back(stall);
            handedAt.push_back(n);
            *tried = "she tried";
            // Out the first time, stuck the second.
            return handed.size() == 1;
        });
        LeftHeld = RightHeld = false;
        std::string seen;
        for (; n <= 3 * std::max(kRound2.met, kFight2.met) && seen.empty(); ++n) {
            c.frame(n);
            watch.NoteArrows(LeftHeld, RightHeld);
            seen = watch.Note(n);
        }
        ASSERT_EQ(handed.size(), 2u) << c.what;
        EXPECT_GE(handedAt[0], c.from) << c.what;
        EXPECT_LE(handedAt[0], c.by) << c.what;
        EXPECT_EQ(handed[0].kind, c.kind) << c.what;
        if (c.kind == Stall::kPinned) {
            EXPECT_EQ(handed[0].spot, c.spot) << c.what;
        }
        if (c.fight != nullptr) {
            EXPECT_STREQ(handed[0].fight, c.fight) << c.what;
        }
        // Got out, the watch counts from nothing again.
        EXPECT_GE(handedAt[1] - handedAt[0], c.from - 2 * SoakWatch::kSecond) << c.what;
        EXPECT_NE(seen.find("; she tried"), std::string::npos) << c.what << ": " << seen;
    }
}

// A fight met is judged though its limit is never reached: standing longer
// than it went in clean soaks as the soak ends, or standing a minute at her
// defeat, it is handed to a player who tries (at her defeat, to be stood up
// again), and fails where she is stuck too.
TEST(SoakWatch, JudgesAFightStandingAsTheSoakEndsOrAtHerDefeat) {
    const int kClean = CleanMaximumOf(kRound2).engaged, kDefeat = SoakWatch::kDefeatStandFrames;
    const int kTry = PlayerWhoTries::kFightTryFrames, kLongTry = 300 * PlayerWhoTries::kSecond;
    struct Row {
        const char* what;
        void (*set)();
        // Her defeats, each after this many frames of the fight (the next
        // game meeting it again at once), then the last frame: the soak's
        // end, or another defeat.
        std::vector<int> fellAfter;
        int last;
        bool defeat;
        const char* says;
        // How long she plays on with random keys before her try.
        int playsOn = 0;
        // The soak ending with the in-game menu up.
        bool menuUp = false;
    };
    // Round 2, which her try needs random keys' play first for, is handed
    // as its limit nears; the creature, which her long try carries, at once.
    const Row rows[] = {
        {"round 2, the soak ending past her try's length", ARoundWithNothingLanding, {}, kTry + 2, false, nullptr},
        {"round 2, the soak ending at its clean maximum", ARoundWithNothingLanding, {}, kClean + 1, false, nullptr},
        {"round 2, the soak ending past it", ARoundWithNothingLanding, {}, kClean + 2, false,
         "as the soak ended, round 2 has not moved on", kRound2.engaged - (kClean + 1)},
        {"round 2, her defeat at a minute's stand", ARoundWithNothingLanding, {}, kDefeat + 1, true, nullptr},
        {"round 2, her defeat past it", ARoundWithNothingLanding, {}, kDefeat + 2, true,
         "at her defeat, round 2 has not moved on", PlayerWhoTries::kDefeatPlayFrames},
        {"the creature, the soak ending at her try's length", ACreatureBeforeHer, {}, kLongTry + 1, false, nullptr},
        {"the creature, the soak ending past it", ACreatureBeforeHer, {}, kLongTry + 2, false,
         "as the soak ended, the Era03 creature has not moved on", 0},
        {"the creature, the soak ending past it with the menu up", ACreatureBeforeHer, {}, kLongTry + 2, false,
         "as the soak ended, the Era03 creature has not moved on", 0, true},
        {"the creature, her defeat at half a minute's stand", ACreatureBeforeHer, {}, kDefeat / 2 + 1, true, nullptr},
        {"the creature, her defeat past it", ACreatureBeforeHer, {}, kDefeat / 2 + 2, true,
         "at her defeat, the Era03 creature has not moved on", 0},
        {"the creature felling her within a quarter minute, and again in the next game", ACreatureBeforeHer,
         {kDefeat / 4}, kDefeat / 4 + 4, true, "at her defeat, the Era03 creature has not moved on", 0},
    };
    for (const Row& r : rows) {
        ResetToStartValues();
        r.set();
        SoakWatch watch;
        std::vector<Stall> handed;
        watch.TryWith([&](const Stall& stall, std::string* tried) {
            handed.push_back(stall);
            *tried = "she tried";
            return false;
        });
        std::string seen;
        int frame = 0;
        for (int fell : r.fellAfter) {
            for (int n = 0; n < fell && seen.empty(); ++n) seen = watch.Note(frame++);
            GameFlow.gameOverRunning = 1;
            if (seen.empty()) seen = watch.Note(frame++);
            GameFlow.gameOverRunning = 0;
        }
        for (int n = 0; n < r.last && seen.empty(); ++n) seen = watch.Note(frame++);
        ASSERT_EQ(seen, "") << r.what;
        if (r.defeat) {
            GameFlow.gameOverRunning = 1;
            seen = watch.Note(frame);
        } else {
            if (r.menuUp) GameFlow.phase = 0;
            seen = watch.AtTheEnd(frame);
        }
        if (r.says == nullptr) {
            EXPECT_EQ(seen, "") << r.what;
            EXPECT_TRUE(handed.empty()) << r.what;
            continue;
        }
        EXPECT_NE(seen.find(r.says), std::string::npos) << r.what << ": " << seen;
        EXPECT_EQ(handed.size(), 1u) << r.what;
        if (handed.size() != 1u) continue;
        EXPECT_EQ(handed[0].atHerDefeat, r.defeat) << r.what;
        // As the soak ends, one her long try carries she takes to its end.
        EXPECT_EQ(handed[0].toItsEnd, !r.defeat && r.set == ACreatureBeforeHer) << r.what;
        // She plays on first: as the soak ends, for what its limit had left
        // where it stood past its clean maximum; at her defeat, for at least
        // as long as random keys took in copies.
        EXPECT_EQ(PlayerWhoTries(handed[0]).RestlessFrames(), r.playsOn) << r.what;
    }
}

// The duel under way 600 px before her, its opponent's HP at 800, the
// view on both.
void InTheDuel() {
    Standing();
    Era03Duel.state = 1;
    Era03Duel.frame = 3;
    Era03Duel.hp = 800;
    Era03Duel.x = PlayerState.x + 600;
}

// She walks off from where she stood, 3000 px west, the view with her; and
// back, a 300 px dash a frame.
void WalkedOff(bool off) {
    PlayerState.x = std::clamp(PlayerState.x + (off ? -300 : 300), 2000, 5000);
    ScrollX = PlayerState.x - 400;
}

// The creature handed back whole, its body and all its parts on it.
void CreatureWhole() {
    Era03CreaturePartsRecord& c = Era03CreatureParts;
    c.bodyHp = 10;
    for (int i = 1; i <= c.partCount; ++i) c.code[i] = 1;
}

// Each fight stands on its own: another's coming and going sets it back no
// more than she walks off from it; the frames she is away count for
// nothing, and met again it counts on, its best kept (the creature, handed
// back whole at each meeting, counts what she does to it from whole). A
// fight left stands as it stood, and is judged as the soak ends and at her
// defeat.
TEST(SoakWatch, CountsEachFightOnItsOwnAcrossLeavingAndMeetingAgain) {
    constexpr int kMinute = 60 * SoakWatch::kSecond;
    const int kDuel = FightLimitsOf("the Era03 duel").engaged,
              kCreature = FightLimitsOf("the Era03 creature").engaged;
    struct Row {
        const char* what;
        void (*set)();
        // Each frame: whether she is in the fight, as the row puts it.
        bool (*frame)(int n);
        // The frames in the fight that fail it (give or take her walks off
        // and back), or -1.
        int failsAfter;
    };
    const Row rows[] = {
        {"the duel standing, the creature beside it met and left every 40 s", InTheDuel,
         [](int n) {
             // Each meeting she bats a part back into it.
             const int meeting = n / (80 * SoakWatch::kSecond);
             Era03CreaturePartsRecord& c = Era03CreatureParts;
             c.partCount = 38;
             c.creatureX = n / (40 * SoakWatch::kSecond) % 2 == 0 ? PlayerState.x - 300 : 0;
             c.bodyHp = 7;
             for (int i = 1; i <= c.partCount; ++i) c.code[i] = i > meeting ? 1 : 0;
             return true;
         },
         kDuel + 1},
        {"the duel standing, walked off from for a minute in every three", InTheDuel,
         [](int n) {
             const bool off = n % (3 * kMinute) >= 2 * kMinute;
             WalkedOff(off);
             return !off;
         },
         kDuel + 1},
        {"the creature never beaten, walked off from and handed back whole at each meeting", [] {
             ACreatureBeforeHer();
             CreatureWhole();
         },
         [](int n) {
             const bool off = n % kMinute >= 40 * SoakWatch::kSecond;
             WalkedOff(off);
             Era03CreatureParts.creatureX = off ? 0 : 5300;
             if (off) CreatureWhole();
             return !off;
         },
         kCreature + 1},
        {"the creature walked off from and handed back whole, a part batted back at each meeting", [] {
             ACreatureBeforeHer();
             CreatureWhole();
         },
         [](int n) {
             const bool off = n % kMinute >= 40 * SoakWatch::kSecond;
             WalkedOff(off);
             Era03CreatureParts.creatureX = off ? 0 : 5300;
             if (off) CreatureWhole();
             if (n % kMinute == 30 * SoakWatch::kSecond) Era03CreatureParts.code[5] = 0;
             return !off;
         },
         -1},
    };
    for (const Row& r : rows) {
        ResetToStartValues();
        r.set();
        SoakWatch watch;
        int inIt = 0, seenAfter = -1;
        for (int n = 0; n <= 3 * std::max(kDuel, kCreature) && seenAfter < 0; ++n) {
            inIt += r.frame(n) ? 1 : 0;
            if (!watch.Note(n).empty()) seenAfter = inIt;
        }
        if (r.failsAfter < 0) {
            EXPECT_EQ(seenAfter, -1) << r.what;
        } else {
            EXPECT_GE(seenAfter, r.failsAfter) << r.what;
            EXPECT_LE(seenAfter, r.failsAfter + 2 * SoakWatch::kSecond) << r.what;
        }
    }

    // Walked off from, past its clean maximum or a minute's stand: judged
    // as the soak ends and at her defeat, as the fight she is in is.
    for (const bool defeat : {false, true}) {
        ResetToStartValues();
        ACreatureBeforeHer();
        SoakWatch watch;
        std::vector<Stall> handed;
        watch.TryWith([&](const Stall& stall, std::string* tried) {
            handed.push_back(stall);
            *tried = "she tried";
            return false;
        });
        const int stands = CleanMaximumOf(FightLimitsOf("the Era03 creature")).engaged + 2;
        std::string seen;
        for (int n = 0; n < stands + kMinute && seen.empty(); ++n) {
            WalkedOff(n >= stands);
            seen = watch.Note(n);
        }
        ASSERT_EQ(seen, "");
        if (defeat) {
            GameFlow.gameOverRunning = 1;
            seen = watch.Note(stands + kMinute);
        } else {
            seen = watch.AtTheEnd(stands + kMinute);
        }
        const std::string says = std::string(defeat ? "at her defeat, " : "as the soak ended, ") +
                                 "the Era03 creature, which she had walked off from, has not moved on";
        EXPECT_NE(seen.find(says), std::string::npos) << seen;
        ASSERT_EQ(handed.size(), 1u);
        EXPECT_EQ(handed[0].toward, Era03CreatureParts.creatureX) << "she is sent back to where it stood";
    }
}

// Handed a fight whose opponent's HP was given back, she starts from the
// lowest it had reached: her blows are out only below it.
// A fight's best across its phase words, frame by frame: an outer phase
// (encounter C's last phase) and an inner one (its story) before the words
// they own (a servant's damage).
TEST(FightBest, CountsTheWordsOfAPhaseThatMovedOnAfreshThoughAPhaseWithinItStood) {
    struct Frame {
        std::int32_t outer, inner, damage;
        bool moved;
    };
    struct Row {
        const char* what;
        std::vector<Frame> frames;
    };
    const Row rows[] = {
        {"the servants laid out on the slots the riders left their damage on, then struck",
         {{2, 0, 415, true}, {3, 0, 0, true}, {3, 0, 30, true}, {3, 0, 20, false}, {3, 0, 40, true}}},
        {"its story's step met again under the next phase",
         {{2, 0, 0, true}, {2, 1, 0, true}, {3, 0, 0, true}, {3, 1, 0, true}}},
        {"its story gone back and on again under one phase",
         {{3, 0, 0, true}, {3, 1, 0, true}, {3, 0, 0, false}, {3, 1, 0, false}}},
        {"its damage falling and rising back to its best", {{3, 0, 50, true}, {3, 0, 10, false}, {3, 0, 50, false}}},
    };
    for (const Row& r : rows) {
        FightBest best;
        for (std::size_t i = 0; i < r.frames.size(); ++i) {
            const Frame& f = r.frames[i];
            FightProgress now;
            now.Moves(f.outer);
            now.Moves(f.inner);
            now.Rises(f.damage, 600);
            EXPECT_EQ(best.TakeIn(now), f.moved) << r.what << ", frame " << i;
        }
    }
}

TEST(PlayerWhoTries, StartsFromTheBestTheWatchReached) {
    for (const std::int32_t fallTo : {900, 700}) {
        ResetToStartValues();
        ARoundWithNothingLanding();
        TournamentState.opponentHp = 800;
        SoakWatch watch;
        std::vector<Stall> handed;
        watch.TryWith([&](const Stall& stall, std::string*) {
            handed.push_back(stall);
            return true;
        });
        for (int n = 0; handed.empty() && n <= kRound2.engaged + 10; ++n) {
            if (n == 1) TournamentState.opponentHp = 1000;
            watch.Note(n);
        }
        ASSERT_EQ(handed.size(), 1u);
        PlayerWhoTries player(handed[0]);
        TournamentState.opponentHp = fallTo;
        EXPECT_EQ(player.Out(), fallTo < 800) << "its HP at " << fallTo;
    }
}

// A player who tries, handed a stall: the keys she holds and when she is
// out, frame by frame.
TEST(PlayerWhoTries, HoldsEachWayOffASpotAndIsOutOnlyClearOfIt) {
    constexpr int kWay = PlayerWhoTries::kPinTryFrames + PlayerWhoTries::kPinRestFrames;
    constexpr int kTurn = PlayerWhoTries::kTurnFrames, kLead = PlayerWhoTries::kJumpLeadFrames;
    struct Row {
        const char* what;
        int frame;
        std::vector<int> keys;
    };
    const Row rows[] = {
        {"first ←", 0, {VK_LEFT}},
        {"← held to its end", PlayerWhoTries::kPinTryFrames - 1, {VK_LEFT}},
        {"then a rest", PlayerWhoTries::kPinTryFrames, {}},
        {"then →", kWay, {VK_RIGHT}},
        {"← walking first", 2 * kWay, {VK_LEFT}},
        {"← with a jump", 2 * kWay + kTurn + kLead, {VK_LEFT, VK_UP}},
        {"→ with a jump", 3 * kWay + kTurn + kLead, {VK_RIGHT, VK_UP}},
        {"a run left: ← turns her", 4 * kWay, {VK_LEFT}},
        {"then the run", 4 * kWay + kTurn, {VkLetter('Z')}},
        {"then the run with a jump", 4 * kWay + kTurn + kLead, {VkLetter('Z'), VK_UP}},
        {"a dash right: → turns her", 7 * kWay, {VK_RIGHT}},
        {"then the dash with a jump", 7 * kWay + kTurn + kLead, {VkLetter('X'), VK_UP}},
        {"and no more", 8 * kWay, {}},
    };
    ResetToStartValues();
    Standing();
    PlayerWhoTries player({Stall::kPinned, 5000});
    for (const Row& r : rows) EXPECT_EQ(player.Keys(r.frame), r.keys) << r.what;

    // Out once clear of the spot for two seconds; snapped back to it every
    // eighth frame (a stun-lock she can walk in), never.
    for (const int snapEvery : {0, 8}) {
        ResetToStartValues();
        Standing();
        PlayerWhoTries tries({Stall::kPinned, 5000});
        int outAt = -1;
        for (int n = 0; !tries.Done(n) && outAt < 0; ++n) {
            PlayerState.x = snapEvery != 0 && n % snapEvery == 0 ? 5000 : 5000 + 3 * std::min(n, 40);
            if (tries.Out()) outAt = n;
        }
        EXPECT_EQ(outAt, snapEvery == 0 ? 17 + PlayerWhoTries::kClearFrames - 1 : -1) << "snapped every " << snapEvery;
    }
}

TEST(PlayerWhoTries, InAFightThatStandsIsOutOnlyOnceItMovesOnOrEnds) {
    struct Row {
        const char* what;
        void (*set)();
        void (*each)(int n);
        bool out;
    };
    const Row rows[] = {
        {"nothing landing", ARoundWithNothingLanding, [](int) {}, false},
        {"its opponent's HP falling under her blows", ARoundWithNothingLanding,
         [](int n) { TournamentState.opponentHp -= n % 64 == 10 ? 10 : 0; }, true},
        {"its opponent thrown back by her blow, its HP kept", ARoundWithNothingLanding,
         [](int n) { Round2Opponent.x += n == 120 ? 30 : 0; }, false},
        {"a blow of it landing on her", ARoundWithNothingLanding, [](int n) { PlayerState.hp -= n == 100 ? 10 : 0; },
         false},
        {"a hop of it touching her", ARoundWithNothingLanding, [](int n) { Round2ContactCount += n == 100 ? 1 : 0; },
         true},
        {"the round over", ARoundWithNothingLanding,
         [](int n) { Round2Opponent.frame = n == 100 ? 0 : Round2Opponent.frame; }, true},
        {"soldier fight 2, its fighters' HP falling as they gather", InSoldierFight2,
         [](int n) { Era04SoldierSlots.hp[1] -= n % 64 == 10 ? 45 : 0; }, false},
        {"soldier fight 2, a fighter beaten", InSoldierFight2, [](int n) {
             if (n == 100) Beaten(1);
         },
         true},
        // Walked off from, the duel waits for her: no way out but its end.
        {"the duel walked off from", InTheDuel, [](int n) { WalkedOff(n >= 100); }, false},
        {"the duel walked off from, then won", InTheDuel, [](int n) {
             WalkedOff(n >= 100);
             if (n == 200) Era03Duel.state = 99;
         },
         true},
    };
    for (const Row& r : rows) {
        ResetToStartValues();
        ForgetFightWords();
        r.set();
        const bool round = r.set == ARoundWithNothingLanding;
        Round2Opponent.x = PlayerState.x + 400;
        PlayerWhoTries player({Stall::kStandingFight, 0,
                               round ? "round 2" : r.set == InTheDuel ? "the Era03 duel" : "soldier fight 2"});
        if (round) {
            EXPECT_EQ(player.Keys(0), std::vector<int>{VK_RIGHT}) << r.what << ": she walks at it";
        }
        bool out = false;
        for (int n = 0; !player.Done(n) && !out; ++n) {
            r.each(n);
            out = player.Out();
        }
        EXPECT_EQ(out, r.out) << r.what;
    }
}

// Encounter C's riders circling her in their hall: her try at them is out
// once they move on, but the last of them beaten moves on only into the
// circle's end, which must then come.
TEST(PlayerWhoTries, AtTheLastStepOfAFightIsOutOnlyOnceItEnds) {
    struct Row {
        const char* what;
        void (*each)(int n);
        bool out;
        // Taken on to its end (as the soak ends): out only once it ends.
        bool toItsEnd = false;
    };
    const auto beat = [](int from, int to) {
        for (int k = from; k <= to; ++k) StageObjectTable.stepState[k] = 9;
    };
    static const auto kBeat = beat;
    const Row rows[] = {
        {"a rider beaten, more circling", [](int n) { if (n == 100) kBeat(32, 32); }, true},
        {"the last rider beaten, the circle never ending", [](int n) { if (n == 100) kBeat(32, 40); }, false},
        {"the last rider beaten, then the circle over", [](int n) {
             if (n == 100) kBeat(32, 40);
             if (n == 150) EncounterCDriverState = 4;
         },
         true},
        {"taken on to its end, a rider beaten, more circling", [](int n) { if (n == 100) kBeat(32, 32); }, false,
         true},
        {"taken on to its end, the last rider beaten, then the circle over", [](int n) {
             if (n == 100) kBeat(32, 40);
             if (n == 150) EncounterCDriverState = 4;
         },
         true, true},
    };
    for (const Row& r : rows) {
        OnEncounterCsRidersCircle();
        ASSERT_EQ(EncounterCPhase3State(), 1) << "not on the riders' circle";
        for (int k = 32; k <= 40; ++k) StageObjectTable.stepState[k] = 4;
        Stall stall{Stall::kStandingFight, 0, "encounter C's riders"};
        stall.toItsEnd = r.toItsEnd;
        PlayerWhoTries player(stall);
        bool out = false;
        int n = 0;
        for (; !player.Done(n) && !out; ++n) {
            r.each(n);
            out = player.Out();
        }
        EXPECT_EQ(out, r.out) << r.what;
        if (!r.out) {
            // Her try's length from the frame of its last new progress.
            EXPECT_GE(n, 300 * PlayerWhoTries::kSecond + (r.toItsEnd ? 100 : 0)) << r.what << ": her try goes on";
            EXPECT_NE(player.Tried().find(r.toItsEnd ? "going on at it to its end" : "took its last step"),
                      std::string::npos)
                << r.what;
        }
    }
}

// At an opponent out of her standing blows' reach she jumps with a blow
// held in the air: from a standing jump's distance at one a little above
// her, from a run at one higher up; nearer, she steps back first.
TEST(PlayerWhoTries, JumpsAtAnOpponentOutOfHerStandingReach) {
    struct Row {
        const char* what;
        std::int32_t ahead, above;
        bool running;
        std::vector<int> keys;
    };
    const Row rows[] = {
        {"above her, a standing jump's distance ahead", 150, 300, false, {VK_UP}},
        {"above her, too near", 40, 300, false, {VK_LEFT}},
        {"above her, too far", 400, 300, false, {VK_RIGHT}},
        {"high above her, a run-up's distance ahead", 350, 450, false, {VkLetter('Z')}},
        {"high above her, running up to it", 350, 450, true, {VK_UP}},
    };
    for (const Row& r : rows) {
        ResetToStartValues();
        ARoundWithNothingLanding();
        PlayerState.facing = 1;
        PlayerMoveState.runZ = r.running ? 1 : 0;
        Round2Opponent.x = PlayerState.x + r.ahead;
        Round2Opponent.y = PlayerState.y - r.above;
        PlayerWhoTries player({Stall::kStandingFight, 0, "round 2"});
        EXPECT_EQ(player.Keys(0), r.keys) << r.what;
    }
    // Barred from one beyond her ground (a wall keeps her x where it is as
    // she walks at it for 3 s), she backs off for it to follow her in:
    // above her, from her jump at it; level with her, past her walk's
    // length. She backs off until she is 150 px off, though her last blow
    // holds her a while, and walks at it again.
    struct Barred {
        const char* what;
        std::int32_t ahead, above;
    };
    for (const Barred& b : {Barred{"she walks into the wall for good", 400, 300},
                            Barred{"she strikes at the air before the wall", 300, 0}}) {
        ResetToStartValues();
        ARoundWithNothingLanding();
        PlayerState.facing = 1;
        Round2Opponent.x = PlayerState.x + b.ahead;
        Round2Opponent.y = PlayerState.y - b.above;
        PlayerWhoTries barred({Stall::kStandingFight, 0, "round 2"});
        std::vector<int> keys;
        int n = 0;
        for (; n <= 3 * PlayerWhoTries::kSecond + 1; ++n) keys = barred.Keys(n);
        EXPECT_EQ(keys, std::vector<int>{VK_LEFT}) << b.what;
        if (b.above != 0) continue;
        for (; n <= 5 * PlayerWhoTries::kSecond; ++n) keys = barred.Keys(n);
        EXPECT_EQ(keys, std::vector<int>{VK_LEFT}) << "held where she stands, she gives up backing off";
        PlayerState.x -= 150;
        EXPECT_EQ(barred.Keys(n), std::vector<int>{VK_RIGHT}) << "she backs off on and on";
    }
    // In the air, her blow held from the third frame on.
    ResetToStartValues();
    ARoundWithNothingLanding();
    Round2Opponent.y = PlayerState.y - 300;
    PlayerWhoTries player({Stall::kStandingFight, 0, "round 2"});
    PlayerMoveState.jumpKind = 11;
    EXPECT_EQ(player.Keys(0), std::vector<int>{});
    EXPECT_EQ(player.Keys(1), std::vector<int>{});
    EXPECT_EQ(player.Keys(2), std::vector<int>{VkLetter('G')});
}

// Where her blows cannot land: an opponent within her (her dash slid her
// past one pressed against the hall's end), and riders keeping a distance
// on either side of her, high up, each the nearer in turn as she backs off.
TEST(PlayerWhoTries, StepsOffAnOpponentWithinHerAndKeepsToOneRiderAboveHer) {
    ResetToStartValues();
    ARoundWithNothingLanding();
    PlayerState.facing = 1;
    Round2Opponent.x = PlayerState.x + 16;
    Round2Opponent.y = PlayerState.y;
    PlayerWhoTries within({Stall::kStandingFight, 0, "round 2"});
    EXPECT_EQ(within.Keys(0), std::vector<int>{VK_LEFT}) << "she strikes at one within her";
    // A wall behind her: she does not move, and goes on past it instead.
    std::vector<int> keys;
    for (int n = 1; n <= PlayerWhoTries::kTurnFrames + 2; ++n) keys = within.Keys(n);
    EXPECT_EQ(keys, std::vector<int>{VK_RIGHT}) << "she backs into the wall for good";

    OnEncounterCsRidersCircle();
    ASSERT_EQ(EncounterCPhase3State(), 1) << "not on the riders' circle";
    StageObjectTableRecord& t = StageObjectTable;
    for (int k = 32; k <= 40; ++k) t.stepState[k] = 9;
    const int left = 33, right = 38;
    t.stepState[left] = t.stepState[right] = 6;
    t.x[left] = PlayerState.x - 240;
    t.x[right] = PlayerState.x + 260;
    t.y[left] = t.y[right] = PlayerState.y - 340;
    PlayerWhoTries riders({Stall::kStandingFight, 0, "encounter C's riders"});
    // Too near the left one for a running jump: a step back from it.
    EXPECT_EQ(riders.Keys(0), std::vector<int>{VK_RIGHT});
    // The step brings the right one nearer: she still backs off the left one.
    PlayerState.x += 30;
    EXPECT_EQ(riders.Keys(1), std::vector<int>{VK_RIGHT}) << "she turns to the other rider";
}

TEST(PlayerWhoTries, WithNothingMovingPressesEnterAndTheAnswers) {
    ResetToStartValues();
    Standing();
    PlayerWhoTries player({Stall::kStandingStill});
    constexpr int kEach = PlayerWhoTries::kKeyTryFrames;
    const std::vector<std::vector<int>> keys = {{VK_RETURN}, {VkDigit(1)}, {VkDigit(2)}, {VkLetter('Y')},
                                                {VkLetter('N')}};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(player.Keys(static_cast<int>(i) * kEach), keys[i]);
        EXPECT_EQ(player.Keys(static_cast<int>(i) * kEach + 2), std::vector<int>{});
    }
    EXPECT_FALSE(player.Out());
    EXPECT_TRUE(player.Done(static_cast<int>(keys.size()) * kEach));
    MenuFlowState.cursor += 1;
    EXPECT_TRUE(player.Out()) << "the menu's cursor moved";
}
