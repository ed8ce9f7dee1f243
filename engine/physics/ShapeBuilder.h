#pragma once

#include "engine/physics/IShapeSink.h"
#include "engine/physics/PhysicsRecords.h"

#include <vector>

namespace engine {

// Turns a collider's shapes, given in its local space, into fixtures on a Box2D body. The affine
// maps collider-local game units to body-local game units; metres are applied here.
class ShapeBuilder final : public IShapeSink {
public:
    // Collects the collider's shapes into record.fixtures (no Box2D fixtures yet).
    void Collect(ColliderRecord& record, const float affine[6], float unitsPerMetre);
    // Makes one fixture per collected shape on the body.
    void Create(ColliderRecord& record, b2Body& body, const b2FixtureDef& base);
    // A shape reached past checks::kMaxSize; nothing of it was collected.
    bool tooLarge() const { return _tooLarge; }

    void AddBox(Vector2 center, Vector2 size, float edgeRadius) override;
    void AddCircle(Vector2 center, float radius) override;
    void AddCapsule(Vector2 center, Vector2 size, CapsuleDirection2D direction) override;
    void AddPolygon(std::span<const Vector2> points) override;
    void AddChain(std::span<const Vector2> points, bool loop, float edgeRadius) override;

private:
    b2Vec2 Map(Vector2 local) const;
    float ScaleAlong(Vector2 localAxis) const;
    // Marks the collider too large when a point (or a circle around it) reaches past the limit.
    bool Fits(b2Vec2 point, float radius = 0.0f);
    void AddConvex(const b2Vec2* points, int count);
    void AddRectangle(b2Vec2 center, b2Vec2 axisX, b2Vec2 axisY, float halfX, float halfY, float radius);

    ColliderRecord* _record = nullptr;
    float _affine[6] = {1, 0, 0, 1, 0, 0};
    float _metresPerUnit = 1.0f;
    float _limit = 1.0f; // checks::kMaxSize in metres
    bool _tooLarge = false;
    struct Chain {
        std::size_t fixture, first, count;
        bool loop;
        float radius;
        bool reversed;
    };
    std::vector<Chain> _chains;
    std::vector<b2Vec2> _chainPoints;
    std::vector<b2Vec2> _scratch;
    std::vector<int> _indices;
};

} // namespace engine
