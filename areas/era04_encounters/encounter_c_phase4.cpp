// Encounter C's last phase: she rides to the far end, the heroine is walked
// to her mark for three lines, nine platforms stand up as a staircase and
// the figure becomes a blade-armed servant that splits whenever it is struck,
// up to ten. When nine have died the last one talks twice, dies, and the hall
// fades out.
#include <cstdlib>

#include "areas/era04_encounters/encounter_c.h"
#include "areas/era04_encounters/encounter_c_servants.h"
#include "areas/era04_encounters/records.h"
#include "areas/era04_stage/records.h"
#include "core/bursts.h"
#include "core/floors.h"
#include "core/hit_tests.h"
#include "core/holds.h"
#include "core/keys.h"
#include "core/pickups.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound_effect.h"
#include "core/sprites/sprites.h"
#include "core/step_helpers.h"
#include "text/text_state.h"

namespace {

// The first body, whose words are servant[1] after UpdatePhase4Servants(0); SplitOff hands out
// slots counting up from it, and its hit box is the reference every servant's hit box is shifted
// from.
constexpr std::int32_t kFigure = kEncounterCSlot;
// The platform the figure rides in on during the opening; platforms 32 to 40 form the staircase.
constexpr std::int32_t kFigurePlatform = 31;
constexpr std::int32_t kVoice = 216;
// The heroine is walked to this x and pinned there from opening state 6 until the opening is done.
constexpr std::int32_t kMarkX = Era04Door5 + 1666;
// Scroll position held while she is walked in and through the talk and the start of the staircase
// (opening states 4 to 9).
constexpr std::int32_t kViewX = Era04Door5 + 1417;
// Kept above every other servant state (0 to 30), so the story's "s.state < kDying" tests mean
// "not yet dying".
constexpr std::int32_t kDying = 40;
// A body's step state while it falls apart.
constexpr std::int32_t kFallingApart = 99;

StageObjectTableRecord& Objects() { return StageObjectTable; }
// The dialogue channel that OpenLine and StepLineGroup share for the opening and the last talks.
std::int32_t& Scene() { return DialogueChannels.finaleLine; }
void Sound(std::int32_t id) { PlaySoundEffect(id, SoundVolumes[1]); }
// Equal x counts as right, giving 1.
std::int32_t FacingToward(std::int32_t fromX) { return PlayerState.x < fromX ? -1 : 1; }

// ---- the controller --------------------------------------------------------------
struct Phase4Words {
    // 1 starts the opening, 2 runs it, 3 runs the servant loop, 4 fades the hall, then
    // kEncounterCDone.
    std::int32_t state = 0;
    // voiceStamp marks the last restart of the looping voice, so speech is timed from it;
    // phaseStamp marks the start of states 3 and 4.
    double voiceStamp = 0, phaseStamp = 0;
};
Phase4Words Phase4;

// ---- the opening ---------------------------------------------------------------------
struct OpeningWords {
    // moving[i] is 1 while platform 30 + i is still flying to its step and 2 once it has landed;
    // frames counts the ticks of the last shape cycle.
    std::int32_t state = 0, frames = 0, moving[11] = {};
    double stamp = 0;
};
OpeningWords Opening;

// ---- the servant loop -------------------------------------------------------------------
struct ServantWords {
    // state: 0 idle, 1 standing, 2 to 5 answering, 10 airborne, 20 dashing, 30 knocked back,
    // kDying; sub is the step within it; offsetX/Y place the chase target relative to the heroine.
    std::int32_t state = 0, sub = 0, offsetX = 0, offsetY = 0;
    std::int32_t knockSpeedX = 0, knockSpeedY = 0, knockDirX = 1, knockDirY = 1;
    double tickStamp = 0, phaseStamp = 0;
};
struct LoopWords {
    ServantWords servant[11];
    // lastSpawned is the highest slot SplitOff has used; story is 0 while fighting and 1 to 5
    // through the two talks; finished becomes kEncounterCDone when the leader has died.
    std::int32_t lastSpawned = kFigure, story = 0, finished = 0;
    // Taken when a talk begins, so both stand frozen where they were for the whole talk.
    std::int32_t savedHeroineX = 0, savedLeaderX = 0, savedLeaderY = 0;
};
LoopWords Loop;

// The answer the heroine's pose calls for, by her pose and where she stands.
struct AnswerPick {
    // dy and dx are the heroine's offsets from the servant (y difference, absolute x distance);
    // state picks the answering state and kind becomes its sub.
    std::int32_t pose, dyLo, dyHi, dxLo, dxHi, state, kind;
    std::int32_t (*routine)(std::int32_t, std::int32_t);
};
// The first matching row wins. Example: pose 217 at dy 0 and 100 px away skips the first 217 row
// (0 to 74) and takes the second, so state 4 and ServantAnswerFAttack with sub 1.
constexpr AnswerPick kAnswerPicks[] = {
    {201, -119, 75, 0, 112, 2, 2, ServantAnswerSAttack},  {201, -119, 75, 113, 168, 2, 1, ServantAnswerSAttack},
    {206, -24, 129, 0, 117, 3, 1, ServantAnswerDAttack},  {208, -24, 129, 0, 117, 3, 1, ServantAnswerDAttack},
    {210, -24, 129, 0, 117, 3, 1, ServantAnswerDAttack},  {217, -80, 145, 0, 74, 2, 2, ServantAnswerSAttack},
    {217, -80, 145, 75, 160, 4, 1, ServantAnswerFAttack}, {213, -107, 128, 0, 145, 2, 2, ServantAnswerSAttack},
    {213, -107, 128, 146, 210, 5, 1, ServantAnswerGAttack},
};
// The answer routine that runs in each answering state.
std::int32_t (*const kAnswerRoutines[6])(std::int32_t, std::int32_t) = {
    nullptr, nullptr, ServantAnswerSAttack, ServantAnswerDAttack, ServantAnswerFAttack, ServantAnswerGAttack};

// How a blow of each kind throws a servant back.
struct BlowRow {
    std::int32_t kind, speedX, speedY, dirY, worth;
};
// Speeds are px per 0.02 s tick and fall by 5 each tick; dirY -1 throws upward. Kind 1 slides
// sideways for 20 ticks and drops for 10, and adds 10 damage and EXP.
constexpr BlowRow kBlows[] = {{1, 100, 50, 1, 10}, {2, 50, 100, -1, 10}, {3, 50, 300, -1, 20}, {4, 50, 300, 1, 30}};

// Both ends count as inside.
bool Within(std::int32_t v, std::int32_t lo, std::int32_t hi) { return lo <= v && v <= hi; }

// Resets both stamps, so each sub's "since" timing starts from here.
void Airborne(ServantWords& s, std::int32_t sub) {
    s.state = 10;
    s.sub = sub;
    s.tickStamp = s.phaseStamp = GameNow();
}

// Aims the servant at a point beside the heroine.
void AimAtHeroine(ServantWords& s, std::int32_t slot, std::int32_t mode) {
    // The same offset is reused by sub 3's stepping calls, so the target moves with her.
    TweenObjectTwoLeg(mode, slot, PlayerState.x + s.offsetX, PlayerState.y + s.offsetY);
}

// One request is used per frame; once slot 60 is taken the request is cleared and dropped. The new
// body starts 100 px against the figure's facing and 40 px above its source, already fluttering
// (sub 2).
void SplitOff() {
    LoopWords& l = Loop;
    StageObjectTableRecord& t = Objects();
    if (ServantSplitRequest.flag != 1) return;
    ServantSplitRequest.flag = 0;
    if (l.lastSpawned >= 60) return;
    const std::int32_t n = ++l.lastSpawned, src = ServantSplitRequest.source;
    t.stepState[n] = 1;
    t.scale[n] = 1.0f;
    t.colour[n] = t.colour[kFigure];
    t.rotation[n] = t.rotation[kFigure];
    t.x[n] = t.x[src] - t.facing[kFigure] * 100;
    t.y[n] = t.y[src] - 40;
    t.facing[n] = t.facing[src];
    t.depth[n] = t.depth[src];
    Airborne(l.servant[n - 50], 2);
}

void StepAirborne(ServantWords& s, std::int32_t n) {
    StageObjectTableRecord& t = Objects();
    const double now = GameNow();
    const double since = now - s.phaseStamp;
    const bool tick = MoreThanElapsed(s.tickStamp, now, 0.02);
    if (tick) s.tickStamp = now;
    if (s.sub == 1) {
        t.code[n] = 25;
        if (tick) {
            t.y[n] += TruncToInt(since * 58);
            t.x[n] -= t.facing[n] * 5;
        }
        if (since > 0.2) {
            s.sub = 2;
            s.tickStamp = s.phaseStamp = now;
        }
    } else if (s.sub == 2) {
        FlutterServant(1, n);
        if (tick) {
            t.y[n] += TruncToInt(11.6 - since * 58);
            t.x[n] -= t.facing[n];
        }
        if (since > 0.4) {
            s.sub = 3;
            s.tickStamp = s.phaseStamp = now;
            // First target 400 px ahead of her in the way she faces.
            s.offsetX = PlayerState.facing * 400;
            s.offsetY = 50 - Random0To99();
            AimAtHeroine(s, n, 0);
        }
    } else if (s.sub == 3) {
        FlutterServant(1, n);
        if (TweenObjectTwoLeg(1, n, PlayerState.x + s.offsetX, PlayerState.y + s.offsetY) == kEncounterCDone) {
            // After each arrival a new point: a draw of 20 gives offsetX 300 and offsetY 30.
            s.offsetX = (50 - Random0To99()) * 10;
            s.offsetY = 50 - Random0To99();
            AimAtHeroine(s, n, 0);
        }
        const std::int32_t floor = FloorHeightAt(t.x[n], t.y[n]);
        // Also true when it has sunk below the floor, since the difference is then negative.
        if (floor - t.y[n] <= 30) {
            s.state = 1;
            s.sub = 0;
            t.code[n] = 45;
            t.y[n] = floor;
            // Too far to walk back into the fight, so it dashes instead of standing.
            if (std::abs(PlayerState.x - t.x[n]) > 500) {
                s.state = 20;
                RunServantDash(0, n);
            }
        }
    }
    // Only while still airborne; a landing has already set y to the floor.
    if (s.state == 10 && t.y[n] > 640) t.y[n] = 640;
}

// Each tick drops a coin and moves by the throw; an axis that meets the hall's bounds loses its
// speed at once. When both speeds reach zero it falls back as airborne sub 1.
void StepKnockedBack(ServantWords& s, std::int32_t n) {
    StageObjectTableRecord& t = Objects();
    const double now = GameNow();
    t.stepState[n] = 1;
    t.code[n] = 55;
    PoseCompositeServant(2, n);
    if (!MoreThanElapsed(s.tickStamp, now, 0.02)) return;
    s.tickStamp = now;
    SpawnPickup(t.x[n], t.y[n] - 70);
    t.x[n] += s.knockSpeedX * s.knockDirX;
    t.y[n] += s.knockSpeedY * s.knockDirY;
    s.knockSpeedX = s.knockSpeedX > 5 ? s.knockSpeedX - 5 : 0;
    s.knockSpeedY = s.knockSpeedY > 5 ? s.knockSpeedY - 5 : 0;
    const auto clamp = [](std::int32_t& v, std::int32_t lo, std::int32_t hi, std::int32_t& speed) {
        if (v < lo || v > hi) {
            v = v < lo ? lo : hi;
            speed = 0;
        }
    };
    clamp(t.x[n], Era04Door5 + 200, Era04Door6 - 200, s.knockSpeedX);
    clamp(t.y[n], 100, 640, s.knockSpeedY);
    if (s.knockSpeedX == 0 && s.knockSpeedY == 0) Airborne(s, 1);
}

// The figure's hit box, set for this body's pose and facing, is moved by this body's offset from
// the figure before testing her attack.
void HitTest(ServantWords& s, std::int32_t n) {
    StageObjectTableRecord& t = Objects();
    SetEncounterCFigureSprite(t.code[n], t.facing[n]);
    const std::int32_t mx = t.x[n] - t.x[kFigure], my = t.y[n] - t.y[kFigure];
    const FigureHitBoxRecord& b = FigureHitBox;
    const std::int32_t r = TestPlayerAttackHit(2, b.left + mx, b.right + mx, b.top + my, b.bottom + my);
    if (r == 0) return;
    // Any blow stops what it was doing; a blow kind without a row leaves the knock speeds as they
    // were.
    s.state = 30;
    s.tickStamp = GameNow();
    s.knockDirX = PlayerState.facing;
    const BlowRow* row = FindRow(kBlows, &BlowRow::kind, r);
    if (row == nullptr) return;   // her guard pushes it back without harm
    s.knockSpeedX = row->speedX;
    s.knockSpeedY = row->speedY;
    s.knockDirY = row->dirY;
    t.damage[n] += row->worth;
    PlayerState.exp += row->worth;
    // A single request record, so two hits in one frame leave only the later source to split from.
    ServantSplitRequest.flag = 1;
    ServantSplitRequest.source = n;
}

// Nine dead: the highest-numbered one still standing leads the last talks.
void ChooseLeader(ServantWords& s) {
    LoopWords& l = Loop;
    StageObjectTableRecord& t = Objects();
    int dead = 0;
    std::int32_t leader = 0;
    for (std::int32_t n = 51; n <= 60; ++n) {
        // One still falling apart cannot lead.
        if (t.code[n] == 0 && t.damage[n] >= 600)
            ++dead;
        else if (t.stepState[n] != 0 && t.stepState[n] != kFallingApart)
            leader = n;
    }
    if (dead < 9) return;
    // No standing body left: slot 52 is stood up to lead.
    if (leader == 0) {
        leader = 52;
        t.stepState[leader] = 1;
        t.code[leader] = 45;
    }
    EncounterCFigure.gazeSlot = leader;
    l.story = 1;
    s.state = 1;
    // Damage counts from zero again, so the 400 threshold in story 3 measures only hits taken
    // after this.
    t.damage[leader] = 0;
}

// Story 1 and 4 wait for a framing shot, 2 and 5 run the two talks, 3 fights until the leader has
// taken over 400 more.
void StepStory(ServantWords& s, std::int32_t n) {
    LoopWords& l = Loop;
    StageObjectTableRecord& t = Objects();
    PlayerStateRecord& p = PlayerState;
    const std::int32_t leader = EncounterCFigure.gazeSlot;
    if (l.story == 0) {
        // Entered once, since kDying is not below kDying.
        if (s.state < kDying && t.stepState[n] != 0 && t.damage[n] >= 600) {
            s.state = kDying;
            s.sub = 1;
        }
        ChooseLeader(s);
        return;
    }
    if (l.story == 1 || l.story == 4) {
        // Both must be at least 100 px inside the 1024 px view and over 300 px apart before a talk
        // starts.
        const bool inView = ScrollX + 100 < p.x && p.x < ScrollX + 924 && ScrollX + 100 < t.x[leader] &&
                            t.x[leader] < ScrollX + 924;
        if (std::abs(t.x[leader] - p.x) > 300 && inView) {
            l.savedHeroineX = p.x;
            l.savedLeaderX = t.x[leader];
            l.savedLeaderY = t.y[leader];
            ++l.story;
            s.sub = 1;
        }
    }
    // Runs every frame of the talk, pinning both at their saved places and making them face each
    // other.
    if (l.story == 2 || l.story == 5) {
        s.state = 0;
        TakeHoldOfHeroine();
        p.pose = 22;
        t.x[leader] = l.savedLeaderX;
        t.y[leader] = l.savedLeaderY;
        p.x = l.savedHeroineX;
        p.y = FloorHeightAt(p.x, p.y);
        if (t.y[leader] != FloorHeightAt(t.x[leader], t.y[leader]))
            FlutterServant(1, leader);
        else
            t.code[leader] = 45;
        const bool heroineRight = p.x >= t.x[leader];
        p.facing = heroineRight ? -1 : 1;
        t.facing[leader] = heroineRight ? 1 : -1;
        const bool first = l.story == 2;
        if (s.sub == 1) {
            s.sub = 2;
            OpenLine(Scene(), first ? 49 : 52);
        } else if (s.sub == 2 && StepLineGroup(Scene(), first ? 51 : 56)) {
            t.damage[leader] = 0;
            LetGoOfHeroine(kHoldKeys);
            l.story = 3;
            // After the first talk the leader flies again; after the second it starts dying.
            if (first)
                Airborne(s, 1);
            else {
                s.state = kDying;
                s.sub = 1;
                s.tickStamp = s.phaseStamp = GameNow();
            }
        }
    }
    if (l.story == 3 && s.state < kDying && t.stepState[n] != 0 && t.damage[leader] > 400) {
        s.state = 0;
        s.sub = 1;
        l.story = 4;
    }
}

// Coins fall every 0.1 s; bursts join after 1 s, and at 1.5 s sub 3 lets the body be removed once
// its parts have finished breaking.
void StepDying(ServantWords& s, std::int32_t n) {
    LoopWords& l = Loop;
    StageObjectTableRecord& t = Objects();
    const double now = GameNow();
    // Marked every frame, so ChooseLeader never picks it and PoseCompositeServant skips it.
    t.stepState[n] = kFallingApart;
    if (s.sub == 1) {
        s.sub = 2;
        s.tickStamp = s.phaseStamp = now;
        t.facing[n] = PlayerState.facing;
        BreakServantParts(0, n);
    }
    if (s.sub != 2 && s.sub != 3) return;
    const auto bursts = [&] {
        SpawnBurst(t.x[n] - t.facing[n] * 15, t.y[n] - 95);
        SpawnBurst(t.x[n], t.y[n] - 70);
    };
    if (MoreThanElapsed(s.tickStamp, now, 0.1)) {
        s.tickStamp = now;
        SpawnPickup(t.x[n], t.y[n] - 70);
        SpawnPickup(t.x[n], t.y[n]);
        if (MoreThanElapsed(s.phaseStamp, now, 1.0)) bursts();
    }
    if (t.y[n] > 640) t.y[n] = 640;
    if (s.sub == 2 && MoreThanElapsed(s.phaseStamp, now, 1.5)) {
        s.sub = 3;
        bursts();
    }
    if (BreakServantParts(1, n) == kEncounterCDone && s.sub == 3) {
        t.stepState[n] = 0;
        t.code[n] = 0;
        s.state = 0;
        // Only the leader's death during the story ends the loop and frees the heroine.
        if (l.story != 0 && n == EncounterCFigure.gazeSlot) {
            l.finished = kEncounterCDone;
            LetGoOfHeroine(kHoldKeys);
        }
    }
}

// The order matters: answers and the floor check run before hit tests, and the story and dying
// steps run last so they can override the state chosen earlier in the frame.
void StepServant(std::int32_t n) {
    LoopWords& l = Loop;
    ServantWords& s = l.servant[n - 50];
    StageObjectTableRecord& t = Objects();
    PlayerStateRecord& p = PlayerState;
    const double now = GameNow();
    // A clock that ran backwards restarts both stamps at now.
    if (now < s.tickStamp) s.tickStamp = s.phaseStamp = now;
    if (t.stepState[n] == 0) return;
    const std::int32_t dx = p.x - t.x[n], adx = std::abs(dx), dy = p.y - t.y[n];
    // B1: an attack coming at it picks its answer.
    if (s.state == 1 && p.facing * t.facing[n] < 0 && adx <= 250) {
        t.depth[n] = kEncounterCFigureDepth;
        for (const AnswerPick& a : kAnswerPicks) {
            if (a.pose != static_cast<std::int32_t>(p.pose) || !Within(dy, a.dyLo, a.dyHi) ||
                !Within(adx, a.dxLo, a.dxHi))
                continue;
            s.state = a.state;
            s.sub = a.kind;
            a.routine(0, n);
            break;
        }
    }
    if (s.state >= 2 && s.state <= 5 && kAnswerRoutines[s.state](s.sub, n) == kEncounterCDone) {
        s.state = 1;
        s.sub = 0;
    }
    // A standing or answering body that lost its floor by more than 40 px starts falling.
    if (s.state >= 1 && s.state <= 9) {
        const std::int32_t floor = FloorHeightAt(t.x[n], 100);
        if (std::abs(floor - t.y[n]) <= 40)
            t.y[n] = floor;
        else
            Airborne(s, 1);
    }
    if (s.state == 10) StepAirborne(s, n);
    // Dashing, knocked-back and dying bodies cannot be struck.
    if (s.state <= 10) HitTest(s, n);
    if (s.state == 20 && RunServantDash(1, n) == kEncounterCDone) {
        Airborne(s, 1);
        t.stepState[n] = 1;
    }
    if (s.state == 30) StepKnockedBack(s, n);
    StepStory(s, n);
    if (s.state == kDying) StepDying(s, n);
}

}  // namespace

