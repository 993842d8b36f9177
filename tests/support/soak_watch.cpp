#include "support/soak_watch.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <sstream>

#include "areas/era00_era01/calls.h"
#include "areas/era00_era01/era01/middle.h"
#include "areas/era00_era01/records.h"
#include "areas/era02/records.h"
#include "areas/era03/field_fighter.h"
#include "areas/era03/records.h"
#include "areas/era04_encounters/encounter_a.h"
#include "areas/era04_encounters/encounter_b.h"
#include "areas/era04_encounters/encounter_c.h"
#include "areas/era04_encounters/encounter_c_servants.h"
#include "areas/era04_encounters/records.h"
#include "areas/era04_stage/records.h"
#include "areas/era04_stage/soldiers.h"
#include "areas/finale/records.h"
#include "core/floors.h"
#include "core/game_flow.h"
#include "core/holds.h"
#include "core/area_flags.h"
#include "core/dialogue.h"
#include "core/keys.h"
#include "core/menu_words.h"
#include "core/player.h"
#include "support/area_run.h"
#include "support/roads/encounter_c.h"
#include "text/game_over.h"
#include "text/menu.h"
#include "text/menu_state.h"
#include "text/text_state.h"

namespace {

constexpr std::int32_t kViewWidth = 1024, kViewHeight = 768;
// Her feet this far below the view's foot still show her head.
constexpr std::int32_t kFigureHeight = 180;

// The active and the left areas, one digit each.
std::int32_t AreaFlags() {
    return (((Era00AreaFlag * 4 + Era01AreaFlag) * 4 + Era02AreaFlag) * 4 + Era03AreaFlag) * 4 + Era04AreaFlag;
}

bool OnStage() { return GameFlow.phase == 1 && GameFlow.gameOverRunning == 0; }

bool LineShown() {
    for (std::int32_t line : DialogueLineWords())
        if (line != 0) return true;
    return false;
}

// Drawn at all: a scene that keeps her off the stage (the pet's scene before
// she comes home, the lift's ride) leaves her figure out.
bool Drawn() { return PlayerFigureShown == 1 && PlayerState.pose != 0; }

bool InTheView() {
    const std::int32_t sx = PlayerState.x - ScrollX;
    return sx >= 0 && sx <= kViewWidth && PlayerState.y >= 0 && PlayerState.y <= kViewHeight + kFigureHeight;
}

using Test = bool (*)();

bool AnyHolds(std::initializer_list<Test> tests) {
    for (Test t : tests)
        if (t()) return true;
    return false;
}

// The scenes that turn the view away from her on purpose, to show what she
// is told of: a scene that holds her takes the view for itself (camera mode
// 99: the final section's pans, the teacher's reveal, the pan to the arena's
// officer after enemy 2).
bool ViewTurnedAway() {
    return AnyHolds({
        [] { return CameraMode == 99 && (MessageBoxOpen == 1 || EventHoldsPlayer == 1); },
        // Enemy 2's yielding scene, which only its third guard break lets
        // begin, pans the view over to boss 1 (camera mode 99) and walks her
        // back into it. The wall hazard, still stepped through the scene,
        // lets go of her as its throw ends, so she may have walked off
        // anywhere meanwhile.
        [] { return Era03ArenaEncounter.controllerState == 5 && Era03ArenaEnemy2.guardBreaks >= 3; },
        // Era04's rooms keep their views inside their doors (58 px past
        // doors 4, 5 and 6, 53 px short of door 5): standing in a door's
        // frame she is at the edge of the room's view, between the two
        // rooms' pictures.
        [] {
            if (Era04AreaFlag != 1) return false;
            for (std::int32_t door : {Era04Door4, Era04Door5, Era04Door6})
                if (PlayerState.x > door - 60 && PlayerState.x < door + 60) return true;
            return false;
        },
    });
}

// The scenes that put her somewhere of their own, further than a step from
// where she stood (the gate between the home area and the field, which moves
// the world's origin under her, shows in the areas' change).
bool SceneMovedHer() {
    return AnyHolds({
        // The opening brings her into the house to the pet after its first
        // line, wherever she had walked to.
        [] { return Era00AreaFlag == 1 && Era00StoryPhase == 1 && PlayerState.x == 1100; },
    });
}

// The scenes that keep her in one place while they strike her until she
// plays them.
bool PinnedOnPurpose() {
    return AnyHolds({
        // The home area's sparring: her friend's pushes take 1 HP each until
        // her kicks drive her friend back.
        [] { return Era00AreaFlag == 1 && Era00StoryPhase == 1; },
        // Round 3 at an end of the ring: close combat's hops and strikes at
        // the west end, the leap attacks at the east, keep her there for as
        // long as she stays; each time they let her go, a walk toward the
        // opponent takes her out (the round's flow test walks her out of
        // both).
        [] {
            const std::int32_t x = PlayerState.x - Era02Anchor1;
            return TournamentBoundsLock == 1 && TournamentState.state == 3 && Round3Opponent.frame != 0 &&
                   (x <= kRingLeft + SoakWatch::kPinReach || x >= kRingRight - SoakWatch::kPinReach);
        },
        // The queen's answer to her standing at an end of the room: chains of
        // slashes, each round followed by 0.2 s in which a walk takes her
        // back into the fight.
        [] {
            const std::int32_t x = PlayerState.x;
            return BossMusicFlag == 1 && (x <= Era04Door6 + 182 || x >= Era04Door6 + 4900);
        },
    });
}

struct Print {
    std::uint64_t h = 1469598103934665603ull;
    void operator()(std::int64_t v) {
        h ^= static_cast<std::uint64_t>(v);
        h *= 1099511628211ull;
    }
};

bool InThePicture(std::int32_t x) { return x >= ScrollX && x <= ScrollX + kViewWidth; }

bool Round2sEnd() { return TournamentState.state == 2 && Round2Opponent.depth == 0.35f; }

// Where a fight's opponents stand: the x and y of each.
using Places = std::vector<std::pair<std::int32_t, std::int32_t>>;

}  // namespace

void FightProgress::Falls(std::int32_t value, std::int32_t end) { marks.push_back({std::max(value, end), kFalls}); }
void FightProgress::Rises(std::int32_t count, std::int32_t end) { marks.push_back({std::min(count, end), kRises}); }
void FightProgress::Moves(std::int32_t phase) { marks.push_back({phase, kMoves}); }

void FightBest::TakeAfresh(const FightProgress& now) {
    best_ = now.marks;
    seen_.assign(best_.size(), {});
    for (std::size_t i = 0; i < best_.size(); ++i) seen_[i].push_back(best_[i].value);
}

bool FightBest::TakeIn(const FightProgress& now) {
    const std::vector<FightProgress::Mark>& marks = now.marks;
    bool same = marks.size() == best_.size();
    for (std::size_t i = 0; same && i < marks.size(); ++i) same = marks[i].way == best_[i].way;
    if (!same) {
        // Another fight's words: it begins here.
        best_ = marks;
        seen_.assign(marks.size(), {});
        for (std::size_t i = 0; i < marks.size(); ++i) seen_[i].push_back(marks[i].value);
        return true;
    }
    bool moved = false;
    // Past a phase word that has just moved on: every word after it is that
    // phase's own, a later phase word within it too, and counts afresh from
    // where it stands (the servants laid out anew on the slots the riders
    // left their damage on, under a story word that has not moved).
    bool afresh = false;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const auto [value, way] = marks[i];
        std::int32_t& best = best_[i].value;
        if (way == FightProgress::kMoves) {
            std::vector<std::int32_t>& seen = seen_[i];
            if (afresh) {
                seen.assign(1, value);
            } else if (std::find(seen.begin(), seen.end(), value) == seen.end()) {
                seen.push_back(value);
                afresh = moved = true;
            }
            best = value;
        } else if (afresh) {
            best = value;
        } else if ((way == FightProgress::kFalls && value < best) || (way == FightProgress::kRises && value > best)) {
            best = value;
            moved = true;
        }
    }
    return moved;
}

