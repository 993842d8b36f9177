// Enemy 2 of the arena: it waits, talks, and then only answers the
// heroine's blows. It is beaten by wearing down its guard: once three attack
// families have latched and she stands still away from it and the post, its
// end scene closes the phase. Also its stride and back-step.
#include "areas/era03/arena.h"
#include "areas/era03/records.h"
#include "core/holds.h"
#include "core/keys.h"
#include "core/player.h"
#include "core/step_helpers.h"
#include "text/text_state.h"

namespace {

// state 1 waits for the heroine, 2 plays the entrance, 3 and 4 are the fight, 5 is the end scene,
// and 0 is used while a reaction or the post's throw has enemy 2. reaction is 1 while a hit
// reaction runs and kArenaDone once the phase is over.
struct PhaseState {
    std::int32_t state = 0, reaction = 0, kind = 0;
};
PhaseState Phase;

// Scroll and both x positions are taken when the entrance starts. Each entrance call puts them
// back, so nothing moves during the talk.
struct EntranceState {
    std::int32_t state = 0;
    double stamp = 0;
    std::int32_t scrollX = 0, playerX = 0, enemyX = 0;
};
EntranceState Entrance;

// 1 once armed, 2 while the chosen reaction runs, kArenaDone when it is over.
struct DispatchState {
    std::int32_t state = 0;
};
DispatchState Dispatch;

// push is the x direction enemy 2 is driven back toward the middle for 1 s after passing an edge.
// backstepLatch is 0 before the back-step, 1 during it and 2 after it. lastX and stillTime track
// when x last changed, and the gait and back-step fields time their own steps.
struct MoveState {
    std::int32_t push = 0;
    double pushTime = 0;
    std::int32_t backstepLatch = 0;
    std::int32_t lastX = 0;
    double stillTime = 0;
    std::int32_t gaitPhase = 1;
    double gaitTime = 0;
    std::int32_t backstep = 0;
    double backstepTime = 0;
};
MoveState Moves;

// One phase of the stride: pose, length in periods, x step (times facing,
// toward smaller x for the forward stride), next phase.
struct GaitRow {
    std::int32_t phase, pose;
    // periods is multiplied by the period passed to the stride. Example: phase 2 with period 0.2
    // lasts 0.3 s, then x changes by -28 times facing.
    double periods;
    std::int32_t step, next;
};
// A forward cycle moves 92 units the forward way. The backward table walks the phases in reverse
// and moves 92 the other way.
constexpr GaitRow kForward[] = {
    {1, 4, 0.071, -20, 2}, {2, 5, 1.5, -28, 3}, {3, 15, 0.086, -24, 4}, {4, 14, 1.571, -20, 1}};
constexpr GaitRow kBackward[] = {
    {4, 14, 0.571, 24, 3}, {3, 15, 1.086, 28, 2}, {2, 5, 0.5, 20, 1}, {1, 4, 1.071, 20, 4}};

}  // namespace

// Returns all of enemy 2's file-scope state to its defaults.
void ResetEra03ArenaEnemy2Words() {
    Phase = {};
    Entrance = {};
    Dispatch = {};
    Moves = {};
}

// Clears only the pushes, latches and strides.
void ResetEra03ArenaEnemy2Moves() { Moves = MoveState{}; }

