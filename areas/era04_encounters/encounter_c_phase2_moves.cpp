// The figure's moves in the fight on her platform: the launch gesture, her
// reaction to a blow (a leap out of reach or a hit that costs her), the
// knocked platform sailing across the hall in a shower of coins, the volleys
// of bolts, and the two scenes of the fight: the first hit, which starts the
// volleys, and the close, where her bomb throws the heroine back.
#include <cmath>
#include <cstdlib>

#include "areas/era04_encounters/encounter_c.h"
#include "areas/era04_encounters/records.h"
#include "areas/era04_stage/records.h"
#include "core/floors.h"
#include "core/holds.h"
#include "core/pickups.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound_effect.h"
#include "core/sprites/sprites.h"
#include "core/step_helpers.h"
#include "text/text_state.h"

namespace {

// The moves reach the figure from her platform's slot by adding 20 (launch, knock) and the
// platform from the figure's slot by subtracting 20 (hit reaction), so this slot and kPlatform
// must stay 20 apart.
constexpr std::int32_t kFigure = kEncounterCSlot;
constexpr std::int32_t kPlatform = 31;
constexpr std::int32_t kBomb = 41;
constexpr std::int32_t kVoiceClip = 216;

void Sound(std::int32_t id) { PlaySoundEffect(id, SoundVolumes[1]); }
// The dialogue channel whose value is the number of the line on show; the scenes open, advance and
// close it, and ClosingScene reads it to tell when its run of lines is through.
std::int32_t& Scene() { return DialogueChannels.finaleLine; }
std::int32_t& Body() { return StageObjectTable.code[kFigure]; }

// One tick of a 0.02 s beat kept on `stamp`.
bool Tick(double& stamp) {
    // The stamp jumps to the present rather than forward by 0.02, so a late frame yields a single
    // tick and lost beats are never made up; a caller sees at most one tick per call.
    if (!MoreThanElapsed(stamp, GameNow(), 0.02)) return false;
    stamp = GameNow();
    return true;
}

// ---- launch gesture ---------------------------------------------------------
struct LaunchRow {
    std::int32_t state, pose, yOffset;
    double wait;   // times the tempo / 100, in s
};
// Each row holds the figure's pose and the platform's drop below her for one step, and step 5 ends
// the gesture. At tempo 100 the steps last 0.5 + 0.1 + 0.3 + 0.1 + 0.1 = 1.1 s, at tempo 20 only
// 0.22 s; in step 3 the platform hangs 16 px below her.
constexpr LaunchRow kLaunch[] = {
    {1, 13, 0, 0.5}, {2, 23, 0, 0.1}, {3, 24, 16, 0.3}, {4, 23, 0, 0.1}, {5, 22, 0, 0.1},
};
struct LaunchWords {
    std::int32_t state = 0;
    double stamp = 0;
};
// One gesture record per platform slot, indexed by slot - 30, so RunLaunchPose serves slots 30 to
// 40.
LaunchWords gLaunch[11];

// ---- blows on the figure ------------------------------------------------------
struct LeapRow {
    std::int32_t kind, reach, lift;   // her feet more than `reach` below: a leap of `lift`
};
// Example: a kind-2 blow with her y at 400 and the heroine's at 500 gives 400 + 90 < 500, so she
// leaps 132 px; a kind with no row always takes the blow.
constexpr LeapRow kLeaps[] = {{1, 38, 77}, {2, 90, 132}, {3, 124, 168}, {4, 93, 142}};

struct ReactionWords {
    std::int32_t state = 0, lift = 0, hitPose = 0;
    double hold = 0, stampA = 0, stampB = 0;
    // The hero fields are taken once when a reaction starts, so a leap is measured from where the
    // heroine stood at the blow even if she moves on.
    std::int32_t savedX = 0, savedY = 0, heroX = 0, heroY = 0, heroFacing = 1;
};
ReactionWords Reaction;

// ---- platform knock -------------------------------------------------------------
struct KnockRow {
    std::int32_t kind;
    double amplitude, vx, vy;
    std::int32_t yDirection, rockBySide;   // rocking sign = rockBySide * direction
};
// yDirection -1 lifts the platform as it flies, and +1 (kind 4) drives it down to the 580 clamp;
// vx and vy are start speeds in px per beat, each losing 1 before every move.
constexpr KnockRow kKnocks[] = {
    {1, 5, 20, 5, -1, -1}, {2, 5, 20, 20, -1, 1}, {3, 20, 5, 20, -1, 1}, {4, 25, 40, 20, 1, -1},
};
struct KnockWords {
    // direction is the heroine's facing at the blow and flips at the hall's ends; rock is the ±1
    // sign put on the tilt.
    std::int32_t state = 0, direction = 1, counter = 0, yDirection = -1, rock = 1;
    double x = 0, y = 0, stamp = 0, amplitude = 0, vx = 0, vy = 0;
};
KnockWords Knock;

// ---- volleys ------------------------------------------------------------------
struct FireWords {
    std::int32_t state = 0;
    // gap is the pause between shots once Phase2Stage is 2, and it only grows.
    double stamp = 0, gap = 0;
};
FireWords Fire;

// A shot into the fan below the platform.
void Shoot() {
    const std::int32_t r1 = Random0To99();
    const std::int32_t r2 = Random0To99();
    const std::int32_t r3 = Random0To99();
    // r1 below 50 gives an even angle from 0 to 98 and above gives -100 to -2, so shots fan out to
    // both sides: r1 = 30 gives 60, r1 = 70 gives -60. Speed runs 750 to 799 and life 0.1 to 0.298
    // s.
    const std::int32_t angle = r1 < 50 ? 2 * r1 : 2 * r1 - 200;
    const std::int32_t speed = TruncToInt(r2 / 2.0 + 750);
    const double life = r3 / 500.0 + 0.1;
    UpdateEncounterCProjectiles(1, kPlatform, angle, speed, life);
}

// ---- the two scenes -------------------------------------------------------------
struct SceneWords {
    std::int32_t state = 0, savedScroll = 0, heroX = 0, heroY = 0, heroFacing = 1, figureFacing = 1;
    // The pause before the first-hit scene's next shot; RunEncounterCPhase2Scene puts it back to
    // 1.0 s at each start.
    double gap = 1.0;
    std::int32_t tempo = 0, counter = 0, knock = 0;
    double stampA = 0, stampB = 0, stampK = 0;
};
SceneWords Scenes;

// Standing at an end of the hall, the view shows a figure beyond its middle
// as near the middle as it will ever be shown: nothing moves the figure while
// a scene waits for her, and one left near an end of the hall would
// otherwise keep the scene, and the fight, waiting for good.
bool ViewStopsShortOf(std::int32_t x) {
    // The view is taken as 1024 px wide, so its middle is ScrollX + 512.
    const std::int32_t middle = ScrollX + 512;
    return (x < middle && ScrollX <= kHallViewWest) || (x > middle && ScrollX >= kHallViewEast);
}

// She stands under the figure: the scene takes her and the view.
void TakeHer() {
    StageObjectTableRecord& o = StageObjectTable;
    Scenes.state = 2;
    TakeHoldOfHeroine();
    EncounterCFigure.voiceLoop = 0;
    StopSound(kVoiceClip);
    Scenes.savedScroll = ScrollX;
    Scenes.heroX = PlayerState.x;
    Scenes.heroY = PlayerState.y;
    // heroFacing is -1 when she stands right of the figure, so she turns toward it; the figure is
    // later set to -heroFacing to face her, and the blast throws her along -heroFacing, away from
    // it.
    Scenes.heroFacing = PlayerState.x >= o.x[kFigure] ? -1 : 1;
}

// The figure floats up to the top of the hall, then speaks `line`.
void RiseThenSpeak(std::int32_t pose, std::int32_t line) {
    StageObjectTableRecord& o = StageObjectTable;
    Body() = pose;
    // One pixel per call, not timed, so the rise follows the frame rate; it stops at y 250, the
    // same top the hit reaction's platform climb stops at.
    o.y[kPlatform] -= 1;
    if (o.y[kPlatform] < 251) {
        o.y[kPlatform] = 250;
        Scenes.state = 3;
        OpenLine(Scene(), line);
    }
    o.y[kFigure] = o.y[kPlatform];
}

void ClearLine() { CloseLine(Scene()); }

void HoldHer() {
    // Called every frame the scene holds her, so whatever moved her or the view since the last
    // frame is undone.
    ScrollX = Scenes.savedScroll;
    PlayerState.x = Scenes.heroX;
    PlayerState.y = Scenes.heroY;
    PlayerState.facing = Scenes.heroFacing;
}

void GazeAtBomb() {
    PlayerState.pose = 22;
    PlayerGazeTarget.x = StageObjectTable.x[kBomb];
    PlayerGazeTarget.y = StageObjectTable.y[kBomb];
}

std::int32_t FirstHitScene(std::int32_t hitPose) {
    StageObjectTableRecord& o = StageObjectTable;
    o.facing[kFigure] = Scenes.figureFacing;
    const std::int32_t x51 = o.x[kFigure];
    // She counts as shown when at least 100 px inside both edges: with ScrollX 1000 any x from
    // 1101 to 1923, or anywhere ViewStopsShortOf says the view can get no nearer.
    const bool onScreen = (ScrollX < x51 - 100 && x51 + 100 < ScrollX + 1024) || ViewStopsShortOf(x51);
    // The scene also waits for the heroine to be on the floor, at y 640 or more.
    if (Scenes.state == 1 && onScreen && PlayerState.y >= 640) TakeHer();
    if (Scenes.state == 2) RiseThenSpeak(hitPose, 31);
    if (Scenes.state == 3) {
        Body() = 29;
        o.facing[kFigure] = -Scenes.heroFacing;
        if (LineRead()) {
            Scenes.state = 4;
            ClearLine();
            // Stage 1 turns on RunPhase2Fire's steady fire of one shot per 0.05 s once the fight
            // resumes.
            Phase2Stage = 1;
            Scenes.stampA = GameNow();
            UpdateEncounterCProjectiles(0, 0, 0, 0, 0);
            EncounterCFigure.projectileMode = 1;
        }
    }
    if (Scenes.state == 4) {
        // A first volley, its shots ever closer together.
        if (MoreThanElapsed(Scenes.stampB, GameNow(), Scenes.gap)) {
            // The gap runs 1.0, 0.9, … down by 0.1 per shot until it is at or under 0.05, then is
            // set to exactly 0.05 and stays there, which lets the end test below compare with ==.
            Scenes.gap = Scenes.gap <= 0.05 ? 0.05 : Scenes.gap - 0.1;
            Scenes.stampB = GameNow();
            Shoot();
        }
        // Both must hold: 4 s since the line was read, and the volley at its fastest.
        if (MoreThanElapsed(Scenes.stampA, GameNow(), 4.0) && Scenes.gap == 0.05) {
            Scenes.state = kEncounterCDone;
            RewindSound(kVoiceClip);
            LetGoOfHeroine(kHoldKeys);
            EncounterCFigure.voiceLoop = 1;
        }
    }
    // From TakeHer until the scene ends, the heroine and the view are pinned each frame.
    if (Scenes.state >= 2 && Scenes.state != kEncounterCDone) HoldHer();
    return Scenes.state;
}

std::int32_t ClosingScene(std::int32_t arg) {
    StageObjectTableRecord& o = StageObjectTable;
    const std::int32_t x51 = o.x[kFigure];
    // The closing needs her within 300 px of the view's middle, and the heroine within 200 px of
    // her and on the floor.
    const bool midView = std::abs(ScrollX + 512 - x51) < 300 || ViewStopsShortOf(x51);
    if (Scenes.state == 1 && midView && std::abs(PlayerState.x - x51) < 200 && PlayerState.y >= 640) TakeHer();
    if (Scenes.state == 2) RiseThenSpeak(21, 32);
    if (Scenes.state == 3) {
        Body() = 21;
        o.facing[kFigure] = -arg;
        if (LineRead()) {
            Scenes.state = 4;
            ClearLine();
            Scenes.stampA = GameNow();
            // The gesture is replayed at tempo 100, 90, … 20: after each the tempo drops by 10,
            // and at 10 the loop stops, giving nine gestures of 1.1 s × tempo/100, about 5.9 s in
            // all.
            Scenes.tempo = 100;
            RunLaunchPose(0, kPlatform, 100);
        }
    }
    // Nine gestures, each quicker than the last.
    if (Scenes.state == 4 && RunLaunchPose(1, kPlatform, Scenes.tempo) == kEncounterCDone) Scenes.state = 5;
    if (Scenes.state == 5) {
        Scenes.tempo -= 10;
        if (Scenes.tempo > 10) {
            Scenes.state = 4;
            RunLaunchPose(0, kPlatform, Scenes.tempo);
        } else {
            Scenes.state = 6;
            OpenLine(Scene(), 33);
        }
    }
    if (Scenes.state == 6) {
        Body() = 21;
        o.facing[kFigure] = -arg;
        if (LineRead()) {
            if (Scene() + 1 == 38) {
                Scenes.state = 7;
                ClearLine();
                Scenes.stampA = GameNow();
                // Ten gestures at tempo 5, each 1.1 × 0.05 = 0.055 s.
                Scenes.counter = 10;
                RunLaunchPose(0, kPlatform, 5);
            } else {
                AdvanceLine(Scene(), Scene() + 1);
            }
        }
    }
    // Ten quick ones, and the bomb drops from under the platform.
    if (Scenes.state == 7 && RunLaunchPose(1, kPlatform, 5) == kEncounterCDone) {
        if (--Scenes.counter < 1) {
            Scenes.state = 8;
            o.stepState[kPlatform] = 81;
            o.stepState[kBomb] = 1;
            // The bomb starts 70 px below the platform's y, the same base its fall below is
            // measured from.
            o.x[kBomb] = o.x[kPlatform];
            o.y[kBomb] = o.y[kPlatform] + 70;
            o.rotation[kBomb] = 0;
            o.scale[kBomb] = 1.0f;
            Sound(218);
            Sound(14);
        } else {
            RunLaunchPose(0, kPlatform, 5);
        }
    }
    if (Scenes.state == 8) {
        const double t = GameNow() - Scenes.stampA;
        // t runs from the stamp taken when the quick gestures began. The offset 960t − 960t² rises
        // to 240 px at t = 0.5 s, is 0 again at t = 1 s, and at t = 1.5 s puts the bomb 720 px
        // below its base; it lands once it passes y 630.
        o.y[kBomb] = o.y[kPlatform] + 70 - TruncToInt(960 * t - 960 * t * t);
        GazeAtBomb();
        if (o.y[kBomb] > 630) {
            Scenes.state = 9;
            Sound(147);
            Sound(122);
            o.stepState[kBomb] = 2;
            o.scale[kBomb] = 0.4f;
            o.depth[kBomb] = 0.15f;
            o.y[kBomb] = 640;
            // stampA beats the flame's growth, while stampB times its 5.5 s and 5.89 s marks from
            // landing.
            Scenes.stampA = Scenes.stampB = GameNow();
            Scenes.knock = 0;
        }
    }
    if (Scenes.state == 9) {
        GazeAtBomb();
        // The clamp below makes the scale land on exactly 2.0: from 0.4 it goes 0.8, 1.2, 1.6, 2.0
        // in four beats, about 0.08 s, and the throw starts on the first frame it is there.
        if (Scenes.knock == 0 && o.scale[kBomb] == 2.0f) {
            Scenes.knock = 1;
            Scenes.stampK = GameNow();
        }
        // The flame flares up to twice its size, then dies down.
        if (Tick(Scenes.stampA)) {
            float& s = o.scale[kBomb];
            // For 5.5 s from landing the flame grows; after that it shrinks 0.4 per beat to no
            // less than 0.5, and at 5.89 s the state moves on.
            if (!MoreThanElapsed(Scenes.stampB, GameNow(), 5.5)) {
                s = s + 0.4f >= 2.0f ? 2.0f : s + 0.4f;
            } else if (s >= 0.5f) {
                s -= 0.4f;
                if (s < 0.5f) s = 0.5f;
            }
        }
        if (MoreThanElapsed(Scenes.stampB, GameNow(), 5.89)) {
            Scenes.state = 10;
            o.stepState[kBomb] = 0;
            Scenes.stampA = GameNow();
        }
    }
    if (Scenes.knock == 1) {
        // The blast throws her away from the figure.
        const double t = GameNow() - Scenes.stampK;
        PlayerState.pose = 12;
        // She travels 300 px/s along -heroFacing while y = 640 − 500t + 980t² lifts her about 64
        // px at t ≈ 0.26 s and brings her back past 640 just after t ≈ 0.51 s, about 153 px from
        // where she stood.
        PlayerState.x = Scenes.heroX - TruncToInt(Scenes.heroFacing * t * 300);
        PlayerState.y = TruncToInt(980 * t * t + 640 - 500 * t);
        if (t > 0.2 && PlayerState.y >= 641) {
            Scenes.knock = 2;
            // Her landing point becomes the place HoldHer pins her to from now on.
            Scenes.heroX = PlayerState.x;
        }
    }
    // The platform is released only after she has landed from the throw and 2 s have passed since
    // the flame went out.
    if (Scenes.state == 10 && Scenes.knock == 2 && MoreThanElapsed(Scenes.stampA, GameNow(), 2.0)) {
        Scenes.state = 11;
        Sound(104);
        o.stepState[kPlatform] = 1;
    }
    // stampA is not reset in state 11, so this 3 s also counts from the flame's end, leaving at
    // least 1 s after the platform's release.
    if (Scenes.state == 11 && MoreThanElapsed(Scenes.stampA, GameNow(), 3.0)) {
        Scenes.state = 12;
        OpenLine(Scene(), 38);
    }
    if (Scenes.state == 12) {
        Body() = 21;
        o.facing[kFigure] = -arg;
        // When StepLineGroup reports the run of lines ending at 41 through, the scene reports
        // done.
        if (StepLineGroup(Scene(), 41)) Scenes.state = kEncounterCDone;
    }
    // Pinning is skipped while the throw runs, or HoldHer would put her back each frame and she
    // would never fly.
    if (Scenes.state >= 2 && Scenes.state != kEncounterCDone && Scenes.knock != 1) HoldHer();
    return Scenes.state;
}

}  // namespace

