// Round 4: the heavy last opponent. The driver, the entrance (marker, talk,
// the rise, the platform, the long talk and the leap down) and the fight
// that picks between its flurry and three charge attacks, answers hits and
// holds its last 5 HP until both fighters stand in the middle of the view.
#include <cstdlib>

#include "areas/era02/calls.h"
#include "areas/era02/records.h"
#include "areas/era02/tournament.h"
#include "areas/era03/calls.h"
#include "areas/era03/records.h"
#include "core/floors.h"
#include "core/holds.h"
#include "core/keys.h"
#include "core/player.h"
#include "core/random.h"
#include "core/step_helpers.h"
#include "core/textures.h"
#include "text/text_state.h"

namespace {

TournamentOpponentRecord& Opp = Round4Opponent;
std::int32_t& Msg() { return DialogueChannels.eventLine; }
void Restart(double& stamp) { stamp = GameNow(); }
// Ties go to -1: with equal x the opponent faces west.
void FaceHeroine() { Opp.facing = PlayerState.x > Opp.x ? 1 : -1; }

// Driver.step is the round's stage, which StepRound reads and advances through the row built in
// RunRound4.
struct DriverState {
    std::int32_t step = 0;
};
DriverState Driver;

// leap is the sub-step of entrance step 10 (1 lift-off, 2 flight, 3 landing, 4 hand-off). x0/y0
// are where the flight starts. heldScroll is the view that steps 4 to 9 are pinned to.
struct EntranceState {
    std::int32_t step = 0, rise = 200, leap = 0, heldScroll = 0, x0 = 0, y0 = 0;
    double stamp = 0, leapStamp = 0;
};
EntranceState Entrance;

// state 1 picks, 2 waits, 3 runs the flurry, 11/21/31 pause before a charge strike, combo or
// platform leap, and 12/22/32 run it. 0 is a hit reaction, 50 the close. knockback goes 0, then 1
// (arm), then 2 (running).
struct FightState {
    std::int32_t state = 0, roll = 0, busy = 0, knockback = 0, kind = 0;
    double stamp = 0, idleStamp = 0;
};
FightState Fight;

}  // namespace

// Puts every word back to its declared start, rise 200 included, so a new game meets the entrance
// and fight as the first one did.
void ResetRound4Words() {
    Driver = DriverState{};
    Entrance = EntranceState{};
    Fight = FightState{};
}

namespace {

// Step 10: the leap down from the platform, the debris where she lands,
// and her next line.
void StepLeapDown() {
    if (Entrance.leap == 1) {
        Opp.frame = 21;
        if (MoreThanElapsed(Entrance.leapStamp, GameNow(), 0.1)) {
            Entrance.leap = 2;
            Restart(Entrance.leapStamp);
            Opp.x += Opp.facing * 105;
            Entrance.x0 = Opp.x;
            Entrance.y0 = Opp.y;
            Opp.depth = 0.3f;
            PlayerState.facing = Opp.facing;
        }
    }
    // Computed before the flight branch, so on the step where leap turns 1 to 2 the stamp was just
    // restarted and t is about 0. The first flight frame then stays at x0/y0.
    const double t = 1.5 * (GameNow() - Entrance.leapStamp);
    if (Entrance.leap == 2) {
        Opp.frame = 32;
        Opp.x = Entrance.x0 + Opp.facing * TruncToInt(200 * t);
        // A parabola: at 0.4 s elapsed, t = 0.6, so x moves 120 px along facing and y drops 350 ×
        // 0.36 = 126 px.
        Opp.y = Entrance.y0 + TruncToInt(350 * t * t);
        if (Opp.y > 640) {
            Entrance.leap = 3;
            PlayEra02Sound(123);
            Restart(Entrance.leapStamp);
            // The debris burst is placed through Era03Fighter's position, 30 px ahead of where she
            // lands.
            Era03Fighter.x = Opp.x + Opp.facing * 30;
            Era03Fighter.y = Opp.y;
            DebrisBurst.trigger = 1;
        }
    }
    if (Entrance.leap == 3) {
        Opp.frame = 31;
        Opp.y = 640;
        if (MoreThanElapsed(Entrance.leapStamp, GameNow(), 0.1)) {
            Entrance.leap = 4;
            FaceHeroine();
        }
    }
    if (Entrance.leap == 4) {
        Opp.frame = 3;
        OpenLine(Msg(), 17);
        Entrance.step = 11;
        Entrance.leap = 0;
    }
}

}  // namespace

