// The far field played through the real frame loop from past the arena: the
// first monster group's talk, both groups on the road, the encounter's
// talks and warning shots, the fight with the three actors until each has
// fled into the tower, the climb over its floors and on to the Era02 border.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "areas/era00_era01/era01/encounter.h"
#include "areas/era00_era01/era01/monsters.h"
#include "areas/era00_era01/records.h"
#include "core/area_flags.h"
#include "core/floors.h"
#include "core/game_flow.h"
#include "core/holds.h"
#include "core/keys.h"
#include "core/player.h"
#include "core/random.h"
#include "support/area_run.h"
#include "support/roads/far_field.h"
#include "support/slot_words.h"
#include "text/menu_state.h"
#include "text/text_state.h"

namespace {

constexpr std::int32_t A = SectionAnchorX[55];   // 42500
constexpr std::int32_t T = SectionAnchorX[56];   // 45250

class FarField : public AreaRun {
protected:
    struct Shown {
        std::int32_t line, x, hp;
    };
    std::vector<Shown> shown;
    std::int32_t lastLine = 0;
    int direction = 0;   // the walk key held: 1 right, -1 left, 0 none

    // The tower slot with her at x, the view's left edge at scrollX, and its
    // three floors as given.
    void StartAtTheTower(std::int32_t x, std::int32_t scrollX, std::int32_t level1, std::int32_t level2,
                         std::int32_t level3) {
        ASSERT_NO_FATAL_FAILURE(StartFromSlot([=] {
            SlotWordsOf("tower")();
            PlayerState.x = x;
            ScrollX = scrollX;
            FloorGateState.level1 = level1;
            FloorGateState.level2 = level2;
            FloorGateState.level3 = level3;
        }));
    }
    void Note() {
        const std::int32_t f = DialogueChannels.fieldLine;
        if (f != 0 && f != lastLine) shown.push_back({f, PlayerState.x, PlayerState.hp});
        lastLine = f;
    }
    // Enter whenever a field line waits for it, then the walk key again;
    // once per line shown.
    std::int32_t readLine = 0;
    void ReadLine() {
        const std::int32_t line = DialogueChannels.fieldLine;
        if (line != readLine) readLine = 0;
        if (EnterConfirmState != 1 || line == 0 || line == readLine) return;
        readLine = line;
        Tap(VK_RETURN);
        const int dir = direction;
        direction = 0;
        Walk(dir);
    }
    void Walk(int dir) {
        if (dir != direction) {
            if (direction == 1) LetGo(VK_RIGHT);
            if (direction == -1) LetGo(VK_LEFT);
            if (dir == 1) Hold(VK_RIGHT);
            if (dir == -1) Hold(VK_LEFT);
            direction = dir;
        }
    }
    bool Run(std::function<bool()> until, int maxFrames) {
        return Play([&] {
            Note();
            ReadLine();
            return until();
        }, maxFrames);
    }
    std::vector<std::int32_t> Lines(std::int32_t from, std::int32_t to) const {
        std::vector<std::int32_t> out;
        for (const Shown& s : shown)
            if (s.line >= from && s.line <= to) out.push_back(s.line);
        return out;
    }
    const Shown& First(std::int32_t line) const {
        for (const Shown& s : shown)
            if (s.line == line) return s;
        static const Shown none{0, 0, 0};
        return none;
    }
    // The shared roads drive with this fixture's frame loop, which reads
    // the field lines as they come; `watch` (if given) sees every frame.
    RoadHands Hands(std::function<void()> watch = nullptr) {
        return {[this, watch](const std::function<bool()>& until, int n) {
                    return Run([&] {
                        if (watch) watch();
                        return until();
                    }, n);
                },
            [this](int k) { Hold(k); }, [this](int k) { LetGo(k); }, [this](int k) { Press(k); },
            [this](int k) { Release(k); }};
    }
    std::int32_t Distance(std::int32_t a, std::int32_t b) const { return a > b ? a - b : b - a; }
};

std::vector<std::int32_t> Range(std::int32_t a, std::int32_t b) {
    std::vector<std::int32_t> v;
    for (std::int32_t i = a; i <= b; ++i) v.push_back(i);
    return v;
}

TEST_F(FarField, FromPastTheArenaOverTheTowerToTheBorder) {
    SeedRandom(11);
    autoEnter = false;
    ASSERT_NO_FATAL_FAILURE(StartFromSlot([] {
        Era00StoryPhase = 3;
        Era00AreaFlag = 2;
        Era01AreaFlag = 1;
        Era01Progress = 3;
        GatekeeperRecord.done = 1;   // his talk was heard on the way
        LearnedMoveD = 1;
        LearnedMoveG = 1;
        PlayerState.x = 28000;
        PlayerState.y = 640;
        PlayerState.facing = 1;
        PlayerState.maxHp = PlayerState.hp = 9999;
        ScrollX = 27600;
    }));
    HoldsEndedUnkept = 0;
    EXPECT_EQ(MonsterGroupRecords[0].talkState, 0);

    // The first group's talk holds her at its anchor - 700.
    Walk(1);
    ASSERT_TRUE(Run([] { return MonsterGroupRecords[0].talkState == 2; }, 4000))
        << "x " << PlayerState.x << " scroll " << ScrollX << " talk " << MonsterGroupRecords[0].talkState << " phase "
        << MonsterGroupRecords[0].phase << " line " << DialogueChannels.fieldLine << " enter " << EnterConfirmState
        << " area " << Era01AreaFlag << " gp " << GameFlow.phase;
    ASSERT_EQ(Lines(50, 54), Range(50, 54));
    for (std::int32_t line = 50; line <= 54; ++line) EXPECT_EQ(First(line).x, SectionAnchorX[35] - 700) << line;

    // Both groups on the road up to the encounter.
    ASSERT_TRUE(Run([] { return EncounterPhase >= 1; }, 40000))
        << "x " << PlayerState.x << " hp " << PlayerState.hp << " g1 " << MonsterGroupRecords[0].phase << " g2 "
        << MonsterGroupRecords[1].phase;
    EXPECT_GT(PlayerState.hp, 0);

    // The first talk at A - 500, the forced walk to A - 50, the leap talk.
    ASSERT_TRUE(Run([] { return EncounterPhase == 4; }, 6000)) << "phase " << EncounterPhase;
    ASSERT_EQ(Lines(56, 65), Range(56, 65));
    for (std::int32_t line = 56; line <= 62; ++line) EXPECT_EQ(First(line).x, A - 500) << line;
    EXPECT_GE(First(63).x, A - 50);

    // Walking on past A + 267: held, walked back to A + 107, then 66..78
    // with the third shot costing 5 HP.
    ASSERT_TRUE(Run([] { return EncounterPhase == 5; }, 8000)) << "phase " << EncounterPhase;
    Walk(0);
    ASSERT_EQ(Lines(66, 78), Range(66, 78));
    // Walked back by whole strides: at A + 107 or a stride short of it.
    EXPECT_LE(First(66).x, A + 107);
    EXPECT_GT(First(66).x, A + 107 - 15);
    EXPECT_EQ(First(71).hp - First(72).hp, 5) << "the third shot";
    EXPECT_EQ(First(66).hp, First(71).hp) << "the first two only warn";

    // The fight: each actor's HP lowered, one blow each; they flee into the
    // tower once its right edge is in view.
    ASSERT_TRUE(Run([] { return EncounterTrio.actor[2].hp == 500; }, 50));
    for (EncounterTrioActor& a : EncounterTrio.actor) a.hp = 1;
    ASSERT_TRUE(ChaseTheActors(Hands(), VkLetter('G')))
        << "x " << EncounterTrio.actor[0].x << " " << EncounterTrio.actor[1].x << " " << EncounterTrio.actor[2].x;
    ASSERT_TRUE(SeeThemIntoTheTower(Hands())) << "x " << PlayerState.x << " scroll " << ScrollX;
    for (const EncounterTrioActor& a : EncounterTrio.actor) EXPECT_GE(a.x, T + 100);
    EXPECT_EQ(EncounterTrio.actor[0].y, 616);
    EXPECT_EQ(EncounterTrio.actor[1].y, 451);
    EXPECT_EQ(EncounterTrio.actor[2].y, 287);

    // The climb: standing jumps from the tower's foot up its three floors,
    // between the shots from its first floor that push her back.
    ASSERT_TRUE(ClimbTheTower(Hands([] {
        if (PlayerState.y != 287) {
            EXPECT_LE(PlayerState.x, T + 49) << "the wall holds her before the top";
        }
    }))) << "x " << PlayerState.x << " y " << PlayerState.y;
    Walk(0);
    EXPECT_EQ(EncounterDoneFlag, 1) << "top reached";
    Walk(1);
    ASSERT_TRUE(Run([] { return ScrollX >= T; }, 3000))
        << "x " << PlayerState.x << " y " << PlayerState.y << " scroll " << ScrollX << " pose " << PlayerState.pose
        << " mbo " << MessageBoxOpen << " walk " << PlayerMoveState.walkRight << " jump " << PlayerMoveState.jumpKind
        << " hold " << EventHoldsPlayer << " cam " << CameraMode;
    EXPECT_EQ(EncounterPhase, 5);
    EXPECT_EQ(HoldsEndedUnkept, 0u) << LastHoldEndedUnkept;
}

// Walking into the tower's foot with some of its floors out: a floor a step
// high (the first, 25 px) she walks onto; one higher than that is a wall, to
// be climbed by jumps (the second floor alone once lifted her 189 px in one
// step, and the first with the third 353 px, onto the top, with no climb).
TEST_F(FarField, TheTowersFloorsAreClimbedNotWalkedUp) {
    struct Case {
        std::int32_t level1, level2, level3;
        std::int32_t highest;   // the highest her feet come
    };
    const Case cases[] = {{1, 0, 0, 615}, {0, 0, 1, 615}, {1, 1, 0, 640}, {1, 0, 1, 640}, {1, 1, 1, 640}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level1 << c.level2 << c.level3);
        if (&c != cases) AnotherGame();
        ASSERT_NO_FATAL_FAILURE(StartAtTheTower(T - 60, T - 500, c.level1, c.level2, c.level3));
        std::int32_t highest = PlayerState.y;
        Hold(VK_RIGHT);
        Play([&] {
            highest = std::min(highest, PlayerState.y);
            return false;
        }, 120);
        LetGo(VK_RIGHT);
        EXPECT_EQ(highest, c.highest) << "x " << PlayerState.x;
        EXPECT_LT(PlayerState.x, T + 50);
    }
}

