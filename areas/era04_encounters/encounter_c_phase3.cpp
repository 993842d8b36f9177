// Encounter C's third phase: she raises her arm nine times and a little rider
// on a small platform slides out each time; they circle her while she talks,
// then fire, can be knocked away (spilling coins) and beaten, while she can
// still be struck on her own platform. Then the formation and dive waves
// take over. Also the flame's shock on the heroine and the two-leg moves.
#include <cmath>
#include <cstdlib>

#include "areas/era04_encounters/encounter_c.h"
#include "areas/era04_encounters/encounter_c_servants.h"
#include "areas/era04_encounters/records.h"
#include "areas/era04_stage/records.h"
#include "core/floors.h"
#include "core/hit_tests.h"
#include "core/holds.h"
#include "core/hud.h"
#include "core/keys.h"
#include "core/pickups.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound_effect.h"
#include "core/sprites/sprites.h"
#include "core/step_helpers.h"
#include "text/text_state.h"

namespace {

constexpr std::int32_t kFigure = kEncounterCSlot;
constexpr std::int32_t kFigurePlatform = 31;
constexpr std::int32_t kVoice = 216;
constexpr std::int32_t kHoverHum = 215;   // the figure's leap from a blow
// Nine servants occupy slots 32 to 40, each with its rider 20 slots up, at 52 to 60.
constexpr std::int32_t kFirstServant = 32, kLastServant = 40;

StageObjectTableRecord& Objects() { return StageObjectTable; }
std::int32_t& Scene() { return DialogueChannels.finaleLine; }
void Sound(std::int32_t id) { PlaySoundEffect(id, SoundVolumes[1]); }
// Blow kinds 1 to 4 are the ones that land; 0 or any other value is a miss.
bool Struck(std::int32_t kind) { return kind >= 1 && kind <= 4; }

// ---- the controller -------------------------------------------------------------
struct Phase3Words {
    std::int32_t state = 0;
    double speechClock = 0;
};
Phase3Words Phase3;

// ---- the servant fight ------------------------------------------------------------
struct FightWords {
    // sub runs the figure's own fight once the circle has started: 1 free, 2 platform knocked, 3
    // reacting to a blow. savedScroll pins the view while she is held.
    std::int32_t state = 0, savedScroll = 0, sub = 0, platformKind = 0, figureKind = 0;
    double stamp = 0;
};
FightWords Fight;

struct SummonWords {
    // counter holds the last summoned slot; 31 means none yet.
    std::int32_t state = 0, counter = 31;
    double stamp = 0;
};
SummonWords Summon;

struct ServantWords {
    double motionStamp = 0, tickStamp = 0, knockX = 0, knockY = 0;
    std::int32_t hitPose = 0;
};
struct CircleWords {
    std::int32_t result = 0;
    // Indexed by servant slot - 30, so entries 2 to 10 are used.
    ServantWords servant[11];
};
CircleWords Circle;

// What a blow of each kind does to a circling servant.
struct KnockRow {
    std::int32_t kind, speedX, speedY, sound, pose, damage;
};
// One row per blow kind: push in px per beat (x signed by the heroine's facing), sound, rider
// pose, and damage charged to servant and rider alike.
constexpr KnockRow kCircleKnocks[] = {
    {1, 40, 0, 214, 35, 50},
    {2, 20, -5, 132, 34, 50},
    {3, 20, -20, 214, 34, 100},
    {4, 20, 20, 199, 36, 150},
};

// The knock's speeds ease toward 0 by half a pixel a tick.
double Ease(double v) {
    // Each beat moves the speed 0.5 nearer 0 and snaps it once within 1: 40 eases out over 78
    // beats, about 1.56 s, and -5 after 8.
    v += v < 0 ? 0.5 : -0.5;
    return std::fabs(v) <= 1.0 ? 0.0 : v;
}

// ---- the shock ---------------------------------------------------------------
struct ShockWords {
    // state starts at done so the first mode-0 call can start a shock; a reset gives back the
    // same.
    std::int32_t state = kEncounterCDone, savedX = 0, savedY = 0, savedFacing = 1, pose = 1018;
    double hopStamp = 0, flickerStamp = 0, drainStamp = 0;
};
ShockWords Shock;

// ---- two-leg moves and glides ----------------------------------------------------
struct LegWords {
    std::int32_t state = 0, xDone = 0, yDone = 0;
    double stamp = 0;
};
// Indexed by MoverIndex; slots outside 31–40 and 51–60 all share entry 0.
LegWords TwoLeg[21], GlideX[21], GlideY[21];

int MoverIndex(std::int32_t slot) {
    if (slot >= 31 && slot <= 40) return slot - 30;
    if (slot >= 51 && slot <= 60) return slot - 40;
    return 0;
}

std::int32_t Glide(LegWords& w, std::int32_t mode, std::int32_t& coord, std::int32_t target) {
    const double now = GameNow();
    StampAheadToZero(w.stamp, now);
    if (mode == 0) {
        w.state = 1;
        w.stamp = now;
        return w.state;
    }
    // Every 0.02 s the coordinate closes a third of the gap, by integer division, and snaps home
    // within 7 px; without the snap a gap under 3 would never close. Example 0 to 100: 33, 55, 70,
    // 80, 86, 90, 93, 95, then 100.
    if (w.state == kEncounterCDone || !MoreThanElapsed(w.stamp, now, 0.02)) return w.state;
    w.stamp = now;
    if (std::abs(coord - target) < 7) {
        coord = target;
        w.state = kEncounterCDone;
    } else {
        coord += (target - coord) / 3;
    }
    return w.state;
}

// The same free-fight pattern as the second phase: a blow meeting both platform and figure counts
// on the figure, and a finished knock or reaction re-arms the steering.
void StepFigureFight() {
    FightWords& f = Fight;
    StageObjectTableRecord& t = Objects();
    if (f.sub == 1) {
        SteerServant(1, kFigurePlatform);
        const std::int32_t px = t.x[kFigurePlatform], py = t.y[kFigurePlatform];
        f.platformKind = TestPlayerAttackHit(0, px - 20, px + 20, py, py + 55);
        SetEncounterCFigureSprite(t.code[kFigure], t.facing[kFigure]);
        const FigureHitBoxRecord& b = FigureHitBox;
        f.figureKind = TestPlayerAttackHit(0, b.left, b.right, b.top, b.bottom);
        if (f.figureKind == 0 && Struck(f.platformKind)) {
            Sound(217);
            f.sub = 2;
            RunPlatformKnock(0, f.platformKind, kFigurePlatform);
        }
        if (Struck(f.figureKind)) {
            f.sub = 3;
            RunFigureHitReaction(0, f.platformKind, kFigure);
        }
    }
    if (f.sub == 2) {
        EncounterCFigure.speechNumber = 0;
        if (RunPlatformKnock(1, f.platformKind, kFigurePlatform) == kEncounterCDone) {
            f.sub = 1;
            SteerServant(0, kFigurePlatform);
        }
    }
    if (f.sub == 3) {
        EncounterCFigure.speechNumber = 0;
        if (RunFigureHitReaction(1, f.figureKind, kFigure) == kEncounterCDone) {
            f.sub = 1;
            SteerServant(0, kFigurePlatform);
        }
    }
}

// The figure's pose while she speaks each line of the summoning.
std::int32_t PoseForLine(std::int32_t line) {
    if (line == 42) return 28;
    if (line == 43) return 30;
    if (line == 44) return 21;
    if (line == 45) return 38;
    return Objects().code[kFigure];
}

// Servant states run 1 to 9: 2 slides out, 3 circles quietly, 4 circles firing, 6 is steered, 7
// knocked, 8 moves to y 150 and 9 is beaten. The summoning sets 1 and the servant fight sets 4.
void StepCirclingServant(std::int32_t k) {
    StageObjectTableRecord& t = Objects();
    ServantWords& w = Circle.servant[k - 30];
    const std::int32_t r = k + 20;
    const double now = GameNow();
    StampAheadToZero(w.motionStamp, now);
    StampAheadToZero(w.tickStamp, now);
    const double elapsed = now - w.motionStamp;
    std::int32_t& state = t.stepState[k];
    std::int32_t& x = t.x[k];
    std::int32_t& y = t.y[k];
    const std::int32_t fx = t.x[kFigure], fy = t.y[kFigure];
    if (state == 3 || state == 4) {
        // Round her at 150 px, one turn in 10 s, from the leftmost point.
        const float theta = 4.71238899230957f - 0.6283185482025146f * static_cast<float>(elapsed);
        x = TruncToInt(std::sin(theta) * 150.0f) + fx;
        y = fy + TruncToInt(std::cos(theta) * 150.0f) - 80;
    }
    if (state == 2) {
        if (x <= fx - 150) {
            state = 3;
            x = fx - 150;
            w.motionStamp = now;
        } else {
            // The slide starts 100 px left of the figure and stops, snapped, at 150 px.
            x = fx - 100 - RateMove(150.0, elapsed);
        }
    }
    // Placed after the other steps, so a new servant waits a frame before its slide clock starts.
    if (state == 1) {
        state = 2;
        w.motionStamp = now;
    }
    // Servants in state 4 or 6 fire every 0.05 s; circling in state 3 fires nothing.
    if ((state == 4 || state == 6) && MoreThanElapsed(w.tickStamp, now, 0.05)) {
        w.tickStamp = now;
        FireHalfSizeBolt(k);
    }
    // The platform's 40 × 55 hit box is scaled by the servant's size, giving 20 × 27 at the
    // summoned 0.5.
    if (state >= 4 && state <= 6) {
        const float s = t.scale[k];
        const std::int32_t kind = TestPlayerAttackHit(0, x - TruncToInt(20 * s), x + TruncToInt(20 * s), y,
                                                      y + TruncToInt(55 * s));
        if (const KnockRow* row = FindRow(kCircleKnocks, &KnockRow::kind, kind)) {
            state = 7;
            w.knockX = PlayerState.facing * row->speedX;
            w.knockY = row->speedY;
            Sound(row->sound);
            w.hitPose = row->pose;
            t.damage[k] += row->damage;
            t.damage[r] += row->damage;
        }
    }
    if (state == 6) {
        SteerServant(1, k);
        // Beaten past 400 damage: three kind-4 blows (450) or nine kind-1 ones.
        if (t.damage[k] > 400) state = 8;
    }
    if (state == 7) {
        t.code[r] = w.hitPose;
        if (MoreThanElapsed(w.tickStamp, now, 0.02)) {
            w.tickStamp = now;
            SpawnPickup(x, y);
            w.knockX = Ease(w.knockX);
            w.knockY = Ease(w.knockY);
            // A servant knocked out of the circle comes back in state 6, steered, and does not
            // rejoin the circle.
            if (w.knockX == 0 && w.knockY == 0) {
                state = 6;
                SteerServant(0, k);
            } else {
                x += TruncToInt(w.knockX);
                y += TruncToInt(w.knockY);
                if (y < 0) y = 0;
                if (y > 600) y = 600;
            }
        }
    }
    if (state == 8) {
        t.code[r] = w.hitPose;
        t.facing[r] = -1;
        if (MoreThanElapsed(w.tickStamp, now, 0.02)) {
            w.tickStamp = now;
            // Moves 4 px a beat toward y 150; the 5 px window is wider than a step, so it cannot
            // be jumped over.
            y += y < 151 ? 4 : -4;
            if (std::abs(y - 150) < 5) state = 9;
        }
    }
    if (state == 9) {
        t.code[r] = 21;
        t.facing[r] = -1;
    }
    // The rider always follows its servant's final position.
    t.x[r] = x;
    t.y[r] = y;
}

}  // namespace