void StartRound4Debris() {
    Era03Fighter.x = Opp.x;
    Era03Fighter.y = Opp.y;
    DebrisBurst.trigger = 1;
}

void ClampRound4OpponentX() {
    bool moved = false;
    // Past the west bound she is put 100 px inside it, at +250, not on +150. Past the east bound
    // she is held on +2788 itself.
    if (Opp.x < Era02Anchor1 + 150) {
        Opp.x = Era02Anchor1 + 250;
        moved = true;
    }
    if (Opp.x > Era02Anchor1 + 2788) {
        Opp.x = Era02Anchor1 + 2788;
        moved = true;
    }
    // The debris anchor follows her only when she was moved, so a burst keeps its place otherwise.
    if (moved) {
        Era03Fighter.x = Opp.x;
        Era03Fighter.y = Opp.y;
    }
}

std::int32_t RunRound4(std::int32_t mode) {
    static constexpr RoundRow kRound4 = {kTextureD048, RunRound4Entrance, RunRound4Fight,
                                         [] {
                                             Round3Scene.phase = 0;
                                             LetGoOfHeroine(kHoldKeys);
                                             KeyUpPressed = 1;
                                         },
                                         [] { TournamentBoundsLock = 0; }};
    const HoldStep hold(kRound4Hold);
    // Mode 0 arms through StepRound without taking the tournament bounds lock. Only stepping sets
    // it.
    if (mode == 0) return StepRound(kRound4, Driver.step, mode);
    TournamentBoundsLock = 1;
    StepRound(kRound4, Driver.step, mode);
    // The burst is stepped here on every step while its trigger is set, whichever stage is
    // running.
    if (DebrisBurst.trigger != 0) UpdateDebrisBurst();
    return Driver.step;
}