// A landing is no climb. Into the tower's foot with some of its floors still
// in, a jump or a dash carried her where her feet were under a floor the
// walls keep her off, and the landing lifted her onto it: onto the top (287)
// with the first and third floors out, onto the body (238) from the third
// floor's 25 px step, where she hovered while the dash key was held. And a
// walking jump off the second floor alone passes 287 over the tower's foot,
// which counted as its top in the air; a dash jump off it rises over the
// body's top and landed on its edge, where the wall held her while X was
// held. None lets her stand on the top or the body, nor pass the tower,
// while an actor is still out.
TEST_F(FarField, ALandingOrADashDoesNotClimbTheTower) {
    struct Case {
        const char* what;
        std::int32_t level1, level2, level3, from;
        int gait;          // the key held from the start
        int up, every;     // Up pressed at frame `up` (0: never), then every `every` frames
        int letGoAt;       // frame the gait key is let go (the run ends at 450)
    };
    const int X = VkLetter('X'), Z = VkLetter('Z');
    const Case cases[] = {
        {"dash jump", 1, 0, 1, T - 250, X, 12, 1000, 200}, {"dash jump", 1, 0, 1, T - 130, X, 12, 1000, 200},
        {"dash jump", 1, 0, 1, T - 60, X, 12, 1000, 200},  {"run jump", 1, 0, 1, T - 250, Z, 16, 1000, 200},
        {"run jump", 1, 0, 1, T - 60, Z, 16, 1000, 200},   {"dash off the step", 0, 0, 1, T - 150, X, 0, 1000, 300},
        {"dash off the step", 1, 0, 0, T - 150, X, 0, 1000, 300},
        {"walking jumps onto the second floor and off it", 0, 1, 0, T - 40, VK_RIGHT, 2, 88, 300},
        {"dash jumps onto the second floor and off it", 0, 1, 0, T - 300, X, 8, 40, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " from T" << c.from - T << ", floors " << c.level1 << c.level2
                                        << c.level3);
        if (&c != cases) AnotherGame();
        ASSERT_NO_FATAL_FAILURE(StartAtTheTower(c.from, c.from - 500, c.level1, c.level2, c.level3));
        Hold(c.gait);
        int frame = 0;
        std::int32_t stoodHighest = 640, eastmost = PlayerState.x;
        bool topReached = false;
        Play([&] {
            ++frame;
            const auto upAt = [&c](int f) {
                return c.up != 0 && f >= c.up && f < c.letGoAt && (f - c.up) % c.every == 0;
            };
            if (upAt(frame)) Press(VK_UP);
            if (upAt(frame - 1)) Release(VK_UP);
            if (frame == c.letGoAt) LetGo(c.gait);
            if (PlayerMoveState.jumpKind == 0) stoodHighest = std::min(stoodHighest, PlayerState.y);
            eastmost = std::max(eastmost, PlayerState.x);
            topReached = topReached || EncounterDoneFlag != 0;
            return false;
        }, 450);
        EXPECT_GT(stoodHighest, 287) << "she stood on the top or the body";
        EXPECT_FALSE(topReached);
        EXPECT_LT(eastmost, T + 50);
        EXPECT_EQ(PlayerState.y, FloorHeightAt(PlayerState.x, PlayerState.y)) << "down on a floor at the end";
    }
}

