// What a long run of play shows that no single frame does: the heroine lost
// from the picture, thrown across the world in one frame, pinned in one place
// while blows keep landing on her, held with no line to show for it, a fight
// under way that never moves on toward its end, or a line left up with
// nothing holding her that Enter does not close. The soak notes every frame
// and fails on the first it sees, in words that say what it saw.
//
// Each of them is a time on the stage. The in-game menu and a game over stop
// the world, so a visit there pauses every count and starts none again (the
// soak's keys open the menu every minute or so, and half its frames may be
// spent there); the title begins another game, which counts afresh.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct TournamentOpponentRecord;

// The words by which a fight under way moves on toward its end, each with
// the way it moves on and how far its end needs it: an opponent's HP falls
// (down to the value that ends it or its phase), a count rises (the beaten,
// the damage done, up to what its end needs), a phase word takes a value it
// has not had. Her HP lost is none of them, nor is an opponent's answer to
// her.
struct FightProgress {
    enum Way { kFalls, kRises, kMoves };
    struct Mark {
        std::int32_t value;
        Way way;
    };
    std::vector<Mark> marks;
    // Taken no further than `end`: past it the fight needs nothing more of
    // the word.
    void Falls(std::int32_t value, std::int32_t end);
    void Rises(std::int32_t count, std::int32_t end);
    // The words after a phase word are its own, later phase words within it
    // too: where it moves on they count afresh from where they stand (an HP
    // given back with the phase, a wave come in fresh).
    void Moves(std::int32_t phase);
};

// The best a fight's words have reached since she met it: the lowest of each
// falling word, the highest of each rising one, every value each phase word
// has had. Only a new best moves the fight on: an HP given back and falling
// again, a count set back and rising again, a phase gone back, are no
// progress.
class FightBest {
public:
    // Takes a frame's words in: whether they moved the fight on (the first
    // frame of a fight does).
    bool TakeIn(const FightProgress& now);
    // The words as they stand now become its best, moving nothing on: an
    // opponent the game hands back whole counts from whole again.
    void TakeAfresh(const FightProgress& now);
    bool Empty() const { return best_.empty(); }

private:
    std::vector<FightProgress::Mark> best_;
    std::vector<std::vector<std::int32_t>> seen_;
};

// The opponent of tournament round `round` (1..4).
const TournamentOpponentRecord& RoundOpponent(std::int32_t round);

// How long a fight may go without moving on, in frames on the stage,
// before it is handed to a player who tries: with her engaged (its
// opponents in the picture, within her reach), and met at all (its
// opponents out of the picture or out of her reach all the while wait for
// nobody). Each fight's own: the longest it went in clean long soaks with
// random keys, and half as long again.
struct FightLimits {
    int engaged = 0, met = 0;
};
// The longest each went in those soaks (two thirds of each limit): a fight
// that has stood longer when the soak ends is judged as a stall is.
FightLimits CleanMaximumOf(const FightLimits& limits);
FightLimits FightLimitsOf(const char* fight);
// What the watch itself keeps of each fight (which of soldier fight 2's
// fighters have charged, encounter A's pieces seen thrown), as a fight met
// anew has it: a test's fight outside a soak starts from nothing an earlier
// test left.
void ForgetFightWords();

// The words the player's keys move: where she is and what she does, the
// phase, the menus' cursors and steps, the lines and the Enter handshake.
// While they all stand still through two minutes of keys, the game is stuck.
std::uint64_t KeyedWordsPrint();

// What a watch takes for a stall. Random keys find their way out of most
// spots only by chance, so before a watch calls her stuck, a player who
// tries is handed the game as it stands (a copy of it: the play goes on as
// if nobody had tried), and the watch fails only if she is stuck too.
struct Stall {
    enum Kind { kPinned, kStandingFight, kStandingStill };
    Kind kind = kPinned;
    // Pinned: the x she is kept near.
    std::int32_t spot = 0;
    // A fight that does not move on: its name, as the watch's words give
    // it, and the best its words had reached, which only a new best leaves.
    const char* fight = nullptr;
    FightBest best{};
    // Handed at her defeat: the copy stands her up again and keeps her HP
    // up for the try (a test's copy, not the game).
    bool atHerDefeat = false;
    // Judged as the soak ends, the frames its limit had left: she plays
    // them on first, as the soak would have.
    int leftOfItsLimit = 0;
    // Where its opponents last stood: a fight she has walked off from is
    // walked back to.
    std::int32_t toward = 0;
    // False: she tries at once, playing nothing on first.
    bool playsOn = true;
    // True: she goes on at it to its end, out only once it ends, stuck if
    // ever it goes her try's length without new progress.
    bool toItsEnd = false;
};