// Called with 0 to place enemy 2 and start the phase, then once per step. It returns the phase
// state, which becomes kArenaDone after the end scene.
std::int32_t RunEra03ArenaEnemy2Phase(std::int32_t arg) {
    PhaseState& ph = Phase;
    Era03ArenaEnemy2Record& e = Era03ArenaEnemy2;
    if (arg == 0) {
        ph.state = 1;
        ph.reaction = 0;
        ph.kind = 0;
        CameraMode = 1;
        e.x = kArenaAnchor + 600;
        e.y = 640;
        e.angle = 0;
        e.depth = 0.21f;
        e.facing = 1;
        e.pose = 0;
        e.overlayFrame = 0;
        e.hp = 2000;
        Era03ArenaEnemy2HeldPlayer.frame = 0;
        Era03ArenaBoss1.preFightState = 7;
        // A retry after a game over starts from fresh bands, latches and
        // strides, or the guard-break count could never reach three again.
        ResetEra03ArenaEnemy2Bands();
        ResetEra03ArenaEnemy2Moves();
        e.guardBreaks = 0;
        UpdateEra03ArenaHazardOnPlayer(0);
        UpdateEra03ArenaHazardOnEnemy2(0);
        if (PlayerState.pose == 1) PlayerState.pose = 22;
        return ph.state;
    }
    PlayerStateRecord& p = PlayerState;
    const std::int32_t d = std::abs(HeroineCentreX() - e.x);
    if (ph.state == 1) {
        e.facing = FacingTowardHeroine(e.x);
        // The entrance waits until she is within 300 and enemy 2 stands between ScrollX + 100 and
        // ScrollX + 1000.
        if (d < 300 && ScrollX + 100 < e.x && e.x < ScrollX + 1000) {
            ph.state = 2;
            RunEra03ArenaEnemy2Entrance(0);
            TakeHoldOfHeroine();
        }
    }
    if (ph.state == 2) {
        p.facing = e.facing;
        p.pose = 22;
        if (RunEra03ArenaEnemy2Entrance(1) == kArenaDone) {
            LetGoOfHeroine(kHoldKeys);
            ph.state = 3;
            e.guardBreaks = 0;
        }
    }
    // States 3 and 4 alternate within one call: 3 re-aims and moves to 4, whose block sets 3
    // again, so both run on every step.
    if (ph.state == 3) {
        ph.state = 4;
        e.facing = FacingTowardHeroine(e.x);
    }
    if (ph.state == 4) {
        ph.state = 3;
        // Enemy 2 moves on its own only after its hp has dropped below the starting 2000, and
        // never during a reaction.
        if (ph.reaction == 0 && e.hp < 2000) UpdateEra03ArenaEnemy2Ai();
        const std::int32_t postX = Era03ArenaHazardPost.x;
        // Standing idle: the controller stands her in pose 1 even while the
        // post throws her, and the throw's own pose comes later in this step.
        if (e.guardBreaks >= 3 && p.pose == 1 && !Era03ArenaPostThrowsHeroine() && d > 100 &&
            std::abs(e.x - postX) > 200 && std::abs(p.x - postX) > 200 && p.x < kArenaAnchor + 450) {
            ph.state = 5;
            RunEra03ArenaEnemy2EndScene(0);
        }
    }
    // Setting reaction to kArenaDone as well stops the hit test below for good.
    if (ph.state == 5 && RunEra03ArenaEnemy2EndScene(1) == kArenaDone) {
        ph.state = kArenaDone;
        ph.reaction = kArenaDone;
    }
    // Hits count only after the entrance. A hit releases her and arms the dispatcher before the
    // reaction's first step.
    if (ph.reaction == 0 && ph.state >= 3 && ph.state != kArenaDone) {
        const std::int32_t kind = TestEra03ArenaEnemy2Hit();
        if (kind != 0) {
            LetGoOfHeroine(kHoldKeys);
            ph.reaction = 1;
            ph.kind = kind;
            DispatchEra03ArenaEnemy2Hit(0);
        }
    }
    if (ph.reaction == 1) {
        ph.state = 0;
        if (DispatchEra03ArenaEnemy2Hit(ph.kind) == kArenaDone) {
            ph.state = 3;
            ph.reaction = 0;
            ph.kind = 0;
        }
    }
    // The post is stepped on every call, in every state. Any non-zero result on enemy 2's side
    // drops the fight into state 0 until kArenaDone returns it to 3.
    if (UpdateEra03ArenaHazardOnPlayer(1) == kArenaDone) UpdateEra03ArenaHazardOnPlayer(0);
    const std::int32_t flung = UpdateEra03ArenaHazardOnEnemy2(1);
    if (flung != 0) {
        ph.state = 0;
        ph.reaction = 0;
    }
    if (flung == kArenaDone) {
        ph.state = 3;
        UpdateEra03ArenaHazardOnEnemy2(0);
    }
    if (p.pose != 0) Era03ArenaEnemy2HeldPlayer.frame = 0;
    if (p.pose == 1) p.pose = 22;
    return ph.state;
}