std::int32_t RunEncounterCPhase3(std::int32_t mode) {
    StageObjectTableRecord& t = Objects();
    EncounterCFigureRecord& f = EncounterCFigure;
    if (mode == 0) {
        Phase3.state = 1;
        ReadyFigureForPhase();
        RunPhase3ServantFight(0);
        return Phase3.state;
    }
    const double now = GameNow();
    // The voice clip restarts whenever it ends, and each restart resets the clock the speech
    // animation is timed against.
    if (f.voiceLoop == 1 && !IsSoundPlaying(kVoice)) {
        Sound(kVoice);
        Phase3.speechClock = now;
    }
    if (f.speechNumber != 0) UpdateEncounterCSpeech(f.speechNumber, now - Phase3.speechClock);
    // The circle fight runs first; once it reports done, the formation waves start in the same
    // frame.
    if (Phase3.state == 1 && RunPhase3ServantFight(1) == kEncounterCDone) Phase3.state = 2;
    if (Phase3.state == 2) {
        Phase3.state = 3;
        RunPhase3Formation(0);
    }
    if (Phase3.state == 3 && RunPhase3Formation(2) == kEncounterCDone) Phase3.state = kEncounterCDone;
    // These run every frame whatever the state, so bolts, knock-backs, bombs and shocks started in
    // any step keep moving.
    if (f.projectileMode == 1) UpdateEncounterCProjectiles(3, 0, 0, 0, 0);
    if (f.knockBackFlag == 1 && HandleEncounterCPlayerHit(2, 0, 0, 0) == kEncounterCDone) f.knockBackFlag = 0;
    if (BombsRunning == 1 && RunServantBombs(1, 0) == kEncounterCDone) BombsRunning = 0;
    if (ShockRunning == 1 && RunPlayerShock(1) == kEncounterCDone) ShockRunning = 0;
    PlayerGazeTarget.x = t.x[kFigure];
    PlayerGazeTarget.y = t.y[kFigure];
    if (PlayerState.pose == 1) PlayerState.pose = 22;
    return Phase3.state;
}

