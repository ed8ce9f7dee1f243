// Enters and exits as contacts begin and end between steps: each once, in order, whatever takes a
// body or collider out of the world and puts it back.
#include "tests/engine/physics/PhysicsTestSupport.h"

#include "engine/physics/PlatformEffector2D.h"

#include <string>
#include <vector>

namespace physics_test {
namespace {

enum class Meeting {
    Solid,             // a crate resting on the ground
    Trigger,           // a weightless body inside a static trigger
    KinematicInTrigger // a kinematic body inside a static trigger: no dynamic body on either side
};
enum class Change { Created, Destroyed, ColliderOffAndOn, BodyOffAndOn, ObjectOffAndOn };

struct DeliveryRow {
    const char* name;
    Meeting meeting;
    Change change;
    const char* expected; // what the side that stays hears, stays counted once
};
// A destroyed side has no object left to name in an exit: once it is gone, the side that stays
// hears nothing more of it.

class ContactDeliveryTest : public PhysicsTest, public ::testing::WithParamInterface<DeliveryRow> {
protected:
    // The side that stays and the one that is changed, once heard and once without listeners.
    struct Setup {
        GameObject* still = nullptr;
        GameObject* mover = nullptr;
        Collider2D* stillCollider = nullptr;
        Collider2D* moverCollider = nullptr;
        ContactLog* log = nullptr;
    };

    Setup Build(Meeting meeting, float x, bool heard) {
        Setup s;
        s.still = &Make("Still", {x, 0});
        s.stillCollider = &Box(*s.still, meeting == Meeting::Solid ? Vector2{100, 10} : Vector2{40, 40});
        if (meeting != Meeting::Solid) s.stillCollider->SetIsTrigger(true);
        s.mover = &Make("Mover", {x, meeting == Meeting::Solid ? 9.0f : 0.0f});
        Rigidbody2D& body = Body(*s.mover, meeting == Meeting::KinematicInTrigger ? RigidbodyType2D::Kinematic
                                                                                  : RigidbodyType2D::Dynamic);
        if (meeting == Meeting::Trigger) body.SetGravityScale(0);
        s.moverCollider = &Box(*s.mover, {8, 8});
        if (heard) {
            s.log = &Log(*s.still);
            Log(*s.mover);
        }
        return s;
    }

    static void TakeOut(Setup& s, Change change, engine::Runtime& runtime) {
        switch (change) {
        case Change::Created:
            break;
        case Change::Destroyed:
            runtime.Destroy(s.mover);
            break;
        case Change::ColliderOffAndOn:
            s.moverCollider->SetEnabled(false);
            break;
        case Change::BodyOffAndOn:
            s.mover->GetComponent<Rigidbody2D>()->SetEnabled(false);
            break;
        case Change::ObjectOffAndOn:
            s.mover->SetActive(false);
            break;
        }
    }

    static void PutBack(Setup& s, Change change) {
        switch (change) {
        case Change::Created:
        case Change::Destroyed:
            break;
        case Change::ColliderOffAndOn:
            s.moverCollider->SetEnabled(true);
            break;
        case Change::BodyOffAndOn:
            s.mover->GetComponent<Rigidbody2D>()->SetEnabled(true);
            break;
        case Change::ObjectOffAndOn:
            s.mover->SetActive(true);
            break;
        }
    }