std::int32_t RunRound4Entrance(std::int32_t mode) {
    StampAheadToNow(Entrance.stamp, GameNow());
    StampAheadToNow(Entrance.leapStamp, GameNow());
    if (mode == 0) {
        Entrance.step = 0;
        Entrance.rise = 200;
        ArmEntrance(Opp, Era02Anchor1 + 1448, 3400, Msg());
        return Entrance.step;
    }
    TournamentGaugeRecord& g = TournamentGauge;
    if (Entrance.step == 0) {
        FaceHeroine();
        StartEntranceGauge(Entrance.stamp);
        // She is turned toward the marker at +1448: west when she stands on it or east of it.
        PlayerState.facing = PlayerState.x >= Era02Anchor1 + 1448 ? -1 : 1;
        Entrance.step = 1;
    }
    if (Entrance.step == 1) {
        // A is cleared on every step while the gauge fills, so only a press after the fill can
        // start step 3.
        KeyAPressed = 0;
        g.shown = 1;
        // The value is recomputed from the elapsed time on each step and is held at 98 once it
        // reaches 98.
        if (g.value >= 98) {
            g.value = 98;
            Restart(Entrance.stamp);
            Entrance.step = 2;
        } else {
            g.value = RateMove(35.35714285714286, GameNow() - Entrance.stamp);
        }
    }
    // The press counts only within 130 px of +1458, which is 10 px east of the marker the opponent
    // was armed at.
    if (Entrance.step == 2 && KeyAPressed == 1 && std::abs(Era02Anchor1 + 1458 - PlayerState.x) < 130) {
        HoldAtTheMarker(Opp.x);
        Entrance.step = 3;
    }
    if (Entrance.step == 3) {
        PlayerState.pose = 40;
        ScrollToward(Era02Anchor1 + 948);
        // Needs exact equality, so ScrollToward must land on +948. That view is then kept for
        // steps 4 to 9 by the pin further down.
        if (ScrollX == Era02Anchor1 + 948) {
            KeyAPressed = 0;
            Entrance.heldScroll = ScrollX;
            OpenLine(Msg(), 1);
            Entrance.step = 4;
        }
    }
    if (Entrance.step == 4) {
        PlayerState.pose = 40;
        if (StepLineGroup(Msg(), 3)) {
            Entrance.rise = 200;
            Restart(Entrance.stamp);
            PlayEra02Sound(110);
            Entrance.step = 5;
        }
    }
    if (Entrance.step == 5) {
        PlayerState.pose = 40;
        Opp.frame = 1;
        if (RiseOntoRingLagged(Opp.y, Entrance.rise, GameNow() - Entrance.stamp)) {
            OpenLine(Msg(), 4);
            Entrance.step = 6;
        }
    }
    if (Entrance.step == 6) {
        PlayerState.pose = 40;
        TournamentBanner = 4;
        if (LineRead()) {
            CloseLine(Msg());
            PlayEra02Sound(108);
            Restart(Entrance.stamp);
            Entrance.step = 7;
        }
    }
    if (Entrance.step == 7) {
        PlayerState.pose = 40;
        TournamentBanner = 3;
        if (DrainGaugeLagged(GameNow() - Entrance.stamp)) {
            Restart(Entrance.stamp);
            Entrance.step = 8;
        }
    }
    if (Entrance.step == 8) {
        PlayerState.pose = 40;
        TournamentBanner = 2;
        const std::int32_t h = RaisePlatform(GameNow() - Entrance.stamp);
        // Both must hold together: the platform exactly at 209 and the gauge drained to 0.
        if (h == 209 && g.value == 0) {
            OpenLine(Msg(), 5);
            Round3Scene.afterimageA.shown = Round3Scene.afterimageB.shown = 0;
            Entrance.step = 9;
        }
    }
    if (Entrance.step == 9) {
        PlayerState.pose = 40;
        Opp.frame = 2;
        if (StepLineGroup(Msg(), 16)) {
            Entrance.leap = 1;
            Restart(Entrance.leapStamp);
            // The first 105 px push. StepLeapDown adds a second one at lift-off.
            Opp.x += Opp.facing * 105;
            Entrance.step = 10;
        }
    }
    if (Entrance.step == 10) StepLeapDown();
    if (Entrance.step == 11 && LineRead()) {
        if (Msg() < 20) {
            AdvanceLine(Msg(), Msg() + 1);
            if (Msg() == 19) Opp.frame = 4;
        } else {
            CloseLine(Msg());
            Entrance.step = kStepDone;
        }
    }
    // Pose 1 is swapped for 22 on every entrance step.
    if (PlayerState.pose == 1) PlayerState.pose = 22;
    if (Entrance.step >= 4 && Entrance.step <= 9) ScrollX = Entrance.heldScroll;
    CopyCrowdIndexToFigures();
    return Entrance.step;
}

