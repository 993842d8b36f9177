// What the encounter's actors throw: the first one's six shots, the second
// one's three spinning pieces and the ten bombs the third one picks up,
// throws from the top of its jump, and that bounce once and go off. All
// live in fixed slots of the actors' record and are re-armed, never made.
#include <cstdint>

#include "areas/era00_era01/calls.h"
#include "areas/era00_era01/era01/encounter.h"
#include "areas/era00_era01/era01/field.h"
#include "core/bursts.h"
#include "core/hit_tests.h"
#include "core/hud.h"
#include "core/player.h"
#include "core/step_helpers.h"

namespace {

// Returns game-clock seconds since the stamp. The stamp is passed by reference because
// StampAheadToZero may change it against the current time before the subtraction; Waited compares
// that same figure with a delay.
double Since(double& stamp) {
    StampAheadToZero(stamp, GameNow());
    return GameNow() - stamp;
}
bool Waited(double& stamp, double seconds) { return Since(stamp) >= seconds; }

// The throw and fire sounds only play strictly inside the screen's margin.
bool StrictlyOnScreen(std::int32_t x) { return ScrollX - 100 < x && x < ScrollX + 1100; }

// A 14 px square centred on (x, y). Only a result of 2 from TestBoxAgainstPlayer counts as a hit;
// any other result lets the projectile fly on.
bool HitsHeroine(std::int32_t x, std::int32_t y) { return TestBoxAgainstPlayer(x - 7, y - 7, x + 7, y + 7) == 2; }

// A thrower's aim pose (8, or 10 in the air) and its standing pose (7, or 9).
void AimPose(EncounterTrioActor& a) { a.frame = a.airborne == 1 ? 10 : 8; }
void StandPose(EncounterTrioActor& a) { a.frame = a.airborne == 1 ? 9 : 7; }

// A shot or piece armed while she is out of the thrower's range stays idle.
bool OutOfRange(int actor, std::int32_t lowestY) {
    // Once this thrower's tower floor word is 1, she is out of range at or left of T - 200, or
    // above lowestY (smaller y is higher). At or beyond T + 400 she is out of range whatever the
    // floor word says. Actor 1 passes 488 and actor 2 passes 341.
    const std::int32_t floorWord = TowerFloorWord(actor);
    const PlayerStateRecord& h = PlayerState;
    return (floorWord == 1 && h.x <= kTowerT - 200) || (floorWord == 1 && h.y < lowestY) || h.x >= kTowerT + 400;
}

// ---- actor 1's shots ------------------------------------------------------------

struct ShotPrivate {
    // state runs 1 armed, 2 flying, 3 showing its impact, then kEncounterDone. aim stays 1 while
    // the thrower holds its aim pose.
    std::int32_t state = 0, aim = 0, startX = 0, startY = 0;
    double stamp = 0.0;
};
// Only slots 1..6 are used. The shots share EncounterTrio.shotX/shotY/shotShown with the bombs,
// which use slots 7..16, so the two never overlap.
ShotPrivate shots[7];
// One stamp for all six slots, so re-arms are spaced across the whole volley rather than per slot.
double shotLauncherStamp = 0.0;

// Mode 0 arms a slot (state 1, hidden) or marks it done when she is out of range. Any other mode
// steps it. The launch itself happens on the first stepping call after arming, taking (x, y) as
// its start.
std::int32_t UpdateEncounterShot(std::int32_t mode, int slot, std::int32_t facing, std::int32_t x, std::int32_t y) {
    ShotPrivate& s = shots[slot];
    EncounterTrioActor& a = TrioActor(1);
    if (mode == 0) {
        s.state = OutOfRange(1, 488) ? kEncounterDone : 1;
        EncounterTrio.shotShown[slot] = 0;
        return s.state;
    }
    if (s.state == 1) {
        s.state = 2;
        s.aim = 1;
        AimPose(a);
        EncounterTrio.shotShown[slot] = 1;
        s.stamp = GameNow();
        s.startX = x;
        s.startY = y;
        EncounterTrio.shotX[slot] = x;
        EncounterTrio.shotY[slot] = y;
        if (StrictlyOnScreen(a.x)) PlayEncounterSound(94);
    }
    if (s.state == 2) {
        const double t = Since(s.stamp);
        // The aim pose lasts 0.1 s of flight, then the thrower goes back to standing.
        if (s.aim == 1 && t >= 0.1) {
            s.aim = 0;
            StandPose(a);
        }
        // Travels 500 px/s along the facing passed in on this call, at a constant height.
        EncounterTrio.shotX[slot] = s.startX + RateMove(facing * 500.0, t);
        EncounterTrio.shotY[slot] = s.startY;
        const std::int32_t sx = EncounterTrio.shotX[slot], sy = EncounterTrio.shotY[slot];
        // On a hit the impact is drawn at her x, 12 px further left when level1 of the floor gate
        // is 1 and she faces right. She takes 1 HP and a 5 px push in the shot's direction.
        if (HitsHeroine(sx, sy)) {
            EncounterTrio.shotX[slot] = PlayerState.x;
            if (FloorGateState.level1 == 1 && PlayerState.facing == 1) EncounterTrio.shotX[slot] = PlayerState.x - 12;
            EncounterTrio.shotShown[slot] = 2;
            s.state = 3;
            s.stamp = GameNow();
            HurtPlayerFromEncounter(1, 5, facing, sy);
            PlayEncounterSound(95);
        } else if (FloorGateState.level1 == 0 && sx >= kTowerT + 53) {
            // It strikes the closed tower.
            s.state = 3;
            EncounterTrio.shotShown[slot] = 2;
            s.stamp = GameNow();
            PlayEncounterSound(95);
        } else if (!EncounterOnScreen(sx)) {
            a.frame = 7;
            s.state = kEncounterDone;
        }
    }
    // The impact sprite (shown 2) stays for 0.1 s before the slot is freed.
    if (s.state == 3) {
        EncounterTrio.shotShown[slot] = 2;
        if (Waited(s.stamp, 0.1)) {
            EncounterTrio.shotShown[slot] = 0;
            s.state = kEncounterDone;
        }
    }
    return s.state;
}

// ---- actor 2's pieces -----------------------------------------------------------

struct PiecePrivate {
    // spin alternates 1 and 2 every 0.1 s and is what EncounterPieceStates shows.
    std::int32_t state = 0, aim = 0, spin = 1, startX = 0, startY = 0;
    double stamp = 0.0, spinStamp = 0.0;
};
PiecePrivate pieces[3];
double pieceLauncherStamp = 0.0;

// Clears the piece's shown state and frees its slot. The caller still moves the drawn position for
// the burst.
void DropPiece(int k) {
    EncounterPieceStates[k] = 0;
    pieces[k].state = kEncounterDone;
}

// Unlike a shot, the direction is stored at launch in pieceDirection, so a piece keeps its course
// after the thrower turns. It starts 15 px ahead of the given x and moves at 100 px/s.
std::int32_t UpdateEncounterPiece(std::int32_t mode, int k, std::int32_t direction, std::int32_t x, std::int32_t y) {
    PiecePrivate& p = pieces[k];
    EncounterTrioActor& a = TrioActor(2);
    if (mode == 0) {
        p.state = OutOfRange(2, 341) ? kEncounterDone : 1;
        EncounterPieceStates[k] = 0;
        return p.state;
    }
    if (p.state == 1) {
        p.state = 2;
        p.aim = 1;
        p.spin = 1;
        AimPose(a);
        p.stamp = p.spinStamp = GameNow();
        EncounterTrio.pieceDirection[k] = direction;
        p.startX = x + 15 * direction;
        p.startY = y;
        EncounterTrio.pieceX[k] = p.startX;
        EncounterTrio.pieceY[k] = p.startY;
        if (StrictlyOnScreen(a.x)) PlayEncounterSound(105);
    }
    if (p.state == 2) {
        if (Waited(p.spinStamp, 0.1)) {
            p.spin = p.spin == 1 ? 2 : 1;
            p.spinStamp = GameNow();
        }
        EncounterPieceStates[k] = static_cast<std::uint32_t>(p.spin);
        const double t = Since(p.stamp);
        // The aim pose is held 0.2 s, twice a shot's.
        if (p.aim == 1 && t >= 0.2) {
            p.aim = 0;
            StandPose(a);
        }
        const std::int32_t dir = EncounterTrio.pieceDirection[k];
        EncounterTrio.pieceX[k] = p.startX + RateMove(dir * 100.0, t);
        EncounterTrio.pieceY[k] = p.startY;
        const std::int32_t px = EncounterTrio.pieceX[k], py = EncounterTrio.pieceY[k];
        // A hit costs her 10 HP and a 15 px push. The impact height is taken 10 px below the
        // piece, which changes which hurt pose she takes.
        if (HitsHeroine(px, py)) {
            DropPiece(k);
            EncounterTrio.pieceX[k] = PlayerState.x;
            p.stamp = GameNow();
            SpawnBurst(EncounterTrio.pieceX[k], py);
            HurtPlayerFromEncounter(10, 15, dir, py + 10);
        } else if (px > kTowerT + 500) {
            DropPiece(k);
            p.stamp = GameNow();
            SpawnBurst(px, py);
        } else if (FloorGateState.level2 == 0 && px >= kTowerT + 53 + 5 * k) {
            SpawnBurst(px, py);
            DropPiece(k);
        } else if (!EncounterOnScreen(px)) {
            a.frame = 7;
            p.state = kEncounterDone;
        }
    }
    return p.state;
}

// ---- actor 3's bombs --------------------------------------------------------------

struct BombPrivate {
    // The states are: 1 resting at home, 2 carried, 3 and 4 throw frames, 5 falling, 6 bouncing, 7
    // waiting to go off, 98 hurting her, then kEncounterDone.
    std::int32_t state = 0, blink = 1, direction = 1, startX = 0, startY = 0;
    double stamp = 0.0, blinkStamp = 0.0;
};
BombPrivate bombs[17];

// Offsets from kEncounterA for slots 7..16. Slots 0..6 belong to the shots and are never placed.
constexpr std::int32_t kBombHome[17] = {0, 0, 0, 0, 0, 0, 0, 645, 740, 980, 1275, 1580, 1820, 2115, 2420, 2450, 2325};

void PlaceBomb(std::int32_t mode, int slot, std::int32_t state, std::int32_t x, std::int32_t y) {
    EncounterTrio.shotShown[slot] = mode;
    bombs[slot].state = state;
    EncounterTrio.shotX[slot] = x;
    EncounterTrio.shotY[slot] = y;
}
// Shows the bomb (1), resting at y 640 at its home offset.
void PlaceBombAtHome(int slot) { PlaceBomb(1, slot, 1, kEncounterA + kBombHome[slot], 640); }

std::int32_t StepEncounterBomb(int slot) {
    BombPrivate& b = bombs[slot];
    EncounterTrioActor& a = TrioActor(3);
    std::int32_t& x = EncounterTrio.shotX[slot];
    std::int32_t& y = EncounterTrio.shotY[slot];
    // actor3Kind 0 means the thrower's hands are empty. Setting it to 1 here makes later slots in
    // the same pass fail this test, so only one bomb is ever carried.
    if (b.state == 1 && EncounterTrio.actor3Kind == 0 && Distance(x, a.x) <= 49 && Distance(y, a.y) <= 49) {
        EncounterTrio.actor3Kind = 1;
        b.state = 2;
        PlayEncounterSound(106);
    }
    if (b.state == 2) {
        EncounterTrio.shotShown[slot] = 0;
        // It stays hidden while carried and is thrown only once the thrower is above y 250, near
        // the top of its jump.
        if (a.y < 250) {
            b.stamp = GameNow();
            b.state = 3;
            PlayEncounterSound(5);
        }
    }
    if (b.state == 3) {
        a.frame = 1;
        if (Waited(b.stamp, 0.1)) {
            b.state = 4;
            b.stamp = GameNow();
        }
    }
    if (b.state == 4) {
        a.frame = 2;
        if (Waited(b.stamp, 0.1)) {
            b.state = 5;
            b.blink = 1;
            b.stamp = b.blinkStamp = GameNow();
            b.direction = a.facing;
            // Released 10 px ahead and 10 px above the thrower's feet, on its facing at that
            // moment.
            b.startX = a.x + 10 * b.direction;
            b.startY = a.y - 10;
        }
    }
    if (b.state == 5) {
        a.frame = 7;
        EncounterTrio.actor3Kind = 0;
        const double t = Since(b.stamp);
        // A straight slant: 55 px/s across and 305 px/s down, with empty hands again so another
        // bomb may be picked up.
        x = b.startX + RateMove(b.direction * 55.0, t);
        y = b.startY + RateMove(305.0, t);
        if (FloorHeightAt(x, y) <= y) {
            // Lifted 2 px above the floor so the bounce arc begins clear of it.
            y = FloorHeightAt(x, y) - 2;
            b.startX = x;
            b.startY = y;
            b.stamp = GameNow();
            PlayEncounterSound(107);
            b.state = 6;
        }
    }
    if (b.state == 6) {
        const double t = Since(b.stamp);
        x = b.startX + RateMove(b.direction * 35.0, t);
        y = b.startY - ArcRise(200, t);
        if (FloorHeightAt(x, y) <= y) {
            y = FloorHeightAt(x, y);
            b.stamp = GameNow();
            b.state = 7;
        }
    }
    if (b.state >= 5 && b.state <= 7) {
        if (Waited(b.blinkStamp, 0.04)) {
            b.blink = b.blink == 1 ? 2 : 1;
            b.blinkStamp = GameNow();
        }
        EncounterTrio.shotShown[slot] = b.blink;
    }
    // After resting 1.1 s it bursts. If she is within 29 px on both axes, state 98 deals 10 HP in
    // this same call and pushes her away from the bomb.
    if (b.state == 7 && Waited(b.stamp, 1.1)) {
        PlayEncounterSound(22);
        b.state = kEncounterDone;
        EncounterTrio.shotShown[slot] = 0;
        b.stamp = GameNow();
        SpawnBurst(x, y);
        if (Distance(PlayerState.x, x) <= 29 && Distance(PlayerState.y, y) <= 29) b.state = 98;
    }
    if (b.state == 98) {
        const std::int32_t side = PlayerState.x >= x ? 1 : -1;
        HurtPlayerFromEncounter(10, 15, side, y + 10);
        b.state = kEncounterDone;
    }
    return b.state;
}

}  // namespace