std::int32_t RunLaunchPose(std::int32_t mode, std::int32_t slot, std::int32_t tempo) {
    LaunchWords& w = gLaunch[slot - 30];
    StampAheadToZero(w.stamp, GameNow());
    if (mode == 0) {
        w.state = 1;
        w.stamp = GameNow();
        return w.state;
    }
    const double d = tempo / 100.0;
    // A state with no row leaves poses alone, so calls after the last step change nothing.
    const LaunchRow* row = FindRow(kLaunch, &LaunchRow::state, w.state);
    // Each step lasts its row's wait scaled by tempo/100; sound 218 marks the entry into step 3,
    // the platform's drop.
    if (row != nullptr && MoreThanElapsed(w.stamp, GameNow(), row->wait * d)) {
        w.stamp = GameNow();
        w.state = w.state == 5 ? kEncounterCDone : w.state + 1;
        if (w.state == 3) Sound(218);
        row = FindRow(kLaunch, &LaunchRow::state, w.state);
    }
    if (row != nullptr) {
        StageObjectTableRecord& o = StageObjectTable;
        // The row's pose goes on the figure, 20 slots up, and the platform is placed relative to
        // her y, so it drops 16 px in step 3 and comes back after.
        o.code[slot + 20] = row->pose;
        o.y[slot] = o.y[slot + 20] + row->yOffset;
    }
    return w.state;
}