namespace {

struct FightRow {
    const char* name;
    // Under way with her in it: the game steps it where she is.
    bool (*runs)();
    // Its end reached: the next meeting is another fight. Not under way and
    // not over, it is a fight she has walked off from, which waits for her.
    bool (*over)();
    // What moves it on toward its end: its opponents' HP falling, one
    // beaten, its phase moving on. Her HP lost is none of it, nor is an
    // opponent's answer to her (a guard, a hop, a reaction, a volley): a
    // fight whose opponents only strike her or answer her blows can stand
    // for good.
    void (*progress)(FightProgress& p);
    // How long it may go without moving on, in seconds on the stage: with
    // her engaged, and met.
    FightLimits limits;
    void (*places)(Places& places);
    // A fight whose opponents stand in their room before it begins is one
    // from the first hold its owner takes of her (the meeting) until it
    // ends, not while she keeps away from figures that wait for her. The
    // rest run only once they have her: the ring's marker, a talk or an
    // intro came first.
    const HoldOwner* meeting = nullptr;
    // Whether it has her now, for a fight that may wait for her to come
    // on: its opponents out of sight at their end of the room, or keeping
    // out of her reach while she keeps to an end of the ring. Its count
    // waits meanwhile; the rest have her while they run.
    bool (*engaged)() = nullptr;
    // What a copy stood up again at her defeat puts back of what the fight
    // itself did as her HP ran out (the final fight stops its music and its
    // flag with it).
    void (*standUp)() = nullptr;
    // Whether the game has handed its opponent back whole (the view lays the
    // field's creature out afresh at each of its places): while it stands
    // so, its best is taken afresh, so that what she does to it counts from
    // whole again, its stand going on.
    bool (*whole)() = nullptr;
    // What its words remember of an earlier fight, forgotten as it is met
    // anew (not as she comes back to it).
    void (*fresh)() = nullptr;
    // Where the stair its opponents may stand high up on begins (the x of
    // its lowest step), or 0 with none: she climbs it to reach them.
    std::int32_t (*stairFoot)() = nullptr;
    // How long a player who tries goes at it, in seconds, where longer than
    // her minute: opponents hovering out of her standing reach, or up a
    // stair, are met by jumps and climbs that land a blow only now and then.
    int trySeconds = 0;
    // Where what it shoots at her flies, where a blow of hers turns it back
    // (the turret's shots, which D's strike meets in the first outfit): a
    // player who tries meets each as it comes.
    void (*shots)(Places& shots) = nullptr;
    // Whether its opponents keep off her (they hop off as she comes, dash
    // past her, push her back with their shots, or stand beyond ground she
    // must get over): a player who tries chases them.
    bool chase = false;
    // Whether the step that ends it has been taken (its last rider beaten,
    // its leader fallen apart): its end is due, and only that end, not the
    // step's own progress, gets a player who tries out.
    bool (*lastStep)() = nullptr;
    // Whether it is handed to a player who tries at her defeat. The field's
    // fights hold nothing: a copy stood up where she fell wanders off from
    // them with random keys, anywhere along the field, and the try does not
    // always find its way back. Their stand goes on into the next game,
    // where they are judged at their limits and as the soak ends.
    bool judgedAtHerDefeat = true;
};

// A soldier standing in the picture that `fights` takes for one of the
// fight's own.
bool SoldierInSight(bool (*fights)(int slot)) {
    const Era04SoldierSlotsRecord& s = Era04SoldierSlots;
    for (int i = 1; i <= kSoldierSlots; ++i)
        if (s.frame[i] != 0 && s.hp[i] > 0 && fights(i) && InThePicture(s.x[i])) return true;
    return false;
}

bool SoldiersStand() {
    const Era04SoldierSlotsRecord& s = Era04SoldierSlots;
    if (s.drawFlag != 1) return false;
    for (int i = 1; i <= kSoldierSlots; ++i)
        if (s.frame[i] != 0 && s.reaction[i] != 99) return true;
    return false;
}

// Soldiers whose defeat has played to its end.
std::int32_t SoldiersBeaten() {
    std::int32_t beaten = 0;
    for (int i = 1; i <= kSoldierSlots; ++i) beaten += Era04SoldierSlots.reaction[i] == 99 ? 1 : 0;
    return beaten;
}

void SoldierPlaces(Places& places) {
    const Era04SoldierSlotsRecord& s = Era04SoldierSlots;
    for (int i = 1; i <= kSoldierSlots; ++i)
        if (s.frame[i] != 0 && s.hp[i] > 0) places.emplace_back(s.x[i], s.y[i]);
}

// Soldier fight 2's soldiers that have charged (a march, frame 12) or leapt
// in (frames 10 and 19) since the fight began or gave them their HP back:
// only they fight to a fall. The gathering before the charges never lets
// one fall, whatever her blows take.
struct {
    bool in[kSoldierSlots + 1] = {};
    std::int32_t hp[kSoldierSlots + 1] = {};
    // The second wave has come in: its fighters come with more HP than the
    // first's ever have.
    bool secondWave = false;
} Fight2Charged;
constexpr std::int32_t kFirstWaveHp = 600;

// Encounter A's trial ends once it has thrown its twenty pieces and none
// is left: each thrown, each blow on one (300 HP each, 30 to 60 a blow)
// and each broken or gone moves it on. Its fight begins with the figure's
// HP given (every word after counts afresh from there) and ends with it
// below 0 and no piece left: the fight's pieces, thrown at her while the
// figure stands, are its answers, and count only once it is down.
struct {
    bool live[kEncounterAPieces + 1] = {};
    std::int32_t thrown = 0, gone = 0;
    bool fight = false;
} EncounterAPieces;
constexpr std::int32_t kTrialPieces = 20;
constexpr std::int32_t kTrialPieceHp = 300;

// The second soldier fight's fighters: not soldier 4, not the guard of the
// end its alert chose, nor a soldier of the row still at attention.
bool Fight2Fighter(int i) {
    const int guard = Fight2Side == 1 ? 5 : 3;
    return i != 4 && i != guard && Era04SoldierSlots.frame[i] != 20;
}

// A tournament round is fought once its opponent is out; before, she is
// free to walk the ring and go to its marker when she likes.
template <std::int32_t round>
bool RoundRuns() {
    return TournamentBoundsLock == 1 && TournamentState.state == round && RoundOpponent(round).frame != 0;
}

// The ring's bounds keep her in a round: its opponent gone from the ring
// (beaten, or the tournament moved on) is its end.
template <std::int32_t round>
bool RoundOver() {
    return !RoundRuns<round>();
}

// The field's creature comes whole with its body's HP and its parts.
constexpr std::int32_t kCreatureHp = 10, kCreatureParts = 38;
std::int32_t CreaturePartsOn() {
    const Era03CreaturePartsRecord& c = Era03CreatureParts;
    std::int32_t parts = 0;
    for (int i = 1; i <= c.partCount && i < Era03CreaturePartsRecord::kSize; ++i) parts += c.code[i] != 0 ? 1 : 0;
    return parts;
}

// Encounter C is stepped while she is in its hall, between doors 5 and 6,
// its driver in one phase at a time (1..4; 99 done).
bool InEncounterC(std::int32_t phase) {
    return Era04AreaFlag == 1 && Era04Progress.encounterCDone == 0 && EncounterCPhaseNow() == phase &&
           PlayerState.x >= Era04Door5 && PlayerState.x <= Era04Door6;
}
bool EncounterCPast(std::int32_t phase) {
    return Era04Progress.encounterCDone != 0 || (EncounterCPhaseNow() > phase && EncounterCPhaseNow() <= 99);
}

// Where encounter C's entrance waits for her next: past its first stop,
// on to door 6 and back along the counter to the clerk (a little beyond
// each mark, so that walking at it takes her over); else at the clerk.
std::int32_t EncounterCEntranceMark() {
    const std::int32_t step = EncounterCPhase1Step(), approach = EncounterCApproachStep();
    if (step == 4 && approach == 1) return Era04Door5 + 900 + 100;
    if (step == 4 && approach == 4) return Era04Door6 - 120;
    if (step == 6 && EncounterCBargainState() == 1) return Era04Door5 + 1458 - 100;
    return StageObjectTable.x[kEncounterCSlot];
}

// Encounter C's riders (stage-object slots 32..40, each with its rider 20
// slots above) and its last phase's servants (51, the figure, to 60).
constexpr int kFirstRider = 32, kLastRider = 40, kLastServant = 60;

// The servants she fights: the figure as it waits at the far end, each
// standing, and the leader alone once it is chosen; while the leader waits
// to talk (it speaks once she stands apart from it in view), the spot 400
// px from it on the hall's middle side, where she must stand.
void ServantPlaces(Places& places) {
    const StageObjectTableRecord& t = StageObjectTable;
    const std::int32_t story = Phase4StoryStage(), leader = EncounterCFigure.gazeSlot;
    if (EncounterCPhase4State() <= 2) {
        places.emplace_back(t.x[kEncounterCSlot], t.y[kEncounterCSlot]);
        return;
    }
    if ((story == 1 || story == 4) && leader >= kEncounterCSlot && leader <= kLastServant) {
        const std::int32_t apart = t.x[leader] < Era04Door5 + 1300 ? t.x[leader] + 400 : t.x[leader] - 400;
        places.emplace_back(apart, 640);
        return;
    }
    for (int n = kEncounterCSlot; n <= kLastServant; ++n)
        if ((story == 0 || n == leader) && t.code[n] != 0 && (t.stepState[n] == 1 || t.stepState[n] == 2))
            places.emplace_back(t.x[n], t.y[n]);
}

// A word the fight needs no further: it stands there for good.
constexpr std::int32_t kNoFurther = std::numeric_limits<std::int32_t>::min();

// Round 1's knockout is a blow at the head once its opponent's HP is below
// -500: no HP taken below that brings it nearer.
void Round1Progress(FightProgress& p) { p.Falls(TournamentState.opponentHp, -501); }

// Round 2's fight ends once its opponent's HP is below 650 and its three
// talks, each brought by a blow of its own kind, are done; its end (its
// opponent, beaten, drawn at depth 0.35) hops over her runs and leaps from
// a wall: its answers; three hops that touch her bring its finale.
void Round2Progress(FightProgress& p) {
    p.Falls(TournamentState.opponentHp, 649);
    std::int32_t talked = 0;
    for (std::int32_t talk : Round2TalkEvents) talked += talk == 9 ? 1 : 0;
    p.Rises(talked, 3);
    p.Rises(Round2sEnd(), 1);
    p.Rises(Round2ContactCount, 3);
}

// Round 3 takes its opponent's HP below -300 for each of its six phases,
// then gives it back and moves on a phase (its second talk does the same);
// past the sixth its HP brings nothing nearer. Its talks come as blows land
// either way: each is progress, but only a phase moving on gives its HP
// back, so only the phase counts the HP afresh.
void Round3Progress(FightProgress& p) {
    constexpr std::int32_t kLastPhase = 6;
    p.Moves(std::min(Round3Scene.phase, kLastPhase));
    p.Falls(Round3Scene.phase >= kLastPhase ? kNoFurther : TournamentState.opponentHp, -301);
    p.Moves(Round3Scene.talkTrigger);
}

// Round 4 ends at 5 HP, where its opponent's HP stays until she stands in
// the ring's middle with it.
void Round4Progress(FightProgress& p) { p.Falls(TournamentState.opponentHp, 5); }

void RoundPlaces(Places& places) {
    const TournamentOpponentRecord& o = RoundOpponent(TournamentState.state);
    places.emplace_back(o.x, o.y);
}

bool RoundEngaged() {
    const auto within = [](std::int32_t x, std::int32_t from, std::int32_t to) {
        return x - Era02Anchor1 > from && x - Era02Anchor1 < to;
    };
    // Round 1's opponent turns back toward the middle 300 px from either end
    // of the ring: a heroine who keeps to an end is out of its reach, and it
    // out of hers, until she walks back in. An opponent standing at an end
    // itself has her all the same.
    if (TournamentState.state == 1) return within(PlayerState.x, 300, 2700) || !within(Round1Opponent.x, 300, 2700);
    // Round 2's end: its opponent crawls until she stands in the ring's
    // middle stretch with it in the picture.
    if (Round2sEnd()) return within(PlayerState.x, 349, 2588) && InThePicture(Round2Opponent.x);
    return true;
}

// Field enemy A gone: beaten (its fall), blown away, or away from its post
// until she has been far off; it comes back whole, another fight.
bool FieldEnemyAGone() {
    const std::int32_t s = FieldEnemyARecord.state;
    return s == 0 || (s >= 70 && s <= 72) || s == 90;
}

// A far field's monster in its stretch: a group is stepped there, and
// outside it only while it has her.
template <int g>
bool MonsterRuns() {
    const MonsterGroupRecord& m = MonsterGroupRecords[g];
    const bool stepped = g == 0 ? ScrollX < Era01Anchor40 + 100 || MonsterGroup1HasHer()
                                : ScrollX < Era01Anchor47 + 100 || MonsterGroup2HasHer();
    return Era01AreaFlag == 1 && stepped && m.frame != 0 && m.phase >= 2 && m.phase <= 98 &&
           std::abs(m.x - PlayerState.x) < 1100;
}

// Gone (beaten, taken away at its home, or reset far from her) or hanging
// at its next place with its HP whole: the next to drop is another fight.
// A reset hangs it again within the step it goes, so its phase 0 may never
// be seen.
template <int g>
bool MonsterOver() {
    return MonsterGroupRecords[g].phase <= 1;
}

template <int g>
void MonsterProgress(FightProgress& p) {
    p.Falls(MonsterGroupRecords[g].hp, 0);
}

template <int g>
void MonsterPlaces(Places& places) {
    places.emplace_back(MonsterGroupRecords[g].x, MonsterGroupRecords[g].y);
}

template <int g>
bool MonsterEngaged() {
    return InThePicture(MonsterGroupRecords[g].x);
}

bool AllTowerFloorsOut() {
    const FloorGateStateRecord& f = FloorGateState;
    return f.level1 == 1 && f.level2 == 1 && f.level3 == 1;
}

// The field encounter's actor n (1..3), and the tower's floor it leaves
// out as it goes in.
const EncounterTrioActor& TrioActor(int n) { return EncounterTrio.actor[n - 1]; }
std::int32_t TowerFloorOut(int n) {
    const FloorGateStateRecord& f = FloorGateState;
    return n == 1 ? f.level1 : n == 2 ? f.level2 : f.level3;
}
// Its stretch, which its actors roam, begins 628 px past its idle spot.
constexpr std::int32_t kEncounterStretch = Era01Anchor54 + 628;

// The encounter's actors still to send into the tower, drawn.
bool EncounterActorLeft(int n) { return TowerFloorOut(n) == 0 && TrioActor(n).frame != 0; }

// Each fight's limits are half as long again as the longest it went without new
// progress in clean long soaks (half an hour of random keys, no fight judged
// meanwhile), rounded up to 5 s, counted as the watch counts: each fight its
// own stand, which runs only while she is in it and goes on across her defeat
// and the title: some 12,000, at least 180 at each of the soak's starts.
// Longest, in seconds engaged and met: the sparring 701, field enemy A 155 and
// 187, the field's arena 99 and 120, the turret 142 and 146, monster group 1
// 266 and 313, monster group 2 325 and 369, the field encounter 150 and 442
// (random keys seldom land a blow on its figures: it stands for as long as she
// stays), round 1 519 and 1037 (she keeps to an end of the ring), round 2 1219
// (its three talks), round 3 315, round 4 162, the Era03 duel 310 (where its
// earlier limit handed it to a player who tries), the creature 317, the fighter
// 270, the arena 216 and 518 (enemy 2, waiting for her in its corner), soldier
// fight 1 114, soldier fight 2 295 and 326, encounter A 74 and 98, encounter B
// 419 and 560, encounter C's entrance 283, its platform fight 1168 and 1452,
// its riders 1146 and 1374, its waves 727 and 1164, its servants 1121 and 1452
// (random keys rarely reach a figure hovering or up a stair: those are judged
// as the soak ends), the final fight 321.
const FightRow kFights[] = {
    // The field's fights come first, in the road's order.
    //
    // The home area's sparring: her friend pushes her back (1 HP) whenever
    // she comes within its reach, and only her kicks drive it back (a
    // block by a few px, a dodge by some 18); she is through at x 450,
    // which its pushes let her reach only once it stands at 515. Its step
    // forward after 3 s without a kick takes ground back: no progress, and
    // no loss of the best either. It is the story's step 29, which nothing
    // outside the story marks.
    {.name = "the home area's sparring",
     .runs = [] { return Era00AreaFlag == 1 && Era00StoryPhase == 1 && Era00StoryStep() == 29; },
     .over = [] { return Era00StoryPhase >= 2 || (Era00StoryPhase == 1 && Era00StoryStep() > 29); },
     .progress = [](FightProgress& p) { p.Rises(Era00SceneActors.actorEX, 515); },
     .limits = {1055, 1055},
     .places = [](Places& places) { places.emplace_back(Era00SceneActors.actorEX, Era00SceneActors.actorEY); },
     .judgedAtHerDefeat = false},
    // Field enemy A guards its post at any height: within its reach it
    // shoves her back or throws her, and only HP lost (its fall) or a blow
    // that blows it away gets her past. Its answers (a knock-back of the
    // second weapon's) take no HP. It is stepped wherever she is: walked
    // off from, it waits at its post as it stood.
    {.name = "field enemy A",
     .runs = [] {
         const FieldEnemyAStateRecord& e = FieldEnemyARecord;
         return Era01AreaFlag == 1 && e.state >= 2 && !FieldEnemyAGone() && std::abs(PlayerState.x - e.x) < 1100;
     },
     .over = FieldEnemyAGone,
     .progress = [](FightProgress& p) { p.Falls(FieldEnemyARecord.hp, 0); },
     .limits = {235, 285},
     .places = [](Places& places) { places.emplace_back(FieldEnemyARecord.x, FieldEnemyARecord.y); },
     .engaged = [] { return InThePicture(FieldEnemyARecord.x); },
     .judgedAtHerDefeat = false},
    // The field's arena keeps her, come from the west, at its line while a
    // wave runs. Wave 2 ends with the fourth throw after its talk (she is
    // within its grab at the line), wave 4 and its replay as her blows
    // drain the enemy's EXP pool. Wave 1 ends only at the gate's talk far
    // to the west and wave 3 by a pick-up: neither is a fight here, and
    // while wave 3 runs it waits. Met at the first hold the waves take of
    // her: the enemy's grab reaches the line.
    {.name = "the field's arena",
     .runs = [] {
         const ArenaStateRecord& a = ArenaState;
         return Era01AreaFlag == 1 && a.waveHold != 0 && a.heroineEast == 0 && Era01Progress >= 1 &&
                a.clearedWaves != 1 && std::abs(ScrollX + 500 - Era01Anchor22) < 2500 &&
                PlayerState.x >= Era01Anchor22 - 1100;
     },
     .over = [] { return ArenaState.waveHold == 0; },
     .progress = [](FightProgress& p) {
         const ArenaStateRecord& a = ArenaState;
         p.Moves(a.clearedWaves);
         p.Rises(a.clearedWaves == 0 ? ArenaWaveThrows() : 0, 4);
         p.Falls(a.clearedWaves >= 2 ? a.expPool : kNoFurther, -1);
     },
     .limits = {150, 180},
     .places = [](Places& places) { places.emplace_back(ArenaEnemy.x, ArenaEnemy.y); },
     .meeting = &kArenaHold,
     .engaged = [] { return InThePicture(ArenaEnemy.x) && PlayerState.x >= Era01Anchor22 - 400; },
     .judgedAtHerDefeat = false},
    // The turret bars the way in front of it to a heroine come from the
    // west. Its own shot sent back (met in D's strike pose, or guarded in
    // the second weapon) stuns it, and a blow on it stunned, or any blow of
    // the second weapon, sets off its blast chain. Without D or the second
    // weapon nothing of hers reaches it: no fight. It rises whole again as
    // she walks up to it stunned: while it stands so, its best is taken
    // afresh, as the Era03 creature's is. The view leaving its place takes
    // it away, to lay it out whole at the next place the view comes to:
    // another meeting.
    {.name = "the turret",
     .runs = [] {
         const AnchorObstacleStateRecord& t = AnchorObstacleState;
         return Era01AreaFlag == 1 && t.state >= 2 && t.state <= 4 && PlayerState.x < t.x &&
                t.x - PlayerState.x < 1100 && (LearnedMoveD == 1 || PlayerState.weaponMode2 == 1);
     },
     .over = [] { return AnchorObstacleState.state == 99 || AnchorObstacleState.state == 0; },
     .progress = [](FightProgress& p) {
         const AnchorObstacleStateRecord& t = AnchorObstacleState;
         p.Rises(t.action >= 6 ? 2 : t.state == 4 ? 1 : 0, 2);
     },
     .limits = {215, 220},
     .places = [](Places& places) { places.emplace_back(AnchorObstacleState.x, AnchorObstacleState.y); },
     .engaged = [] { return InThePicture(AnchorObstacleState.x); },
     .whole = [] { return AnchorObstacleState.state != 4 && AnchorObstacleState.action < 4; },
     .shots = [](Places& shots) {
         if (PlayerState.weaponMode1 != 1) return;
         for (const AnchorObstacleShot& s : AnchorObstacleState.shots)
             if (s.state == 1) shots.emplace_back(s.x, s.y);
     },
     .chase = true,
     .judgedAtHerDefeat = false},
    // Each far field monster keeps ahead of her on her way east and
    // strikes her back; it falls below 1 HP. Its stand-offs and strikes are
    // its answers. The first group's hangs again at its next place once she
    // is far off; the second's follows her as it stood.
    {.name = "monster group 1",
     .runs = MonsterRuns<0>,
     .over = MonsterOver<0>,
     .progress = MonsterProgress<0>,
     .limits = {400, 470},
     .places = MonsterPlaces<0>,
     .engaged = MonsterEngaged<0>,
     .chase = true,
     .judgedAtHerDefeat = false},
    {.name = "monster group 2",
     .runs = MonsterRuns<1>,
     .over = MonsterOver<1>,
     .progress = MonsterProgress<1>,
     .limits = {490, 555},
     .places = MonsterPlaces<1>,
     .engaged = MonsterEngaged<1>,
     .chase = true,
     .judgedAtHerDefeat = false},
    // The field encounter's actors roam its stretch; the tower's walls keep
    // her west of it until she climbs the floors they leave: each floor
    // comes as its actor, its HP gone or struck hard, flees into the tower
    // (the hard blow takes no HP: its flight is progress). A fleeing actor
    // waits for the tower to come into view before it goes in. Met once she
    // stands in their stretch; west of it she has walked off.
    {.name = "the field encounter",
     .runs = [] {
         return Era01AreaFlag == 1 && EncounterFightStepped() && EncounterIntroWords.fightArmed == 1 &&
                !AllTowerFloorsOut() && PlayerState.x >= kEncounterStretch && PlayerState.x < Era01Anchor55 + 150;
     },
     .over = [] { return AllTowerFloorsOut() || Era02EventsUnlocked != 0; },
     .progress = [](FightProgress& p) {
         for (int n = 1; n <= 3; ++n) {
             p.Falls(TrioActor(n).hp, 0);
             p.Rises(EncounterActorFleeing(n), 1);
             p.Rises(TowerFloorOut(n), 1);
         }
     },
     .limits = {230, 665},
     .places = [](Places& places) {
         for (int n = 1; n <= 3; ++n)
             if (EncounterActorLeft(n)) places.emplace_back(TrioActor(n).x, TrioActor(n).y);
     },
     .engaged = [] {
         for (int n = 1; n <= 3; ++n)
             if (EncounterActorLeft(n) && InThePicture(TrioActor(n).x)) return true;
         return false;
     },
     .chase = true,
     .judgedAtHerDefeat = false},
    {.name = "round 1",
     .runs = RoundRuns<1>,
     .over = RoundOver<1>,
     .progress = Round1Progress,
     .limits = {780, 1560},
     .places = RoundPlaces,
     .engaged = RoundEngaged},
    // Counted by new progress alone, round 2 stands for as long as random keys
    // take to land the blows its three talks need (each of its own kind and
    // reach): its limit is past the stage time of a long soak, so it is
    // judged as the soak ends.
    {.name = "round 2",
     .runs = RoundRuns<2>,
     .over = RoundOver<2>,
     .progress = Round2Progress,
     .limits = {1830, 1830},
     .places = RoundPlaces,
     .engaged = RoundEngaged},
    // Round 3 stands 5½ minutes, just past its clean longest (5¼), not half
    // as long again: a try moves a clean round 3 on within seconds, while an
    // HP given back before each phase's end, which lets it fall lower only
    // now and then, needs the shorter limit to be judged within a long soak.
    {.name = "round 3",
     .runs = RoundRuns<3>,
     .over = RoundOver<3>,
     .progress = Round3Progress,
     .limits = {330, 330},
     .places = RoundPlaces,
     .engaged = RoundEngaged},
    {.name = "round 4",
     .runs = RoundRuns<4>,
     .over = RoundOver<4>,
     .progress = Round4Progress,
     .limits = {245, 245},
     .places = RoundPlaces,
     .engaged = RoundEngaged},
    // The duel is stepped only while the view is near it: walked off from,
    // it waits for her as it stood.
    {.name = "the Era03 duel",
     .runs = [] {
         const Era03DuelRecord& d = Era03Duel;
         return d.state == 1 && d.frame != 0 && ScrollX >= d.x - 1200 && ScrollX <= d.x + 500;
     },
     .over = [] { return Era03Duel.state == 99; },
     .progress = [](FightProgress& p) { p.Falls(Era03Duel.hp, 0); },
     .limits = {470, 470},
     .places = [](Places& places) { places.emplace_back(Era03Duel.x, Era03Duel.y); }},
    // The field's creature holds her on the side she came from until she
    // beats it, on her way to the duel and back, moved on by each part she
    // bats back into it and each blow to its body. Walked off from (800 px
    // and more), it waits; the view brings it back whole at each of its
    // places, and while it stands whole its best is taken afresh: its count
    // goes on across her meetings, but what she does to it each time counts.
    {.name = "the Era03 creature",
     .runs = [] {
         const Era03CreaturePartsRecord& c = Era03CreatureParts;
         return c.creatureX != 0 && c.bodyHp > 0 && std::abs(PlayerState.x - c.creatureX) < 800;
     },
     .over = [] { return Era03CreatureParts.bodyHp <= 0; },
     .progress = [](FightProgress& p) {
         p.Falls(Era03CreatureParts.bodyHp, 0);
         p.Falls(CreaturePartsOn(), 0);
     },
     .limits = {480, 480},
     .places = [](Places& places) { places.emplace_back(Era03CreatureParts.creatureX, 640); },
     .whole = [] { return Era03CreatureParts.bodyHp == kCreatureHp && CreaturePartsOn() == kCreatureParts; },
     // A part she knocks off must be batted back into it: a try's blows
     // do that only now and then (clean, up to two minutes).
     .trySeconds = 300},
    // Stepped only while the view is near him.
    {.name = "the Era03 fighter",
     .runs = [] {
         return Era03Fighter.encounterState == 2 && ScrollX >= kEra03FighterAnchor - 1200 &&
                ScrollX <= kEra03FighterAnchor + 500;
     },
     .over = [] { return Era03Fighter.encounterState >= 98; },
     // It falls below 0.
     .progress = [](FightProgress& p) { p.Falls(Era03Fighter.hp, -1); },
     .limits = {410, 410},
     .places = [](Places& places) { places.emplace_back(Era03Fighter.x, Era03Fighter.y); }},
    // Enemy 2 waits in its corner of the arena, not drawn, until she comes
    // within its reach with it in the picture: no fight until they meet.
    // It strikes nothing of its own: it follows her and answers her blows
    // (a landing, its guard, or a throw), so it has her only while it
    // stands before her within a blow's reach; its guard broken moves it on
    // to its yielding. Enemy 3's volley waits, standing, for the view to
    // bring it into the picture. The scenes between them are the arena's
    // own, which its posts keep her in: the fight waits through them.
    {.name = "the Era03 arena",
     .runs = [] {
         const std::int32_t s = Era03ArenaEncounter.controllerState;
         return s == 3 || (s == 5 && Era03ArenaEnemy2.pose != 0) || s == 7;
     },
     .over = [] { return Era03ArenaEncounter.controllerState >= 8; },
     // Boss 1 and enemy 3 fall below 0; enemy 2 yields once three of its
     // guards are broken, whatever its HP.
     .progress = [](FightProgress& p) {
         const Era03ArenaEnemy2Record& e = Era03ArenaEnemy2;
         p.Moves(Era03ArenaEncounter.controllerState);
         p.Falls(Era03ArenaBoss1.hp, -1);
         p.Rises(e.guardBreaks, 3);
         p.Falls(e.guardBreaks >= 3 ? kNoFurther : e.hp, kNoFurther);
         p.Falls(Era03ArenaEnemy3.hp, -1);
     },
     .limits = {325, 780},
     .places = [](Places& places) {
         const std::int32_t s = Era03ArenaEncounter.controllerState;
         if (s == 3) places.emplace_back(Era03ArenaBoss1.x, Era03ArenaBoss1.y);
         if (s == 5) places.emplace_back(Era03ArenaEnemy2.x, Era03ArenaEnemy2.y);
         if (s == 7) places.emplace_back(Era03ArenaEnemy3.x, Era03ArenaEnemy3.y);
     },
     .engaged = [] {
         const std::int32_t s = Era03ArenaEncounter.controllerState;
         const std::int32_t ahead = (Era03ArenaEnemy2.x - PlayerState.x) * PlayerState.facing;
         if (s == 5) return ahead >= 0 && ahead <= 200;
         return s != 7 || InThePicture(Era03ArenaEnemy3.x);
     }},
    // Each soldier fight's soldiers stand in their rows from the moment
    // the fight is armed, the first as she comes into the area. The first
    // is a fight until it gives her the errand (its end, on her return, is
    // a scene); every soldier of it fights, and each blow of hers brings
    // its fall nearer.
    {.name = "soldier fight 1",
     .runs = [] { return SoldiersStand() && Era04Progress.soldierFight1Done == 0 && ErrandState == 0; },
     .over = [] { return Era04Progress.soldierFight1Done != 0 || ErrandState != 0; },
     .progress = [](FightProgress& p) {
         for (int i = 1; i <= kSoldierSlots; ++i) p.Falls(Era04SoldierSlots.hp[i], 0);
         p.Rises(SoldiersBeaten(), kSoldierSlots);
     },
     .limits = {175, 175},
     .places = SoldierPlaces,
     .meeting = &kSoldierFight1Hold,
     .engaged = [] { return SoldierInSight([](int) { return true; }); }},
    // The second's row stands to attention (frame 20), its talk holding
    // her, until she strikes soldier 4: no fight. The alert that follows
    // sends its six fighters (not soldier 4, not the guard of its end) to
    // that end of the room (the side it chose), where they wait, out of
    // sight, for her to bring it into view: they have met her. Her blows
    // take their HP as they gather too, where none of them may fall: it
    // moves on as soldier 4 kneels at its place (the charges' signal, and
    // again as each fighter leaps in), as a fighter that has charged or
    // leapt in loses HP or falls, as the second wave comes in fresh, as the
    // view's stage moves on, and as it ends.
    {.name = "soldier fight 2",
     .runs = [] {
         return SoldiersStand() && Era04Progress.soldierFight1Done == 1 && Era04Progress.soldierFight2Done == 0 &&
                Fight2Side != 0;
     },
     .over = [] { return Era04Progress.soldierFight2Done != 0; },
     .progress = [](FightProgress& p) {
         const Era04SoldierSlotsRecord& s = Era04SoldierSlots;
         for (int i = 1; i <= kSoldierSlots; ++i)
             Fight2Charged.secondWave = Fight2Charged.secondWave || s.hp[i] > kFirstWaveHp;
         // The second wave is a phase: its fighters' HP and the beaten
         // count afresh from where it brings them.
         p.Moves(Fight2Charged.secondWave);
         for (int i = 1; i <= kSoldierSlots; ++i) {
             // Given its HP back (the second wave), it charges afresh.
             if (s.hp[i] > Fight2Charged.hp[i]) Fight2Charged.in[i] = false;
             if (s.frame[i] == 10 || s.frame[i] == 12 || s.frame[i] == 19) Fight2Charged.in[i] = true;
             Fight2Charged.hp[i] = s.hp[i];
             p.Falls(Fight2Charged.in[i] ? s.hp[i] : std::numeric_limits<std::int32_t>::max(), 0);
         }
         p.Rises(s.frame[4] == 18, 1);
         p.Rises(SoldiersBeaten(), kSoldierSlots);
         p.Moves(Era04CameraStage);
     },
     .limits = {445, 490},
     .places = [](Places& places) {
         const Era04SoldierSlotsRecord& s = Era04SoldierSlots;
         for (int i = 1; i <= kSoldierSlots; ++i)
             if (s.frame[i] != 0 && s.hp[i] > 0 && Fight2Fighter(i)) places.emplace_back(s.x[i], s.y[i]);
     },
     .engaged = [] { return SoldierInSight(Fight2Fighter); },
     .fresh = [] { Fight2Charged = {}; }},
    // Its trial moves on with each piece it throws and each that is gone,
    // and with each of her strikes it counts up to the 50 its reward asks
    // for; its fight with the figure's HP, to below 0.
    {.name = "encounter A",
     .runs = [] { return EncounterAFigure.drawn == 1 && Era04Progress.encounterADone == 0; },
     .over = [] { return Era04Progress.encounterADone != 0; },
     .progress = [](FightProgress& p) {
         std::int32_t liveHp = 0, live = 0;
         for (int j = 1; j <= kEncounterAPieces; ++j) {
             const bool up = EncounterAPieceTable.kind[j] != 0;
             EncounterAPieces.thrown += up && !EncounterAPieces.live[j] ? 1 : 0;
             EncounterAPieces.gone += !up && EncounterAPieces.live[j] ? 1 : 0;
             EncounterAPieces.live[j] = up;
             liveHp += up ? EncounterAPieceTable.hitPoints[j] : 0;
             live += up ? 1 : 0;
         }
         EncounterAPieces.fight = EncounterAPieces.fight || EncounterAFigure.hitPoints != 0;
         const std::int32_t thrown = std::min(EncounterAPieces.thrown, kTrialPieces);
         p.Moves(EncounterAPieces.fight ? 1 : 0);
         p.Rises(thrown, kTrialPieces);
         p.Rises(EncounterAPieces.gone, kTrialPieces);
         // Every HP her blows took off the trial's pieces (in its fight the
         // fight's pieces only take this back down).
         p.Rises(kTrialPieceHp * thrown - liveHp, kTrialPieceHp * kTrialPieces);
         p.Falls(EncounterAFigure.hitPoints, -1);
         p.Falls(EncounterAFigure.hitPoints < 0 ? live : kEncounterAPieces, 0);
         p.Rises(EncounterAHitCount, 50);
     },
     .limits = {115, 150},
     // Its pieces, flying about the room, are what her blows must break.
     .places = [](Places& places) {
         places.emplace_back(EncounterAFigure.x, EncounterAFigure.y);
         for (int j = 1; j <= kEncounterAPieces; ++j)
             if (EncounterAPieceTable.kind[j] != 0) places.emplace_back(EncounterAPieceTable.x[j], EncounterAPieceTable.y[j]);
     },
     .meeting = &kEncounterAHold,
     .engaged = [] { return InThePicture(EncounterAFigure.x); },
     .fresh = [] { EncounterAPieces = {}; }},
    // Its shards are its answers. Each stage below the last ends with over
    // 2000 damage and a talk, which raises the stage and sets the damage
    // back to nothing (both a phase); the last ends by a heavy blow at its
    // head alone, once over 10 damage is in.
    {.name = "encounter B",
     .runs = [] { return EncounterBFigure.bodyPose != 0 && Era04Progress.encounterBDone == 0; },
     .over = [] { return Era04Progress.encounterBDone != 0; },
     .progress = [](FightProgress& p) {
         const EncounterBFigureRecord& f = EncounterBFigure;
         p.Moves(f.stage * 2 + (f.damageTotal == 0 ? 1 : 0));
         p.Rises(f.damageTotal, f.stage >= 3 ? 11 : 2001);
     },
     .limits = {630, 840},
     .places = [](Places& places) { places.emplace_back(EncounterBFigure.x, EncounterBFigure.y); },
     .meeting = &kEncounterBHold,
     .engaged = [] { return InThePicture(EncounterBFigure.x); }},
    // Encounter C, in its hall between doors 5 and 6 (door 5 shut behind
    // her from the arrival on), a row for each phase. Its entrance waits for
    // her at three marks, the clerk's bargain for her answers, and moves on
    // with each of its pieces and their steps (a bargain gone round again,
    // an offer declined and asked again, is no progress).
    {.name = "encounter C's entrance",
     .runs = [] { return InEncounterC(1) && EncounterCPhase1Step() >= 2; },
     .over = [] { return EncounterCPast(1); },
     .progress = [](FightProgress& p) {
         p.Moves(EncounterCPhase1Step());
         p.Moves(EncounterCApproachStep());
         p.Moves(EncounterCBargainState());
         p.Moves(EncounterCBargainOffer());
         p.Moves(EncounterCRevealState());
     },
     .limits = {425, 425},
     .places = [](Places& places) { places.emplace_back(EncounterCEntranceMark(), 640); }},
    // The platform fight: her blows on the figure up to the 500 that thin
    // its volleys (a blow meeting it within 1000 px of the hall's middle),
    // then she comes near as they thin, and stands on the floor for its
    // closing scene. The platform knocked away and the figure's leaps are
    // its answers.
    {.name = "encounter C's platform fight",
     .runs = [] { return InEncounterC(2); },
     .over = [] { return EncounterCPast(2); },
     .progress = [](FightProgress& p) {
         p.Moves(Phase2Stage);
         p.Moves(EncounterCPhase2State() >= 4);
         p.Rises(StageObjectTable.damage[kEncounterCSlot], 500);
     },
     .limits = {1755, 2180},
     .places = [](Places& places) {
         places.emplace_back(StageObjectTable.x[kEncounterCSlot], StageObjectTable.y[kEncounterCSlot]);
     },
     .engaged = [] { return InThePicture(StageObjectTable.x[kEncounterCSlot]); },
     .trySeconds = 300},
    // The riders' circle: each rider beaten past 400, or the figure herself
    // past 1500, ends it.
    {.name = "encounter C's riders",
     .runs = [] { return InEncounterC(3) && EncounterCPhase3State() == 1; },
     .over = [] { return EncounterCPast(3) || EncounterCPhase3State() > 1; },
     .progress = [](FightProgress& p) {
         const StageObjectTableRecord& t = StageObjectTable;
         std::int32_t beaten = 0;
         for (int k = kFirstRider; k <= kLastRider; ++k) {
             p.Rises(t.damage[k], 401);
             beaten += t.stepState[k] == 9 ? 1 : 0;
         }
         p.Rises(beaten, kLastRider - kFirstRider + 1);
         p.Rises(t.damage[kEncounterCSlot], 1501);
     },
     .limits = {1720, 2065},
     .places = [](Places& places) {
         const StageObjectTableRecord& t = StageObjectTable;
         for (int k = kFirstRider; k <= kLastRider; ++k)
             if (t.stepState[k] >= 4 && t.stepState[k] <= 7) places.emplace_back(t.x[k], t.y[k]);
         if (places.empty()) places.emplace_back(t.x[kEncounterCSlot], t.y[kEncounterCSlot]);
     },
     .engaged = [] {
         const StageObjectTableRecord& t = StageObjectTable;
         for (int k = kFirstRider; k <= kLastRider; ++k)
             if (t.stepState[k] >= 4 && t.stepState[k] <= 7 && InThePicture(t.x[k])) return true;
         return InThePicture(t.x[kEncounterCSlot]);
     },
     .trySeconds = 300,
     .lastStep = [] {
         const StageObjectTableRecord& t = StageObjectTable;
         int beaten = 0;
         for (int k = kFirstRider; k <= kLastRider; ++k) beaten += t.stepState[k] == 9 ? 1 : 0;
         return beaten == kLastRider - kFirstRider + 1 || t.damage[kEncounterCSlot] >= 1501;
     }},
    // The formation flies into its line and waits for her view, then its
    // riders dive at her wave after wave: each blow on a rider or its
    // platform counts toward the 300 that destroys it; it ends with the
    // last destroyed. The waves going round again are no progress.
    {.name = "encounter C's waves",
     .runs = [] { return InEncounterC(3) && EncounterCPhase3State() == 3; },
     .over = [] { return EncounterCPast(3); },
     .progress = [](FightProgress& p) {
         const StageObjectTableRecord& t = StageObjectTable;
         p.Moves(std::min(EncounterCFormationState(), 7));
         std::int32_t destroyed = 0;
         for (int r = kFirstRider + 20; r <= kLastRider + 20; ++r) {
             p.Rises(t.damage[r], 301);
             destroyed += t.stepState[r] == 99 ? 1 : 0;
         }
         p.Rises(destroyed, kLastRider - kFirstRider + 1);
     },
     .limits = {1090, 1750},
     .places = [](Places& places) {
         const StageObjectTableRecord& t = StageObjectTable;
         for (int r = kFirstRider + 20; r <= kLastRider + 20; ++r)
             if (t.code[r] != 0 && t.stepState[r] != 99) places.emplace_back(t.x[r], t.y[r]);
         if (places.empty()) places.emplace_back(t.x[kEncounterCSlot], t.y[kEncounterCSlot]);
     },
     .engaged = [] {
         const StageObjectTableRecord& t = StageObjectTable;
         for (int r = kFirstRider + 20; r <= kLastRider + 20; ++r)
             if (t.code[r] != 0 && t.stepState[r] != 99 && InThePicture(t.x[r])) return true;
         return false;
     },
     .trySeconds = 300,
     .lastStep = [] {
         for (int r = kFirstRider + 20; r <= kLastRider + 20; ++r)
             if (StageObjectTable.stepState[r] != 99) return false;
         return true;
     }},
    // The last phase: the figure waits at the hall's far end for her view,
    // then each of her blows splits a servant off it, ten at most, each
    // dying at 600 damage; the last, the leader, talks once she stands
    // well apart from it in view, is fought down past 400, and talks again
    // before it dies.
    {.name = "encounter C's servants",
     .runs = [] {
         const std::int32_t s = EncounterCPhase4State();
         return InEncounterC(4) && s >= 2 && s <= 3;
     },
     .over = [] { return EncounterCPast(4) || EncounterCPhase4State() >= 4; },
     .progress = [](FightProgress& p) {
         const StageObjectTableRecord& t = StageObjectTable;
         p.Moves(EncounterCPhase4State());
         p.Moves(Phase4StoryStage());
         std::int32_t split = 0, dead = 0;
         for (int n = kEncounterCSlot; n <= kLastServant; ++n) {
             const bool died = t.code[n] == 0 && t.damage[n] >= 600;
             split += n != kEncounterCSlot && (t.stepState[n] != 0 || died) ? 1 : 0;
             dead += died ? 1 : 0;
             p.Rises(t.damage[n], 600);
         }
         p.Rises(split, kLastServant - kEncounterCSlot);
         p.Rises(dead, kLastServant - kEncounterCSlot);
     },
     .limits = {1685, 2180},
     .places = ServantPlaces,
     .engaged = [] {
         Places places;
         ServantPlaces(places);
         for (const auto& [x, y] : places)
             if (InThePicture(x)) return true;
         return false;
     },
     // The staircase the figure lays down toward her: its lowest step, the
     // last of the nine platforms.
     .stairFoot = [] { return EncounterCPhase4State() >= 3 ? StageObjectTable.x[kLastRider] : 0; },
     .trySeconds = 300,
     // The leader, the one she is to look at once the talks have begun,
     // fallen apart.
     .lastStep = [] {
         const std::int32_t leader = EncounterCFigure.gazeSlot;
         return Phase4StoryStage() != 0 && leader >= kEncounterCSlot && leader <= kLastServant &&
                StageObjectTable.code[leader] == 0 && StageObjectTable.damage[leader] >= 600;
     }},
    // The queen's reactions are her answers. Her damage turns the fight past
    // its threshold, and past the one its last pattern sets lets her final
    // leap come. Its flag goes with its end and with her defeat.
    {.name = "the final fight",
     .runs = [] { return BossMusicFlag == 1; },
     .over = [] { return BossMusicFlag == 0; },
     .progress = [](FightProgress& p) {
         const BossFightStateRecord& b = BossFightState;
         p.Rises(FinalActorSlots.damage[0], std::max(b.phaseThreshold, b.defeatThreshold) + 1);
     },
     .limits = {485, 485},
     .places = [](Places& places) { places.emplace_back(FinalActorSlots.x[0], FinalActorSlots.y[0]); },
     .standUp = [] { BossMusicFlag = 1; }},
};

const FightRow* FightNamed(const char* name) {
    for (const FightRow& f : kFights)
        if (name != nullptr && std::string(f.name) == name) return &f;
    return nullptr;
}

std::string Where() {
    std::ostringstream o;
    o << "x " << PlayerState.x << ", y " << PlayerState.y << ", ScrollX " << ScrollX << ", CameraMode "
      << CameraMode << ", pose " << PlayerState.pose << ", HP " << PlayerState.hp << ", MessageBoxOpen "
      << MessageBoxOpen << ", EventHoldsPlayer " << EventHoldsPlayer;
    return o.str();
}

}  // namespace

