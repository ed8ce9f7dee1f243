#pragma once

// A guard that can be raised and lowered and that counts the hits it takes while raised.
class IGuardable {
public:
    virtual ~IGuardable() = default;
    virtual bool GuardActive() const = 0;
    virtual void SetGuardActive(bool value) = 0;
    virtual void ActivateGuard() = 0;
    virtual void DeactivateGuard() = 0;
    virtual void RegisterGuardHit() = 0;
};
