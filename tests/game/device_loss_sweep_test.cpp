// F6 (the full screen on or off: the device is lost and reset) leaves no
// scene waiting: the road played with tries of the sweep's own
// (save_sweep.h), each forked from the road's process at a frame, F6 pressed
// for one frame in the next, and the 20 s after it compared with the game
// that went on without it: the same lines, the same pictures drawn, the same
// story words, and she held no longer. The game that goes on is given F8,
// a key of no meaning, where the other is given F6: every key event clears
// the key flags, so both read the same flags after them and part only where
// the device loss parts them.
//
// CI runs the sample over the whole road, in a share of its looks and tries
// (the day's or QM_DEVICE_LOSS_SHARE's): the first of each kind and one in
// four of the later ones, in turn (save_sweep.h, SampleTakes). A look is due
// every 4 s of play and at every frame that makes a picture, on the stage
// and on the menu side (the title, the in-game menu): F6 whose loss makes
// nothing again, one frame on, finds the pictures in use that nothing would
// ask for again were they lost; and, once for each set of pictures in use
// at each step of the road, each of them lost alone, the others made again,
// finds one that is asked for only with another (tried once, not at each
// making), and one the loss made again marked loaded but not in its own
// texture slot (tried once). The sample tries F6 at the first frame each
// such picture is waited for or drawn from, and at the first frame of each
// kind of switch between areas, which makes the new area's set while the
// old area's flag is still up. The whole sweep (those, every frame that makes a picture on
// the stage and every 10 s of play) runs with
//   QM_DEVICE_LOSS_SWEEP=whole build/test/tests/quillmarch_tests --gtest_filter='DeviceLossSweep.*'
// (a number in place of `whole` plays that many of the road's stretches).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "save_sweep.h"

namespace {

TEST_F(DeviceLossSweep, F6InTheFrameAfterAPictureIsMadeLeavesNoSceneWaiting) {
    Breadth breadth = Breadth::Sample;
    int stretches = 0;
    ASSERT_TRUE(BreadthAsked("QM_DEVICE_LOSS_SWEEP", breadth, stretches));
    ASSERT_TRUE(ShareAsked("QM_DEVICE_LOSS_SHARE", kSampleShares, sampleShare));
    // Said first, so that a failure's output names the share that runs it again.
    if (breadth == Breadth::Sample)
        std::fprintf(stderr, "device-loss sample: share %d of %d (QM_DEVICE_LOSS_SHARE=%d runs it again)\n",
                     sampleShare, kSampleShares, sampleShare);
    EXPECT_NO_FATAL_FAILURE(SweepTheRoad(breadth, stretches));

    const double framesPerSecond = std::round(1.0 / frameStep);
    std::map<std::string, int> byKind;
    std::set<std::string> rules;
    int compared = 0, differing = 0;
    double seconds = 0;
    // Tries forked in the road's last frame (back at the title) have nothing
    // to compare: named apart, not passed as compared.
    std::vector<std::string> noFrames;
    for (const Try& t : tries) {
        ++byKind[t.how + ", Era0" + std::to_string(std::max(t.area, 0))];
        const std::string what = t.how + (t.made.empty() ? "" : ": " + t.made) + " at " + t.where;
        if (!t.broke.empty()) ADD_FAILURE() << what << ": " << t.broke;
        if (t.frames > 0) ++compared;
        else noFrames.push_back(what);
        seconds += t.frames / framesPerSecond;
        rules.insert(t.rules.begin(), t.rules.end());
        if (!t.differences.empty()) ++differing;
        for (std::size_t i = 0; i < t.differences.size() && i < 4; ++i)
            ADD_FAILURE() << "after F6: " << what << ", " << t.differences[i];
        if (!t.firstApart.empty()) ADD_FAILURE() << what << ": the two games part at " << t.firstApart;
    }
    // The road has scenes that wait for a picture they asked for once (the
    // tournament's close waits for Era03's set): a sample that found none
    // looked for nothing.
    if (breadth == Breadth::Sample) {
        const auto askedOnce = [](const Try& t) { return t.how == "a picture asked for once"; };
        EXPECT_TRUE(std::any_of(tries.begin(), tries.end(), askedOnce)) << "the road found no picture asked for once";
    }
    if (breadth == Breadth::Sample) std::fprintf(stderr, "device-loss sweep (sample, share %d of %d):\n", sampleShare, kSampleShares);
    else std::fprintf(stderr, "device-loss sweep (whole):\n");
    for (const auto& [kind, n] : byKind) std::fprintf(stderr, "  %-32s %4d\n", kind.c_str(), n);
    std::fprintf(stderr, "  looks due %d, taken %d, pictures lost one at a time %d; kinds of look and try %d\n",
                 lookFigures.due, lookFigures.taken, lookFigures.lostAlone, lookFigures.kinds);
    std::fprintf(stderr,
                 "  forks tried %zu, compared %d (%.0f s of play), with unexplained differences %d, with no frame to "
                 "compare %zu\n",
                 tries.size(), compared, seconds, differing, noFrames.size());
    for (const std::string& what : noFrames) std::fprintf(stderr, "  not compared (no frame): %s\n", what.c_str());
    std::vector<std::string> ruleList(rules.begin(), rules.end());
    std::vector<int> triesByRule(ruleList.size(), 0);
    for (const Try& t : tries) {
        std::string explained;
        for (const std::string& r : t.rules) {
            const auto n = std::find(ruleList.begin(), ruleList.end(), r) - ruleList.begin();
            ++triesByRule[static_cast<std::size_t>(n)];
            explained += " " + std::to_string(n + 1);
        }
        std::fprintf(stderr, "  %s%s%s at %s: %d frames, held %d (after F6 %d)%s%s%s%s\n", t.how.c_str(),
                     t.made.empty() ? "" : ": ", t.made.c_str(), t.where.c_str(), t.frames, t.heldWentOn,
                     t.heldAfterF6, t.cutShort.empty() ? "" : ", ended: ", t.cutShort.c_str(),
                     explained.empty() ? "" : "; differences explained by rule", explained.c_str());
    }
    for (std::size_t i = 0; i < ruleList.size(); ++i)
        std::fprintf(stderr, "  rule %zu (%d tries): %s\n", i + 1, triesByRule[i], ruleList[i].c_str());
}

}  // namespace
