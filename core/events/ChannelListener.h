#pragma once

#include "engine/object/Behaviour.h"

// The shared part of every listener component: it is on its channel's list while enabled.
// Self names its channel field `Event`, as the scenes do.
template <class Self> class ChannelListener : public engine::Behaviour {
public:
    void OnEnable() override {
        auto& self = static_cast<Self&>(*this);
        if (self.Event) self.Event->RegisterListener(&self);
    }
    void OnDisable() override {
        auto& self = static_cast<Self&>(*this);
        if (self.Event) self.Event->UnregsiterListener(&self);
    }

    bool registered() const { return _registered; }

private:
    template <class Listener> friend class EventChannel;
    bool _registered = false;
};