std::int32_t Phase4StoryStage() { return Loop.story; }

// True only during the story, for a body marked as falling apart whose own state is no longer
// kDying.
bool Phase4ServantFallenApart(std::int32_t slot) {
    if (slot < 51 || slot > 60 || Loop.story == 0) return false;
    return Objects().stepState[slot] == kFallingApart && Loop.servant[slot - 50].state != kDying;
}

std::int32_t RunEncounterCPhase4(std::int32_t mode) {
    StageObjectTableRecord& t = Objects();
    EncounterCFigureRecord& f = EncounterCFigure;
    if (mode == 0) {
        Phase4.state = 1;
        ReadyFigureForPhase();
        return Phase4.state;
    }
    const double now = GameNow();
    // A clock that ran backwards zeroes both stamps rather than letting elapsed times go negative.
    if (now < Phase4.phaseStamp) Phase4.phaseStamp = Phase4.voiceStamp = 0;
    // Restarts the voice whenever it has stopped while the loop is on.
    if (f.voiceLoop == 1 && !IsSoundPlaying(kVoice)) {
        Sound(kVoice);
        Phase4.voiceStamp = now;
    }
    if (f.speechNumber != 0) UpdateEncounterCSpeech(f.speechNumber, now - Phase4.voiceStamp);
    if (Phase4.state == 1) {
        Phase4.state = 2;
        RunPhase4Opening(0);
    }
    if (Phase4.state == 2 && RunPhase4Opening(1) == kEncounterCDone) {
        Phase4.state = 3;
        Phase4.phaseStamp = now;
        CameraMode = 1;
        UpdatePhase4Servants(0);
    }
    if (Phase4.state == 3) {
        // Standing servants are turned toward her before the step and re-posed after it; 99
        // (falling apart) and 0 are skipped.
        for (std::int32_t n = 51; n <= 60; ++n)
            if (t.stepState[n] == 1) t.facing[n] = FacingToward(t.x[n]);
        if (UpdatePhase4Servants(1) == kEncounterCDone) {
            Phase4.state = 4;
            Phase4.phaseStamp = now;
        }
        for (std::int32_t n = 51; n <= 60; ++n)
            if (t.stepState[n] >= 1 && t.stepState[n] <= 98) PoseCompositeServant(2, n);
    }
    if (Phase4.state == 4) {
        // Fades over one second: at 0.5 s v is 127, and multiplying by 0x01010101 copies it into
        // all four bytes of each colour.
        const std::int32_t v = TruncToInt(255 - (now - Phase4.phaseStamp) * 255);
        if (v >= 0) {
            for (std::int32_t n = 30; n <= 80; ++n) t.colour[n] = static_cast<std::uint32_t>(v) * 0x01010101u;
        } else {
            Phase4.state = kEncounterCDone;
            LetGoOfHeroine(kHoldKeys);
            EncounterCSceneryTints.platformsShown = 0;
        }
    }
    // These run in every state, so projectiles, knock-backs and shocks started earlier still
    // finish.
    if (f.projectileMode == 1) UpdateEncounterCProjectiles(3, 0, 0, 0, 0);
    if (f.knockBackFlag == 1 && HandleEncounterCPlayerHit(2, 0, 0, 0) == kEncounterCDone) f.knockBackFlag = 0;
    if (ShockRunning == 1 && RunPlayerShock(1) == kEncounterCDone) ShockRunning = 0;
    PlayerGazeTarget.x = t.x[f.gazeSlot];
    PlayerGazeTarget.y = t.y[f.gazeSlot];
    if (PlayerState.pose == 1) PlayerState.pose = 22;
    return Phase4.state;
}