// In a copy handed a fight, before each frame of the try: a game over her
// defeat began is taken back (false where it can no longer be: a scene's own
// game over already handed the stage to the menu side), with what `fight`
// did as her HP ran out, and her HP kept at its full.
bool KeepHerStanding(const char* fight);

// A player who tries to get out of a stall, frame by frame: pinned, she
// holds each arrow for a few seconds, with and without a jump, then runs
// and dashes each way with a jump (turned by the arrow first), and is out
// once she stays clear of the spot for two seconds; in a fight that does
// not move on she walks at its opponent and strikes, steps away and back,
// for up to a minute, and is out only once it moves on (by the fight's own
// words) or ends: its blows on her and its answers to hers leave it where
// it stood; with nothing moving, she presses Enter and the answers, and is
// out once anything her keys move moves. A line shown is a way out: it
// waits for her Enter, and the watches count afresh after it.
class PlayerWhoTries {
public:
    explicit PlayerWhoTries(const Stall& stall);
    // The keys she holds through frame `n` of her try, the first 0.
    std::vector<int> Keys(int n);
    // After each frame: whether she is out.
    bool Out();
    // Whether the try has run its course at frame `n`.
    bool Done(int n) const;
    // What she tried, for a failure's words.
    std::string Tried() const;
    // How she got out, once she did.
    const std::string& WayOut() const { return way_; }

    static constexpr int kSecond = 64;
    // Clear of the spot this long, she got away.
    static constexpr int kClearFrames = 2 * kSecond;
    // Each way of getting off a spot: the keys held this long, then let go
    // of this long.
    static constexpr int kPinTryFrames = 4 * kSecond, kPinRestFrames = kSecond / 2;
    // A way with a jump: the arrow held this long to turn her, then the
    // arrow, or the run or dash key, this long before the jump joins it.
    static constexpr int kTurnFrames = 8, kJumpLeadFrames = 12;
    // A fight is tried for this long at most; one whose opponents she must
    // jump or climb to reach, as its row says, longer.
    static constexpr int kFightTryFrames = 60 * kSecond;
    // Handed a fight as the soak ends, she first plays on as a restless
    // player does (random keys) for what its limit had left. Handed one at
    // her defeat, she plays on so, her HP kept up, for as long as the fight
    // may stand when met and at least this long, then tries as above. A fight she
    // loses stands in clean soaks only until she is defeated, so its limit
    // says little of how long random keys take to move it on: in the final
    // fight, her blade's blows reach the queen in its few openings alone,
    // and copies took up to 23 minutes.
    static constexpr int kDefeatPlayFrames = 40 * 60 * kSecond;
    int RestlessFrames() const { return restlessFrames_; }
    // Each of Enter and the answers, then a wait this long for something
    // to move.
    static constexpr int kKeyTryFrames = 2 * kSecond;

private:
    // Her keys in a fight whose opponents keep off her, once she is at it.
    std::vector<int> Chase(int toward, std::int32_t reach);