// A push is no climb either. Walking into the tower's foot with the second
// actor out, a piece from the west pushed her 15 px into the foot, past the
// walls' look for this step, and the next step stood her on the top (met
// with keys alone: 3 of 12 seeds from T - 2000, Right held). Where the foot's
// floor is walled off the push is refused; a step's height it is not.
TEST_F(FarField, APushIntoTheTowersFootIsNoClimb) {
    struct Case {
        std::int32_t level1, level2, level3;
        std::int32_t x, y;   // where she stands two steps after the push
    };
    const Case cases[] = {
        {1, 0, 1, T - 8, 640}, {0, 1, 0, T - 8, 640}, {1, 1, 0, T - 8, 640},   // walled off: refused
        {0, 0, 0, T + 7, 640}, {1, 0, 0, T + 7, 615},                          // no wall: pushed in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floors " << c.level1 << c.level2 << c.level3);
        if (&c != cases) AnotherGame();
        ASSERT_NO_FATAL_FAILURE(StartAtTheTower(T - 8, T - 500, c.level1, c.level2, c.level3));
        PlayerState.x = T - 8;
        HurtPlayerFromEncounter(10, 15, 1, 600);
        PlayFrames(2);
        EXPECT_EQ(PlayerState.x, c.x);
        EXPECT_EQ(PlayerState.y, c.y);
        EXPECT_EQ(EncounterDoneFlag, 0);
    }
}