std::int32_t RunFigureHitReaction(std::int32_t mode, std::int32_t kind, std::int32_t slot) {
    StageObjectTableRecord& o = StageObjectTable;
    const std::int32_t platform = slot - 20;
    StampAheadToZero(Reaction.stampA, GameNow());
    StampAheadToZero(Reaction.stampB, GameNow());
    if (mode == 0) {
        Reaction.state = 1;
        return Reaction.state;
    }
    // The first step after mode 0 chooses the reaction, 10 for a blow that lands or 20 for a leap;
    // either branch starts in this same call.
    if (Reaction.state == 1) {
        Reaction.state = 10;
        const LeapRow* leap = FindRow(kLeaps, &LeapRow::kind, kind);
        // Example: with her y 300, the heroine's 640 and a kind-1 blow, 300 + 38 < 640, so she
        // leaps rather than taking it.
        if (leap != nullptr && o.y[slot] + leap->reach < PlayerState.y) {
            Reaction.state = 20;
            Reaction.lift = leap->lift;
        }
    }
    // Struck from too far below, she leaps up out of reach and her
    // platform follows.
    if (Reaction.state == 20) {
        Reaction.state = 21;
        Reaction.stampA = GameNow();
        Reaction.savedX = o.x[slot];
        Reaction.savedY = o.y[slot];
        Reaction.heroX = PlayerState.x;
        Reaction.heroY = PlayerState.y;
        Reaction.heroFacing = PlayerState.facing;
        // The lift is raised so a leap never lowers her: with the heroine at 640, the figure at
        // 500 and lift 77, 500 < 563, so lift becomes 150 and she lands at 490, 10 px higher.
        if (o.y[slot] < PlayerState.y - Reaction.lift) Reaction.lift = PlayerState.y - o.y[slot] + 10;
    }
    if (Reaction.state == 21) {
        o.facing[slot] = -Reaction.heroFacing;
        o.code[slot] = 17;
        // She is placed at once; the 0.1 s in this state only holds pose 17.
        o.y[slot] = Reaction.heroY - Reaction.lift;
        if (MoreThanElapsed(Reaction.stampA, GameNow(), 0.1)) {
            Reaction.state = 22;
            o.code[slot] = 26;
            EncounterCFigure.poseAlternation = 2;
            Reaction.stampA = GameNow();
        }
    }
    if (Reaction.state == 22) {
        PlaySoundEffect(215, SoundVolumes[1] / 2);
        // The platform climbs one pixel per 0.02 s beat, and the reaction ends once it is within 2
        // px of her, so a rise of 150 px takes about 3 s.
        if (Tick(Reaction.stampA)) o.y[platform] -= 1;
        if (std::abs(o.y[platform] - o.y[slot]) < 2) {
            Reaction.state = kEncounterCDone;
            EncounterCFigure.poseAlternation = 0;
            StopSound(215);
        }
    }
    // A blow that lands: it costs her, and coins fly.
    if (Reaction.state == 10) {
        Reaction.state = 11;
        Reaction.hold = 0.3;
        Reaction.stampA = Reaction.stampB = GameNow();
        Reaction.savedX = o.x[slot];
        Reaction.savedY = o.y[slot];
        Reaction.heroX = PlayerState.x;
        Reaction.heroY = PlayerState.y;
        Reaction.heroFacing = PlayerState.facing;
        std::int32_t damage = 0;
        // Kinds 1 and 2 cost 50 and hold 0.1 s, 3 costs 100 for 0.2 s, 4 costs 150 for 0.5 s;
        // other kinds cost nothing and keep the 0.3 s hold. The heroine's exp grows by the same
        // amount.
        if (kind == 1 || kind == 2) {
            Sound(60);
            damage = 50;
            Reaction.hold = 0.1;
            // Pose 35 shows when the heroine stands no higher than 24 px above her y for kind 1,
            // or at least 28 px below it for kind 2; otherwise 34.
            Reaction.hitPose = PlayerState.y >= o.y[slot] + (kind == 1 ? -24 : 28) ? 35 : 34;
        } else if (kind == 3) {
            Sound(60);
            damage = 100;
            Reaction.hold = 0.2;
            Reaction.hitPose = 34;
        } else if (kind == 4) {
            Sound(159);
            damage = 150;
            Sound(199);
            Reaction.hold = 0.5;
            Reaction.hitPose = 36;
        }
        o.damage[slot] += damage;
        PlayerState.exp += damage;
    }
    if (Reaction.state == 11) {
        o.facing[slot] = -Reaction.heroFacing;
        o.code[slot] = Reaction.hitPose;
        if (Tick(Reaction.stampB)) {
            // Each beat lifts the platform a pixel, to no higher than 250, keeps her on it and
            // drops a coin 200 px above her.
            if (o.y[platform] > 250) o.y[platform] -= 1;
            o.y[slot] = o.y[platform];
            SpawnPickup(o.x[slot], o.y[slot] - 200);
        }
        // The reaction waits both for its hold and for the heroine to be back on the floor at 640.
        if (MoreThanElapsed(Reaction.stampA, GameNow(), Reaction.hold) && PlayerState.y == 640) {
            Reaction.state = kEncounterCDone;
            // Only with the figure's stepState 0 does a blow move the fight on: in stage 0 the
            // first landed blow plays the first-hit scene, and in stage 1 a total of 500 damage
            // while she is within 1000 px of the door's mark starts stage 2, the thinning volleys.
            if (o.stepState[kFigure] == 0) {
                if (Phase2Stage == 0) {
                    Reaction.state = 30;
                    RunEncounterCPhase2Scene(0, Reaction.hitPose);
                } else if (Phase2Stage == 1 && o.damage[slot] >= 500 &&
                           std::abs(Era04Door5 + kEncounterCFigureOffset - o.x[slot]) < 1000) {
                    Phase2Stage = 2;
                }
            }
        }
    }
    if (Reaction.state == 30 && RunEncounterCPhase2Scene(1, Reaction.hitPose) == kEncounterCDone)
        Reaction.state = kEncounterCDone;
    return Reaction.state;
}

