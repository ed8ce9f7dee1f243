#pragma once

#include <array>

// The pending "after so many seconds, do this" steps of a boss, counted down in game time: a few
// fixed slots instead of timed routines, so a fight allocates nothing while it runs.
class BossTimers {
public:
    // Schedules `action` (the owner's own code for a step) `seconds` from now. A full set drops
    // the request and says so.
    bool After(float seconds, int action) {
        for (Slot& slot : _slots) {
            if (slot.pending) continue;
            slot = {true, seconds, action};
            return true;
        }
        return false;
    }
    // Counts every pending step down by `dt` and hands those that are due to `fire`, in slot order.
    template <class Fire> void Tick(float dt, Fire&& fire) {
        for (Slot& slot : _slots) {
            if (!slot.pending) continue;
            slot.left -= dt;
            if (slot.left > 0.0f) continue;
            slot.pending = false;
            fire(slot.action);
        }
    }
    void Clear() { _slots = {}; }
    bool Pending(int action) const {
        for (const Slot& slot : _slots)
            if (slot.pending && slot.action == action) return true;
        return false;
    }

private:
    struct Slot {
        bool pending = false;
        float left = 0.0f;
        int action = 0;
    };
    std::array<Slot, 6> _slots{};
};