    Stall stall_;
    int away_ = 0;
    int fightIndex_ = -1;
    FightBest progress_;
    std::uint64_t keyedPrint_ = 0;
    // The fight's own plan: walking at it, striking, a step away and back.
    int fightStep_ = 0, fightStepFrames_ = 0;
    // Its beats while she chases: the first of a round, a blow, a walk at
    // it, a jump at it; the beat's frames so far, where it began, and her
    // blows and jumps so far.
    enum Beat { kFirstBeat, kBlowBeat, kWalkBeat, kJumpBeat };
    static constexpr int kBeatFrames = 16;
    Beat beat_ = kFirstBeat;
    int beatFrame_ = kBeatFrames;
    std::int32_t beatStartX_ = 0;
    int blows_ = 0, chaseJumps_ = 0;
    // Within this reach of an opponent she strikes, and meets what it
    // shoots at her within this one.
    static constexpr std::int32_t kBlowReach = 90, kShotReach = 110;
    // She dashes back at an opponent from no further than this.
    static constexpr std::int32_t kDashReach = 300;
    // Nearer than this an opponent stands within her, where her blows miss
    // it: the arrow that takes her off it, and how long she has not moved.
    static constexpr std::int32_t kTooNear = 40;
    // Where the opponent she went at last frame stood.
    std::pair<std::int32_t, std::int32_t> held_{0, 0};
    int offKey_ = 0, offFrames_ = 0;
    std::int32_t offX_ = 0;
    int restlessFrames_ = 0;
    int fightTryFrames_ = kFightTryFrames;
    // Frames she has spent taking the game back from the menu.
    int menuFrames_ = 0;
    // The step that ends the fight taken, and the frames since: its end is
    // given this long to come, past her try's own length.
    bool lastStepTaken_ = false;
    int lastStepFrames_ = 0;
    // Her frames at it so far, and the one of its last new progress, as she
    // goes on to its end; she gives up after this long.
    int framesAtIt_ = 0, lastProgressAt_ = 0, lineFrames_ = 0;
    static constexpr int kToItsEndFrames = 40 * 60 * kSecond;
    static constexpr int kEndDueFrames = 20 * kSecond;
    // Her jumps at an opponent above her reach: the keys of this frame, the
    // jumps made and the frames of the one in the air.
    std::vector<int> JumpAt(std::int32_t target, std::int32_t above);
    int jumps_ = 0, airFrames_ = 0;
    // The climb to one high up a stair: its stretch (0 none) and its frames.
    int climbStep_ = 0, climbFrames_ = 0;
    bool climbed_ = false;
    // Backing off against a wall: the frames she has not moved, and the
    // arrow that takes her on under it meanwhile.
    int backFrames_ = 0, underKey_ = 0, underFrames_ = 0;
    // Barred from one beyond her ground (walking at it without moving, call
    // after call, for longer than a dive's shock or a landing holds her),
    // she backs off until she is this far off (or 3 s have gone: a blow of
    // hers may hold her a while) for it to follow her in.
    static constexpr std::int32_t kBackOffReach = 150;
    // Walking at it this call: true once she has been barred long enough,
    // and her back-off begins.
    bool BarredWalkingAt();
    bool BackingOff();
    int backOffFrames_ = 0, barredFrames_ = 0, calls_ = 0, towardCall_ = -2;
    std::int32_t towardX_ = 0, backOffX_ = 0;
    std::int32_t lastX_ = 0;
    // The restless keys: the key held and until when, the draws' state.
    int restlessKey_ = 0, restlessUntil_ = 0, restlessHeldUntil_ = 0;
    std::uint32_t draws_ = 0;
    std::string way_;
};

class SoakWatch {
public:
    // The arrows the keys held, a frame at a time each way, since a count
    // began: one who held each a second tried to get off the spot, whatever
    // pose the game gave her meanwhile (a blow's hurt pose walks nowhere).
    struct Walks {
        int left = 0, right = 0;
        void Note(bool leftHeld, bool rightHeld);
        bool BothWays() const { return left >= kSecond && right >= kSecond; }
    };

    static constexpr int kSecond = 64;
    // Out of the picture this long, outside a scene that looks elsewhere.
    static constexpr int kOutOfViewFrames = 10 * kSecond;
    // Further than this in one frame, outside a scene's own move.
    static constexpr std::int32_t kLongestStep = 600;
    // Within this reach for this long while she is struck, the keys trying
    // both ways (a second of each arrow at least).
    static constexpr std::int32_t kPinReach = 50;
    static constexpr int kPinnedFrames = 120 * kSecond;
    // Struck at least this often for the pin to count as one.
    static constexpr int kStruckWithin = 30 * kSecond;
    // A line up this long, nothing holding her, Enter pressed meanwhile.
    static constexpr int kUnclosedLineFrames = 60 * kSecond;
    // Held (the key lock or a scene's hold) longer than any scene holds her,
    // with no line shown all the while; or her x held this long while she
    // walks on the spot both ways.
    static constexpr int kLongestHoldFrames = 60 * kSecond;