void ReadyFigureForPhase() {
    StageObjectTableRecord& t = Objects();
    t.stepState[kFigure] = 1;
    t.code[kFigure] = 28;
    t.scale[kFigure] = 1.0f;
    t.rotation[kFigure] = 0;
    // She turns toward the heroine: -1 when the heroine is to her left.
    t.facing[kFigure] = PlayerState.x < t.x[kFigure] ? -1 : 1;
}

std::int32_t RunPhase3ServantFight(std::int32_t mode) {
    FightWords& w = Fight;
    StageObjectTableRecord& t = Objects();
    EncounterCFigureRecord& f = EncounterCFigure;
    if (mode == 0) {
        w.state = 1;
        w.savedScroll = ScrollX;
        return w.state;
    }
    const double now = GameNow();
    StampAheadToZero(w.stamp, now);
    if (w.state == 1) {
        w.state = 2;
        CameraMode = 0;
        RunServantSummoning(0);
        // The looping voice is stopped for the summoning and lines and resumes when the lines end.
        f.voiceLoop = 0;
        StopSound(kVoice);
    }
    if (w.state == 2 && RunServantSummoning(1) == kEncounterCDone) {
        w.state = 3;
        w.stamp = now;
    }
    // A 3 s pause after the last summon before she speaks.
    if (w.state == 3 && AtLeastElapsed(w.stamp, now, 3.0)) {
        w.state = 4;
        OpenLine(Scene(), 42);
    }
    if (w.state == 4) {
        t.code[kFigure] = PoseForLine(Scene());
        if (StepLineGroup(Scene(), 45)) {
            w.state = 5;
            f.voiceLoop = 1;
            LetGoOfHeroine(kHoldKeys);
            // The riders now gesture with her voice.
            f.speechNumber = 2;
        }
    }
    if (w.state == 5) {
        w.state = 6;
        t.stepState[kFigure] = 1;
        w.sub = 1;
        SteerServant(0, kFigurePlatform);
        for (std::int32_t k = kFirstServant; k <= kLastServant; ++k) {
            // All nine servants start firing and become hittable at once, their damage cleared.
            t.stepState[k] = 4;
            t.damage[k] = 0;
        }
    }
    // Until the lines end, the view and the heroine are pinned every frame.
    if (w.state < 5) {
        ScrollX = w.savedScroll;
        TakeHoldOfHeroine();
    }
    if (w.state == 6) StepFigureFight();
    // The servants are stepped from the first frame of the fight, so each slides out and circles
    // while the summoning and lines go on.
    if (UpdatePhase3Servants(1) == kEncounterCDone) {
        // Her damage from the platform fight can end the circle before its
        // lines: she is let go as their end would, or she would stand held
        // for good while the line-up waits for her to bring its end into view.
        if (w.state < 5) LetGoOfHeroine(kHoldKeys);
        // A leap of the figure's from her blow ends with the circle, as its
        // reaction would have ended it: left on, the driver would flip her
        // pose for good, and the line-up counts her pose on to move on.
        if (f.poseAlternation == 2) {
            f.poseAlternation = 0;
            StopSound(kHoverHum);
        }
        w.state = kEncounterCDone;
    }
    return w.state;
}