FightLimits CleanMaximumOf(const FightLimits& limits) { return {limits.engaged * 2 / 3, limits.met * 2 / 3}; }

void ForgetFightWords() {
    for (const FightRow& f : kFights)
        if (f.fresh != nullptr) f.fresh();
}

FightLimits FightLimitsOf(const char* fight) {
    const FightRow* f = FightNamed(fight);
    if (f == nullptr) return {};
    return {f->limits.engaged * SoakWatch::kSecond, f->limits.met * SoakWatch::kSecond};
}

const TournamentOpponentRecord& RoundOpponent(std::int32_t round) {
    const TournamentOpponentRecord* const opponents[] = {&Round1Opponent, &Round2Opponent, &Round3Opponent,
                                                         &Round4Opponent};
    return *opponents[round - 1];
}

void SoakWatch::Walks::Note(bool leftHeld, bool rightHeld) {
    // An arrow pressed in the midst of a move of her own (a blow of hers, a
    // jump, a slide) waits for it to end; one pressed in a pose the game
    // gave her (a blow's hurt) is an arrow she pressed to get away.
    const PlayerMoveStateRecord& m = PlayerMoveState;
    const bool ownMove = m.comboS != 0 || m.comboD != 0 || m.comboF != 0 || m.comboG != 0 || m.comboQ != 0 ||
                         m.jumpKind != 0 || m.runSlideState >= 98;
    if (leftHeld != rightHeld && !ownMove) ++(rightHeld ? right : left);
}