void PlayEncounterSound(std::int32_t id) { PlayFieldEffect(id); }

void HurtPlayerFromEncounter(std::int32_t damage, std::int32_t push, std::int32_t side, std::int32_t impactY) {
    PlayerStateRecord& h = PlayerState;
    LowerHeroineHp(damage);
    // A push is no climb: one into the tower's foot, where the field's walls
    // keep her feet off the floor above her, is refused as they refuse a
    // step. Its walls have already seen this step, and the next would have
    // stood her on that floor (a piece's push once put her on the top).
    if (!Era01FloorWalledOff(h.x + side * push, h.y)) h.x += side * push;
    // The line sits 70 px above her feet. With her y at 640 it is 570, so a shot fired from y 624
    // lands below it.
    const std::int32_t line = h.y - 70;
    // Facing the source, a blow below the line bends her (84), above it
    // throws her head back (85); from behind the other way round.
    if (h.facing * side == -1) PlayerHurtPoseRequest = impactY > line ? 84 : 85;
    if (h.facing * side == 1) PlayerHurtPoseRequest = impactY > line ? 85 : 84;
}

void ResetEncounterProjectiles() {
    for (ShotPrivate& s : shots) s = ShotPrivate{};
    for (PiecePrivate& p : pieces) p = PiecePrivate{};
    for (BombPrivate& b : bombs) b = BombPrivate{};
    shotLauncherStamp = pieceLauncherStamp = 0.0;
}

