// Boss 1 of the arena: it walks toward or away from the heroine, rolls for
// one of six patterns that suits the distance, fires aimed bullets from its
// leap, throws a shot, and hands over to its reactions when it is hit.
#include "areas/era03/arena.h"
#include "areas/era03/records.h"
#include "core/hit_tests.h"
#include "core/holds.h"
#include "core/keys.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound_effect.h"
#include "core/step_helpers.h"

#include <cmath>

namespace {

// Boss 1's top-level state: 1 re-aims at the heroine, 2 walks and rolls for a pattern, 3 runs the
// chosen pattern, 4 plays the defeat, and 0 while a hit reaction or the post's throw has boss 1.
// kind keeps the hit kind that the reaction is dispatched with.
struct PhaseState {
    std::int32_t state = 0, pattern = 0, reacting = 0, kind = 0;
    double stamp = 0;
};
PhaseState Phase;

// step is the 1-based row of kWalk now shown; stamp is when that row began.
struct WalkState {
    std::int32_t step = 1;
    double stamp = 0;
};
WalkState Walk;

// The heroine struck by a pattern: 0 none, 1 struck, 2 landed after the rush.
struct StruckState {
    std::int32_t flag = 0;
    double stamp = 0;
    // Where the heroine stood when a rush blow landed. StepStruck measures her flight from these.
    std::int32_t x0 = 0, y0 = 0;
    // Hurt pose held while flag is 1 after a non-rush blow. TestPatternBox picks 85 for the
    // uppercut and 84 for the others.
    std::int32_t pose = 84;
    // Seconds the non-rush hurt pose lasts before she is let go: 0.3 after the thrust, 0.2 after
    // the others.
    double holdFor = 0.2;
    bool rush = false;
    // Step of the last rush row tested, hit or miss. After she lands, 4 gives pose 84 and any
    // other step gives 85, so the rush box that struck her decides how she lies.
    std::int32_t lastRushStep = 4;
};

// step is the 1-based row of the running table, or kArenaDone once it is finished. stamp is when
// that row began, and leapBaseY is the height the leap's rise and fall are measured from.
struct PatternState {
    std::int32_t step = 0;
    double stamp = 0;
    std::int32_t leapBaseY = 0;
    StruckState struck;
};
PatternState Pattern;

// Counts calls of the aiming mode: it climbs from 1 to 6 and then drops to 0. A bullet is fired on
// the sixth call after a reset and after that on every seventh call.
std::int32_t BulletFireCounter = 0;

// stage 0 means the shot has not hit; 1 to 3 are the heroine's hurt stages. stamp times the flight
// from startX, and stageStamp times the current stage.
struct ShotState {
    std::int32_t step = 0, stage = 0;
    std::int32_t startX = 0, startY = 0;
    double stamp = 0, stageStamp = 0;
};
ShotState Shot;

// ---- walk ---------------------------------------------------------------------
struct WalkRow {
    // A walk row ends once the elapsed time multiplied by the walk speed reaches length, and then
    // boss 1 moves by move. At speed 5 the 1.3 rows last 0.26 s.
    std::int32_t pose;
    double length;   // scaled seconds
    std::int32_t move;
};
// One walk cycle covers 24 + 9 + 13 + 47 + 9 = 102 units. The poses shown here (19, 20, 21, 29)
// are the ones the pattern roll tests for.
constexpr WalkRow kWalk[] = {{19, 1.3, 24}, {20, 0.1, 9}, {21, 0.1, 13}, {29, 1.3, 47}, {20, 0.1, 9}};

// ---- patterns -------------------------------------------------------------------
enum class Box : std::uint8_t { None, Strike, Thrust, Uppercut, Rush };
// Leap and Wait are handled before the row's pose is set. The other values act once the row's time
// has run out.
enum class End : std::uint8_t {
    Next,          // go on to the next row
    ClearEffect,   // effect A 0, then the next row
    ArmShot,       // arm the thrown shot, then the next row
    ClearBullets,  // clear the bullets, then the next row
    LeapBase,      // base = y - 100, then the next row
    Leap,          // the rising and falling leap rows of pattern 6
    Wait,          // ends the pattern once the heroine is no longer struck
    Done,          // ends the pattern
};
// Pose and effect are applied on every call while a row runs, and its box is tested on every call.
// Forward and sound apply only once, when the row's time is up.
struct PatternRow {
    std::int32_t pose;
    std::int32_t effect;       // -1 leaves effect A as it is
    std::int32_t effectLater;  // -1 none; shown from laterAt on
    // Example: kStrike row 3 shows effect 52 for its first 0.01 s and 51 after that.
    double laterAt;
    double time;
    std::int32_t forward;      // at the row's end; negative moves back
    std::int32_t sound;        // at the row's end; 0 none
    Box box;
    End end;
};
// A table's net movement is the sum of its forward column: 0 here, 25 for the thrust, -63 for the
// uppercut (it ends further back), 98 for the throw, 149 for the rush and 0 for the leap.
constexpr PatternRow kStrike[] = {
    {19, -1, -1, 0, 0.02, 0, 112, Box::None, End::Next},
    {28, 51, -1, 0, 0.06, 0, 0, Box::None, End::Next},
    {23, 52, 51, 0.01, 0.08, 0, 0, Box::Strike, End::Next},
    {19, 52, -1, 0, 0.02, 0, 0, Box::None, End::ClearEffect},
    {-1, -1, -1, 0, 0, 0, 0, Box::None, End::Wait},
};
constexpr PatternRow kThrust[] = {
    {20, -1, -1, 0, 0.38, 25, 112, Box::None, End::Next},
    {31, 55, -1, 0, 0.08, 0, 0, Box::None, End::Next},
    {27, 56, 57, 0.08, 0.38, 0, 0, Box::Thrust, End::Next},
    {29, 57, -1, 0, 0.02, 0, 0, Box::None, End::ClearEffect},
    {-1, -1, -1, 0, 0, 0, 0, Box::None, End::Wait},
};
constexpr PatternRow kUppercut[] = {
    {29, -1, -1, 0, 0.38, -6, 0, Box::None, End::Next},
    {30, -1, -1, 0, 0.38, 29, 112, Box::None, End::Next},
    {24, 58, -1, 0, 0.08, 30, 0, Box::None, End::Next},
    {18, 59, 60, 0.08, 0.38, -116, 0, Box::Uppercut, End::Next},
    {23, 0, -1, 0, 0.38, 0, 0, Box::None, End::Next},
    {19, -1, -1, 0, 0.02, 0, 0, Box::None, End::ClearEffect},
    {-1, -1, -1, 0, 0, 0, 0, Box::None, End::Wait},
};
// Row 4 arms the shot at its end. While row 5 runs it marks effectB 99, which makes the phase step
// the shot on every call.
constexpr PatternRow kThrow[] = {
    {21, -1, -1, 0, 0.02, 54, 0, Box::None, End::Next},
    {22, -1, -1, 0, 0.38, 0, 129, Box::None, End::Next},
    {43, 53, -1, 0, 0.06, 0, 0, Box::None, End::Next},
    {42, 54, -1, 0, 0.06, 37, 0, Box::None, End::ArmShot},
    {37, -1, -1, 0, 0.26, 7, 0, Box::None, End::Next},
    {40, -1, -1, 0, 0.06, 0, 0, Box::None, End::Next},
    {44, 0, -1, 0, 0.06, 0, 0, Box::None, End::Next},
    {19, -1, -1, 0, 0.06, 0, 0, Box::None, End::Done},
};
constexpr PatternRow kRush[] = {
    {19, -1, -1, 0, 0.03, 8, 0, Box::None, End::Next},
    {1, -1, -1, 0, 0.3, 20, 112, Box::None, End::Next},
    {6, 61, -1, 0, 0.06, 38, 0, Box::None, End::Next},
    {7, 62, -1, 0, 0.06, 36, 130, Box::Rush, End::Next},
    {9, 63, 64, 0.03, 0.06, 18, 0, Box::None, End::Next},
    {34, 65, 66, 0.03, 0.06, 29, 0, Box::Rush, End::Next},
    {1, 0, -1, 0, 0.32, 0, 0, Box::None, End::ClearEffect},
    {-1, -1, -1, 0, 0, 0, 0, Box::None, End::Wait},
};
// Rows 3 and 4 have no time. In RunEra03ArenaBoss1Pattern the rise ends by elapsed time and the
// fall ends by height.
constexpr PatternRow kLeap[] = {
    {19, -1, -1, 0, 0.03, 0, 0, Box::None, End::ClearBullets},
    {1, -1, -1, 0, 0.1, 0, 0, Box::None, End::LeapBase},
    {10, -1, -1, 0, 0, 0, 0, Box::None, End::Leap},
    {12, -1, -1, 0, 0, 0, 0, Box::None, End::Leap},
    {39, -1, -1, 0, 0.33, 0, 0, Box::None, End::Next},
    {44, -1, -1, 0, 0.1, 0, 0, Box::None, End::Next},
    {19, -1, -1, 0, 0.06, 0, 0, Box::None, End::Done},
};
// Indexed by pattern number 1 to 6. The empty entry 0 keeps these numbers in line with the roll in
// RunEra03ArenaBoss1Phase.
struct PatternTable {
    const PatternRow* rows;
    std::size_t count;
    bool setsGround;   // patterns 1, 2, 3 and 5 stand on the ground and time the heroine's fall
};
constexpr PatternTable kPatterns[] = {
    {nullptr, 0, false},
    {kStrike, std::size(kStrike), true},
    {kThrust, std::size(kThrust), true},
    {kUppercut, std::size(kUppercut), true},
    {kThrow, std::size(kThrow), false},
    {kRush, std::size(kRush), true},
    {kLeap, std::size(kLeap), false},
};

// The attack boxes, from boss 1's x and y, for facing +1 and -1.
struct AttackBox {
    // Edges are offsets from boss 1: l1 and r1 for facing >= 0, l2 and r2 otherwise, and top and
    // bottom from y. Example: the strike with facing 1 at x 1000, y 640 covers x 925 to 964 and y
    // 521 to 596.
    std::int32_t l1, r1, l2, r2, top, bottom;
    std::int32_t sound, damage;
    bool push;
};
// Entry 0 stands for Box::None and is never tested.
constexpr AttackBox kBoxes[] = {
    {0, 0, 0, 0, 0, 0, 0, 0, false},
    {-75, -36, 36, 75, -119, -44, 132, 10, true},   // strike
    {-71, -55, 60, 71, -83, -71, 87, 15, true},     // thrust
    {-21, -3, 3, 27, -123, -83, 132, 10, false},    // uppercut
    {-61, 17, -17, 61, -89, 42, 87, 30, false},     // rush: the heroine is thrown
};

// Tested on every call while a boxed row runs. A blow lands only on a result of 2 from
// TestBoxAgainstPlayer and only while she is not struck. The exception is a rush box, which may
// land again while the first rush still holds her; that restarts her flight from where she now is.
void TestPatternBox(Box box, std::int32_t step) {
    StruckState& st = Pattern.struck;
    const bool rush = box == Box::Rush;
    if (!(st.flag == 0 || (rush && st.flag == 1))) return;
    const Era03ArenaBoss1Record& b = Era03ArenaBoss1;
    const AttackBox& k = kBoxes[static_cast<int>(box)];
    const std::int32_t l = b.facing >= 0 ? k.l1 : k.l2, r = b.facing >= 0 ? k.r1 : k.r2;
    // Recorded before the hit test, so a later rush box that misses still changes the pose she
    // lands in.
    if (rush) st.lastRushStep = step;
    if (TestBoxAgainstPlayer(b.x + l, b.y + k.top, b.x + r, b.y + k.bottom) != 2) return;
    ArenaSound(k.sound);
    LowerHeroineHp(k.damage);
    st.flag = 1;
    st.stamp = GameNow();
    // She is turned to boss 1's facing. A pushing blow moves her 10 the same way boss 1's Forward
    // moves him.
    PlayerState.facing = b.facing;
    if (k.push) PlayerState.x -= PlayerState.facing * 10;
    st.rush = rush;
    st.pose = box == Box::Uppercut ? 85 : 84;
    st.holdFor = box == Box::Thrust ? 0.3 : 0.2;
    if (rush) {
        st.x0 = PlayerState.x;
        st.y0 = PlayerState.y;
    }
}

// The heroine's side of a landed blow: her hurt pose, the rush's flight and
// the moment she is let go.
void StepStruck() {
    StruckState& st = Pattern.struck;
    const double now = GameNow();
    StampAheadToZero(st.stamp, now);
    // Time since the blow landed, or since she touched down after a rush.
    const double t = now - st.stamp;
    PlayerStateRecord& p = PlayerState;
    if (st.flag == 1 && st.rush) {
        p.pose = 85;
        // The rush flight is a parabola. Starting from y0 640 she peaks near t = 0.3 s at about 77
        // above it and returns to 640 at about t = 0.6 s, when 500t - 840t² drops below -3.
        // Meanwhile x drifts 10 units a second with boss 1's facing.
        p.y = (st.y0 - 3) - TruncToInt(500 * t - 840 * t * t);
        p.x = (st.x0 - 3) - TruncToInt(10.0 * Era03ArenaBoss1.facing * t);
        if (p.y >= 640) {
            p.y = 640;
            st.flag = 2;
            st.stamp = now;
        }
    } else if (st.flag == 2) {
        // After touching down from a rush she is held on the ground for 0.2 s before release.
        p.pose = st.lastRushStep == 4 ? 84 : 85;
        if (t >= 0.2 && p.y == 640) {
            st.flag = 0;
            LetGoOfHeroine(kHoldKeys);
        }
    } else if (st.flag == 1) {
        p.pose = st.pose;
        // A non-rush blow holds her for holdFor seconds and, in any case, until she is at ground
        // height 640.
        if (t >= st.holdFor && p.y == 640) {
            st.flag = 0;
            LetGoOfHeroine(kHoldKeys);
        }
    }
}

// Moves boss 1 n units the way it advances. With facing 1 a positive n lowers x and a negative n
// raises it.
void Forward(std::int32_t n) { Era03ArenaBoss1.x -= Era03ArenaBoss1.facing * n; }

}  // namespace

