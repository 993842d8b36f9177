// Encounter A's figure on the move: its dash on wheels, the fight's chase,
// its two throwing motions and its reactions to her blows, which also deal
// the damage.
#include <cmath>

#include "areas/era04_encounters/encounter_a.h"
#include "areas/era04_encounters/records.h"
#include "core/floors.h"
#include "core/pickups.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound_effect.h"
#include "core/step_helpers.h"

namespace {

// Plays the effect at the level in SoundVolumes[1]; the wheel ticks below call PlaySoundEffect
// directly with 0.7 and 0.2 of that same level.
void Sound(std::int32_t id) { PlaySoundEffect(id, SoundVolumes[1]); }
// The dash, chase, throws and reactions all read and write this one shared figure record, so
// position, body code, speed and hit points carry over from one mover to the next.
EncounterAFigureRecord& Fig() { return EncounterAFigure; }

constexpr double kWheelCircumference = 81.64;

// Step runs 1 (armed by mode 0), 2 (speeding up or braking), 3 (cruising, mode 1 only), then
// kEncounterDone; x0 and speed0 hold the position and speed where the current step began.
struct DashState {
    std::int32_t step = 0, x0 = 0, speed0 = 0;
    std::int32_t spin = 0;   // kept from dash to dash
    std::int32_t spin0 = 0, lastSounded = 0;
    // start is when the current step began; spinTick is when the last spin tick ran, which keeps
    // the ticks at least 0.02 s apart.
    double start = 0, spinTick = 0;
};
DashState Dash;

// Step cycles 1 (a 0.2 s pause), 2 (dash), 3 (brake) and back to 1; throwing is 0 when no throw
// runs and 10 while the fight throw is under way.
struct ChaseState {
    std::int32_t step = 0, target = 0, throwing = 0;
    double start = 0;
};
ChaseState Chase;

// body is the pose shown before and after the throw; the pose pairs are wind-up then release,
// picked by her side; speed and hitPoints go unchanged to SpawnEncounterAPiece.
struct ThrowVariant {
    std::int32_t body;
    std::int32_t rightPoses[2];
    std::int32_t leftPoses[2];
    std::int32_t speed;
    std::int32_t hitPoints;
    bool onlyWhileAlive;   // the fight's throws stop once the figure is beaten
    bool aheadToNow;       // a start time after a load goes back to now, else to 0
};
constexpr ThrowVariant kTrialThrow{1, {4, 5}, {2, 3}, 1, 300, false, true};
constexpr ThrowVariant kFightThrow{6, {9, 10}, {7, 8}, 20, 100, true, false};

struct ThrowState {
    std::int32_t step = 0, dir = 0, firstPose = 0, secondPose = 0, spawned = 0;
    double start = 0;
};
// Each variant keeps its own state, so a fight throw started by the chase leaves a trial throw's
// step and timing alone.
ThrowState TrialThrow, FightThrow;

// A call with arg 0 only arms step 1; every later call advances. Steps fall through within one
// call, so steps 1 and 2 run in the same frame, and each of steps 2, 3 and 4 lasts at least 0.1 s
// before kEncounterDone is returned.
std::int32_t RunThrow(ThrowState& s, const ThrowVariant& v, std::int32_t arg) {
    EncounterAFigureRecord& f = Fig();
    if (arg == 0) {
        s.step = 1;
        return s.step;
    }
    // A start time ahead of now, as after a load, would make the elapsed time negative: the trial
    // throw restarts its current wait in full, while the fight throw's wait ends at once.
    if (GameNow() < s.start) s.start = v.aheadToNow ? GameNow() : 0.0;
    if (s.step == 1) {
        s.step = 2;
        f.bodyCode = v.body;
        s.start = GameNow();
        StepEncounterAFlash(0, 0);
        // Equal x counts as her being on the right. Example: figure at x 500, she at 700, so dir
        // is 1, the right poses are used and the piece is spawned at x 592, 102 above the figure's
        // y.
        s.dir = PlayerState.x >= f.x ? 1 : -1;
        const std::int32_t* poses = s.dir == 1 ? v.rightPoses : v.leftPoses;
        s.firstPose = poses[0];
        s.secondPose = poses[1];
    }
    if (s.step == 2) {
        f.bodyCode = s.firstPose;
        if (MoreThanElapsed(s.start, GameNow(), 0.1)) {
            s.step = 3;
            // The all-zero spawn call comes once, before step 3's calls with real values; spawned
            // is cleared at the same moment so step 3 keeps calling until one reports
            // kEncounterDone.
            s.start = GameNow();
            s.spawned = 0;
            SpawnEncounterAPiece(0, 0, 0, 0);
        }
    }
    if (s.step == 3) {
        f.bodyCode = s.secondPose;
        // For the fight throw no piece comes once the figure's hit points are 0 or less, yet the
        // poses and timing still run to the end.
        if (s.spawned == 0 && (!v.onlyWhileAlive || f.hitPoints > 0) &&
            SpawnEncounterAPiece(v.speed, v.hitPoints, f.x + s.dir * 92, f.y - 102) == kEncounterDone)
            s.spawned = 1;
        if (MoreThanElapsed(s.start, GameNow(), 0.1)) {
            s.step = 4;
            s.start = GameNow();
        }
    }
    if (s.step == 4) {
        f.bodyCode = v.body;
        f.layerCode[1] = 5;
        if (MoreThanElapsed(s.start, GameNow(), 0.1)) s.step = kEncounterDone;
    }
    return s.step;
}

// The spin tick of the wheels while the figure speeds up or brakes.
void SpinTick() {
    // Each tick adds 100 to spin and wraps to 0 once spin passes 3600 (3650 becomes 0 on the next
    // tick); the wheel is drawn at the negated value.
    if (!MoreThanElapsed(Dash.spinTick, GameNow(), 0.02)) return;
    Dash.spinTick = GameNow();
    PlaySoundEffect(194, TruncToInt(0.7 * SoundVolumes[1]));
    Dash.spin = Dash.spin > 3600 ? 0 : Dash.spin + 100;
    Fig().wheelAngle = -Dash.spin;
}

// variant 0 means not yet chosen, then 1 or 2 picks one of a kind's two reactions; step 1 starts
// it, 2 is the kind's own motion, and 101 to 104 are the shared sub-steps. combo is shared by
// kinds 2 and 4 and also shifts the kind 2 and 4 odds.
struct ReactionState {
    std::int32_t variant = 0, step = 0, heroX = 0, heroFacing = 0, x0 = 0, y0 = 0;
    std::int32_t toggle = 0, combo = 0, bounced = 0, vx = 0, vy = 0;
    // Where a launch goes after the flight: the landing (2) or the slide-back (3).
    std::int32_t phase = 0;
    double start = 0, tick = 0;
};
ReactionState Reaction;

// Every later motion reads these notes instead of her live state, except the held rows that follow
// where she stands now.
void StartReaction() {
    Reaction.heroX = PlayerState.x;
    Reaction.heroFacing = PlayerState.facing;
    Reaction.x0 = Fig().x;
    Reaction.y0 = Fig().y;
    Reaction.start = GameNow();
    Fig().facing = -Reaction.heroFacing;
}
double SinceStart() { return GameNow() - Reaction.start; }
void Fall() {
    EncounterAFigureRecord& f = Fig();
    if (f.y < 640)
        f.y = Reaction.y0 + TruncToInt(813 * SinceStart() * SinceStart());
    else
        f.y = 640;
}
// Mode 2 of the dash starts from this speed and adds 1200 px/s each second along the figure's new
// facing until the speed's sign matches that facing.
void ArmSlide(std::int32_t speed) {
    Fig().speed = speed;
    MoveEncounterAFigureDash(0, 0, 0);
}

// Reaction sub-steps shared by the kinds (numbers above 100 so they never
// meet a kind's own steps).
constexpr std::int32_t kFlight = 101, kLanding = 102, kSlideBrake = 103, kSlideRest = 104;

// Braking in `brakeBody`, then resting 0.5 s in `restBody` (with the aim by
// side when asked); 99 at the end.
std::int32_t SlideBack(std::int32_t brakeBody, std::int32_t restBody, bool aimAtRest) {
    EncounterAFigureRecord& f = Fig();
    // Mode 2 reads neither the target 1 nor the top speed 600.
    if (Reaction.step == kSlideBrake) {
        f.bodyCode = brakeBody;
        if (MoveEncounterAFigureDash(2, 1, 600) == kEncounterDone) {
            Reaction.step = kSlideRest;
            Reaction.start = GameNow();
        }
    }
    if (Reaction.step == kSlideRest) {
        f.bodyCode = restBody;
        if (aimAtRest) AimEncounterAFigureBySide();
        if (MoreThanElapsed(Reaction.start, GameNow(), 0.5)) Reaction.step = kEncounterDone;
    }
    return Reaction.step;
}

// The launched figure's flight, its landing and the slide-back. `flightDamage`
// is dealt when the flight ends, `landingDamage` when the landing does.
std::int32_t FlyLandSlide(std::int32_t flightDamage, std::int32_t landingDamage) {
    EncounterAFigureRecord& f = Fig();
    if (Reaction.step == kFlight) {
        // The first rise above y 241 snaps it to 206, reverses vy and plays a sound; later rises
        // above 206 bounce without it. Near either door it is put back 160 px inside and vx
        // reversed, and only the Era04Door3 side flashes.
        if (Reaction.bounced == 0 && f.y < 241) {
            Reaction.bounced = 1;
            f.y = 206;
            Reaction.vy = -Reaction.vy;
            f.angle = 90;
            StepEncounterAFlash(0, 0);
            Sound(92);
        }
        if (Reaction.bounced == 1 && f.y < 206) {
            f.y = 206;
            Reaction.vy = -Reaction.vy;
            f.angle = 90;
            StepEncounterAFlash(0, 0);
        }
        if (f.x < Era04Door3 + 150) {
            Reaction.bounced = 1;
            f.x = Era04Door3 + 160;
            Reaction.vx = -Reaction.vx;
            StepEncounterAFlash(0, 0);
        }
        if (f.x > Era04Door4 - 150) {
            Reaction.bounced = 1;
            f.x = Era04Door4 - 160;
            Reaction.vx = -Reaction.vx;
        }
        // Until the first bounce it keeps pose 17 tilted 30 degrees against its facing; after one
        // it turns 30 degrees more each tick.
        if (Reaction.bounced == 0) {
            f.bodyCode = 17;
            f.angle = f.facing * -30;
        } else {
            f.bodyCode = 18;
        }
        // Motion goes by fixed 0.02 s ticks with no gravity, and vy only ever flips: vx 20 and vy
        // -40 give 1000 px/s across and 2000 px/s upward. A pickup is shed on every tick.
        if (MoreThanElapsed(Reaction.tick, GameNow(), 0.02)) {
            Reaction.tick = GameNow();
            f.x += Reaction.vx;
            f.y += Reaction.vy;
            SpawnPickup(f.x, f.y);
            if (Reaction.bounced == 1) f.angle -= 30;
        }
        // The flight ends once y passes 750, which a downward vy reaches only after a ceiling
        // bounce; each point of damage is also credited to her exp.
        if (f.y > 750) {
            Sound(92);
            f.bodyCode = 18;
            f.y = 730;
            f.angle = 240;
            Reaction.start = GameNow();
            f.hitPoints -= flightDamage;
            PlayerState.exp += flightDamage;
            Reaction.step = kLanding;
        }
    }
    if (Reaction.step == kLanding) {
        const double t = SinceStart();
        f.bodyCode = 12;
        f.angle = -90;
        // A small hop above 630: 62 px up at t 0.5 s, back at 630 at t 1. At t 1.1 it gives 630 +
        // 27 = 657, so the landing ends just after 1.1 s.
        f.y = 630 - TruncToInt(250 * t - 250 * t * t);
        if (t > 1.1 && f.y >= 651) {
            f.y = 640;
            MoveEncounterAFigureDash(0, 0, 0);
            f.bodyCode = 19;
            f.hitPoints -= landingDamage;
            PlayerState.exp += landingDamage;
            Reaction.step = kSlideBrake;
        }
    }
    return SlideBack(19, 19, false);
}

// vy -40 moves it up, since falling raises y; the ceiling bounce is what sends it back down.
void Launch(std::int32_t vx) {
    Reaction.bounced = 0;
    Reaction.vx = vx;
    Reaction.vy = -40;
    Reaction.tick = GameNow();
    Reaction.step = kFlight;
}

// Knocked along the floor: the figure skids away from her at 2700 px/s as
// it falls, is stopped `reach` in front of where she struck, brakes and
// rests, all along her facing as the blow found her.
struct SkidRow {
    std::int32_t sound, body;
    bool upright;     // drawn at angle 0 while it skids
    bool sheds;       // sheds a pickup at every step of the skid
    std::int32_t reach, damage;
    std::int32_t restBody;
    bool aimAtRest;
};
constexpr SkidRow kSkidFar{60, 12, true, true, 180, 35, 6, true};
constexpr SkidRow kSkidNear{61, 11, false, false, 103, 0, 11, false};

// Example: her facing 1, x0 400, so 0.05 s in it is at 535. Distance is measured from where she
// stands now, but the stop snaps it to her noted x plus reach, and the slide is armed at 370 px/s
// along her facing.
std::int32_t Skid(const SkidRow& row) {
    EncounterAFigureRecord& f = Fig();
    if (Reaction.step == 1) {
        StartReaction();
        Sound(row.sound);
        Reaction.step = 2;
    }
    const std::int32_t fd = Reaction.heroFacing;
    if (Reaction.step == 2) {
        f.bodyCode = row.body;
        if (row.upright) f.angle = 0;
        f.x = Reaction.x0 + TruncToInt(fd * 2700 * SinceStart());
        Fall();
        if (row.sheds) SpawnPickup(f.x, f.y);
        if (std::abs(PlayerState.x - f.x) >= row.reach && f.y == 640) {
            f.x = Reaction.heroX + fd * row.reach;
            ArmSlide(fd * 370);
            f.hitPoints -= row.damage;
            PlayerState.exp += row.damage;
            Reaction.step = kSlideBrake;
        }
    }
    // Skid closes the whole reaction itself once the rest in SlideBack is over.
    if (SlideBack(row.body, row.restBody, row.aimAtRest) == kEncounterDone) Reaction.variant = kEncounterDone;
    return Reaction.variant;
}

// Held at her blade: kept `reach` in front of her while it falls to the
// floor; true once it stands there and `hold` seconds have passed.
struct HeldRow {
    std::int32_t bodies[2];   // by the toggle of her blows
    bool followsHer;          // in front of where she stands now, else of where she struck
    std::int32_t reach;
    double hold;
    bool sheds;               // a pickup every 0.02 s
};
constexpr HeldRow kJabbedAloft{{16, 15}, true, 120, 0.1, false};
constexpr HeldRow kJabbed{{14, 13}, true, 120, 0.1, false};
constexpr HeldRow kBatteredAloft{{20, 20}, false, 200, 0.2, true};
constexpr HeldRow kBattered{{21, 21}, false, 200, 0.2, false};

// The pose alternates with the toggle of her blows (14 and 13 for kJabbed), and x is pinned at
// reach in front of her on every call.
bool Held(const HeldRow& row) {
    EncounterAFigureRecord& f = Fig();
    const std::int32_t fd = Reaction.heroFacing;
    f.bodyCode = Reaction.toggle == 0 ? row.bodies[0] : row.bodies[1];
    f.x = (row.followsHer ? PlayerState.x : Reaction.heroX) + fd * row.reach;
    if (row.sheds && MoreThanElapsed(Reaction.tick, GameNow(), 0.02)) {
        Reaction.tick = GameNow();
        SpawnPickup(f.x, f.y);
    }
    Fall();
    // Both must hold, so a figure already standing at 640 still waits out the hold time.
    return f.y == 640 && SinceStart() >= row.hold;
}

// A blow that only staggers it: the sound rings again from its start.
void StartStagger() {
    // The toggle flips here so consecutive staggers alternate poses, and the step skips straight
    // to the held motion.
    StartReaction();
    RewindSound(61);
    Sound(61);
    Reaction.toggle ^= 1;
    Reaction.step = 2;
}

// On its feet again, ready to dash.
void Recover() {
    // The start time is renewed and the dash armed, so the next dash call begins from step 1.
    Reaction.variant = kEncounterDone;
    Reaction.start = GameNow();
    MoveEncounterAFigureDash(0, 0, 0);
}

// Standing again after a hold: it slides back from her.
void SlideAway() {
    ArmSlide(Reaction.heroFacing * 370);
    Reaction.variant = kEncounterDone;
}

}  // namespace

