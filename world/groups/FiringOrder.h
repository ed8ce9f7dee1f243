#pragma once

// The orders in which a group's members act each time the group fires.
enum class FiringPattern { Sequential = 0, Alternating = 1, Simultaneous = 2, TwoByTwo = 3 };
using RetractingPattern = FiringPattern;

// Where a group is in its order: the next member (Sequential), which half acts next
// (Alternating), the next pair (TwoByTwo). Persists across stops unless the owner resets it.
struct FiringOrder {
    int index = 0;
    bool hasAlternated = false;
    int twoByTwoIndex = 0;

    // Calls act(i) for each member acting in this firing of `count` members.
    template <class Act> void Fire(FiringPattern pattern, int count, Act act) {
        if (count <= 0) return;
        switch (pattern) {
        case FiringPattern::Sequential:
            if (index >= count) index = 0;
            act(index);
            index = (index + 1) % count;
            break;
        case FiringPattern::Alternating:
            for (int i = hasAlternated ? 1 : 0; i < count; i += 2) act(i);
            hasAlternated = !hasAlternated;
            break;
        case FiringPattern::Simultaneous:
            for (int i = 0; i < count; ++i) act(i);
            break;
        case FiringPattern::TwoByTwo:
            if (twoByTwoIndex >= count) twoByTwoIndex = 0;
            act(twoByTwoIndex);
            if (twoByTwoIndex + 1 < count) act(twoByTwoIndex + 1);
            twoByTwoIndex += 2;
            if (twoByTwoIndex >= count) twoByTwoIndex = 0;
            break;
        }
    }
};

// The rhythm shared by the group controllers: fires when more than `rate` seconds have passed
// since the last firing, checked before the frame's time is added.
struct FiringClock {
    float timeElapsed = 0.0f;

    bool Tick(float rate, float dt) {
        const bool fire = timeElapsed > rate;
        if (fire) timeElapsed = 0.0f;
        timeElapsed += dt;
        return fire;
    }
};