namespace {

// The figure rides its platform in; she runs to her mark and it speaks.
void StepOpeningArrival(double now) {
    OpeningWords& w = Opening;
    StageObjectTableRecord& t = Objects();
    PlayerStateRecord& p = PlayerState;
    if (w.state == 1) {
        w.state = 2;
        TweenObjectTwoLeg(0, kFigurePlatform, 0, 0);
        t.facing[kFigure] = 1;
        CameraMode = 1;
    }
    if (w.state == 2) {
        if (TweenObjectTwoLeg(2, kFigurePlatform, Era04Door5 + 2300, 250) == kEncounterCDone) {
            w.state = 3;
            t.facing[kFigure] = -1;
        }
        t.x[kFigure] = t.x[kFigurePlatform];
        t.y[kFigure] = t.y[kFigurePlatform];
    }
    if (w.state == 3 && ScrollX > kViewX) {
        TakeHoldOfHeroine();
        PlayerMoveState.runSlideState = 0;
        // State 4 walks her right to the mark, state 5 walks her left.
        w.state = p.x >= kMarkX ? 5 : 4;
    }
    // Walked (running) to her mark from whichever side she stands.
    if (w.state == 4 || w.state == 5) {
        const bool left = w.state == 4;
        const bool there = left ? p.x >= kMarkX : p.x <= kMarkX;
        std::int32_t& key = left ? KeyRightPressed : KeyLeftPressed;
        if (!there) {
            // She is run there by holding the direction key and X.
            key = 1;
            KeyXPressed = 1;
            p.facing = left ? 1 : -1;
        } else {
            key = 0;
            KeyXPressed = 0;
            PlayerMoveState.runSlideState = 0;
            w.state = 6;
        }
    }
    if (w.state == 6) {
        p.x = kMarkX;
        p.facing = 1;
        w.state = 7;
        OpenLine(Scene(), 46, 0);
    }
    if (w.state == 7) {
        ScrollX = kViewX;
        TakeHoldOfHeroine();
        // Lines up to 48 play with her held; the camera is freed afterwards.
        if (StepLineGroup(Scene(), 48)) {
            TakeHoldOfHeroine();
            w.state = 8;
            CameraMode = 0;
            w.stamp = now;
        }
    }
}

// A staircase of platforms comes down toward her.
void StepOpeningStairs(double now) {
    OpeningWords& w = Opening;
    StageObjectTableRecord& t = Objects();
    const PlayerStateRecord& p = PlayerState;
    if (w.state == 8) {
        w.state = 9;
        for (std::int32_t i = 2; i <= 10; ++i) {
            const std::int32_t k = 30 + i;
            t.stepState[k] = 1;
            t.code[k] = 1;
            t.x[k] = t.x[kFigure];
            t.y[k] = 350;
            t.colour[k] = 0xFFFFFFFFu;
            t.scale[k] = 1.0f;
            t.rotation[k] = 0;
            // Each platform gets its own depth just past hers, 0.001 apart.
            t.depth[k] = p.depth + static_cast<float>(i) * 0.001f;
        }
    }
    if (w.state == 9) {
        w.state = 10;
        for (std::int32_t i = 2; i <= 10; ++i) {
            TweenObjectTwoLeg(0, 30 + i, 0, 0);
            w.moving[i] = 1;
        }
    }
    if (w.state == 10) {
        bool anyMoving = false;
        for (std::int32_t i = 2; i <= 10; ++i) {
            if (w.moving[i] != 1) continue;
            // A staircase down toward the heroine, one step every 90 px.
            if (TweenObjectTwoLeg(2, 30 + i, Era04Door5 + 2390 - i * 90, i * 20 + 230) == kEncounterCDone)
                w.moving[i] = 2;
            else
                anyMoving = true;
        }
        // The next state waits for all nine platforms.
        if (!anyMoving) {
            w.state = 11;
            w.stamp = now;
        }
    }
}

// The figure takes its fighting shape.
void StepOpeningShape(double now) {
    OpeningWords& w = Opening;
    StageObjectTableRecord& t = Objects();
    std::int32_t& body = t.code[kFigure];
    if (w.state == 11) {
        body = 40;
        // The figure holds body 40 for 1.5 s before its posing starts.
        if (MoreThanElapsed(w.stamp, now, 1.5)) {
            w.state = 12;
            PoseCompositeServant(0, kFigure);
        }
    }
    if (w.state == 12 && PoseCompositeServant(1, kFigure) == kEncounterCDone) {
        w.state = 13;
        body = 43;
        w.stamp = now;
    }
    if (w.state == 13) {
        if (MoreThanElapsed(w.stamp, now, 0.1)) {
            w.stamp = now;
            ++body;
            Sound(160);
            // Steps 44, 45, 46 at 0.1 s each; the step to 47 is turned back to 46 and ends the
            // run.
            if (body == 47) {
                body = 46;
                Sound(112);
                w.state = 14;
            }
        }
        PoseCompositeServant(2, kFigure);
    }
    if (w.state == 14) {
        body = 43;
        PoseCompositeServant(2, kFigure);
        if (MoreThanElapsed(w.stamp, now, 0.5)) {
            w.state = 15;
            w.frames = 0;
            w.stamp = now;
        }
    }
    if (w.state == 15 && MoreThanElapsed(w.stamp, now, 0.1)) {
        // Twelve 0.1 s ticks cycling 43 to 46, so about 1.2 s.
        if (++w.frames >= 12) w.state = 16;
        w.stamp = now;
        body = body + 1 >= 47 ? 43 : body + 1;
        Sound(160);
        PoseCompositeServant(2, kFigure);
    }
}

}  // namespace

