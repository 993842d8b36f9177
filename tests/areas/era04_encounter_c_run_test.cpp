// Encounter C played from a save just short of door 5, after encounter B:
// she is held behind the door, turned back from door 6, meets the clerk,
// declines both crystals and pays for the blue bread; the clerk shows her
// true shape, and on her floating platform she is knocked, struck, rains
// bolts and closes the fight with a bomb; the riders are summoned, beaten on
// their circle and brought down in their dive waves; the figure splits into
// ten servants, the last talks twice and dies, and the room's lights run.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "areas/era04_encounters/encounter_c.h"
#include "areas/era04_encounters/encounter_c_servants.h"
#include "areas/era04_encounters/records.h"
#include "areas/era04_stage/records.h"
#include "core/holds.h"
#include "core/player.h"
#include "core/random.h"
#include "era04_encounter_c_flow.h"
#include "text/text_state.h"

namespace {

class EncounterCRun : public EncounterCFlow {};

// What a step query says at a moment of the run: the first frame its sign
// holds, the query's value.
struct Query {
    const char* name;
    std::int32_t (*read)();
};
constexpr Query kPhase1{"phase 1's step", EncounterCPhase1Step}, kApproach{"the approach's step", EncounterCApproachStep},
    kBargain{"the bargain's state", EncounterCBargainState}, kOffer{"the bargain's offer", EncounterCBargainOffer},
    kReveal{"the reveal's state", EncounterCRevealState}, kPhase2{"phase 2's state", EncounterCPhase2State},
    kPhase3{"phase 3's state", EncounterCPhase3State}, kFormation{"the formation's state", EncounterCFormationState},
    kPhase4{"phase 4's state", EncounterCPhase4State};

struct Standing {
    const char* moment;
    std::function<bool()> sign;
    Query query;
    std::int32_t expected;
    bool seen = false;
    std::int32_t value = 0;
};

std::int32_t Field() { return DialogueChannels.fieldLine; }
std::int32_t Scene() { return DialogueChannels.finaleLine; }
bool ARiderDives() {
    for (int r = 52; r <= 60; ++r)
        if (StageObjectTable.code[r] == 13) return true;
    return false;
}

TEST_F(EncounterCRun, FromDoor5ThroughTheBargainAndTheFourFightsToTheLitRoom) {
    SeedRandom(27);
    StartFromSlot([] {
        EncounterCSlotWords();
        // Saved past the reveal once: the entrance must still use the first sheet.
        EncounterCFigure.sheetFlag = 1;
    });
    HoldsEndedUnkept = 0;
    // Notes across the stretches for the step queries' rows: the line
    // formed, the figure's signal at its top, the last phase's warp-in, the
    // leader's second talk.
    bool formed = false, signalTop = false, warped = false, secondTalk = false;
    std::vector<Standing> rows = {
        {"held behind door 5", [] { return Field() == 191; }, kPhase1, 2},
        {"stopped on the way", [] { return Field() == 199; }, kPhase1, 4},
        {"stopped on the way", [] { return Field() == 199; }, kApproach, 2},
        {"its second line", [] { return Field() == 200; }, kApproach, 3},
        {"turned back at door 6", [] { return Field() == 280; }, kApproach, 6},
        {"door 6's talk", [] { return Field() == 201; }, kApproach, 7},
        {"the clerk's first line", [] { return Scene() == 1; }, kApproach, 99},
        {"the clerk's first line", [] { return Scene() == 1; }, kPhase1, 6},
        {"the clerk's first line", [] { return Scene() == 1; }, kBargain, 3},
        {"the clerk risen", [] { return Scene() == 7; }, kBargain, 9},
        {"the first ware", [] { return Field() == 209; }, kBargain, 12},
        {"the first ware", [] { return Field() == 209; }, kOffer, 1},
        {"declined", [] { return Field() == 213; }, kOffer, 4},
        {"the second ware", [] { return Field() == 210; }, kOffer, 5},
        {"the last question", [] { return Field() == 211; }, kOffer, 9},
        {"the toll", [] { return Field() == 220; }, kBargain, 18},
        {"the work's first line", [] { return Field() == 242; }, kBargain, 23},
        {"the reveal's first line", [] { return Field() == 254; }, kPhase1, 7},
        {"the reveal's first line", [] { return Field() == 254; }, kBargain, 99},
        {"the reveal's first line", [] { return Field() == 254; }, kReveal, 2},
        {"the flash's line", [] { return Field() == 263; }, kReveal, 8},
        {"her true shape's line", [] { return Field() == 270; }, kReveal, 17},
        {"on the platform", [] { return Scene() == 20; }, kReveal, 26},
        {"the door shut", [] { return Scene() == 30; }, kReveal, 27},
        {"the platform fight", [] { return EncounterCPhaseNow() == 2; }, kPhase1, 99},
        {"the platform fight", [] { return EncounterCPhaseNow() == 2; }, kReveal, 99},
        {"the platform fight", [] { return EncounterCPhaseNow() == 2; }, kPhase2, 1},
        {"the platform knocked", [] { return PlatformKnockActive == 1; }, kPhase2, 2},
        {"the first blow on her", [] { return StageObjectTable.damage[51] != 0; }, kPhase2, 3},
        {"her last word", [] { return Scene() == 32; }, kPhase2, 4},
        {"the summoning", [] { return EncounterCPhaseNow() == 3; }, kPhase2, 99},
        {"the summoning", [] { return EncounterCPhaseNow() == 3; }, kPhase3, 1},
        {"the riders circling", [] { return StageObjectTable.stepState[32] == 4; }, kPhase3, 1},
        {"the line formed", [&] { return formed; }, kPhase3, 3},
        {"the line formed", [&] { return formed; }, kFormation, 4},
        {"the signal rising", [&] { return formed && StageObjectTable.code[51] == 30; }, kFormation, 5},
        {"the signal falling", [&] { return signalTop && StageObjectTable.code[51] == 31; }, kFormation, 6},
        {"the first dive", [&] { return formed && ARiderDives(); }, kFormation, 7},
        {"the last phase's warp-in", [] { return EncounterCFigure.projectileMode == 2; }, kPhase3, 99},
        {"the last phase's warp-in", [] { return EncounterCFigure.projectileMode == 2; }, kPhase4, 2},
        {"the first split", [&] { return warped && StageObjectTable.stepState[52] >= 1 && StageObjectTable.stepState[52] <= 98; },
         kPhase4, 3},
        {"the leader gone", [&] { return secondTalk && StageObjectTable.code[EncounterCFigure.gazeSlot] == 0; },
         kPhase4, 4},
        {"the lights run", [] { return Era04Progress.encounterCDone == 1; }, kPhase4, 99},
    };
    across = [&] {
        const StageObjectTableRecord& t = StageObjectTable;
        formed = formed || RidersInTheirLine();
        signalTop = signalTop || (formed && t.code[51] == 32);
        warped = warped || EncounterCFigure.projectileMode == 2;
        secondTalk = secondTalk || Scene() == 56;
        for (Standing& r : rows)
            if (!r.seen && r.sign()) {
                r.seen = true;
                r.value = r.query.read();
            }
    };
    ASSERT_NO_FATAL_FAILURE(DoorsAndBargain());
    ASSERT_NO_FATAL_FAILURE(PlatformFight());
    ASSERT_NO_FATAL_FAILURE(Riders());
    ASSERT_NO_FATAL_FAILURE(Servants());
    EXPECT_EQ(Era04Progress.encounterCDone, 1);
    for (const Standing& r : rows) {
        EXPECT_TRUE(r.seen) << r.moment;
        EXPECT_EQ(r.value, r.expected) << r.query.name << " at " << r.moment;
    }
    // Every hold on the road was let go by the encounter that took it.
    EXPECT_EQ(HoldsEndedUnkept, 0u) << LastHoldEndedUnkept;
}

}  // namespace
