// Encounter C as a player drives it, shared by the encounter's own run and
// the playthrough: the clerk's bargain, the fight on her floating platform,
// the riders on their circle and in their dive waves, and the servants she
// splits into. Each stretch plays from where the one before it leaves off and
// asserts only that its road goes on; the callers check the rest.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "support/roads/key_hands.h"

// The words of a slot just short of door 5 after encounter B, in the second
// weapon mode with her D, F and G blows and 500 gold. The area switch takes
// her on from Era03 on the way in.
void EncounterCSlotWords();

// The phase encounter C's driver is in for this game (1..4, 99 done), or 0
// before she has come through door 5: the driver's word is set only when
// the encounter is armed, and a data reset leaves it as the last game had
// it, so a game before the encounter would read a phase it never met.
std::int32_t EncounterCPhaseNow();

// The riders in their line over the far end, the figure at its head, as
// they wait for her view before the first dive.
bool RidersInTheirLine();

class EncounterCRoad : public KeyHands {
public:
    using KeyHands::KeyHands;

    // From the slot: in through door 5, held behind it, on to door 6 and
    // turned back, then left to the counter until the clerk's first question
    // (field line 209).
    void ToTheClerk();
    // From the clerk's first question (field line 209) on to the reveal's
    // last line (scene line 30): the two stretches below.
    void Bargain();
    // Neither crystal, then the bread, on to the toll's question (field
    // line 237) waiting for her number.
    void ToTheToll();
    // The blue bread paid for, on to the reveal's last line.
    void PayTheToll();
    // From the reveal to the riders' summoning (driver state 3 with slot 32
    // summoned): the two stretches below.
    void PlatformFight();
    // On until a blow turns the figure's volleys (Phase2Stage 2); its
    // damage is set short of 500 before that blow (the damage hook).
    void TurnTheVolleys();
    // She comes near as the volleys thin, and the figure's closing scene
    // throws her, on to the summoning.
    void ClosePlatformFight();
    // From the summoning to the last rider destroyed (driver state 4): the
    // four stretches below in turn.
    void Riders();
    // From the summoning until the riders circle, her four lines answered;
    // each is set one real blow from beaten (the damage hook).
    void RidersCircling();
    // The circle beaten, on until the riders have formed their line.
    void BeatTheCircle();
    // She strikes the circle's riders until no more than `left` are up
    // (not at rest).
    void BeatTheCircleDownTo(int left);
    // She walks right until her view lets the dives begin; each rider is
    // set one blow from destroyed (the damage hook).
    void UpToTheWaves();
    // The dive waves, to the last rider destroyed and the waves over.
    void Waves();
    // The dive waves until the last blow: every rider left burning, about
    // to be destroyed.
    void ToTheLastBlow();
    // From the waves' end to encounterCDone: the two stretches below.
    void Servants();
    // On to the far end, through the opening's lines and the warp-in.
    void ServantsOpening();
    // The splits, the nine deaths, the talks, the fade: the two stretches
    // below.
    void FightTheServants();
    // The splits, the nine deaths and the first talk, until the leader
    // stands one real blow from fought down (the damage hook).
    void DownToTheLeader();
    // The leader fought down, the second talk, its death and the fade.
    void FinishTheLeader();

    // What the platform fight saw, for the encounter's own checks.
    struct PlatformNotes {
        bool platformKnocked = false;
        int boltsBeforeHit = 0;
        std::int32_t firstBlowDamage = 0, firstBlowExp = 0;
    } platformNotes;
    // The leader of the servants (the last one left), once nine are dead.
    std::int32_t leader = 0;

    // One step of the bot that strikes servant n (phase 4) with G: on the
    // floor it closes in; up on the stairs it runs, jumps onto the lowest
    // step and climbs until level with it.
    void Strike(int n);
    // A jumping G blow at a thing hovering at (x, y): she takes off at a
    // distance it needs and holds G in the air (the distance varies with
    // the jumps made so far).
    void JumpAt(std::int32_t x, std::int32_t y);

    // The circle's riders not at rest, and the dive waves' riders not
    // destroyed.
    static int RidersUp();
    static int RidersLeft();

private:
    static std::int32_t ToPlatform();
    // The key for one of the clerk's questions, then its next line.
    void Answer(int key, std::int32_t next);
    // The dive waves until `until`.
    void PlayTheWaves(const std::function<bool()>& until);
    void Stalk(std::int32_t reach);
    bool WalkTo(std::int32_t x, std::int32_t slack);
    // A jumping G blow at the platform (or the figure on it) until `landed`.
    void JumpBlow(const std::function<bool()>& landed);
    int climbing = 0, jumpFrames = 0, jumps = 0;
    bool jumpBlow = false;
    // Set while jumping at a hovering rider: G waits until her blow can span
    // the rider's band below its feet (a blow meeting only its platform never
    // brings it down).
    std::int32_t riderBandY = 0;
};