void SoakWatch::NoteEnter() {
    // Enter on the menu side goes to the menu, not to a line on the stage.
    if (OnStage()) ++entersOnLine_;
}

std::string SoakWatch::Note(int frame) {
    std::string seen = NoteStep(frame);
    if (!seen.empty()) return seen;
    seen = NoteDefeat(frame);
    if (!seen.empty()) return seen;
    // The in-game menu and a game over stop the world: each count waits
    // for the stage. The title begins another game.
    if (!OnStage()) {
        if (GameFlow.bootFlag == 1) StartAgain();
        return "";
    }
    ++stageFrame_;
    for (auto note : {&SoakWatch::NoteView, &SoakWatch::NotePin, &SoakWatch::NoteFight, &SoakWatch::NoteLine,
                      &SoakWatch::NoteHold}) {
        seen = (this->*note)(frame);
        if (!seen.empty()) return seen;
    }
    return "";
}

void SoakWatch::StartAgain() {
    // No HP read yet: the first frame of the next game is no blow.
    constexpr std::int32_t kNoHp = std::numeric_limits<std::int32_t>::min();
    outOfView_ = 0;
    lastHp_ = kNoHp;
    lastBlowOnHer_ = stageFrame_ - kStruckWithin - 1;
    pinX_ = PlayerState.x;
    pinnedSince_ = stageFrame_;
    pinWalks_ = {};
    MeetFightsAnew();
    lineSince_ = stageFrame_;
    entersOnLine_ = 0;
    lockedFrames_ = heldXFrames_ = 0;
    heldXWalks_ = {};
    heldX_ = PlayerState.x;
}