// Returns every file-scope state of boss 1 to its defaults.
void ResetEra03ArenaBoss1Words() {
    Phase = {};
    Walk = {};
    Pattern = {};
    BulletFireCounter = 0;
    Shot = {};
}

// Called with 0 to place boss 1 and start the fight, then once per step. It returns the phase
// state, which becomes kArenaDone after the defeat ends. Each step walks or runs a pattern, then
// tests hits, steps the shot, the bullets and the hazard post, and last checks for defeat, so
// later blocks override the state set by earlier ones.
std::int32_t RunEra03ArenaBoss1Phase(std::int32_t arg) {
    PhaseState& ph = Phase;
    Era03ArenaBoss1Record& b = Era03ArenaBoss1;
    const double now = GameNow();
    StampAheadToZero(ph.stamp, now);
    if (arg == 0) {
        ph.state = 1;
        ph.pattern = 0;
        ph.reacting = 0;
        ph.kind = 0;
        b.facing = 1;
        b.x = kArenaAnchor + 486;
        b.y = 640;
        b.pose = 19;
        b.hp = 1000;
        CameraMode = 1;
        ph.stamp = now;
        UpdateEra03ArenaHazardOnPlayer(0);
        UpdateEra03ArenaHazardOnBoss1(0);
        LetGoOfHeroine(kHoldKeys);
        if (PlayerState.pose == 1) PlayerState.pose = 22;
        return ph.state;
    }
    // Horizontal distance from the heroine's centre. It drives both the walk speed and the pattern
    // roll.
    const std::int32_t d = std::abs(HeroineCentreX() - b.x);
    if (ph.state == 1) {
        // Facing is set only here, so boss 1 keeps one facing through a whole pattern.
        b.facing = FacingTowardHeroine(b.x);
        ph.state = 2;
    }
    if (ph.state == 2) {
        // Above 150 he walks forward fast, from 111 to 150 he walks forward at base speed, and
        // closer than 111 he backs off at speed 9. Example: d = 130 uses speed 1, so each 1.3 row
        // takes 1.3 s.
        if (d > 150) StepEra03ArenaBoss1Walk(1, 5.0f);
        else if (d >= 111) StepEra03ArenaBoss1Walk(1, 1.0f);
        else StepEra03ArenaBoss1Walk(2, 9.0f);
        if (ph.pattern == 0) {
            // Each range also needs a certain walk pose on screen, so the chances depend on which
            // walk row is showing. A d of exactly 120 matches none. Example: r = 40, pose 19, d =
            // 200 and no bullets live: 5 fails on r, so 6 (the leap) is chosen. With any bullet
            // live, nothing is chosen.
            const std::int32_t r = Random0To99();
            std::int32_t chosen = 0;
            if (r >= 1 && r <= 29 && b.pose == 19 && d < 120) chosen = 1;
            else if (r >= 31 && r <= 59 && b.pose == 20 && d < 120) chosen = 2;
            else if (r >= 51 && r <= 79 && b.pose == 29 && d < 100) chosen = 3;
            else if (r >= 1 && r <= 49 && b.pose == 21 && d > 120 && b.effectB == 0) chosen = 4;
            else if (r >= 51 && r <= 99 && b.pose == 19 && d > 120) chosen = 5;
            else if (r >= 1 && r <= 49 && b.pose == 19 && d > 120 && b.bulletCount == 0) chosen = 6;
            if (chosen != 0) {
                // Resets the pattern step and any blow on the heroine before the new pattern's
                // first call.
                RunEra03ArenaBoss1Pattern(0);
                ph.pattern = chosen;
                ph.state = 3;
            }
        }
    }
    // When the pattern completes, state 1 re-aims boss 1 on the next step.
    if (ph.state == 3 && RunEra03ArenaBoss1Pattern(ph.pattern) == kArenaDone) {
        ph.state = 1;
        ph.pattern = 0;
    }
    // Skipped while a reaction runs or during the defeat. A hit cuts the pattern short, arms the
    // reaction dispatcher and releases the heroine before the reaction starts.
    if (ph.reacting == 0 && ph.state != 4) {
        const std::int32_t kind = TestEra03ArenaBoss1Hit();
        if (kind != 0) {
            RunEra03ArenaBoss1Pattern(0);
            DispatchEra03ArenaBoss1Hit(0);
            LetGoOfHeroine(kHoldKeys);
            ph.reacting = 1;
            ph.kind = kind;
        }
    }
    if (ph.reacting == 1) {
        // State 0 keeps the walk and pattern blocks idle until the reaction reports kArenaDone.
        ph.state = 0;
        if (DispatchEra03ArenaBoss1Hit(ph.kind) == kArenaDone) {
            ph.state = 1;
            ph.pattern = 0;
            ph.reacting = 0;
            ph.kind = 0;
        }
    }
    // The throw pattern sets effectB to 99, and the shot clears it when it leaves the view. The
    // shot therefore keeps moving after the pattern has ended.
    if (b.effectB == 99) UpdateEra03ArenaBoss1Shot(1);
    // Mode 2 moves live bullets, tests them against the heroine and clears the count once none are
    // left.
    if (b.bulletCount != 0) UpdateEra03ArenaBoss1Bullets(2);
    if (Era03ArenaEncounter.hazardPostFrame != 0 && ph.state != 4) {
        if (UpdateEra03ArenaHazardOnPlayer(1) == kArenaDone) UpdateEra03ArenaHazardOnPlayer(0);
        // Any non-zero result means the post has boss 1. The pattern and the reaction are dropped,
        // and the state is held at 0 until kArenaDone returns it to 1.
        const std::int32_t r = UpdateEra03ArenaHazardOnBoss1(1);
        if (r != 0) {
            if (ph.pattern != 0) RunEra03ArenaBoss1Pattern(0);
            ph.state = 0;
            ph.pattern = 0;
            ph.reacting = 0;
        }
        if (r == kArenaDone) {
            ph.state = 1;
            UpdateEra03ArenaHazardOnBoss1(0);
        }
    }
    // Defeat needs hp below 0, the standing pose 19, a position between anchor+100 and anchor+900,
    // and the heroine more than 200 away. Until all of these hold, boss 1 keeps fighting at
    // negative hp.
    if (ph.state != 4 && ph.state != kArenaDone && b.hp < 0 && b.pose == 19 && kArenaAnchor + 100 < b.x &&
        b.x < kArenaAnchor + 900 && d > 200) {
        ph.state = 4;
        ph.pattern = 0;
        ph.reacting = 0;
        // The post is not stepped through the defeat, which holds her from
        // its first step on: a throw of her under way ends here.
        UpdateEra03ArenaHazardOnPlayer(0);
        RunEra03ArenaBoss1Defeat(0);
    }
    // Once the defeat reports done the phase reports kArenaDone, and the guard above keeps the
    // defeat from starting again.
    if (ph.state == 4 && RunEra03ArenaBoss1Defeat(1) == kArenaDone) ph.state = kArenaDone;
    if (PlayerState.pose == 1) PlayerState.pose = 22;
    return ph.state;
}

