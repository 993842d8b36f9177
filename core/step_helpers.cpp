/*
 * Runs the shared step pieces that scenes poll once per frame: line-of-dialogue state kept in a
 * caller's word plus the global EnterConfirmState, scripted walks driven by writing the walk-key
 * words directly, a search for a spot clear of figures, and single-texture loading through
 * TextureFlags. A talk is opened with OpenLine, then StepLineGroup or StepLineList is called every
 * step until it returns true.
 */
#include "core/step_helpers.h"

#include "core/dialogue.h"
#include "core/holds.h"
#include "core/keys.h"
#include "core/player.h"
#include "core/sound_effect.h"
#include "core/textures.h"

namespace {

void RingBell(int bellVolume) {
    // A bellVolume of 0 picks SoundVolumes[0]; any other value, not only 1, picks SoundVolumes[1].
    PlaySoundEffect(kLineBellSound, SoundVolumes[bellVolume == 0 ? 0 : 1]);
}

bool ValidTexture(std::int32_t n) { return n >= 0 && n < kTextureFlagCount; }

}  // namespace

void OpenLine(std::int32_t& word, std::int32_t line, int bellVolume) {
    word = line;
    EnterConfirmState = kLineWaiting;
    TakeHoldOfHeroine(kHoldLine);
    NoteHoldLine(word);
    RingBell(bellVolume);
}

bool LineRead() { return EnterConfirmState == kLineRead; }

void AdvanceLine(std::int32_t& word, std::int32_t line, int bellVolume) {
    word = line;
    EnterConfirmState = kLineWaiting;
    RingBell(bellVolume);
}

void CloseLine(std::int32_t& word) {
    word = 0;
    EnterConfirmState = 0;
    LetGoOfHeroine(kHoldLine);
}

bool StepLineGroup(std::int32_t& word, std::int32_t last, int bellVolume) {
    if (!LineRead()) return false;
    // Group 50..54: reading 53 shows 54 and returns false; reading 54 closes the group and returns
    // true.
    if (word < last) {
        AdvanceLine(word, word + 1, bellVolume);
        return false;
    }
    CloseLine(word);
    return true;
}

bool StepLineList(std::int32_t& word, const std::int32_t* lines, std::int32_t count, std::int32_t& at,
                  int bellVolume) {
    if (!LineRead()) return false;
    // With count 3, reading lines[2] (at 2) closes, since 2 + 1 is not below 3.
    if (at + 1 < count) {
        ++at;
        AdvanceLine(word, lines[at], bellVolume);
        return false;
    }
    CloseLine(word);
    return true;
}

bool WalkHeroinePast(std::int32_t mark, std::int32_t direction) {
    // Reaching the mark exactly counts as there in either direction (mark 100, x 100).
    const bool there = direction < 0 ? PlayerState.x <= mark : PlayerState.x >= mark;
    std::int32_t& key = direction < 0 ? KeyLeftPressed : KeyRightPressed;
    key = there ? 0 : 1;
    return there;
}

std::int32_t ClearSpot(std::int32_t x, const FigureBody* bodies, std::size_t count, std::int32_t minX,
                       std::int32_t maxX, std::int32_t halfWidth) {
    // Edges that only touch count as clear: with halfWidth 14 and a body from 100, at 86 is clear.
    const auto clear = [&](std::int32_t at) {
        if (at < minX || at > maxX) return false;
        for (std::size_t i = 0; i < count; ++i)
            if (at + halfWidth > bodies[i].left && at - halfWidth < bodies[i].right) return false;
        return true;
    };
    if (clear(x)) return x;
    // The nearest clear x lies against the side of some body (or of none,
    // when she is clear already).
    std::int32_t best = x;
    std::int32_t bestGap = -1;
    // Body 100..140, halfWidth 14, x 110: the candidates are 86 (gap 24) and 154 (gap 44), so 86
    // wins if it is clear; on equal gaps the first candidate found is kept.
    for (std::size_t i = 0; i < count; ++i)
        for (const std::int32_t at : {bodies[i].left - halfWidth, bodies[i].right + halfWidth}) {
            const std::int32_t gap = at > x ? at - x : x - at;
            if (clear(at) && (bestGap < 0 || gap < bestGap)) {
                best = at;
                bestGap = gap;
            }
        }
    return best;
}

bool HeroineInABlowOrJump() {
    const PlayerMoveStateRecord& m = PlayerMoveState;
    return m.comboS != 0 || m.comboD != 0 || m.comboF != 0 || m.comboG != 0 || m.comboQ != 0 || m.jumpKind != 0;
}

bool WalkHeroineClear(std::int32_t from, std::int32_t spot, std::int32_t facing) {
    if (HeroineInABlowOrJump()) {
        // The walk keys are released so she does not walk on while the blow or jump moves her.
        KeyLeftPressed = KeyRightPressed = 0;
        return false;
    }
    if (from == spot || WalkHeroinePast(spot, spot > from ? 1 : -1)) {
        KeyLeftPressed = KeyRightPressed = 0;
        PlayerState.facing = facing;
        return true;
    }
    return false;
}

bool RequestTexture(std::int32_t n) {
    if (!ValidTexture(n)) return false;
    // Only an absent texture (flag 0) is requested, so polling every step does not disturb one
    // already requested or loaded.
    if (TextureFlags[n] == 0) TextureFlags[n] = kGraphicRequested;
    return TextureFlags[n] == kGraphicLoaded;
}

bool TextureReady(std::int32_t n) { return ValidTexture(n) && TextureFlags[n] == kGraphicLoaded; }

void ReleaseTexture(std::int32_t n) {
    if (TextureReady(n)) FreeGraphic(9000 + n);
}
