// Era04's limits on x and ScrollX: the closed doors, door 1's side, the
// camera's stages of the encounters and the sections between the doors.
#include "areas/era04_encounters/records.h"
#include "areas/era04_stage/calls.h"
#include "areas/era04_stage/records.h"
#include "areas/finale/records.h"
#include "core/floors.h"
#include "core/player.h"
#include "core/stage_step.h"

namespace {


// Closed doors of Era04: (lo, hi) margins on each side of door i.
struct DoorMargins {
    std::int32_t lo, hi;
};
// Entry 0 is never read, since the door loop in LimitEra04 runs over doors 1..6; lo is the margin
// on the west side and hi the margin on the east side.
constexpr DoorMargins kDoorMargins[7] = {
    {0, 0}, {135, 135}, {135, 135}, {135, 135}, {135, 155}, {155, 185}, {105, 182},
};

// Clamps ScrollX by Era04CameraStage. Stages 4 and 7 read x only after Era04StageLimitedX has
// moved it. In stage 8, while the figure's bodyPose is nonzero, the view drifts one unit per call
// before the clamp at the end.
void LimitEra04CameraStage() {
    const std::int32_t stage = Era04CameraStage;
    if (stage >= 1 && stage <= 3) {
        if (ScrollX <= Era04Door2 + 160) ScrollX = Era04Door2 + 160;
        if (ScrollX >= Era04Door3 - 1024) ScrollX = Era04Door3 - 1024;
    }
    PlayerState.x = Era04StageLimitedX(PlayerState.x);
    const std::int32_t x = PlayerState.x;
    if (stage == 4 && x < Era04Door3 && ScrollX >= Era04Door3 - 1024) ScrollX = Era04Door3 - 1024;
    if (stage == 5 && ScrollX > Era04Door3 - 1024) ScrollX = Era04Door3 - 1024;
    if (stage == 6) {
        if (ScrollX <= Era04Door3) ScrollX = Era04Door3;
        if (ScrollX > Era04Door4 - 1024) ScrollX = Era04Door4 - 1024;
    }
    if (stage == 7) {
        if (x < Era04Door4) {
            if (ScrollX >= Era04Door4 - 1024) ScrollX = Era04Door4 - 1024;
        } else if (ScrollX <= Era04Door4 + 53) {
            ScrollX = Era04Door4 + 53;
        }
    }
    if (stage == 8) {
        // The view leans toward whichever of the two is about to leave it.
        if (EncounterBFigure.bodyPose != 0) {
            if (x < ScrollX + 500 && EncounterBFigure.x < ScrollX + 200) ScrollX -= 1;
            if (x > ScrollX + 500 && EncounterBFigure.x > ScrollX - 200) ScrollX += 1;
        }
        if (ScrollX >= Era04Door5 - 1077) ScrollX = Era04Door5 - 1077;
        if (ScrollX <= Era04Door4 + 53) ScrollX = Era04Door4 + 53;
    }
}

}  // namespace

// Stages 1..3 keep x at Door2+180 or more. Stage 1 raises that floor to Door2+520, and stage 3
// caps x at Door3-520. Any other stage returns x unchanged.
std::int32_t Era04StageLimitedX(std::int32_t x) {
    const std::int32_t stage = Era04CameraStage;
    if (stage >= 1 && stage <= 3 && x <= Era04Door2 + 180) x = Era04Door2 + 180;
    if (stage == 1 && x <= Era04Door2 + 520) x = Era04Door2 + 520;
    if (stage == 3 && x >= Era04Door3 - 520) x = Era04Door3 - 520;
    return x;
}

void LimitEra04() {
    std::int32_t& x = PlayerState.x;
    const std::int32_t prev = WorldUpdateState.previousStepX;
    // Keeps x at least 100 inside each edge. For example, x=5000 with ScrollX=5000 gives
    // ScrollX=4900; then x=6000 gives 5924<6100, so ScrollX=5076.
    if (x - 100 < ScrollX) ScrollX = x - 100;
    if (ScrollX + 1024 < x + 100) ScrollX = x - 924;

    for (int i = 1; i <= 6; ++i) {
        // A closed door stops only a crossing: the previous step was on one side of the margin and
        // x has moved past it. For example, m=10000, lo=135, prev=9800, x=9900 gives x=9865.
        if (Era04DoorLocks[i] != 1 || prev <= 1000) continue;
        const std::int32_t m = Era04SectionMarkers[i];
        const DoorMargins g = kDoorMargins[i];
        if (prev <= m - g.lo && x > m - g.lo) x = m - g.lo;
        if (prev >= m + g.hi && x <= m + g.hi) x = m + g.hi;
    }

    // 1 means west of door 1 and 2 means east. Crossing the door resets this to 0 and CameraMode
    // to 0, and the next call records the new side.
    if (WorldUpdateState.doorOneSide == 0) WorldUpdateState.doorOneSide = (x < Era04Door1) ? 1 : 2;
    if ((WorldUpdateState.doorOneSide == 1 && x > Era04Door1) || (WorldUpdateState.doorOneSide == 2 && x < Era04Door1)) {
        WorldUpdateState.doorOneSide = 0;
        CameraMode = 0;
    }

    LimitEra04CameraStage();

    // These section limits run after the stage limits, so they take priority over them.
    if (Era04Door3 <= x && x < Era04Door4 && ScrollX >= Era04Door4 - 1024) ScrollX = Era04Door4 - 1024;
    if (Era04Door4 <= x && x < Era04Door5) {
        if (ScrollX <= Era04Door4 + 58) ScrollX = Era04Door4 + 58;
        if (ScrollX >= Era04Door5 - 1077) ScrollX = Era04Door5 - 1077;
    }
    if (Era04Door5 <= x && x < Era04Door6) {
        if (ScrollX <= kHallViewWest) ScrollX = kHallViewWest;
        if (ScrollX >= kHallViewEast) ScrollX = kHallViewEast;
    }
    if (x >= Era04Door6) {
        if (ScrollX <= Era04Door6 + 58) ScrollX = Era04Door6 + 58;
        if (ScrollX >= Era04End - 1024) ScrollX = Era04End - 1024;
    }
    if (FinalSectionState.lock == 1 && ScrollX <= Era04Door6 + 58) ScrollX = Era04Door6 + 58;
}