// kind 0 restarts the cycle, kind 1 walks forward and kind 2 walks backward with the moves
// negated. At most one row ends per call.
std::int32_t StepEra03ArenaBoss1Walk(std::int32_t kind, float speed) {
    WalkState& w = Walk;
    const double now = GameNow();
    StampAheadToZero(w.stamp, now);
    if (kind == 0) {
        w.step = 1;
        w.stamp = now;
        return w.step;
    }
    Era03ArenaBoss1Record& b = Era03ArenaBoss1;
    b.depth = 0.22f;
    // Brings any step outside 1 to 5 back to 1 before kWalk is indexed.
    if (w.step < 1 || w.step > 5) w.step = 1;
    const WalkRow& row = kWalk[w.step - 1];
    b.pose = row.pose;
    if ((now - w.stamp) * speed >= row.length) {
        Forward(kind == 1 ? row.move : -row.move);
        w.stamp = now;
        // Cycles through 1 to 5, so step 5 wraps to 1.
        w.step = w.step % 5 + 1;
    }
    return w.step;
}

// pattern 0 resets the pattern. Patterns 1 to 6 step their table and return the current step, or
// kArenaDone when finished; any other value returns kArenaDone at once. When a row ends, the clock
// restarts and the next row runs in the same call, where it usually stops at its own time check.
std::int32_t RunEra03ArenaBoss1Pattern(std::int32_t pattern) {
    PatternState& ps = Pattern;
    const double now = GameNow();
    StampAheadToZero(ps.stamp, now);
    if (pattern == 0) {
        // A pattern cut short (her blow lands, the post throws boss 1) ends
        // its blow on her with it: the next one would otherwise finish that
        // blow's throw from where it struck her, wherever she stands now,
        // and hold her through its own rows.
        if (ps.struck.flag != 0) LetGoOfHeroine(kHoldKeys);
        ps.struck = StruckState{};
        ps.step = 1;
        ps.stamp = now;
        return ps.step;
    }
    if (pattern < 1 || pattern > 6) return kArenaDone;
    Era03ArenaBoss1Record& b = Era03ArenaBoss1;
    const PatternTable& table = kPatterns[pattern];
    b.depth = 0.19f;
    if (table.setsGround) b.y = 640;
    // While the heroine is struck, each call stops sound 5 and renews the hold on her.
    if (ps.struck.flag != 0) {
        StopSound(5);
        TakeHoldOfHeroine();
    }
    // Only the ground tables have blow boxes, so only they carry the heroine's side of a blow.
    if (table.setsGround) StepStruck();
    while (ps.step >= 1 && static_cast<std::size_t>(ps.step) <= table.count) {
        const PatternRow& row = table.rows[ps.step - 1];
        const double t = now - ps.stamp;
        // A Wait row keeps the pattern open, still stepping her hurt state, until her flag is back
        // to 0.
        if (row.end == End::Wait) {
            if (ps.struck.flag == 0) ps.step = kArenaDone;
            break;
        }
        if (row.end == End::Leap) {
            if (ps.step == 3) {
                // The rise is measured from leapBaseY, which is 540 when boss 1 stood at 640. At t
                // = 0.65 s, 550t - 350t² truncates to 209, so the fall begins at 331. After 0.3 s
                // the angle turns from 180 by 2000 degrees a second.
                b.y = ps.leapBaseY - TruncToInt(550 * t - 350 * t * t);
                if (t < 0.3) {
                    b.pose = 10;
                    b.angle = 0;
                } else {
                    b.pose = 11;
                    b.angle = 180 - TruncToInt((t - 0.3) * 2000);
                }
                if (t >= 0.65) {
                    ps.leapBaseY = b.y;
                    ps.stamp = now;
                    ps.step = 4;
                    continue;
                }
            } else {
                b.effectA = 67;
                // The fall starts where the rise ended and speeds up with t². From 331 it passes
                // 600 after about 1.64 s. Each call turns the angle by -65 and gives the aiming
                // mode a chance to fire.
                b.y = ps.leapBaseY + TruncToInt(100 * t * t);
                b.pose = 12;
                b.angle -= 65;
                UpdateEra03ArenaBoss1Bullets(1);
                if (b.y > 600) {
                    b.effectA = 0;
                    b.y = 640;
                    b.angle = 0;
                    ps.stamp = now;
                    ps.step = 5;
                    continue;
                }
            }
            break;
        }
        b.pose = row.pose;
        // A row with effect -1 leaves effect A alone, even if it has an effectLater.
        if (row.effect >= 0) b.effectA = row.effectLater >= 0 && t >= row.laterAt ? row.effectLater : row.effect;
        if (pattern == 4 && ps.step == 5) b.effectB = 99;
        if (row.box != Box::None) TestPatternBox(row.box, ps.step);
        // The row is still running, so its forward move, sound and end action wait for a later
        // call.
        if (t < row.time) break;
        if (row.forward != 0) Forward(row.forward);
        if (row.sound != 0) ArenaSound(row.sound);
        ps.stamp = now;
        switch (row.end) {
            case End::ClearEffect: b.effectA = 0; break;
            case End::ArmShot: UpdateEra03ArenaBoss1Shot(0); break;
            case End::ClearBullets: UpdateEra03ArenaBoss1Bullets(0); break;
            case End::LeapBase: ps.leapBaseY = b.y - 100; break;
            default: break;
        }
        // Done ends the pattern at once; Wait ends it only after her blow is over.
        if (row.end == End::Done) {
            ps.step = kArenaDone;
            break;
        }
        // The next row starts in this call, timed from now.
        ++ps.step;
    }
    return ps.step;
}