// Mode 0 only arms step 1. Mode 1 speeds up from rest along the facing (x0 + 600·t², speed
// 1200·t), cruises at topSpeed once past it, and ends when x reaches targetX. Any other mode turns
// toward her side and brakes from the current speed until the speed's sign matches the facing.
std::int32_t MoveEncounterAFigureDash(std::int32_t mode, std::int32_t targetX, std::int32_t topSpeed) {
    EncounterAFigureRecord& f = Fig();
    if (mode == 0) {
        Dash.step = 1;
        return Dash.step;
    }
    if (mode == 1) {
        if (Dash.step == 1) {
            Dash.step = 2;
            Dash.start = GameNow();
            Dash.x0 = f.x;
        }
        if (Dash.step == 2) {
            const double t = GameNow() - Dash.start;
            f.x = Dash.x0 + TruncToInt(600 * t * t) * f.facing;
            f.speed = TruncToInt(1200 * t * f.facing);
            SpinTick();
            // Example with topSpeed 600: at t 0.51 the speed is 612, so cruise starts about 156 px
            // from x0 with the speed clamped to 600 along the facing.
            if (std::abs(f.speed) > topSpeed) {
                Dash.step = 3;
                Dash.x0 = f.x;
                Dash.spin0 = Dash.spin;
                Dash.lastSounded = Dash.spin;
                Dash.start = GameNow();
                f.speed = topSpeed * f.facing;
            }
        }
        if (Dash.step == 3) {
            const double t = GameNow() - Dash.start;
            f.x = Dash.x0 + TruncToInt(f.speed * t);
            // The wheel turns 360 degrees for each 81.64 px travelled, about 2645 degrees per
            // second at 600 px/s, with a quieter tick sound each time it has moved 45 degrees past
            // the last one.
            const std::int32_t a = Dash.spin0 - TruncToInt(topSpeed * t * 360 / kWheelCircumference);
            f.wheelAngle = a;
            if (std::abs(Dash.lastSounded - a) > 45) {
                Dash.lastSounded = a;
                PlaySoundEffect(194, TruncToInt(0.2 * SoundVolumes[1]));
            }
        }
        // The target test runs on every mode-1 call, so a figure already at or past targetX along
        // its facing finishes at once.
        if ((f.facing < 0 && f.x <= targetX) || (f.facing >= 1 && f.x >= targetX)) Dash.step = kEncounterDone;
        AimEncounterAFigureBySide();
        return Dash.step;
    }
    if (Dash.step == 1) {
        Dash.step = 2;
        Dash.start = GameNow();
        Dash.x0 = f.x;
        Dash.speed0 = f.speed;
        f.facing = EncounterAPlayerSide();
        AimEncounterAFigureBySide();
    }
    if (Dash.step == 2) {
        const double t = GameNow() - Dash.start;
        f.x = TruncToInt(Dash.x0 + Dash.speed0 * t) + TruncToInt(600 * t * t) * f.facing;
        f.speed = TruncToInt(1200 * t * f.facing) + Dash.speed0;
        SpinTick();
        // Example: speed0 -370 with facing 1 gives speed 2 at t 0.31 s, so the brake is over after
        // about 58 px of net travel back.
        if ((f.facing >= 1 && f.speed >= 1) || (f.facing < 0 && f.speed < 1)) Dash.step = kEncounterDone;
    }
    return Dash.step;
}