std::string SoakWatch::NoteView(int frame) {
    // Frames she is not drawn in neither count nor end the time away.
    if (InTheView() || ViewTurnedAway()) outOfView_ = 0;
    else if (Drawn()) ++outOfView_;
    if (outOfView_ <= kOutOfViewFrames) return "";
    return "frame " + std::to_string(frame) + ": she has been out of the picture for " + std::to_string(outOfView_) +
           " frames on the stage (" + Where() + ")";
}

std::string SoakWatch::NoteStep(int frame) {
    const bool onStage = GameFlow.phase == 1;
    const std::int32_t from = lastX_;
    const bool stepped = wasOnStage_ && onStage && AreaFlags() == lastAreas_;
    wasOnStage_ = onStage;
    lastX_ = PlayerState.x;
    lastAreas_ = AreaFlags();
    if (!stepped || std::abs(PlayerState.x - from) <= kLongestStep || SceneMovedHer()) return "";
    return "frame " + std::to_string(frame) + ": her x went from " + std::to_string(from) + " to " +
           std::to_string(PlayerState.x) + " in one frame (" + Where() + ")";
}

std::string SoakWatch::NotePin(int frame) {
    if (PlayerState.hp < lastHp_) lastBlowOnHer_ = stageFrame_;
    lastHp_ = PlayerState.hp;
    // A line shown waits for her Enter, which ends the hold it comes with.
    if (std::abs(PlayerState.x - pinX_) > kPinReach || stageFrame_ - lastBlowOnHer_ > kStruckWithin || LineShown() ||
        PinnedOnPurpose()) {
        pinX_ = PlayerState.x;
        pinnedSince_ = stageFrame_;
        pinWalks_ = {};
    }
    // Pinned only if she tried to get away: a heroine who walks into a wall
    // with blows landing behind her has only to turn round.
    pinWalks_.Note(leftHeld_, rightHeld_);
    if (stageFrame_ - pinnedSince_ <= kPinnedFrames || !pinWalks_.BothWays()) return "";
    std::string tried;
    if (!StuckToo({Stall::kPinned, pinX_}, &tried)) {
        pinX_ = PlayerState.x;
        pinnedSince_ = stageFrame_;
        pinWalks_ = {};
        return "";
    }
    return "frame " + std::to_string(frame) + ": struck again and again, she has stayed within " +
           std::to_string(kPinReach) + " px of x " + std::to_string(pinX_) + " for " +
           std::to_string(stageFrame_ - pinnedSince_) + " frames on the stage, the keys trying both ways (" + Where() +
           ")" + tried;
}

std::string SoakWatch::NoteFight(int frame) {
    if (stands_.size() != std::size(kFights)) stands_.resize(std::size(kFights));
    // A line shown waits for her Enter: no fight she is in moves on
    // meanwhile, whichever of them it speaks for (a fight's talk holds her
    // where she stands, among the fights around her). A fight she has
    // walked off from is in no line of hers.
    const bool line = LineShown();
    for (std::size_t i = 0; i < std::size(kFights); ++i) {
        const FightRow& f = kFights[i];
        FightStand& stand = stands_[i];
        stand.inIt = false;
        if (f.over()) {
            stand = {};
            continue;
        }
        // Walked off from: it waits as it stood, the frames she is away
        // counting for nothing.
        if (!f.runs()) continue;
        const bool meets = !stand.met && (f.meeting == nullptr || HoldsHeroine(*f.meeting));
        if (meets) {
            stand.met = true;
            if (f.fresh != nullptr) f.fresh();
        }
        if (!stand.met) continue;
        stand.inIt = true;
        Places places;
        f.places(places);
        if (!places.empty()) stand.lastX = places.front().first;
        FightProgress progress;
        f.progress(progress);
        bool movedOn = false;
        // Met (again, in a game after her defeat, its opponents whole), what
        // she does counts from where it stands now; its stand goes on from
        // the next frame.
        if (meets) {
            stand.best.TakeAfresh(progress);
            if (line) stand.engaged = stand.standing = 0;
            continue;
        }
        if (f.whole != nullptr && f.whole())
            stand.best.TakeAfresh(progress);
        else
            movedOn = stand.best.TakeIn(progress);
        if (movedOn || line) {
            stand.engaged = stand.standing = 0;
            continue;
        }
        ++stand.standing;
        if (f.engaged == nullptr || f.engaged()) ++stand.engaged;
        NoteLongest(f.name, stand.engaged, stand.standing);
        const FightLimits limits = Limits(f.name);
        if (stand.engaged <= limits.engaged && stand.standing <= limits.met) continue;
        const std::string seen = JudgeStanding(frame, i, "", false);
        if (!seen.empty()) return seen;
    }
    return "";
}