std::int32_t RunPlatformKnock(std::int32_t mode, std::int32_t kind, std::int32_t slot) {
    StageObjectTableRecord& o = StageObjectTable;
    StampAheadToZero(Knock.stamp, GameNow());
    if (mode == 0) {
        Knock.state = 1;
        return Knock.state;
    }
    if (Knock.state == 1) {
        Knock.state = 2;
        // The knock starts from the figure's position and sets platform and figure to the same
        // point each beat.
        Knock.x = o.x[slot + 20];
        Knock.y = o.y[slot + 20];
        Knock.stamp = GameNow();
        Knock.direction = PlayerState.facing;
        Knock.counter = 0;
        const KnockRow* row = FindRow(kKnocks, &KnockRow::kind, kind);
        if (row == nullptr) row = &kKnocks[0];
        Knock.amplitude = row->amplitude;
        Knock.vx = row->vx;
        Knock.vy = row->vy;
        Knock.yDirection = row->yDirection;
        // The tilt's sign flips with the heroine's facing at the blow.
        Knock.rock = row->rockBySide * Knock.direction;
    }
    if (Knock.state == 2) {
        o.code[slot + 20] = 24;
        PlatformKnockActive = 1;
        if (Tick(Knock.stamp)) {
            // The angle steps 10° a beat through 0 to 360 and back to 0, one sine cycle per 37
            // beats, about 0.74 s.
            Knock.counter = Knock.counter < 360 ? Knock.counter + 10 : 0;
            o.rotation[slot] =
                TruncToInt(std::sin(Knock.counter * 3.14159265358979323846 / 180.0) * Knock.amplitude) * Knock.rock;
            // The amplitude falls 0.5 per beat: kind 1's 5 dies in 10 beats, kind 4's 25 in 50.
            Knock.amplitude -= 0.5;
            if (Knock.amplitude <= 0) {
                Knock.amplitude = 0;
                o.rotation[slot] = 0;
            }
            // Each speed drops by 1 before it is applied, so kind 4's vx of 40 carries the
            // platform 39 + 38 + … + 1 = 780 px over 40 beats, turned back at the ends.
            Knock.vx = Knock.vx > 0 ? Knock.vx - 1 : 0;
            Knock.vy = Knock.vy > 0 ? Knock.vy - 1 : 0;
            Knock.x += Knock.direction * Knock.vx;
            Knock.y += Knock.yDirection * Knock.vy;
            if (Knock.y > 580) Knock.y = 580;
            o.x[slot] = o.x[slot + 20] = TruncToInt(Knock.x);
            o.y[slot] = o.y[slot + 20] = TruncToInt(Knock.y);
            SpawnPickup(o.x[slot], o.y[slot] + 50);
            // It bounces off the hall's ends and rises.
            if (Knock.x < Era04Door5 + 150) {
                Knock.direction = 1;
                Knock.yDirection = -1;
            }
            if (Knock.x > Era04Door6 - 150) {
                Knock.direction = -1;
                Knock.yDirection = -1;
            }
            // The table's speeds are whole numbers and its amplitudes multiples of 0.5, so all
            // three reach exactly 0 and this test can pass.
            if (Knock.vx + Knock.vy + Knock.amplitude == 0) {
                Knock.state = kEncounterCDone;
                PlatformKnockActive = 0;
            }
        }
    }
    return Knock.state;
}