std::int32_t RunRound4Fight(std::int32_t mode) {
    StampAheadToZero(Fight.stamp, GameNow());
    StampAheadToZero(Fight.idleStamp, GameNow());
    if (mode == 0) {
        Fight.state = 11;
        Fight.busy = 0;
        Restart(Fight.stamp);
        return Fight.state;
    }
    // The opponent is kept on the floor under him on every fight step.
    Opp.y = FloorHeightAt(Opp.x, Opp.y);
    if (Fight.state == 1) {
        Fight.state = 2;
        Fight.roll = Random0To99();
        Restart(Fight.stamp);
    }
    if (Fight.state == 2) {
        FaceHeroine();
        // roll / 25 is integer division, so the wait is 0 to 3 whole seconds. For example, a roll
        // of 73 waits 2 s.
        if (AtLeastElapsed(Fight.stamp, GameNow(), Fight.roll / 25)) {
            Fight.roll = Random0To99();
            Fight.state = 3;
            Restart(Fight.stamp);
        }
    }
    if (Fight.state == 3) {
        Fight.busy = RunRound4CloseFlurry(1);
        // A touch during the flurry starts a knock-back. Setting busy to 1 keeps the flurry from
        // being taken as ended on this step.
        if (Fight.busy == kStrikeTouched && Fight.knockback == 0) {
            Fight.knockback = 1;
            Fight.busy = 1;
        }
        if (Fight.busy == 0) {
            // Uses the roll drawn at the end of the wait. The platform leap overrides the choice
            // when she stands at y 482 or above and he is below, inside the +1315..+1605 span.
            Fight.state = Fight.roll < 50 ? 11 : 21;
            Restart(Fight.stamp);
            if (PlayerState.y <= 482 && Era02Anchor1 + 1315 <= Opp.x && Opp.x < Era02Anchor1 + 1605 && Opp.y >= 483) {
                Fight.state = 31;
                Restart(Fight.stamp);
            }
        }
    }
    // Each attack waits 0.2 s on frame 4, is armed with 0, then moves to its running state, one
    // higher.
    if ((Fight.state == 11 || Fight.state == 21 || Fight.state == 31)) {
        Opp.frame = 4;
        if (AtLeastElapsed(Fight.stamp, GameNow(), 0.2)) {
            if (Fight.state == 11) RunRound4ChargeStrike(0);
            if (Fight.state == 21) RunRound4ChargeCombo(0);
            if (Fight.state == 31) RunRound4PlatformLeap(0);
            ++Fight.state;
        }
    }
    if (Fight.state == 12 || Fight.state == 22) {
        const std::int32_t r = Fight.state == 12 ? RunRound4ChargeStrike(1) : RunRound4ChargeCombo(1);
        if (r == kStepDone) Fight.state = 1;
        else if (r == kStrikeTouched && Fight.knockback == 0) Fight.knockback = 1;
    } else if (Fight.state == 32 && RunRound4PlatformLeap(1) == kStepDone) {
        Fight.state = 1;
    }
    if (Fight.state == 0) {
        Opp.frame = 4;
        // A reaction with no end of its own (or one that runs too long) is
        // cut off by the charge strike.
        if (AtLeastElapsed(Fight.idleStamp, GameNow(), 5.2)) {
            Fight.state = 12;
            RunRound4ChargeStrike(0);
            Fight.knockback = 0;
            Fight.busy = 0;
        }
    }
    // idleStamp is restarted on every step unless the state is 0 and no line is open. So the 5.2 s
    // counts only an unbroken reaction.
    if (Fight.state != 0 || Msg() != 0) Restart(Fight.idleStamp);
    if (Fight.knockback == 1) {
        Fight.knockback = 2;
        // Once the knock-back ends the flurry is re-armed, so the next flurry starts afresh.
        KnockBackPlayerByRound4(0);
    } else if (Fight.knockback == 2 && KnockBackPlayerByRound4(1) == kStepDone) {
        Fight.knockback = 0;
        RunRound4CloseFlurry(0);
    }
    // Once the close has begun the fight is over: a blow still swinging
    // would start a reaction that sets the state back and arms the close
    // again, pushing him on and taking his HP below nothing with each blow.
    if (Fight.busy == 0 && Fight.knockback == 0 && Fight.state < 50) {
        Fight.kind = TestRound4Hit();
        // Frame 30 takes no hits. A hit arms the reaction and re-arms both charge attacks, so a
        // later charge starts from its beginning.
        if (Fight.kind != 0 && Opp.frame != 30) {
            Fight.busy = 1;
            RunRound4Reaction(0);
            RunRound4ChargeStrike(0);
            RunRound4ChargeCombo(0);
        }
    }
    if (Fight.busy == 1 && Fight.knockback == 0) {
        Fight.state = 0;
        Restart(Fight.stamp);
        if (RunRound4Reaction(Fight.kind) == kStepDone) {
            Fight.busy = Fight.knockback = Fight.kind = 0;
            Fight.state = 1;
        }
    }
    // At 5 HP or less the close starts only when both fighters stand on the ground within 300 px
    // of the view's middle (ScrollX + 500) and the view spans the whole platform. For example,
    // ScrollX = +1000 gives a middle of +1500 and a right edge of +2024. Otherwise the HP is put
    // back to 5.
    if (Fight.state < 50 && TournamentState.opponentHp <= 5) {
        const std::int32_t mid = ScrollX + 500;
        if (std::abs(mid - PlayerState.x) < 300 && std::abs(mid - Opp.x) < 300 && Opp.y == 640 &&
            PlayerState.y == 640 && ScrollX < Era02Anchor1 + 1315 && Era02Anchor1 + 1605 < ScrollX + 1024) {
            Fight.state = 50;
            Fight.knockback = Fight.busy = 0;
            RunTournamentClose(0);
        } else {
            TournamentState.opponentHp = 5;
        }
    }
    if (Fight.state == 50 && RunTournamentClose(1) == kStepDone) {
        Fight.state = kStepDone;
        // The close releases the bounds lock that RunRound4 set.
        TournamentBoundsLock = 0;
    }
    ClampRound4OpponentX();
    return Fight.state;
}