    // "enter stay exit ...": each event of the log without its trigger prefix and other side,
    // a run of stays as one.
    static std::string Sequence(const ContactLog& log) {
        std::string out;
        std::string last;
        for (const std::string& event : log.events) {
            std::string word = event.substr(0, event.find(' '));
            if (word.rfind("trigger-", 0) == 0) word = word.substr(8);
            if (word == "stay" && last == "stay") continue;
            out += (out.empty() ? "" : " ") + word;
            last = word;
        }
        return out;
    }
};

TEST_P(ContactDeliveryTest, BeginAndEndAreHeardOnceEachInOrder) {
    const DeliveryRow& row = GetParam();
    Setup heard = Build(row.meeting, 0, true);
    Setup quiet = Build(row.meeting, 1000, false); // only the touching tests know of this pair
    h.Step(5);
    EXPECT_TRUE(quiet.moverCollider->IsTouching(*quiet.stillCollider));
    TakeOut(heard, row.change, h.runtime());
    TakeOut(quiet, row.change, h.runtime());
    h.Step(3);
    const std::size_t heardBefore = heard.log->events.size();
    if (row.change != Change::Created && row.change != Change::Destroyed) {
        EXPECT_FALSE(quiet.moverCollider->IsTouching(*quiet.stillCollider));
        EXPECT_FALSE(quiet.stillCollider->IsTouchingLayers(LayerMask::GetMask({"Default"})));
    }
    PutBack(heard, row.change);
    PutBack(quiet, row.change);
    h.Step(3);
    if (row.change != Change::Destroyed) {
        EXPECT_TRUE(quiet.moverCollider->IsTouching(*quiet.stillCollider));
    }
    EXPECT_EQ(Sequence(*heard.log), row.expected);
    if (row.change == Change::Destroyed) {
        EXPECT_EQ(heard.log->events.size(), heardBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ContactDeliveryTest,
    ::testing::Values(
        DeliveryRow{"SolidCreatedTouching", Meeting::Solid, Change::Created, "enter stay"},
        DeliveryRow{"SolidDestroyed", Meeting::Solid, Change::Destroyed, "enter stay"},
        DeliveryRow{"SolidColliderOffAndOn", Meeting::Solid, Change::ColliderOffAndOn, "enter stay exit enter stay"},
        DeliveryRow{"SolidBodyOffAndOn", Meeting::Solid, Change::BodyOffAndOn, "enter stay exit enter stay"},
        DeliveryRow{"SolidObjectOffAndOn", Meeting::Solid, Change::ObjectOffAndOn, "enter stay exit enter stay"},
        DeliveryRow{"TriggerCreatedInside", Meeting::Trigger, Change::Created, "enter stay"},
        DeliveryRow{"TriggerDestroyed", Meeting::Trigger, Change::Destroyed, "enter stay"},
        DeliveryRow{"TriggerColliderOffAndOn", Meeting::Trigger, Change::ColliderOffAndOn,
                    "enter stay exit enter stay"},
        DeliveryRow{"TriggerBodyOffAndOn", Meeting::Trigger, Change::BodyOffAndOn, "enter stay exit enter stay"},
        DeliveryRow{"TriggerObjectOffAndOn", Meeting::Trigger, Change::ObjectOffAndOn, "enter stay exit enter stay"},
        DeliveryRow{"KinematicCreatedInside", Meeting::KinematicInTrigger, Change::Created, "enter stay"},
        DeliveryRow{"KinematicDestroyed", Meeting::KinematicInTrigger, Change::Destroyed, "enter stay"},
        DeliveryRow{"KinematicColliderOffAndOn", Meeting::KinematicInTrigger, Change::ColliderOffAndOn,
                    "enter stay exit enter stay"},
        DeliveryRow{"KinematicBodyOffAndOn", Meeting::KinematicInTrigger, Change::BodyOffAndOn,
                    "enter stay exit enter stay"},
        DeliveryRow{"KinematicObjectOffAndOn", Meeting::KinematicInTrigger, Change::ObjectOffAndOn,
                    "enter stay exit enter stay"}),
    [](const ::testing::TestParamInfo<DeliveryRow>& row) { return std::string(row.param.name); });

// Pairs that begin in the same step are heard in the order their colliders were made, whatever
// order Box2D finds them in.
TEST_F(PhysicsTest, PairsBegunInOneStepAreHeardInTheOrderTheirCollidersWereMade) {
    std::vector<std::string> heard;
    GameObject& ground = Make("Ground", {0, 0});
    Box(ground, {400, 10});
    Log(ground).shared = &heard;
    GameObject& zone = Make("Zone", {0, 100});
    Box(zone, {400, 40}).SetIsTrigger(true);
    Log(zone).shared = &heard;
    std::vector<std::string> expected;
    for (int i = 0; i < 5; ++i) {
        // Made right to left, so that they stand in the world's lists the other way round.
        std::string name = "Crate" + std::to_string(i);
        Box(Make(name, {150.0f - 60.0f * static_cast<float>(i), 9.0f}), {8, 8});
        Body(*h.Find(name));
        std::string shot = "Shot" + std::to_string(i);
        Circle(Make(shot, {150.0f - 60.0f * static_cast<float>(i), 100.0f}), 3);
        Body(*h.Find(shot)).SetGravityScale(0);
    }
    for (int i = 0; i < 5; ++i) expected.push_back("Ground enter Crate" + std::to_string(i));
    for (int i = 0; i < 5; ++i) expected.push_back("Zone trigger-enter Shot" + std::to_string(i));
    h.Step(1);
    EXPECT_EQ(heard, expected);
}

// A contact a one-way platform starts letting through ends the pair, though Box2D reports no end.
TEST_F(PhysicsTest, AContactLetThroughMidTouchEndsThePair) {
    GameObject& ledge = Make("Ledge", {0, 0});
    BoxCollider2D& top = Box(ledge, {100, 10});
    top.SetUsedByEffector(true);
    auto* effector = ledge.AddComponent<PlatformEffector2D>();
    GameObject& crate = Make("Crate", {0, 9.0f});
    Body(crate);
    BoxCollider2D& box = Box(crate, {8, 8});
    h.Step(5);
    ASSERT_TRUE(box.IsTouching(top));
    effector->rotationalOffset = 180; // the surface now faces down: the crate drops through
    h.Step(1);
    EXPECT_FALSE(box.IsTouching(top));
}

// Far from the origin, a body centred in a trigger is inside it (the rounding of world coordinates
// once made the two shapes a few micrometres apart).
TEST_F(PhysicsTest, ABodyCentredInATriggerFarFromTheOriginIsInsideIt) {
    for (float x : {0.0f, 1000.0f, -5000.0f}) {
        GameObject& zone = Make("Zone", {x, 300});
        BoxCollider2D& area = Box(zone, {40, 40});
        area.SetIsTrigger(true);
        GameObject& shot = Make("Shot", {x, 300});
        Body(shot).SetGravityScale(0);
        BoxCollider2D& box = Box(shot, {8, 8});
        h.Step(1);
        EXPECT_TRUE(box.IsTouching(area)) << "at x " << x;
    }
}

// A static trigger the game moves onto a body that has fallen asleep still meets it.
TEST_F(PhysicsTest, AStaticTriggerMovedOntoASleepingBodyMeetsIt) {
    GameObject& ground = Make("Ground", {0, 0});
    Box(ground, {100, 10});
    GameObject& crate = Make("Crate", {0, 9.0f});
    Rigidbody2D& body = Body(crate);
    Box(crate, {8, 8});
    GameObject& zone = Make("Zone", {0, 200});
    Box(zone, {20, 20}).SetIsTrigger(true);
    ContactLog& log = Log(zone);
    h.Step(120);
    ASSERT_TRUE(body.IsSleeping());
    zone.transform().SetPosition({0, 9, 0});
    h.Step(1);
    EXPECT_EQ(log.Count("trigger-enter"), 1);
    zone.transform().SetPosition({0, 200, 0});
    h.Step(1);
    EXPECT_EQ(log.Count("trigger-exit"), 1);
}

} // namespace
} // namespace physics_test