// Back from the tower's far side at its foot while the fight is on, the
// tower's body is a wall to her at every gait: the right wall's clamp once
// stood her inside the body, to be lifted 402 px onto its top, and so did a
// run's stride over the wall's lookahead.
TEST_F(FarField, FromTheFarSideTheTowersBodyIsAWallAtEveryGait) {
    const std::vector<int> gaits[] = {{VK_LEFT}, {VK_LEFT, VkLetter('Z')}, {VK_LEFT, VkLetter('X')}};
    for (const std::vector<int>& keys : gaits) {
        SCOPED_TRACE(keys.size() == 1 ? "walk" : keys[1] == VkLetter('Z') ? "run" : "dash");
        if (&keys != gaits) AnotherGame();
        ASSERT_NO_FATAL_FAILURE(StartFromSlot([] {
            SlotWordsOf("tower")();
            PlayerState.x = T + 260;
            PlayerState.facing = -1;
            ScrollX = T - 300;
        }));
        std::int32_t highest = PlayerState.y, westmost = PlayerState.x;
        for (int k : keys) Hold(k);
        Play([&] {
            highest = std::min(highest, PlayerState.y);
            westmost = std::min(westmost, PlayerState.x);
            return false;
        }, 150);
        for (int k : keys) LetGo(k);
        EXPECT_EQ(highest, 640);
        EXPECT_GE(westmost, T + 150);
        EXPECT_EQ(EncounterDoneFlag, 0);
    }
}

// Where the view ends each monster group's stretch (the field steps a group
// only while the view is short of it) and begins the encounter's.
constexpr std::int32_t kGroupStretchEnd[2] = {SectionAnchorX[41] + 100, SectionAnchorX[48] + 100};
constexpr std::int32_t kEncounterStretch = A - 1000;