bool SoakWatch::Judged(std::size_t row) const {
    const FightStand& stand = stands_[row];
    return stand.inIt || std::abs(PlayerState.x - stand.lastX) <= kNearAFightLeft;
}

FightLimits SoakWatch::Limits(const char* fight) const {
    constexpr int kNever = std::numeric_limits<int>::max() / 2;
    if (unlimited_) return {kNever, kNever};
    if (limitsFor_.first != nullptr && std::string(limitsFor_.first) == fight) return limitsFor_.second;
    return FightLimitsOf(fight);
}

std::string SoakWatch::JudgeStanding(int frame, std::size_t row, const char* when, bool atHerDefeat,
                                     int leftOfItsLimit, bool playsOn, bool toItsEnd) {
    const FightRow& fight = kFights[row];
    FightStand& stand = stands_[row];
    std::string tried;
    if (!StuckToo({Stall::kStandingFight, 0, fight.name, stand.best, atHerDefeat, leftOfItsLimit, stand.lastX, playsOn,
                   toItsEnd},
                  &tried)) {
        stand.engaged = stand.standing = 0;
        return "";
    }
    std::string words = "frame " + std::to_string(frame) + ": " + when + fight.name;
    if (!stand.inIt) words += ", which she had walked off from,";
    if (stand.engaged > stand.standing - stand.engaged)
        return words + " has not moved on for " + std::to_string(stand.engaged) +
               " frames on the stage with her engaged (" + Where() + ")" + tried;
    return words + " met her and has not moved on for " + std::to_string(stand.standing) +
           " frames on the stage, its opponents out of the picture or out of her reach for " +
           std::to_string(stand.standing - stand.engaged) + " of them (" + Where() + ")" + tried;
}

namespace {

// How long a player who tries goes at it.
int TryFramesOf(const FightRow& f) {
    return f.trySeconds != 0 ? f.trySeconds * PlayerWhoTries::kSecond : PlayerWhoTries::kFightTryFrames;
}

// Random keys rarely move on the fights her long try is for (encounter C's
// hovering and stair-borne opponents, the Era03 creature's parts to bat
// back): their clean stands run to most of a long soak, so their limits
// alone would seldom judge them. Her try moved every clean one on that it
// was handed; such a fight is handed to her at once as the soak ends and
// at her defeat. The others, whose tries need the play random keys give
// them first (round 2's talks, the final fight's openings), are handed as
// their limits near.
bool TriedAtOnce(const FightRow& f) { return f.trySeconds != 0; }

// Standing longer than it ever went in clean soaks, it is no longer play
// that has yet to find the way on: with its limit still ahead as the soak
// ends, a player who tries is handed it, and it fails only where she cannot
// move it on either.
bool StandsPastItsCleanMaximum(int engaged, int met, const FightLimits& limits) {
    const FightLimits clean = CleanMaximumOf(limits);
    return engaged > clean.engaged || met > clean.met;
}

}  // namespace

std::string SoakWatch::AtTheEnd(int frame) {
    // On the menu side its fights stand as they stood on the stage (the
    // title and a game over have met them anew already): a player who
    // tries takes the game back to the stage first.
    // Every fight met and not over: the one she is in, and each she walked
    // off from near where she is. One standing past its clean maximum is
    // handed to a player who tries after random keys play on to its limit,
    // as the soak would have; one her long try carries, once it has stood
    // longer than that try lasts, at once.
    for (std::size_t i = 0; i < stands_.size(); ++i) {
        const FightStand& stand = stands_[i];
        const FightLimits limits = Limits(kFights[i].name);
        if (!stand.met || !Judged(i)) continue;
        const bool pastClean = StandsPastItsCleanMaximum(stand.engaged, stand.standing, limits);
        if (!pastClean && !(TriedAtOnce(kFights[i]) && stand.standing > TryFramesOf(kFights[i]))) continue;
        const int left = pastClean ? std::min(limits.engaged - stand.engaged, limits.met - stand.standing) : 0;
        // One her long try carries she takes on to its end: the soak is
        // over, and random keys may have left her its last steps alone.
        const std::string seen =
            JudgeStanding(frame, i, "as the soak ended, ", false, left, true, TriedAtOnce(kFights[i]));
        if (!seen.empty()) return seen;
    }
    return "";
}

std::string SoakWatch::NoteDefeat(int frame) {
    // Her defeat is seen in the frame that begins the game over, the fights
    // and their counts still as they stood.
    const bool defeated = GameFlow.gameOverRunning != 0;
    const bool justNow = defeated && !wasDefeated_;
    wasDefeated_ = defeated;
    if (!justNow) return "";
    // A fight she falls in before its limit is never seen standing for it,
    // and one that cannot be won kills her every time: each fight met that
    // had not moved on for longer than her try lasts (the one she fell in,
    // and each she had walked off from near where she fell) is handed to a
    // player who tries, her HP kept up, and fails where she cannot move it
    // on either. One her long try carries, she in it as she fell, is tried
    // at once where it had stood half as long: it may fell her sooner (the
    // Era03 creature, never to be beaten, can within the minute), and the
    // next game may never come (the game over's keys may take her to the
    // title). One she had walked off from is played on first: she may have
    // fallen where the way back to it is shut (the Era03 arena's posts).
    std::string seen;
    for (std::size_t i = 0; i < stands_.size() && seen.empty(); ++i) {
        const FightStand& stand = stands_[i];
        if (!stand.met || !kFights[i].judgedAtHerDefeat || !Judged(i)) continue;
        const bool atOnce = TriedAtOnce(kFights[i]) && stand.inIt && stand.standing > kDefeatStandFrames / 2;
        if (!atOnce && stand.standing <= kDefeatStandFrames) continue;
        seen = JudgeStanding(frame, i, "at her defeat, ", true, 0, !atOnce);
    }
    MeetFightsAnew();
    return seen;
}

void SoakWatch::MeetFightsAnew() {
    // The next game (after her defeat, or from the title) meets each fight
    // anew, its opponents whole again, and its stand counts on from where
    // it stood: a fight that fells her every time, or that she loads a save
    // to meet again, would otherwise never be seen standing.
    for (FightStand& stand : stands_) {
        stand.met = false;
        stand.inIt = false;
    }
}

void SoakWatch::NoteLongest(const char* fight, int engaged, int met) {
    for (LongestStand& l : longest_)
        if (std::string(l.fight) == fight) {
            l.engaged = std::max(l.engaged, engaged);
            l.met = std::max(l.met, met);
            return;
        }
    longest_.push_back({fight, engaged, met});
}

std::string SoakWatch::NoteLine(int frame) {
    // A line waits for her Enter while it holds her; one shown with nothing
    // holding her is a scene's aside, which goes on by itself or at her
    // Enter. One that stays through Enter after Enter, she free to walk
    // about under it, has lost whoever was to take it down.
    Print print;
    for (std::int32_t line : DialogueLineWords()) print(line);
    const bool held = MessageBoxOpen == 1 || EventHoldsPlayer == 1;
    if (!LineShown() || held || print.h != linePrint_) {
        linePrint_ = print.h;
        lineSince_ = stageFrame_;
        entersOnLine_ = 0;
        return "";
    }
    if (stageFrame_ - lineSince_ <= kUnclosedLineFrames || entersOnLine_ == 0) return "";
    std::string lines;
    for (std::int32_t line : DialogueLineWords())
        if (line != 0) lines += " " + std::to_string(line);
    return "frame " + std::to_string(frame) + ": line" + lines + " has been up with nothing holding her for " +
           std::to_string(stageFrame_ - lineSince_) + " frames on the stage, through " +
           std::to_string(entersOnLine_) + " Enter presses (" + Where() + ")";
}

std::string SoakWatch::NoteHold(int frame) {
    // A line shown says why she is held, and waits for her Enter. Held
    // without one: the key lock or a scene's hold, or her x held where she
    // walks on the spot both ways (an area's limits putting her back). A
    // heroine cornered by blows walks off when she gets a moment, unless a
    // fight keeps her there on purpose. Frames she is not drawn in neither
    // count nor end the count: the camp's catching game, where the keys
    // steer the character instead, and the frame the menu opens or gives
    // the stage back, which stand her in pose 0 (a count ended there could
    // never reach its limit, the soak's keys opening the menu every minute).
    const bool drawn = Drawn();
    if (drawn && (LineShown() || PlayerState.x != heldX_ || PinnedOnPurpose())) {
        heldXFrames_ = 0;
        heldXWalks_ = {};
        heldX_ = PlayerState.x;
    } else if (drawn) {
        ++heldXFrames_;
        heldXWalks_.Note(leftHeld_, rightHeld_);
    }
    lockedFrames_ = !LineShown() && (MessageBoxOpen == 1 || EventHoldsPlayer == 1) ? lockedFrames_ + 1 : 0;
    if (lockedFrames_ > kLongestHoldFrames)
        return "frame " + std::to_string(frame) + ": the key lock or a scene's hold has held her for " +
               std::to_string(lockedFrames_) + " frames on the stage with no line shown (" + Where() + ")";
    if (heldXFrames_ <= kLongestHoldFrames || !heldXWalks_.BothWays()) return "";
    std::string tried;
    if (!StuckToo({Stall::kPinned, heldX_}, &tried)) {
        heldXFrames_ = 0;
        heldXWalks_ = {};
        return "";
    }
    return "frame " + std::to_string(frame) + ": her x has stayed at " + std::to_string(heldX_) + " for " +
               std::to_string(heldXFrames_) + " frames on the stage while the keys tried both ways (" + Where() +
               ")" + tried;
}

bool SoakWatch::StuckToo(const Stall& stall, std::string* tried) {
    if (!trier_) return true;
    std::string words;
    if (trier_(stall, &words)) return false;
    *tried = "; " + words;
    return true;
}

std::uint64_t KeyedWordsPrint() {
    Print print;
    const MenuFlowStateRecord& m = MenuFlowState;
    for (std::int64_t v : {std::int64_t{GameFlow.phase}, std::int64_t{GameFlow.bootStep},
                           std::int64_t{GameOverState.step}, std::int64_t{PlayerState.x}, std::int64_t{PlayerState.y},
                           std::int64_t{PlayerState.pose}, std::int64_t{PlayerState.hp}, std::int64_t{ScrollX},
                           std::int64_t{MessageBoxOpen}, std::int64_t{EventHoldsPlayer}, std::int64_t{EnterConfirmState},
                           std::int64_t{m.active}, std::int64_t{m.enterStep}, std::int64_t{m.leaveStep},
                           std::int64_t{m.cursor}, std::int64_t{m.choiceStep}, std::int64_t{TitleScreenState.cursor},
                           std::int64_t{TitleScreenState.step}, std::int64_t{SaveScreenState.cursorRow},
                           std::int64_t{EquipmentScreenState.page}, std::int64_t{EquipmentScreenState.cursor},
                           std::int64_t{m.itemCursor}})
        print(v);
    for (std::int32_t line : DialogueLineWords()) print(line);
    return print.h;
}

// ---- a player who tries