    // A fight she is defeated in that had not moved on for this long is
    // handed to a player who tries, her HP kept up (as long as her try).
    static constexpr int kDefeatStandFrames = 60 * kSecond;
    // A fight she had walked off from is judged at her defeat or as the soak
    // ends only where she is within this of where its opponents last stood:
    // from further off the way back may lead through other fights that hold
    // her (in the field, its arena's replay and its turret between her and
    // the encounter), and no try walks back through them.
    static constexpr std::int32_t kNearAFightLeft = 4000;

    // Enter went down before the coming frame.
    void NoteEnter();
    // The arrows the keys hold through the coming frame.
    void NoteArrows(bool left, bool right) {
        leftHeld_ = left;
        rightHeld_ = right;
    }
    // After every frame; what went wrong, or "" while all is well.
    std::string Note(int frame);
    // After the last frame: a fight that has stood longer than it went in
    // clean soaks is judged as a stall is, though its limit is still ahead.
    std::string AtTheEnd(int frame);
    // A fight's limits other than its own (a check of how the counts run).
    void LimitsFor(const char* fight, FightLimits limits) { limitsFor_ = {fight, limits}; }
    // No fight is judged for its stand, at its limit or as the soak ends:
    // the longest each goes without moving on is counted whole (how its
    // limits are set).
    void Unlimited() { unlimited_ = true; }

    // Hands a stall to a player who tries: true when she got out, and
    // `tried` says how; else it says what she tried. Without one, every
    // stall is one.
    using Trier = std::function<bool(const Stall& stall, std::string* tried)>;
    void TryWith(Trier trier) { trier_ = std::move(trier); }
    // Whether a stall the watch saw is one: she is stuck for all a player
    // who tries could do. `tried` says what she tried.
    bool StuckToo(const Stall& stall, std::string* tried);

    // The longest stretch each fight met went without moving on, counted
    // as its limits are; the long soak prints them.
    struct LongestStand {
        const char* fight;
        int engaged = 0, met = 0;
    };
    const std::vector<LongestStand>& LongestStands() const { return longest_; }

private:
    std::string NoteView(int frame);
    std::string NoteStep(int frame);
    std::string NotePin(int frame);
    std::string NoteFight(int frame);
    std::string NoteDefeat(int frame);
    FightLimits Limits(const char* fight) const;
    // Whether the fight of row `row` is judged where she is now: she is in
    // it, or near where she walked off from it.
    bool Judged(std::size_t row) const;
    // The fight of row `row` handed to a player who tries: its words.
    std::string JudgeStanding(int frame, std::size_t row, const char* when, bool atHerDefeat,
                              int leftOfItsLimit = 0, bool playsOn = true, bool toItsEnd = false);
    void MeetFightsAnew();
    std::string NoteLine(int frame);
    std::string NoteHold(int frame);
    void NoteLongest(const char* fight, int engaged, int met);
    // Every count from nothing, as a new game meets them.
    void StartAgain();

    // Frames seen on the stage: the clock of every count.
    int stageFrame_ = 0;
    int outOfView_ = 0;
    bool wasOnStage_ = false;
    std::int32_t lastX_ = 0;
    std::int32_t lastAreas_ = 0;
    std::int32_t lastHp_ = 0;
    int lastBlowOnHer_ = -kStruckWithin - 1;
    std::int32_t pinX_ = 0;
    int pinnedSince_ = 0;
    Walks pinWalks_;
    // Each fight met since the game began, by its row: its own stand, which
    // no other fight's coming or going sets back. A fight she walks off from
    // before its end waits as it stood (the frames she is away count for
    // nothing) and, met again, counts on from there; its end forgets it.
    struct FightStand {
        bool met = false;
        // Under way with her in it this frame.
        bool inIt = false;
        FightBest best;
        int engaged = 0, standing = 0;
        // Where its opponents last stood while she was in it.
        std::int32_t lastX = 0;
    };
    std::vector<FightStand> stands_;
    bool wasDefeated_ = false;
    std::pair<const char*, FightLimits> limitsFor_{nullptr, {}};
    bool unlimited_ = false;
    std::vector<LongestStand> longest_;
    bool leftHeld_ = false, rightHeld_ = false;
    std::uint64_t linePrint_ = 0;
    int lineSince_ = 0;
    int entersOnLine_ = 0;
    int lockedFrames_ = 0;
    std::int32_t heldX_ = 0;
    int heldXFrames_ = 0;
    Walks heldXWalks_;
    Trier trier_;
};