std::int32_t RunEra03ArenaEnemy2Entrance(std::int32_t arg) {
    EntranceState& en = Entrance;
    Era03ArenaEnemy2Record& e = Era03ArenaEnemy2;
    std::int32_t& line = DialogueChannels.eventLine;
    const double now = GameNow();
    StampAheadToZero(en.stamp, now);
    if (arg == 0) {
        en.state = 1;
        en.scrollX = ScrollX;
        en.playerX = PlayerState.x;
        en.enemyX = e.x;
        en.stamp = now;
        return en.state;
    }
    PlayerState.pose = 22;
    TakeHoldOfHeroine();
    ScrollX = en.scrollX;
    PlayerState.x = en.playerX;
    e.x = en.enemyX;
    PlayerState.y = 640;
    e.y = 640;
    if (en.state == 1) {
        Era03ArenaBoss1.preFightState = 7;
        if (AtLeastElapsed(en.stamp, now, 1.5)) {
            en.state = 2;
            OpenLine(line, 42);
        }
    }
    if (en.state == 2) {
        if (LineRead() && line <= 58) {
            ++line;
            EnterConfirmState = kLineWaiting;
            ArenaSound(kLineBellSound);
        }
        if (line == 59) en.state = 3;
    }
    if (en.state == 3) {
        CloseLine(line);
        en.state = kArenaDone;
        // Boss 1's preFightState, held at 7 since the phase began, becomes 99 when the talk ends.
        Era03ArenaBoss1.preFightState = 99;
        e.pose = 1;
        LetGoOfHeroine(kHoldKeys);
    }
    return en.state;
}

std::int32_t TestEra03ArenaEnemy2Hit() {
    const Era03ArenaEnemy2Record& e = Era03ArenaEnemy2;
    // The frame is set from the current pose first, so the hurt box matches what is shown.
    SetEra03ArenaEnemy2Frame(e.pose);
    return TestArenaHurtBox(e.x, e.y, e.facing);
}

// kind 0 arms the dispatcher. Later calls route the kind to its reaction, start that reaction once
// with 0, and then step it until it reports kArenaDone.
std::int32_t DispatchEra03ArenaEnemy2Hit(std::int32_t kind) {
    DispatchState& d = Dispatch;
    if (kind == 0) {
        d.state = 1;
        Era03ArenaBoss1.effectA = 0;
        return d.state;
    }
    using Reaction = std::int32_t (*)(std::int32_t);
    Reaction reaction = nullptr;
    if (kind == 11 || kind == 12) reaction = RunEra03ArenaEnemy2ReactionS;
    else if (kind == 21 || kind == 22) reaction = RunEra03ArenaEnemy2ReactionD;
    else if (kind == 30) reaction = RunEra03ArenaEnemy2ReactionF;
    else if (kind == 40) reaction = RunEra03ArenaEnemy2ReactionG;
    // A blow no reaction takes (Q, the second weapon's kinds) glances off,
    // so enemy 2 never freezes on it.
    if (reaction == nullptr) {
        d.state = kArenaDone;
        return d.state;
    }
    if (d.state == 1) {
        d.state = 2;
        reaction(0);
    }
    if (d.state == 2 && reaction(kind) == kArenaDone) {
        d.state = kArenaDone;
        Era03ArenaBoss1.angle = 0;
    }
    // On every call the held heroine's x is kept between anchor - 690 and anchor + 898.
    Era03ArenaEnemy2HeldPlayer.x = std::clamp(Era03ArenaEnemy2HeldPlayer.x, kArenaAnchor - 690, kArenaAnchor + 898);
    return d.state;
}

