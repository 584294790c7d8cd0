// What the board component asks of the screen that holds it.
#pragma once

#include <string_view>

namespace tarvelo {

class BoardHost {
public:
    virtual ~BoardHost() = default;

    bool sound_enabled = true;

    // Has the board laid out and drawn again, at once.
    virtual void chessBoardResize() = 0;

    // Only a host that switches move entry on needs these three.
    virtual void sendMove(std::string_view /*moveOrResult*/) {}
    virtual bool checkForRepeatation() { return false; }
    virtual void lastMoveWasCheck() {}
};

} // namespace tarvelo