std::int32_t RunServantSummoning(std::int32_t mode) {
    SummonWords& w = Summon;
    StageObjectTableRecord& t = Objects();
    std::int32_t& body = t.code[kFigure];
    const double now = GameNow();
    StampAheadToZero(w.stamp, now);
    if (mode == 0) {
        w.state = 1;
        // Every run summons into slots 32..40, however often the hall is fought.
        w.counter = 31;
        // The arm's pose counts up every 0.1 s and a servant appears once 32 is passed; later
        // summons restart from 29, so the first takes 0.5 s of raising and the rest 0.4 s.
        body = 28;
        w.stamp = now;
        UpdatePhase3Servants(0);
        return w.state;
    }
    t.facing[kFigure] = -1;
    if (w.state == 1 && MoreThanElapsed(w.stamp, now, 0.1)) {
        w.stamp = now;
        if (body > 31) {
            w.state = 2;
            ++w.counter;
        } else {
            ++body;
        }
    }
    if (w.state == 2) {
        // Each servant and its rider appear 100 px left of and 80 px above the figure, where the
        // slide-out begins.
        const std::int32_t k = w.counter, r = k + 20;
        w.state = 3;
        body = 32;
        w.stamp = now;
        t.stepState[k] = 1;
        t.code[k] = 1;
        t.x[k] = t.x[kFigure] - 100;
        t.y[k] = t.y[kFigure] - 80;
        t.colour[k] = 0xFFFFFFFFu;
        t.scale[k] = 0.5f;
        t.rotation[k] = 0;
        // Each servant gets its own depth, 0.001 per slot off the heroine's, and its rider shares
        // it.
        t.depth[k] = PlayerState.depth + static_cast<float>(k - 30) * 0.001f;
        t.stepState[r] = 1;
        t.code[r] = 37;
        t.x[r] = t.x[k];
        t.y[r] = t.y[k];
        t.colour[r] = t.colour[kFigure];
        t.scale[r] = 0.5f;
        t.rotation[r] = 0;
        t.depth[r] = t.depth[k];
        Sound(56);
    }
    if (w.state == 3) {
        body = 32;
        if (AtLeastElapsed(w.stamp, now, 0.3)) {
            w.state = 4;
            w.stamp = now;
        }
    }
    if (w.state == 4) {
        body = 29;
        if (AtLeastElapsed(w.stamp, now, 0.3)) {
            w.stamp = now;
            // After slot 40, the ninth, the summoning ends; each summon takes about 1 s.
            w.state = w.counter >= kLastServant ? kEncounterCDone : 1;
        }
    }
    return w.state;
}

