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

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct TournamentOpponentRecord;

// The words by which the fights under way move on toward their ends, each
// with the way it moves on: an opponent's HP falls, a count (the beaten,
// the damage done) rises, a phase word changes. Her HP lost is none of
// them, nor is an opponent's answer to her.
struct FightProgress {
    enum Way { kFalls, kRises, kMoves };
    std::vector<std::pair<std::int32_t, Way>> marks;
    // An opponent's HP: falling moves the fight on (each row takes it no
    // further down than its fight does: 0 for most).
    void Falls(std::int32_t hp);
    void Rises(std::int32_t count);
    void Moves(std::int32_t phase);
    // Whether any word moved its way since `before` (or another set of
    // fights is under way).
    bool MovedOnFrom(const FightProgress& before) const;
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
FightLimits FightLimitsOf(const char* fight);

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
    // it.
    const char* fight = nullptr;
};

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
    // A fight is tried for this long at most.
    static constexpr int kFightTryFrames = 60 * kSecond;
    // Each of Enter and the answers, then a wait this long for something
    // to move.
    static constexpr int kKeyTryFrames = 2 * kSecond;

private:
    Stall stall_;
    int away_ = 0;
    int fightIndex_ = -1;
    FightProgress progress_;
    std::uint64_t keyedPrint_ = 0;
    // The fight's own plan: walking at it, striking, a step away and back.
    int fightStep_ = 0, fightStepFrames_ = 0;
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

    // Enter went down before the coming frame.
    void NoteEnter();
    // The arrows the keys hold through the coming frame.
    void NoteArrows(bool left, bool right) {
        leftHeld_ = left;
        rightHeld_ = right;
    }
    // After every frame; what went wrong, or "" while all is well.
    std::string Note(int frame);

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
    // The fights under way that have held her, a bit each.
    std::uint32_t metFights_ = 0;
    FightProgress fightProgress_;
    int standingFrames_ = 0;
    int metStandingFrames_ = 0;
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