// The second group's remark finds her east of its stretch with the view
// lagging behind her, and the view drifts on past the stretch, and into the
// encounter's, while the line holds her. The remark is stepped on: its line
// waits for her Enter with her HP, the encounter neither begins under it nor
// clears it, and the Enter lets her go.
TEST_F(FarField, TheRemarkWaitsForHerEnterWhileTheViewDriftsPastItsStretch) {
    struct Case {
        const char* where;
        std::int32_t x, encounterPhase;
        std::int32_t phaseAfter;   // the encounter's, once the remark is read
    };
    const Case cases[] = {
        {"short of the encounter", 41780, 0, 0},
        {"where the encounter begins", 42100, 0, 1},
        {"back from the encounter's door", 41800, 4, 4},
    };
    constexpr std::int32_t kScroll = 41300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        if (&c != cases) AnotherGame();
        SeedRandom(5);
        autoEnter = false;
        ASSERT_NO_FATAL_FAILURE(StartFromSlot([&c] {
            SlotWordsOf("monster_talk")();
            FieldBehindHer(c.x);
            EncounterPhase = c.encounterPhase;
            PlayerState.x = c.x;
            PlayerState.facing = 1;
            ScrollX = kScroll;
        }));
        PlayerState.x = c.x;
        ScrollX = kScroll;
        // Both monsters in the picture, the second a step short of its home.
        MonsterGroupRecords[0] = MonsterGroupRecord{.talkState = 2, .phase = 2, .frame = 4, .hp = 200, .x = 41520,
                                                    .y = 640, .homeX = SectionAnchorX[41]};
        MonsterGroupRecords[1] = MonsterGroupRecord{.phase = 2, .frame = 4, .hp = 200, .x = 41360, .y = 640,
                                                    .homeX = SectionAnchorX[48]};
        HoldsEndedUnkept = 0;
        ASSERT_TRUE(Play([] { return DialogueChannels.fieldLine == 55; }, 3));

        ASSERT_TRUE(Play([] { return ScrollX > kEncounterStretch + 20; }, 400)) << "scroll " << ScrollX;
        EXPECT_GT(ScrollX, kGroupStretchEnd[1]);
        EXPECT_EQ(DialogueChannels.fieldLine, 55);
        EXPECT_EQ(EnterConfirmState, 1);
        EXPECT_TRUE(HoldsHeroine(kMonsterGroupRows[1].lineHold, kHoldLine));
        EXPECT_GT(PlayerHpHold, 0) << "her HP waits with the line";
        EXPECT_EQ(EncounterPhase, c.encounterPhase);

        Tap(VK_RETURN);
        PlayFrames(2);
        EXPECT_EQ(MonsterGroupRecords[1].talkState, 2);
        EXPECT_FALSE(HoldsHeroine(kMonsterGroupRows[1].lineHold));
        EXPECT_EQ(EncounterPhase, c.phaseAfter);
        if (c.phaseAfter == 1) {
            EXPECT_EQ(DialogueChannels.fieldLine, 56) << "the encounter begins once the remark is read";
        } else {
            EXPECT_EQ(DialogueChannels.fieldLine, 0);
            EXPECT_EQ(MessageBoxOpen, 0);
            EXPECT_EQ(PlayerHpHold, 0);
        }
        EXPECT_EQ(HoldsEndedUnkept, 0u) << LastHoldEndedUnkept;
    }
}

// A monster's last strike knocks her east with the view at the end of its
// group's stretch: the view follows her past it, and the group is stepped on
// until its knock-back lets go of her.
TEST_F(FarField, AKnockBackLetsGoOfHerThoughTheViewLeavesItsGroupsStretch) {
    struct Case {
        int group;
        std::int32_t monsterX, x;
    };
    const Case cases[] = {{0, 41800, 42240}, {1, 41300, 41740}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group + 1);
        if (&c != cases) AnotherGame();
        SeedRandom(5);
        const std::int32_t scroll = kGroupStretchEnd[c.group] - 4;
        ASSERT_NO_FATAL_FAILURE(StartFromSlot([&] {
            SlotWordsOf("monster_talk")();
            FieldBehindHer(c.x);
            EncounterPhase = 5;   // met and fought: no talk of it holds her here
            PlayerState.x = c.x;
            PlayerState.facing = 1;
            ScrollX = scroll;
        }));
        PlayerState.x = c.x;
        ScrollX = scroll;
        MonsterGroupRecord& m = MonsterGroupRecords[c.group];
        m = MonsterGroupRecord{.talkState = 2, .phase = 7, .frame = 4, .facing = 1, .hp = 200, .x = c.monsterX,
                               .y = 640, .homeX = c.group == 0 ? SectionAnchorX[41] : SectionAnchorX[48]};
        m.attackKind = 4;
        ArmMonsterPlayerKnockback(c.group);
        HoldsEndedUnkept = 0;
        const HoldOwner& knock = kMonsterGroupRows[c.group].knockHold;
        bool heldPastTheStretch = false;
        ASSERT_TRUE(Play([&] {
            if (HoldsHeroine(knock) && ScrollX >= kGroupStretchEnd[c.group]) heldPastTheStretch = true;
            return m.attackKind == 0;
        }, 200)) << "scroll " << ScrollX << " x " << PlayerState.x;
        EXPECT_TRUE(heldPastTheStretch);
        EXPECT_FALSE(HoldsHeroine(knock));
        EXPECT_EQ(MessageBoxOpen, 0);
        EXPECT_EQ(HoldsEndedUnkept, 0u) << LastHoldEndedUnkept;
    }
}