std::int32_t UpdatePhase3Servants(std::int32_t mode) {
    if (mode == 0) {
        Circle.result = 1;
        return Circle.result;
    }
    // The circle ends when every servant is in state 9, or at once when the figure's damage tops
    // 1500.
    bool allBeaten = true;
    for (std::int32_t k = kFirstServant; k <= kLastServant; ++k) {
        StepCirclingServant(k);
        if (Objects().stepState[k] != 9) allBeaten = false;
    }
    if (allBeaten || Objects().damage[kFigure] > 1500) Circle.result = kEncounterCDone;
    return Circle.result;
}

void FireHalfSizeBolt(std::int32_t slot) {
    // The same fan and speeds as the second phase's shots, but with a life of 0.1 to 0.199 s,
    // through projectile mode 2.
    const std::int32_t r1 = Random0To99(), r2 = Random0To99(), r3 = Random0To99();
    const std::int32_t angle = r1 < 50 ? 2 * r1 : 2 * r1 - 200;
    UpdateEncounterCProjectiles(2, slot, angle, TruncToInt(r2 / 2.0 + 750), r3 / 1000.0 + 0.1);
}

std::int32_t RunPlayerShock(std::int32_t mode) {
    ShockWords& w = Shock;
    PlayerStateRecord& p = PlayerState;
    // Every call, the start included, marks the shock running so the phase controller keeps
    // stepping it; the controller clears the flag once done is returned.
    ShockRunning = 1;
    PlayerHurtPoseRequest = 0;
    const double now = GameNow();
    StampAheadToZero(w.hopStamp, now);
    StampAheadToZero(w.flickerStamp, now);
    StampAheadToZero(w.drainStamp, now);
    if (mode == 0) {
        // A shock in progress is not restarted by a second start.
        if (w.state != kEncounterCDone) return w.state;
        w.state = 1;
        w.savedX = p.x;
        w.savedY = p.y;
        w.savedFacing = p.facing;
        w.pose = 1018;
        p.pose = w.pose;
        w.hopStamp = w.flickerStamp = w.drainStamp = now;
        Sound(221);
        return w.state;
    }
    if (w.state == kEncounterCDone) return w.state;
    TakeHoldOfHeroine();
    const double t = now - w.hopStamp;
    // Two hops in place, at 400 then 300 px/s upward against a 980 px/s² pull: the first peaks
    // about 82 px up at 0.2 s, the second about 46 px. Meanwhile she loses 1 HP per 0.3 s and her
    // pose flickers every 0.05 s.
    if (w.state == 1 || w.state == 2) {
        if (MoreThanElapsed(w.drainStamp, now, 0.3)) {
            w.drainStamp = now;
            LowerHeroineHp(1);
        }
        if (MoreThanElapsed(w.flickerStamp, now, 0.05)) {
            w.flickerStamp = now;
            Sound(18);
            w.pose = w.pose == 1018 ? 16 : 1018;
            if (w.pose == 16) Sound(221);
        }
        const double v = w.state == 1 ? 400.0 : 300.0;
        p.x = w.savedX;
        p.y = TruncToInt(w.savedY + 980.0 * t * t - v * t);
        p.pose = w.pose;
        const std::int32_t floor = FloorHeightAt(p.x, p.y);
        // A landing counts only after 0.2 s, once she is below the floor height at her position;
        // she is set on the floor and the next hop's clock starts there.
        if (t > 0.2 && floor < p.y) {
            p.y = floor;
            ++w.state;
            w.hopStamp = w.flickerStamp = now;
        }
    } else if (w.state == 3) {
        // The last jump throws her back against her saved facing at 150 px/s, up to about 735 px
        // at t ≈ 0.61 s; the hold ends after 0.2 s, and the shock ends when she falls below the
        // floor at her position.
        p.x = w.savedX - TruncToInt(w.savedFacing * t * 150.0);
        p.y = TruncToInt(w.savedY + 980.0 * t * t - 1200.0 * t);
        if (t <= 0.2) {
            p.pose = 12;
        } else {
            LetGoOfHeroine(kHoldKeys);
            const std::int32_t floor = FloorHeightAt(p.x, p.y);
            if (floor < p.y) {
                p.y = floor;
                w.state = kEncounterCDone;
            }
        }
    }
    return w.state;
}

