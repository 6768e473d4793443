/*
 * Checks a saved start position against the virtual screen and answers either that position or (0,
 * 0) with the correction message.
 */
#include "ui/start_position.h"

namespace tindlow {

StartPositionCheck checkStartPosition(std::int32_t x, std::int32_t y, const ScreenRect& window,
                                      int virtualWidth, int virtualHeight) {
    // Wide arithmetic: a hand-edited settings file may hold any 32-bit value.
    const std::int64_t halfWidth = (static_cast<std::int64_t>(window.right) - window.left) / 2;
    const std::int64_t halfHeight = (static_cast<std::int64_t>(window.bottom) - window.top) / 2;
    int finding = 0;
    // With a window 400 wide, half is 200: on a 1920 wide screen, x from -200 to 1720 passes.
    if (x < -halfWidth) {
        finding = 1;
    }
    if (x > virtualWidth - halfWidth) {
        finding = 2;
    }
    if (y > virtualHeight - halfHeight) {
        finding = 3;
    }
    // A negative y corrects at once. Among the other findings the later one wins, so a low y
    // reports a y correction even when x was also out.
    if (y < 0) {
        return {0, 0, Message::StartYCorrected};
    }
    if (finding != 0) {
        return {0, 0, finding == 3 ? Message::StartYCorrected : Message::StartXCorrected};
    }
    return {x, y, std::nullopt};
}

}  // namespace tindlow