// Mode 0 clears every slot, mode 1 aims at the heroine and may fire, and any other mode moves the
// live bullets. Slots are 1-based and filled in order, so slot n holds the n-th bullet since the
// last clear.
void UpdateEra03ArenaBoss1Bullets(std::int32_t mode) {
    Era03ArenaBulletTable& t = Era03ArenaBullets;
    Era03ArenaBoss1Record& b = Era03ArenaBoss1;
    const double now = GameNow();
    if (mode == 0) {
        b.bulletCount = 0;
        for (int i = 1; i <= kEra03ArenaBulletSlots; ++i) {
            t.active[i] = t.mode[i] = t.x[i] = t.y[i] = t.angle[i] = 0;
            t.vx[i] = t.vy[i] = t.startX[i] = t.startY[i] = t.hit[i] = 0;
        }
        return;
    }
    if (mode == 1) {
        // The aim point is 70 below boss 1's y, relative to the heroine. Example: boss 1 at y 400
        // and the heroine at y 640, 340 to the right, give dy = 170, vx = 340 × 100 / 170 = 200
        // and vy = 100. The product is taken in 64 bits before the division.
        const std::int32_t dy = PlayerState.y - b.y - 70;
        std::int32_t vx, vy;
        if (dy != 0) {
            vx = static_cast<std::int32_t>(static_cast<std::int64_t>(PlayerState.x - b.x) * 100 / dy);
            vy = 100;
        } else {
            // When she is level with the aim point the shot is flat: 100 a second along x, with a
            // vy of 1.
            vx = PlayerState.x < b.x ? -100 : 100;
            vy = 1;
        }
        if (BulletFireCounter <= 5) {
            ++BulletFireCounter;
        } else {
            BulletFireCounter = 0;
        }
        // At most 10 bullets are fired between clears, because the count must be 9 or less before
        // it grows. Each bullet starts half a second's travel ahead of boss 1.
        if (BulletFireCounter == 6 && b.bulletCount <= 9) {
            const std::int32_t n = ++b.bulletCount;
            t.active[n] = 1;
            t.mode[n] = 2;
            t.hit[n] = 0;
            t.startX[n] = b.x + vx / 2;
            t.startY[n] = b.y + vy / 2;
            t.x[n] = t.startX[n];
            t.y[n] = t.startY[n];
            t.vx[n] = vx;
            t.vy[n] = vy;
            // The angle search covers only 90 to 270 degrees, so 180 is added when the heroine is
            // to the left.
            t.angle[n] = FindEra03BulletAngle(vx, vy) + (PlayerState.x < b.x ? 180 : 0);
            t.fireTime[n] = now;
            t.depth[n] = 0.18;
            ArenaSound(112);
        }
        return;
    }
    bool any = false;
    for (std::int32_t i = 1; i <= b.bulletCount && i <= kEra03ArenaBulletSlots; ++i) {
        if (t.active[i] == 0) continue;
        any = true;
        // Positions are recomputed from the fire time and start point rather than added up. A
        // velocity of 200 puts a bullet 100 away after 0.5 s.
        const double s = now - t.fireTime[i];
        t.x[i] = t.startX[i] + TruncToInt(t.vx[i] * s);
        t.y[i] = t.startY[i] + TruncToInt(t.vy[i] * s);
        // A bullet is retired once it is more than 100 beyond either side of the view, or its y
        // goes below -100 or above 740.
        if (t.x[i] < ScrollX - 100 || t.x[i] > ScrollX + 1124 || t.y[i] < -100 || t.y[i] > 740) t.active[i] = 0;
        // Each bullet can hurt her only once: 10 damage, pose 27 and a knock of a tenth of its x
        // speed.
        if (t.hit[i] == 0 && TestBoxAgainstPlayer(t.x[i] - 7, t.y[i] - 7, t.x[i] + 7, t.y[i] + 7) == 2) {
            PlayerState.pose = 27;
            t.hit[i] = 1;
            ArenaSound(131 + i);
            LowerHeroineHp(10);
            PlayerState.x += t.vx[i] / 10;
        }
    }
    // A pass with no live bullet resets the count, which lets the roll choose the leap again.
    if (!any) b.bulletCount = 0;
}