// Mode 0 arms all six slots. Otherwise each slot is stepped, and a finished one is re-armed only
// when 0.15 s have passed since the last re-arm. At most one slot per call is re-armed, because
// the stamp is renewed at once.
void UpdateEncounterShots(std::int32_t mode) {
    if (mode == 0) {
        for (int slot = 1; slot <= 6; ++slot) UpdateEncounterShot(0, slot, 0, 0, 0);
        return;
    }
    const EncounterTrioActor& a = TrioActor(1);
    for (int slot = 1; slot <= 6; ++slot) {
        // Fired from 16 px above the thrower's feet.
        if (UpdateEncounterShot(1, slot, a.facing, a.x, a.y - 16) != kEncounterDone) continue;
        if (!Waited(shotLauncherStamp, 0.15)) continue;
        UpdateEncounterShot(0, slot, 0, 0, 0);
        shotLauncherStamp = GameNow();
    }
}

void UpdateEncounterPieces(std::int32_t mode) {
    const EncounterTrioActor& a = TrioActor(2);
    if (mode == 0) {
        for (int k = 0; k < 3; ++k) UpdateEncounterPiece(0, k, 0, 0, 0);
        return;
    }
    // Quick throws high in a hop, slow ones from the ground.
    const double interval = a.y < FloorHeightAt(a.x, a.y) - 100 ? 0.15 : 1.15;
    for (int k = 0; k < 3; ++k) {
        if (UpdateEncounterPiece(1, k, a.facing, a.x, a.y - 16) != kEncounterDone) continue;
        if (!Waited(pieceLauncherStamp, interval)) continue;
        UpdateEncounterPiece(0, k, 0, 0, 0);
        pieceLauncherStamp = GameNow();
    }
}

// Mode 1 places all ten bombs at home. Mode 2 steps them and sends each exploded one straight back
// home. Any other mode does nothing.
void UpdateEncounterBombs(std::int32_t mode) {
    if (mode == 1)
        for (int slot = 7; slot <= 16; ++slot) PlaceBombAtHome(slot);
    if (mode == 2)
        for (int slot = 7; slot <= 16; ++slot)
            if (StepEncounterBomb(slot) == kEncounterDone) PlaceBombAtHome(slot);
}