std::int32_t RunPhase2Fire(std::int32_t mode, std::int32_t slot) {
    StampAheadToZero(Fire.stamp, GameNow());
    if (mode == 0) {
        Fire.state = 1;
        UpdateEncounterCProjectiles(0, 0, 0, 0, 0);
        EncounterCFigure.projectileMode = 1;
        Fire.stamp = GameNow();
        Fire.gap = 0.05;
        return 1;
    }
    // In stage 1 a shot leaves every 0.05 s; stages 0 and 3 shoot nothing.
    if (Phase2Stage == 1 && MoreThanElapsed(Fire.stamp, GameNow(), 0.05)) {
        Fire.stamp = GameNow();
        Shoot();
    } else if (Phase2Stage == 2 && MoreThanElapsed(Fire.stamp, GameNow(), Fire.gap)) {
        // The volleys thin out; once they are sparse and she is close, the
        // figure is ready to close the fight.
        Fire.stamp = GameNow();
        // From 0.05 the gap grows 0.01 per shot and passes 0.3 after about 25 shots; stage 3 then
        // follows as soon as the heroine is within 300 px of the platform, and the second phase's
        // controller waits for her on the floor to close the fight.
        Fire.gap += 0.01;
        if (Fire.gap > 0.3 && std::abs(PlayerState.x - StageObjectTable.x[slot]) < 300) Phase2Stage = 3;
        Shoot();
    }
    return 1;
}

std::int32_t RunEncounterCPhase2Scene(std::int32_t mode, std::int32_t arg) {
    StampAheadToZero(Scenes.stampA, GameNow());
    StampAheadToZero(Scenes.stampB, GameNow());
    StampAheadToZero(Scenes.stampK, GameNow());
    if (mode == 0) {
        Scenes.state = 1;
        // The figure's facing at the start is kept, and FirstHitScene restores it every frame.
        Scenes.figureFacing = StageObjectTable.facing[kFigure];
        Scenes.gap = 1.0;
        return Scenes.state;
    }
    // arg is the hit pose for the first-hit scene and a facing sign for the closing.
    if (mode == 1) return FirstHitScene(arg);
    if (mode == 2) return ClosingScene(arg);
    return Scenes.state;
}

void ResetEncounterCPhase2MoveWords() {
    // Clears all move state so a new fight starts from idle.
    for (auto& w : gLaunch) w = {};
    Reaction = {};
    Knock = {};
    Fire = {};
    Scenes = {};
}