// Mode 1 runs only the tween pair; any other nonzero mode follows the tweens with a glide pair to
// the same target. Each axis is stepped until it reports done, and the move ends once both have.
std::int32_t TweenObjectTwoLeg(std::int32_t mode, std::int32_t slot, std::int32_t targetX, std::int32_t targetY) {
    LegWords& w = TwoLeg[MoverIndex(slot)];
    if (mode == 0) {
        w.state = 1;
        w.xDone = w.yDone = 0;
        TweenObjectX(0, slot, targetX);
        TweenObjectY(0, slot, targetY);
        return w.state;
    }
    if (w.state == 1) {
        if (w.xDone == 0 && TweenObjectX(1, slot, targetX) == kEncounterCDone) w.xDone = 1;
        if (w.yDone == 0 && TweenObjectY(1, slot, targetY) == kEncounterCDone) w.yDone = 1;
        if (w.xDone == 1 && w.yDone == 1) {
            if (mode == 1) {
                w.state = kEncounterCDone;
            } else {
                w.state = 2;
                w.xDone = w.yDone = 0;
                GlideObjectX(0, slot, targetX);
                GlideObjectY(0, slot, targetY);
            }
        }
    }
    if (w.state == 2) {
        if (w.xDone == 0 && GlideObjectX(1, slot, targetX) == kEncounterCDone) w.xDone = 1;
        if (w.yDone == 0 && GlideObjectY(1, slot, targetY) == kEncounterCDone) w.yDone = 1;
        if (w.xDone == 1 && w.yDone == 1) w.state = kEncounterCDone;
    }
    return w.state;
}

std::int32_t GlideObjectX(std::int32_t mode, std::int32_t slot, std::int32_t target) {
    return Glide(GlideX[MoverIndex(slot)], mode, Objects().x[slot], target);
}

std::int32_t GlideObjectY(std::int32_t mode, std::int32_t slot, std::int32_t target) {
    return Glide(GlideY[MoverIndex(slot)], mode, Objects().y[slot], target);
}

// Shock returns to its done state here, so a fresh shock can start.
void ResetEncounterCPhase3Words() {
    Phase3 = {};
    Fight = {};
    Summon = {};
    Circle = {};
    Shock = {};
    for (auto& w : TwoLeg) w = {};
    for (auto& w : GlideX) w = {};
    for (auto& w : GlideY) w = {};
}

std::int32_t EncounterCPhase3State() { return Phase3.state; }