namespace {

// Each way off a spot: an arrow, with and without a jump, then a running
// and a dashing jump each way. The arrow turns her first, the run or dash
// key takes over from it, and the jump comes once she goes, held for a jump
// again at each landing: a jump pressed with the arrow from a stand is a
// standing one, and so is every one after it, for the walk never begins.
struct WayOff {
    int arrow;
    int run = 0;
    bool jump = false;
};
constexpr WayOff kWaysOff[] = {
    {VK_LEFT},
    {VK_RIGHT},
    {VK_LEFT, 0, true},
    {VK_RIGHT, 0, true},
    {VK_LEFT, VkLetter('Z'), true},
    {VK_RIGHT, VkLetter('Z'), true},
    {VK_LEFT, VkLetter('X'), true},
    {VK_RIGHT, VkLetter('X'), true},
};
// Her blows in turn, whichever she has learned.
constexpr int kStrikes[] = {VkLetter('S'), VkLetter('D'), VkLetter('F'), VkLetter('G'), VkLetter('Q')};
// Enter, then the keys that answer a question.
constexpr int kAnswerKeys[] = {VK_RETURN, VkDigit(1), VkDigit(2), VkLetter('Y'), VkLetter('N')};

// The blows she can strike: S and those she has learned since.
std::vector<int> BlowsSheHas() {
    std::vector<int> blows{VkLetter('S')};
    if (LearnedMoveD == 1) blows.push_back(VkLetter('D'));
    if (LearnedMoveF == 1) blows.push_back(VkLetter('F'));
    if (LearnedMoveG == 1) blows.push_back(VkLetter('G'));
    if (MoveQEnabled != 0 || PlayerState.weaponMode2 == 1) blows.push_back(VkLetter('Q'));
    return blows;
}

// An opponent whose feet are this far above hers is out of her standing
// blows' reach, and one this far a standing jump's too: she jumps at it
// with a blow held in the air, standing, or running up to it.
constexpr std::int32_t kStandingReachAbove = 150, kStandingJumpReachAbove = 320;
// How far an opponent she jumps at moves between two frames at the most.
constexpr std::int32_t kHeldDrift = 150;

// Where the opponent nearest her stands, or `away` (where they last stood)
// when none stands where she is: a fight she has walked off from. One high
// above her that she goes at (`held`, the place it stood at last) she keeps
// going at while it is there: riders that keep a distance on either side of
// her are each the nearer in turn as she backs off for a run-up, and she
// would go back and forth between them for good.
std::pair<std::int32_t, std::int32_t> NearestOpponent(const FightRow& f, std::int32_t away,
                                                      std::pair<std::int32_t, std::int32_t> held) {
    Places places;
    if (f.runs()) f.places(places);
    std::pair<std::int32_t, std::int32_t> best{away != 0 ? away : PlayerState.x, PlayerState.y};
    for (std::size_t i = 0; i < places.size(); ++i)
        if (i == 0 || std::abs(places[i].first - PlayerState.x) < std::abs(best.first - PlayerState.x))
            best = places[i];
    if (held.first == 0 || PlayerState.y - best.second <= kStandingReachAbove) return best;
    const auto drift = [&](const std::pair<std::int32_t, std::int32_t>& p) {
        return std::abs(p.first - held.first) + std::abs(p.second - held.second);
    };
    for (const auto& p : places)
        if (drift(p) <= kHeldDrift && PlayerState.y - p.second > kStandingReachAbove &&
            (drift(best) > kHeldDrift || drift(p) < drift(best)))
            best = p;
    return best;
}

// She jumps at one high above her this long before she climbs to it, and
// gives each stretch of a climb as long; a climb runs up from this far
// short of the stair's foot and takes off this far short of it, which lands
// her on its lowest step.
constexpr int kClimbFrames = 8 * PlayerWhoTries::kSecond;
constexpr std::int32_t kClimbRunUp = 700, kClimbTakeOff = 235;

}  // namespace

PlayerWhoTries::PlayerWhoTries(const Stall& stall) : stall_(stall), progress_(stall.best) {
    keyedPrint_ = KeyedWordsPrint();
    if (const FightRow* f = FightNamed(stall.fight)) {
        fightIndex_ = static_cast<int>(f - kFights);
        fightTryFrames_ = TryFramesOf(*f);
        restlessFrames_ = !stall.playsOn     ? 0
                          : stall.atHerDefeat ? std::max(FightLimitsOf(f->name).met, kDefeatPlayFrames)
                                              : std::max(stall.leftOfItsLimit, 0);
        // Handed no best, she starts from the words as they stand.
        if (progress_.Empty()) {
            FightProgress now;
            f->progress(now);
            progress_.TakeIn(now);
        }
    }
}

bool KeepHerStanding(const char* fight) {
    if (GameOverState.handedOver != 0) return false;
    // The game over's hold of her ends with the next stage step, its owner
    // no longer stepped.
    if (GameFlow.gameOverRunning != 0) {
        GameFlow.gameOverRunning = 0;
        GameOverState = {};
        const FightRow* f = FightNamed(fight);
        if (f != nullptr && f->standUp != nullptr) f->standUp();
    }
    PlayerState.hp = PlayerState.maxHp;
    return true;
}

std::vector<int> PlayerWhoTries::Keys(int n) {
    ++calls_;
    // Handed the game as the in-game menu comes up (the soak's F2 of the
    // frame before), she goes back to the stage first: F2 a frame at a time
    // once the menu is up, none while it comes or goes (one pressed as the
    // stage comes back opens it again). Her keys are for the stage.
    // The quit screen asks first: N.
    if (stall_.kind != Stall::kStandingStill && GameFlow.phase != 1 && GameFlow.gameOverRunning == 0) {
        const int back = MenuFlowState.choiceStep == 5 ? VkLetter('N') : VK_F2;
        return GameFlow.phase == 0 && ++menuFrames_ % 16 == 1 ? std::vector<int>{back} : std::vector<int>{};
    }
    // A line up as she goes on at a fight to its end: Enter, let go of
    // between presses.
    if (stall_.toItsEnd && LineShown()) return ++lineFrames_ % 8 < 2 ? std::vector<int>{VK_RETURN} : std::vector<int>{};
    if (stall_.kind == Stall::kPinned) {
        const int way = n / (kPinTryFrames + kPinRestFrames), k = n % (kPinTryFrames + kPinRestFrames);
        if (way >= static_cast<int>(std::size(kWaysOff)) || k >= kPinTryFrames) return {};
        const WayOff& w = kWaysOff[way];
        const int goes = k < kTurnFrames || w.run == 0 ? w.arrow : w.run;
        if (!w.jump || k < kTurnFrames + kJumpLeadFrames) return {goes};
        return {goes, VK_UP};
    }
    if (stall_.kind == Stall::kStandingStill) {
        const int key = n / kKeyTryFrames;
        if (key >= static_cast<int>(std::size(kAnswerKeys)) || n % kKeyTryFrames >= 2) return {};
        return {kAnswerKeys[key]};
    }
    if (fightIndex_ < 0) return {};
    const auto [target, targetY] = NearestOpponent(kFights[fightIndex_], stall_.toward, held_);
    held_ = {target, targetY};
    const int toward = target >= PlayerState.x ? VK_RIGHT : VK_LEFT;
    const int away = toward == VK_RIGHT ? VK_LEFT : VK_RIGHT;
    if (n < restlessFrames_) {
        // A key at a time, held up to about a second and a half, drawn from
        // the arrows (either way: a fight may need her off at a distance),
        // the jump, the crouch, the run and dash, and her blows; a line
        // that comes up gets her out. Off the fight (where its opponents'
        // pushes carry her, or where she fell), the arrows take her back to
        // it: it waits for her there.
        if (n >= restlessUntil_) {
            const int back = kFights[fightIndex_].runs() ? away : toward;
            const int keys[] = {toward,        toward,        back,          back,          VK_UP,
                                VK_DOWN,       VkLetter('Z'), VkLetter('X'), kStrikes[0],   kStrikes[0],
                                kStrikes[1],   kStrikes[2],   kStrikes[3],   kStrikes[4]};
            const auto draw = [this](std::uint32_t below) {
                draws_ = draws_ * 1664525u + 1013904223u;
                return static_cast<int>((draws_ >> 8) % below);
            };
            restlessKey_ = keys[draw(std::size(keys))];
            restlessHeldUntil_ = n + 1 + draw(90);
            restlessUntil_ = restlessHeldUntil_ + draw(13);
        }
        if (n < restlessHeldUntil_) return {restlessKey_};
        return {};
    }
    // What it shoots at her, come within a blow's reach: she stands, faces
    // it and meets it with D, as a player does who has seen that D turns a
    // shot back; she walks on in the gaps between them.
    const FightRow& fight = kFights[fightIndex_];
    Places shots;
    if (fight.shots != nullptr && fight.runs()) fight.shots(shots);
    for (const auto& shot : shots) {
        const std::int32_t gap = (shot.first - PlayerState.x) * (toward == VK_RIGHT ? 1 : -1);
        if (gap <= 0 || gap > kShotReach) continue;
        const PlayerMoveStateRecord& m = PlayerMoveState;
        if ((PlayerState.facing == 1) != (toward == VK_RIGHT)) return {toward};
        if (m.comboD == 0 && m.comboS == 0 && m.jumpKind == 0) return {VkLetter('D')};
        return {};
    }
    // Out of her standing blows' reach (a figure hovering on its platform,
    // a rider on its circle), she jumps at it with a blow held in the air.
    // Measured from where her feet were on the ground: a jump of hers brings
    // nobody nearer her reach.
    const std::int32_t feet = PlayerMoveState.jumpKind != 0 ? PlayerState.jumpStartY : PlayerState.y;
    if (feet - targetY > kStandingReachAbove) return JumpAt(target, feet - targetY);
    // At it, a round of blows, a step away and back, and at it again.
    const auto next = [this](int step) {
        fightStep_ = step;
        fightStepFrames_ = 0;
        beat_ = kFirstBeat;
        beatFrame_ = kBeatFrames;
        blows_ = 0;
    };
    const std::int32_t reach = std::abs(target - PlayerState.x);
    // Up a stair she walks on up to it, a step up a small jump as she
    // walks, and strikes from where she stands: a step away would drop her
    // off the stair.
    const bool onTheStair = fight.stairFoot != nullptr && PlayerState.y < 640;
    const bool upTheStair = onTheStair && targetY < PlayerState.y;
    const bool walking = PlayerMoveState.walkLeft == 1 || PlayerMoveState.walkRight == 1;
    ++fightStepFrames_;
    const int walkFor = onTheStair ? 6 * kSecond : 2 * kSecond;
    // Barred from it (one knocked on past the end of her ground, beyond
    // the wall she walks into), she walks at it on past her walk's length,
    // then backs off for it to follow her in, and walks at it again.
    if (fightStep_ == 0 && backOffFrames_ > 0) {
        if (BackingOff()) return {away};
        next(0);
    }
    // (One that keeps off, she chases, jumping what bars her.)
    const bool barred = !fight.chase && barredFrames_ >= kSecond / 2 && towardCall_ == calls_ - 1;
    if (fightStep_ == 0 && (reach < kBlowReach || (fightStepFrames_ > walkFor && !barred))) next(1);
    if (fightStep_ == 1 && fightStepFrames_ > 2 * kSecond) {
        // Still walking after an opponent that keeps off, she goes on.
        if (fight.chase && beat_ == kWalkBeat) fightStepFrames_ = 1;
        else next(onTheStair ? 0 : 2);
    }
    if (fightStep_ == 2 && fightStepFrames_ > kSecond / 2) next(3);
    // After one that keeps off, back at it until she is at it, then the
    // blows at once, from where the dash brought her.
    if (fightStep_ == 3 && (fightStepFrames_ > kSecond / 2 || (fight.chase && fightStepFrames_ > 3 && reach < kBlowReach)))
        next(fight.chase ? 1 : 0);
    if (fightStep_ == 0) {
        if (onTheStair) return upTheStair && walking ? std::vector<int>{toward, VK_UP} : std::vector<int>{toward};
        return {!fight.chase && BarredWalkingAt() ? away : toward};
    }
    if (fightStep_ == 2) return {away};
    // Back at it with a dash, turned first: some ends come only as she runs
    // at the opponent (round 2's, whose hops over her touch her). After one
    // that keeps off she walks from further than 300 px: a dash covers some
    // 50 px a frame and slides on for hundreds after, far past it along the
    // field's long stretches.
    if (fightStep_ == 3)
        return {fightStepFrames_ < 3 || (fight.chase && reach > kDashReach) ? toward : VkLetter('X')};
    if (fight.chase) return Chase(toward, reach);
    // Too near to strike it (it stands within her, as where her dash slid
    // her past one pressed against the hall's end), she steps off it, on
    // past it when a wall keeps her from stepping back, and turns to it.
    if (reach < kTooNear && !onTheStair) {
        if (offKey_ == 0) offKey_ = away;
        offFrames_ = PlayerState.x == offX_ ? offFrames_ + 1 : 0;
        offX_ = PlayerState.x;
        if (offFrames_ > kTurnFrames) {
            offKey_ = offKey_ == VK_LEFT ? VK_RIGHT : VK_LEFT;
            offFrames_ = 0;
        }
        return {offKey_};
    }
    offKey_ = 0;
    // Facing it for a frame or two, then a blow held, then let go; each
    // blow of hers in turn.
    const int beat = fightStepFrames_ % 16;
    if (beat < 2) return {toward};
    if (beat < 10) return {kStrikes[fightStepFrames_ / 16 % std::size(kStrikes)]};
    return {};
}