// A game saved with the remark under way (its talk state is all the save
// keeps of it) loads with nothing of it holding her or her HP, and the remark
// is over once the group is stepped.
TEST_F(FarField, ARemarkSavedUnderWayIsOverInTheLoadedGame) {
    ASSERT_NO_FATAL_FAILURE(StartFromSlot([] {
        SlotWordsOf("monster_talk")();
        FieldBehindHer(41000);
        PlayerState.x = 41000;
        ScrollX = 40700;
        MonsterGroupRecords[1].talkState = 1;
    }));
    EXPECT_EQ(PlayerHpHold, 0);
    PlayFrames(2);
    EXPECT_EQ(MonsterGroupRecords[1].talkState, 2);
    EXPECT_EQ(MessageBoxOpen, 0);
    EXPECT_EQ(PlayerHpHold, 0);
}

}  // namespace

namespace {

// An actor's hop is timed from its take-off on the game clock, and the fight
// is stepped only while the view is near it: a hop she walked away from in
// mid-air went on, when the view came back, as if it had flown the whole
// while, and landed the actor thousands of px west of its stretch, where the
// view never steps it near her: its floor never came out of the tower.
TEST_F(FarField, AnActorInMidHopWhenSheWalksAwayLandsWithinItsHop) {
    SeedRandom(5);
    ASSERT_NO_FATAL_FAILURE(StartFromSlot([] { SlotWordsOf("warning_shot")(); }));
    PlayerState.maxHp = PlayerState.hp = 9999;
    Walk(1);
    ASSERT_TRUE(Run([] { return EncounterPhase == 5; }, 8000)) << "phase " << EncounterPhase;
    Walk(0);
    // At the first actor from its east side until it hops, then a dash west
    // and on west until the view leaves the fight, the actor still in the
    // air; tried hop after hop.
    EncounterTrioActor& a = EncounterTrio.actor[0];
    std::int32_t tookOff = 0;
    bool leftInTheAir = false;
    for (int tries = 0; tries < 12 && !leftInTheAir; ++tries) {
        ASSERT_TRUE(Run([&] {
            const std::int32_t d = a.x + 50 - PlayerState.x;
            Walk(d > 20 ? 1 : d < -20 ? -1 : 0);
            if (d >= -20 && d <= 20 && PlayerState.facing == 1) Walk(-1);
            return a.airborne == 1;
        }, 3000)) << "actor 1 at " << a.x << ", she at " << PlayerState.x;
        tookOff = a.x;
        Walk(-1);
        Hold(VkLetter('X'));
        Run([] { return ScrollX < A - 1000; }, 600);
        LetGo(VkLetter('X'));
        leftInTheAir = ScrollX < A - 1000 && a.airborne == 1;
        if (!leftInTheAir) Walk(1);
    }
    ASSERT_TRUE(leftInTheAir) << "never left an actor in the air";
    // Away for 20 s, and back.
    Walk(0);
    Run([] { return false; }, 20 * 64);
    Walk(1);
    ASSERT_TRUE(Run([&] { return ScrollX > A - 900 && a.airborne == 0; }, 3000))
        << "scroll " << ScrollX << " actor 1 at " << a.x << " airborne " << a.airborne;
    Walk(0);
    // A hop at 205 px/s lasts little more than a second.
    EXPECT_LE(Distance(a.x, tookOff), 300) << "took off at " << tookOff << ", landed at " << a.x;
}

}  // namespace