// Finds the angle from 90 to 270 degrees whose tangent is nearest vy / vx, taken as an integer
// quotient (a vx of 0 counts as 1). Example: vx 50, vy 100 gives q = 2 and returns 243; vx 200, vy
// 100 gives q = 0 and returns 180.
std::int32_t FindEra03BulletAngle(std::int32_t vx, std::int32_t vy) {
    const std::int32_t q = vy / (vx == 0 ? 1 : vx);
    float best = 100.0f;
    std::int32_t angle = 0;
    for (std::int32_t a = 90; a <= 270; ++a) {
        const float arg = static_cast<float>(a * 0.01745329238474369);
        const float e = std::tan(arg) - static_cast<float>(q);
        if (e * e < best) {
            best = e * e;
            angle = a;
        }
    }
    return angle;
}

// arg 0 launches the shot from 67 ahead of boss 1 and 50 above him, in his current facing. Later
// calls move the shot and play out its blow. The return value is the step, which is 1 after
// launch.
std::int32_t UpdateEra03ArenaBoss1Shot(std::int32_t arg) {
    ShotState& s = Shot;
    Era03ArenaBoss1Record& b = Era03ArenaBoss1;
    Era03ArenaBoss1ShotRecord& shot = Era03ArenaBoss1Shot;
    const double now = GameNow();
    StampAheadToZero(s.stamp, now);
    StampAheadToZero(s.stageStamp, now);
    if (arg == 0) {
        s.step = 1;
        s.stage = 0;
        shot.facing = b.facing;
        s.startX = b.x - b.facing * 67;
        s.startY = b.y - 50;
        s.stamp = now;
        return s.step;
    }
    const double t = now - s.stamp;
    // Flies 700 units a second the way boss 1 advances, at a fixed height.
    shot.x = s.startX + TruncToInt(-shot.facing * t * 700);
    shot.y = s.startY;
    // More than 200 past either edge of the view the shot is retired. effectB 0 stops the phase
    // from calling it, and any hurt stage is dropped.
    if (shot.x < ScrollX - 200 || shot.x > ScrollX + 1224) {
        b.effectB = 0;
        s.stage = 0;
        LetGoOfHeroine(kHoldKeys);
    }
    PlayerStateRecord& p = PlayerState;
    // The box reaches 35 on the leading side and 8 on the trailing side, from 35 above the shot to
    // 20 below it.
    const std::int32_t l = shot.facing < 1 ? shot.x - 35 : shot.x - 8;
    const std::int32_t r = shot.facing < 1 ? shot.x + 8 : shot.x + 35;
    // Lands at most once per flight and only while effectB is 99. She takes 50 damage, is held,
    // and is knocked 10 along the shot's direction.
    if (s.stage == 0 && b.effectB == 99 && TestBoxAgainstPlayer(l, shot.y - 35, r, shot.y + 20) == 2) {
        s.stage = 1;
        s.stageStamp = now;
        ArenaSound(87);
        p.facing = shot.facing;
        p.x -= p.facing * 10;
        TakeHoldOfHeroine();
        LowerHeroineHp(50);
    }
    const double u = now - s.stageStamp;
    // The first hurt stage lasts 0.1 s and also waits for her to reach the ground; the second
    // lasts 0.2 s and the third 0.5 s. The first two each knock her another 10, which makes 30 in
    // all with the hit.
    if (s.stage == 1) {
        p.pose = 46;
        if (u >= 0.1 && p.y == 640) {
            p.x -= p.facing * 10;
            s.stage = 2;
            s.stageStamp = now;
        }
    } else if (s.stage == 2) {
        p.pose = 45;
        if (u >= 0.2) {
            p.x -= p.facing * 10;
            s.stage = 3;
            s.stageStamp = now;
        }
    } else if (s.stage == 3) {
        p.pose = 26;
        if (u >= 0.5) {
            s.stage = 0;
            LetGoOfHeroine(kHoldKeys);
        }
    }
    return s.step;
}