// Runs once per fight step after enemy 2 has been hurt. It applies the edge push, then a back-step
// or stride chosen by distance, then an idle pose after 0.5 s without moving.
void UpdateEra03ArenaEnemy2Ai() {
    MoveState& m = Moves;
    Era03ArenaEnemy2Record& e = Era03ArenaEnemy2;
    const double now = GameNow();
    StampAheadToZero(m.pushTime, now);
    StampAheadToZero(m.stillTime, now);
    e.facing = FacingTowardHeroine(e.x);
    // Past anchor - 500 or anchor + 708 the push restarts for 1 s, and its sign is the x direction
    // back toward the middle.
    if (e.x < kArenaAnchor - 500) {
        m.push = 1;
        m.pushTime = now;
    } else if (e.x > kArenaAnchor + 708) {
        m.push = -1;
        m.pushTime = now;
    }
    if (m.push != 0) {
        // The stride that moves x in the push's direction is used: with facing 1 and push 1, the
        // backward stride adds to x.
        const bool backward = e.facing * m.push == 1;
        if (MoreThanElapsed(m.pushTime, now, 1.0)) m.push = 0;
        StepEra03ArenaEnemy2Gait(backward ? 2 : 1, 0.2);
    } else {
        const std::int32_t d = std::abs(HeroineCentreX() - e.x);
        // More than 170 away, enemy 2 back-steps once and then strides forward fast. Between 151
        // and 170 it strides slowly and the back-step is re-armed. At 150 or closer it stands.
        if (d > 170) {
            if (m.backstepLatch == 0) {
                m.backstepLatch = 1;
                RunEra03ArenaEnemy2Backstep(0);
            }
            if (m.backstepLatch == 1) {
                if (RunEra03ArenaEnemy2Backstep(1) == kArenaDone) m.backstepLatch = 2;
            } else if (m.backstepLatch == 2) {
                StepEra03ArenaEnemy2Gait(1, 0.2);
            }
        } else if (d > 150) {
            m.backstepLatch = 0;
            StepEra03ArenaEnemy2Gait(1, 0.5);
        }
    }
    if (e.x != m.lastX) {
        m.lastX = e.x;
        m.stillTime = now;
    }
    // More than 0.5 s with x unchanged shows the standing pose 1.
    if (MoreThanElapsed(m.stillTime, now, 0.5)) e.pose = 1;
}

// kind 1 uses kForward and any other kind uses kBackward; a phase that is not found resets to 1.
// On a step the next row's pose is shown at once, so the pose changes together with the move.
std::int32_t StepEra03ArenaEnemy2Gait(std::int32_t kind, double period) {
    MoveState& m = Moves;
    Era03ArenaEnemy2Record& e = Era03ArenaEnemy2;
    const double now = GameNow();
    StampAheadToZero(m.gaitTime, now);
    const GaitRow* row = kind == 1 ? FindRow(kForward, &GaitRow::phase, m.gaitPhase)
                                   : FindRow(kBackward, &GaitRow::phase, m.gaitPhase);
    if (row == nullptr) {
        m.gaitPhase = 1;
        return m.gaitPhase;
    }
    e.pose = row->pose;
    if (MoreThanElapsed(m.gaitTime, now, row->periods * period)) {
        e.x += e.facing * row->step;
        m.gaitTime = now;
        m.gaitPhase = row->next;
        const GaitRow* next = kind == 1 ? FindRow(kForward, &GaitRow::phase, m.gaitPhase)
                                        : FindRow(kBackward, &GaitRow::phase, m.gaitPhase);
        if (next != nullptr) e.pose = next->pose;
    }
    return m.gaitPhase;
}

// arg 0 re-arms the back-step. After that it stands 1 s in pose 1, steps 9, steps 40 after another
// 0.15 s, and reports kArenaDone after another 0.4 s, playing sound 5 at each stage. Both steps go
// the opposite way to the forward stride.
std::int32_t RunEra03ArenaEnemy2Backstep(std::int32_t arg) {
    MoveState& m = Moves;
    Era03ArenaEnemy2Record& e = Era03ArenaEnemy2;
    const double now = GameNow();
    StampAheadToZero(m.backstepTime, now);
    if (arg == 0) {
        m.backstep = 0;
        m.backstepTime = now;
        return m.backstep;
    }
    if (m.backstep == 0) {
        m.backstep = 1;
        m.backstepTime = now;
    }
    if (m.backstep == 1) {
        e.pose = 1;
        if (MoreThanElapsed(m.backstepTime, now, 1.0)) {
            e.x += e.facing * 9;
            ArenaSound(5);
            m.backstep = 2;
            m.backstepTime = now;
        }
    } else if (m.backstep == 2) {
        e.pose = 2;
        if (MoreThanElapsed(m.backstepTime, now, 0.15)) {
            e.x += e.facing * 40;
            ArenaSound(5);
            m.backstep = 3;
            m.backstepTime = now;
        }
    } else if (m.backstep == 3) {
        e.pose = 3;
        if (MoreThanElapsed(m.backstepTime, now, 0.4)) {
            ArenaSound(5);
            m.backstep = kArenaDone;
        }
    }
    return m.backstep;
}