std::int32_t RunEncounterAChase(std::int32_t arg) {
    EncounterAFigureRecord& f = Fig();
    if (arg == 0) {
        Chase.step = 1;
        Chase.throwing = 0;
        f.bodyCode = 6;
        Chase.start = GameNow();
        return Chase.step;
    }
    // The wait in step 1 and the dash share one start time, so both go through the same guard
    // against start times ahead of now.
    StampAheadToZero(Chase.start, GameNow());
    if (Chase.step == 1) {
        f.bodyCode = 6;
        if (MoreThanElapsed(Chase.start, GameNow(), 0.2)) {
            Chase.step = 2;
            f.facing = EncounterAPlayerSide();
            AimEncounterAFigureBySide();
            // The target lies 300 px beyond her along the new facing, so the dash carries the
            // figure past her.
            Chase.target = PlayerState.x + f.facing * 300;
            MoveEncounterAFigureDash(0, 0, 0);
        }
    }
    if (Chase.step == 2 && MoveEncounterAFigureDash(1, Chase.target, 600) == kEncounterDone) {
        Chase.step = 3;
        MoveEncounterAFigureDash(0, 0, 0);
    }
    if (Chase.step == 3 && MoveEncounterAFigureDash(2, Chase.target, 600) == kEncounterDone) Chase.step = 1;
    // A throw starts whenever she is more than 150 px away and none is running; it runs alongside
    // the dash, and its poses override the body code while it lasts.
    if (Chase.throwing == 0 && std::abs(PlayerState.x - f.x) > 150) {
        Chase.throwing = 10;
        RunEncounterAFightThrow(0);
    }
    if (Chase.throwing == 10 && RunEncounterAFightThrow(1) == kEncounterDone) Chase.throwing = 0;
    AimEncounterAFigureBySide();
    return Chase.step;
}