std::vector<int> PlayerWhoTries::JumpAt(std::int32_t target, std::int32_t above) {
    const PlayerMoveStateRecord& m = PlayerMoveState;
    const std::int32_t dx = target - PlayerState.x, adx = std::abs(dx);
    const int toward = dx >= 0 ? VK_RIGHT : VK_LEFT, away = dx >= 0 ? VK_LEFT : VK_RIGHT;
    const bool facing = PlayerState.facing == (dx >= 0 ? 1 : -1);
    // One standing high up a stair is reached by climbing: after each
    // stretch of her jumps at it she runs back a run-up short of the stair's
    // foot, runs at it and jumps from the run onto its lowest step, then
    // walks on up with the jump held, which takes her up step after step.
    const FightRow& f = kFights[fightIndex_];
    const std::int32_t foot = f.stairFoot != nullptr ? f.stairFoot() : 0;
    if (foot == 0 || above <= kStandingJumpReachAbove) climbStep_ = 0;
    // Handed such a fight, she climbs first.
    if (foot != 0 && above > kStandingJumpReachAbove && !climbed_) {
        climbed_ = true;
        climbStep_ = 1;
        climbFrames_ = 0;
    }
    const auto next = [this](int step) {
        climbStep_ = step;
        climbFrames_ = 0;
    };
    ++climbFrames_;
    if (climbStep_ == 0 && foot != 0 && above > kStandingJumpReachAbove && climbFrames_ > kClimbFrames) next(1);
    if (climbStep_ != 0) {
        const int up = foot <= target ? 1 : -1;
        const int upKey = up == 1 ? VK_RIGHT : VK_LEFT, downKey = up == 1 ? VK_LEFT : VK_RIGHT;
        const std::int32_t fromFoot = (PlayerState.x - foot) * up;
        if (m.jumpKind != 0) return {};
        if (climbStep_ == 1 && (fromFoot <= -kClimbRunUp || climbFrames_ > kClimbFrames)) next(2);
        if (climbStep_ == 2 && PlayerState.y < 640) next(3);
        if (climbStep_ == 2 && climbFrames_ > kClimbFrames) next(0);
        if (climbStep_ == 3 && PlayerState.y >= 640) next(0);
        if (climbStep_ == 1) return PlayerState.facing == -up ? std::vector<int>{VkLetter('Z')} : std::vector<int>{downKey};
        if (climbStep_ == 2) {
            if (PlayerState.facing != up) return {upKey};
            if (m.runZ == 1 && fromFoot >= -kClimbTakeOff) return {VK_UP};
            return {VkLetter('Z')};
        }
        if (climbStep_ == 3) return m.walkLeft == 1 || m.walkRight == 1 ? std::vector<int>{upKey, VK_UP}
                                                                        : std::vector<int>{upKey};
    }
    // Her blows that start in the air, the long reach first.
    constexpr int kAirBlows[] = {VkLetter('G'), VkLetter('F'), VkLetter('D'), VkLetter('S')};
    if (m.jumpKind != 0) {
        ++airFrames_;
        if (airFrames_ <= 2) return {};
        return {kAirBlows[jumps_ % std::size(kAirBlows)]};
    }
    if (airFrames_ != 0) {
        airFrames_ = 0;
        ++jumps_;
    }
    // How far short of it she takes off for her jump's top to meet it: a
    // standing jump's, or a running one's from a distance tried in turn (one
    // that backs away from her is met from another).
    constexpr std::int32_t kRunUps[4][2] = {{300, 420}, {60, 260}, {200, 320}, {420, 520}};
    const bool running = above > kStandingJumpReachAbove;
    const std::int32_t lo = running ? kRunUps[jumps_ / 2 % 4][0] : 80;
    const std::int32_t hi = running ? kRunUps[jumps_ / 2 % 4][1] : 190;
    // Against a wall with no room to step back, she goes on under it to
    // its other side, and comes at it from there.
    const bool walled = PlayerState.x == lastX_;
    lastX_ = PlayerState.x;
    backFrames_ = walled ? backFrames_ + 1 : 0;
    // Under it for two seconds at most, and not on into the other wall.
    if (underKey_ != 0 && adx < lo && ++underFrames_ < 2 * kSecond && backFrames_ <= kTurnFrames)
        return {underKey_};
    underKey_ = 0;
    if (adx >= lo && adx <= hi && facing) {
        if (!running || m.runZ == 1) return {VK_UP};
        return {VkLetter('Z')};
    }
    if (adx < lo) {
        if (backFrames_ > kTurnFrames) {
            backFrames_ = underFrames_ = 0;
            underKey_ = toward;
            return {toward};
        }
        // Too near: a step back, to turn again and come at it.
        return {away};
    }
    // Barred from it (a rider knocked on past the end of her ground), she
    // backs off: one that keeps its distance from her follows her back in.
    if (BackingOff() || BarredWalkingAt()) return {away};
    return {toward};
}

bool PlayerWhoTries::BarredWalkingAt() {
    barredFrames_ = towardCall_ == calls_ - 1 && towardX_ == PlayerState.x ? barredFrames_ + 1 : 0;
    towardCall_ = calls_;
    towardX_ = PlayerState.x;
    if (barredFrames_ <= 3 * kSecond) return false;
    barredFrames_ = 0;
    backOffFrames_ = 3 * kSecond;
    backOffX_ = PlayerState.x;
    return true;
}

bool PlayerWhoTries::BackingOff() {
    if (backOffFrames_ > 0 && std::abs(PlayerState.x - backOffX_) >= kBackOffReach) backOffFrames_ = 0;
    if (backOffFrames_ <= 0) return false;
    --backOffFrames_;
    return true;
}

std::vector<int> PlayerWhoTries::Chase(int toward, std::int32_t reach) {
    // A beat at a time. Within reach she faces it for a frame or two, then
    // holds a blow and lets go, each blow she has in turn. Out of reach she
    // walks at it while that brings her nearer, and presses on as she is
    // pushed back (the field encounter's figures hop off as she comes and
    // shoot at her), until it is within reach; barred (a wall, a step up)
    // she jumps at it, walking, or dashing every other time (only a dash
    // jump clears the far column of the field's landmark), and strikes from
    // there if that got her no nearer either. The first beat of each round
    // is a blow.
    if (++beatFrame_ >= kBeatFrames || (beat_ == kWalkBeat && reach < kBlowReach)) {
        const std::int32_t gained = (PlayerState.x - beatStartX_) * (toward == VK_RIGHT ? 1 : -1);
        const bool moved = beat_ == kWalkBeat || beat_ == kJumpBeat;
        if (beat_ == kFirstBeat || reach < kBlowReach) beat_ = kBlowBeat;
        else if (moved && (gained >= 8 || gained < 0)) beat_ = kWalkBeat;
        else beat_ = beat_ == kWalkBeat ? kJumpBeat : beat_ == kJumpBeat ? kBlowBeat : kWalkBeat;
        beatStartX_ = PlayerState.x;
        beatFrame_ = 0;
        if (beat_ == kBlowBeat) ++blows_;
        if (beat_ == kJumpBeat) ++chaseJumps_;
    }
    if (beat_ == kWalkBeat) return {toward};
    if (beat_ == kJumpBeat) {
        const int goes = chaseJumps_ % 2 == 1 && beatFrame_ >= 2 ? VkLetter('X') : toward;
        return beatFrame_ < 6 ? std::vector<int>{goes} : std::vector<int>{goes, VK_UP};
    }
    if (beatFrame_ < 2) return {toward};
    if (beatFrame_ < 10) {
        const std::vector<int> blows = BlowsSheHas();
        return {blows[static_cast<std::size_t>(blows_ - 1) % blows.size()]};
    }
    return {};
}

bool PlayerWhoTries::Out() {
    const auto out = [this](const char* way) {
        way_ = way;
        return true;
    };
    if (stall_.kind == Stall::kStandingStill) return KeyedWordsPrint() != keyedPrint_ && out("something moved");
    // Taken on to a fight's end, its talks are part of it: she reads them.
    if (LineShown() && !stall_.toItsEnd) return out("a line came up");
    if (stall_.kind == Stall::kPinned) {
        if (!OnStage()) return false;
        away_ = std::abs(PlayerState.x - stall_.spot) > SoakWatch::kPinReach ? away_ + 1 : 0;
        return away_ >= kClearFrames && out("she stayed clear of the spot");
    }
    if (fightIndex_ < 0) return false;
    const FightRow& f = kFights[fightIndex_];
    ++framesAtIt_;
    if (f.over()) return out("the fight ended");
    if (LineShown()) {
        lastProgressAt_ = framesAtIt_;
        return false;
    }
    if (lastStepTaken_) ++lastStepFrames_;
    // Walked off from, it waits for her: that is no way out.
    if (!f.runs()) return false;
    // Only its moving on past the best it had reached gets her out: a blow
    // of it on her, or its answer to hers, leaves it where it stood.
    FightProgress now;
    f.progress(now);
    if (f.whole != nullptr && f.whole()) {
        progress_.TakeAfresh(now);
        return false;
    }
    if (!progress_.TakeIn(now)) return false;
    // Its last step taken, its end is due: a fight that never ends after
    // it has not moved on.
    if (f.lastStep != nullptr && f.lastStep()) {
        lastStepTaken_ = true;
        return false;
    }
    if (stall_.toItsEnd) {
        lastProgressAt_ = framesAtIt_;
        return false;
    }
    return out("it moved on");
}

bool PlayerWhoTries::Done(int n) const {
    switch (stall_.kind) {
        case Stall::kPinned:
            return n >= static_cast<int>(std::size(kWaysOff)) * (kPinTryFrames + kPinRestFrames) + kClearFrames;
        // Its last step taken late in her try, she waits on for its end.
        case Stall::kStandingFight:
            if (stall_.toItsEnd && n >= kToItsEndFrames) return true;
            return n >= std::max(restlessFrames_, lastProgressAt_) + fightTryFrames_ &&
                   (!lastStepTaken_ || lastStepFrames_ > kEndDueFrames);
        case Stall::kStandingStill: return n >= static_cast<int>(std::size(kAnswerKeys)) * kKeyTryFrames;
    }
    return true;
}

std::string PlayerWhoTries::Tried() const {
    switch (stall_.kind) {
        case Stall::kPinned:
            return "a player who tried held each arrow for " + std::to_string(kPinTryFrames / kSecond) +
                   " s, with and without a jump, ran and dashed each way with a jump, and never stayed clear of x " +
                   std::to_string(stall_.spot) + " for " + std::to_string(kClearFrames / kSecond) + " s";
        case Stall::kStandingFight:
            return std::string(restlessFrames_ != 0 ? "a player who played on with random keys for " +
                                                          std::to_string(restlessFrames_ / kSecond) + " s, then " : "a player who ") +
                   "walked at the opponents of " + (stall_.fight != nullptr ? stall_.fight : "the fight") +
                   " and struck, stepping away and dashing back, for " + std::to_string(fightTryFrames_ / kSecond) +
                   (lastStepTaken_     ? " s took its last step, and it never ended"
                    : stall_.toItsEnd ? " s after its last new progress, going on at it to its end, never moved it on"
                                      : " s never moved it on");
        case Stall::kStandingStill:
            return "a player who pressed Enter, 1, 2, Y and N, waiting " + std::to_string(kKeyTryFrames / kSecond) +
                   " s after each, moved nothing";
    }
    return "";
}