std::int32_t RunPhase4Opening(std::int32_t mode) {
    OpeningWords& w = Opening;
    PlayerStateRecord& p = PlayerState;
    EncounterCFigureRecord& f = EncounterCFigure;
    const double now = GameNow();
    if (mode == 0) {
        w.state = 1;
        f.voiceLoop = 0;
        StopSound(kVoice);
        f.speechNumber = 0;
        return w.state;
    }
    // The three steps run in order each frame, so a state reached in one is handled by the next in
    // the same frame.
    StampAheadToNow(w.stamp, now);
    StepOpeningArrival(now);
    StepOpeningStairs(now);
    StepOpeningShape(now);
    if (w.state == 16) {
        LetGoOfHeroine(kHoldKeys);
        w.state = kEncounterCDone;
    }
    // From her mark onward she stays pinned there, facing right, until the opening ends.
    if (w.state >= 6 && w.state != kEncounterCDone) {
        p.x = kMarkX;
        p.facing = 1;
    }
    if (w.state >= 4 && w.state <= 9) ScrollX = kViewX;
    return w.state;
}

std::int32_t UpdatePhase4Servants(std::int32_t mode) {
    LoopWords& l = Loop;
    StageObjectTableRecord& t = Objects();
    const double now = GameNow();
    // Only the first body stands; slots 52 to 60 are cleared and wait for SplitOff.
    if (mode == 0) {
        l.story = 0;
        l.lastSpawned = kFigure;
        l.finished = 0;
        ServantSplitRequest = ServantSplitRequestRecord{};
        for (ServantWords& s : l.servant) s = ServantWords{};
        l.servant[1].state = 1;
        l.servant[1].tickStamp = now;
        t.stepState[kFigure] = 1;
        t.damage[kFigure] = 0;
        for (std::int32_t n = 52; n <= 60; ++n) {
            t.stepState[n] = 0;
            t.damage[n] = 0;
        }
        return l.finished;
    }
    // Run before the servants step, so a new body is stepped in the frame it appears.
    SplitOff();
    for (std::int32_t n = 51; n <= 60; ++n) StepServant(n);
    // The view creeps toward the one she is to look at.
    const std::int32_t gx = t.x[EncounterCFigure.gazeSlot];
    // The view moves 2 px a frame toward the gaze target, only while she stays well inside it.
    if (ScrollX + 200 < PlayerState.x && PlayerState.x < ScrollX + 824) {
        if (gx < ScrollX + 150) ScrollX -= 2;
        if (gx > ScrollX + 874) ScrollX += 2;
    }
    return l.finished;
}

void ResetEncounterCPhase4Words() {
    Phase4 = {};
    Opening = {};
    Loop = {};
}

std::int32_t EncounterCPhase4State() { return Phase4.state; }