std::int32_t RunEncounterAThrow(std::int32_t arg) { return RunThrow(TrialThrow, kTrialThrow, arg); }
std::int32_t RunEncounterAFightThrow(std::int32_t arg) { return RunThrow(FightThrow, kFightThrow, arg); }

// Kind 0 clears the reaction; on the first call after that, kinds 1 to 4 pick a variant from a 0
// to 99 roll, and any other kind ends at once. With combo 5 the threshold is 30, so kind 2 takes
// variant 1 on 31 of 100 rolls and kind 4 on the other 69.
std::int32_t RunEncounterAHitReaction(std::int32_t kind) {
    EncounterAFigureRecord& f = Fig();
    if (kind == 0) {
        Reaction.variant = 0;
        Reaction.step = 0;
        Reaction.start = GameNow();
        return Reaction.variant;
    }
    StampAheadToZero(Reaction.start, GameNow());
    StampAheadToZero(Reaction.tick, GameNow());
    if (Reaction.variant == 0) {
        Reaction.step = 1;
        const std::int32_t r = Random0To99();
        const std::int32_t c2 = 2 * Reaction.combo + 20;
        switch (kind) {
            case 1: Reaction.variant = r <= 30 ? 1 : 2; break;
            case 2: Reaction.variant = r <= c2 ? 1 : 2; break;
            case 3: Reaction.variant = r <= 30 ? 1 : 2; break;
            case 4: Reaction.variant = r > c2 ? 1 : 2; break;
            default: Reaction.variant = kEncounterDone; return Reaction.variant;   // her guard: nothing happens
        }
    }
    // Every motion below goes by her facing as the reaction's start noted it
    // (Reaction.heroFacing), read once that start has run: in the step that
    // starts a reaction, the facing of the one before would put the figure
    // on her far side.
    if (kind == 1 && (Reaction.variant == 1 || Reaction.variant == 2))
        return Skid(Reaction.variant == 1 ? kSkidFar : kSkidNear);
    if (kind == 2 && Reaction.variant == 1) {
        if (Reaction.step == 1) {
            StartReaction();
            Reaction.toggle ^= 1;
            // She is healed 5 and gains 5 exp only when the heal overflows her maximum; the
            // figure's 5 lost points add nothing else to exp.
            PlayerState.hp += 5;
            if (PlayerState.hp > PlayerState.maxHp) {
                PlayerState.hp = PlayerState.maxHp;
                PlayerState.exp += 5;
            }
            f.hitPoints -= 5;
            SpawnPickup(f.x, f.y - 100);
            // combo climbs by one per staggering jab, so after 40 of them the 41st jab launches
            // the figure and clears the count.
            if (Reaction.combo >= 40) {
                Reaction.combo = 0;
                Launch(Reaction.heroFacing * 20);
                Sound(199);
            } else {
                ++Reaction.combo;
                Sound(908);
                Reaction.step = 2;
            }
        }
        if (Reaction.step == 2) {
            if (Held(kJabbedAloft)) {
                SlideAway();
                AimEncounterAFigureBySide();
            }
            return Reaction.variant;
        }
        if (FlyLandSlide(150, 0) == kEncounterDone) Reaction.variant = kEncounterDone;
        return Reaction.variant;
    }
    if (kind == 2 && Reaction.variant == 2) {
        if (Reaction.step == 1) StartStagger();
        if (Reaction.step == 2 && Held(kJabbed)) Recover();
        return Reaction.variant;
    }
    if (kind == 3 && Reaction.variant == 1) {
        if (Reaction.step == 1) {
            StartReaction();
            Sound(908);
            Launch(Reaction.heroFacing * 10);
        }
        if (FlyLandSlide(0, 50) == kEncounterDone) Reaction.variant = kEncounterDone;
        return Reaction.variant;
    }
    if (kind == 3 && Reaction.variant == 2) {
        if (Reaction.step == 1) StartStagger();
        if (Reaction.step == 2) {
            const std::int32_t fd = Reaction.heroFacing;
            // Time runs at double speed. From y0 640 it rises, then falls with 813·t² past y 700
            // near t 0.466, about 0.23 s of real time, while turning 440 degrees and drifting 200
            // px per unit of t.
            const double t = 2 * SinceStart();
            f.bodyCode = 18;
            f.angle = TruncToInt(440 * t) + 90;
            f.x = Reaction.heroX + fd * 140 + TruncToInt(fd * 200 * t);
            if (f.y >= 700) {
                f.y = 640;
                f.x += fd * 40;
                Reaction.start = GameNow();
                MoveEncounterAFigureDash(0, 0, 0);
                StepEncounterAFlash(0, 0);
                Reaction.step = kSlideBrake;
            } else {
                f.y = Reaction.y0 - TruncToInt(250 * t) + TruncToInt(813 * t * t);
            }
        }
        if (SlideBack(19, 19, false) == kEncounterDone) Reaction.variant = kEncounterDone;
        return Reaction.variant;
    }
    if (kind == 4 && Reaction.variant == 1) {
        if (Reaction.step == 1) {
            StartReaction();
            Reaction.toggle ^= 1;
            if (Reaction.combo < 4) {
                ++Reaction.combo;
                Reaction.start = GameNow();
                Sound(61);
                f.hitPoints -= 70;
                PlayerState.exp += 70;
                Reaction.step = 2;
            } else {
                // With combo at 4 only the count is cleared and step stays 1, so this call holds
                // nothing and the next call starts a hold with combo back at 0.
                Reaction.combo = 0;
            }
        }
        if (Reaction.step == 2 && Held(kBatteredAloft)) {
            SlideAway();
            f.bodyCode = 6;
        }
        return Reaction.variant;
    }
    if (kind == 4 && Reaction.variant == 2) {
        if (Reaction.step == 1) {
            StartReaction();
            Sound(908);
            Reaction.step = 2;
        }
        if (Reaction.step == 2 && Held(kBattered)) Recover();
        return Reaction.variant;
    }
    return Reaction.variant;
}

void ResetEncounterAMoveWords() {
    // Clearing the dash also zeroes spin, which otherwise carries from one dash to the next; combo
    // and toggle restart too.
    Dash = {};
    Chase = {};
    TrialThrow = {};
    FightThrow = {};
    Reaction = {};
}
