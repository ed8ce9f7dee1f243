/*
 * Steers the hero along a route by comparing its real position with the current point each frame,
 * and turns the difference into key presses that the input system records. A route starts as a
 * map: LoadMapRoute finds the layer, ReadPoints places its objects, ParseAction reads each name,
 * and the resulting steps go to the constructor. Run then works frame by frame: the current step
 * decides which keys are wanted, only changes against the held keys are queued, and the runtime
 * plays the frame. It needs a level that already has its hero and finale flag, aligns the start
 * before recording, and ends when the flag's event fires, the hero is gone or no step gets done in
 * time.
 */
#include "app/RouteBot.h"

#include "core/data/GameManagerDataSO.h"
#include "enemies/body/Enemy.h"
#include "engine/Runtime.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputSystem.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "hero/Agent.h"
#include "hero/detectors/GroundDetector.h"
#include "hero/states/StateFactory.h"
#include "world/breakables/Breakable.h"
#include "world/breakables/BreakableTile.h"
#include "world/breakables/HitBehavior.h"
#include "world/checkpoints/Banner.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>

namespace {
// The same step as LevelTour::kFrameDelta and the headless loop in main. Key holds are counted in
// frames, so a recording made at another step would carry the hero a different distance when
// replayed.
constexpr float kFrameDelta = 1.0f / 60.0f;
constexpr int kJumpFrames = 20;      // a held jump
constexpr int kSequenceFrames = 600; // the longest a switch's camera pan may take
constexpr int kSwitchSettle = 60;    // frames after the pan before the hero runs on
constexpr int kSwitchRetry = 40;     // frames between presses of a switch that did nothing
constexpr int kStrikeFrames = 16;    // between strikes while fighting
// Both enemy reaches also bound the difference in height, since nearestEnemy uses one number for
// the two axes.
constexpr float kFightReach = 56.0f; // enemies this near (across) are fought
constexpr float kAheadReach = 30.0f; // an enemy this near ahead is struck on the way
constexpr int kBlockedFrames = 24;   // this long without getting anywhere is being held up
constexpr float kBlockedDistance = 6.0f;
constexpr float kBreakReach = 28.0f; // what "break" strikes: this near across, ahead or behind
constexpr float kBreakHeight = 24.0f;

struct ActionName {
    const char* name;
    RouteStep::Action action;
};
// Several names may share an action: "throw" and "attack" both come down to one tap of the fire
// key. A name missing here makes ParseAction refuse the whole route.
constexpr std::array<ActionName, 12> kActions{{{"break", RouteStep::Action::Break},
                                               {"run", RouteStep::Action::Run},
                                               {"jump", RouteStep::Action::Jump},
                                               {"airjump", RouteStep::Action::AirJump},
                                               {"wait", RouteStep::Action::Wait},
                                               {"up", RouteStep::Action::Up},
                                               {"switch", RouteStep::Action::Switch},
                                               {"throw", RouteStep::Action::Throw},
                                               {"attack", RouteStep::Action::Throw},
                                               {"fight", RouteStep::Action::Fight},
                                               {"dash", RouteStep::Action::Dash},
                                               {"end", RouteStep::Action::End}}};

// The keys the bot plays, by the names the input system knows.
enum Key { Right, Left, Up, Jump, Fire, Switch, Dash, KeyCount };
// Indexed by Key, so the order must follow the enum. A key added to the enum without a name here
// would leave a null pointer at the end of the array.
constexpr std::array<const char*, KeyCount> kKeyNames{"d", "a", "w", "space", "enter", "c", "leftShift"};

// What the hero's strikes break or ring, while it still takes strikes: a vial or a crate, a
// breakable block, a bell not yet spent.
bool TakesStrikes(const engine::Behaviour& target) {
    // An inactive object never counts, whatever its type. After that each type has its own test: a
    // bell without a collider still counts, a tile counts as long as it is active, and a type not
    // named here is refused, so a new kind must be added both here and in FindBreakables.
    if (!target.gameObject().activeInHierarchy()) return false;
    if (const auto* breakable = dynamic_cast<const Breakable*>(&target)) return !breakable->Destroyed();
    if (const auto* bell = dynamic_cast<const HitBehavior*>(&target))
        return !bell->boxCollider || bell->boxCollider->enabled();
    return dynamic_cast<const BreakableTile*>(&target) != nullptr;
}

std::vector<engine::Behaviour*> FindBreakables(engine::Runtime& runtime) {
    std::vector<engine::Behaviour*> found;
    for (auto* object : runtime.FindObjectsOfType<Breakable>()) found.push_back(object);
    for (auto* object : runtime.FindObjectsOfType<BreakableTile>()) found.push_back(object);
    for (auto* object : runtime.FindObjectsOfType<HitBehavior>()) found.push_back(object);
    return found;
}

// The nearest of them within reach of the hero, or null.
const engine::Behaviour* NearestBreakable(const std::vector<engine::Behaviour*>& targets, engine::Vector3 at) {
    const engine::Behaviour* nearest = nullptr;
    // Starting from the reach itself makes one comparison do two jobs: it rejects what is too far
    // and keeps the nearest so far. With targets 20 and 12 away, best goes 28, 20, 12; one exactly
    // 28 away is not taken.
    float best = kBreakReach;
    for (const engine::Behaviour* target : targets) {
        const engine::Vector3 t = target->transform().position();
        const float across = std::fabs(t.x - at.x);
        if (across < best && std::fabs(t.y - at.y) < kBreakHeight && TakesStrikes(*target)) {
            best = across;
            nearest = target;
        }
    }
    return nearest;
}

// Searches depth first, so the first match in document order wins, even one nested in groups. A
// group called "Route" is not a match itself, only searched. The result points into the JSON
// passed in, which must outlive it.
const nlohmann::json* FindRouteLayer(const nlohmann::json& layers) {
    if (!layers.is_array()) return nullptr;
    for (const auto& layer : layers) {
        if (!layer.is_object()) continue;
        const std::string type = layer.value("type", "");
        if (type == "objectgroup" && layer.value("name", "") == "Route") return &layer;
        const auto inner = layer.find("layers");
        if (type == "group" && inner != layer.end())
            if (const nlohmann::json* found = FindRouteLayer(*inner)) return found;
    }
    return nullptr;
}
} // namespace

RouteBot::RouteBot(engine::Runtime& runtime, std::vector<RouteStep> steps)
    : _runtime(runtime), _steps(std::move(steps)) {}

// Splits at the first space: "jump 12" gives the word "jump" and 12 frames, while plain "jump"
// leaves frames at 0, which Run replaces with the action's default. A count is accepted after any
// action, but run, up, throw, dash and end take no notice of it.
bool RouteBot::ParseAction(const std::string& text, RouteStep& step, std::string& error) {
    const std::size_t space = text.find(' ');
    const std::string word = text.substr(0, space);
    step.text = text;
    step.frames = 0;
    if (word.empty()) {
        step.action = RouteStep::Action::Run;
        return true;
    }
    bool known = false;
    for (const ActionName& entry : kActions) {
        if (word == entry.name) {
            step.action = entry.action;
            known = true;
        }
    }
    if (!known) {
        error = "unknown route action '" + text + "'";
        return false;
    }
    if (space == std::string::npos) return true;
    const std::string number = text.substr(space + 1);
    auto [end, code] = std::from_chars(number.data(), number.data() + number.size(), step.frames);
    // from_chars stops at the first character that is not part of the number, so the end must be
    // compared too: "12a" would otherwise pass as 12. An empty count, as in "jump " with nothing
    // after the space, fails through the error code.
    if (code != std::errc() || end != number.data() + number.size() || step.frames <= 0 || step.frames > 3600) {
        error = "route action '" + text + "' needs a frame count of 1 to 3600 after its name";
        return false;
    }
    return true;
}

bool RouteBot::LoadMapRoute(const std::filesystem::path& map, std::vector<RouteStep>& steps, std::string& error) {
    std::ifstream in(map);
    if (!in) {
        error = map.string() + ": cannot be read";
        return false;
    }
    // With exceptions turned off, malformed text comes back as a discarded value instead of
    // throwing. The parsed map stays alive until the function returns because the layer found
    // below points into it.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = map.string() + ": not a JSON map";
        return false;
    }
    const auto layers = json.find("layers");
    const nlohmann::json* layer = layers == json.end() ? nullptr : FindRouteLayer(*layers);
    if (!layer) {
        error = map.string() + ": no object layer named 'Route'";
        return false;
    }
    const auto objects = layer->find("objects");
    if (objects == layer->end() || !objects->is_array()) {
        error = map.string() + ": layer 'Route' has no objects";
        return false;
    }
    // value() falls back only when a member is missing; one of the wrong type, such as a text x,
    // throws. Catching it here turns it into an error that names the map.
    try {
        // Rows times the height of a tile give the map's height in pixels, which ReadPoints needs
        // to turn the y axis over.
        return ReadPoints(json.value("height", 0.0f) * json.value("tileheight", 0.0f), *objects, map, steps, error);
    } catch (const nlohmann::json::exception& fault) {
        error = map.string() + ": layer 'Route': " + fault.what();
        return false;
    }
}

bool RouteBot::ReadPoints(float heightPx, const nlohmann::json& objects, const std::filesystem::path& map,
                          std::vector<RouteStep>& steps, std::string& error) {
    // The list is emptied first and filled as the objects are read, so after a failure it may hold
    // the points before the bad one. Use it only when the result is true.
    steps.clear();
    for (const auto& object : objects) {
        if (!object.is_object()) continue;
        RouteStep step;
        const std::string name = object.value("name", "");
        if (!ParseAction(name, step, error)) {
            // ParseAction has put its reason into error; the map and the object's id are set in
            // front of it, so the point can be found in the map editor.
            error = map.string() + ": layer 'Route', object " + std::to_string(object.value("id", 0)) + ": " + error;
            return false;
        }
        // Map y runs downwards and world y upwards. In a map of 30 rows of 16 pixels, 480 high, an
        // object at y 400 lands at 80.
        step.at = {object.value("x", 0.0f), heightPx - object.value("y", 0.0f)};
        steps.push_back(step);
    }
    // A route without points is refused here, before a run could stand still until it counts as
    // stuck.
    if (steps.empty()) {
        error = map.string() + ": layer 'Route' has no points";
        return false;
    }
    return true;
}

void RouteBot::AlignStart(engine::Runtime& runtime, std::uint32_t seed) {
    engine::InputReplay::AlignStart(runtime, seed);
}

// Three arrays carry the keys: want is rebuilt from nothing each frame, tap keeps a single press
// until its key is free, and held is what the input system was last told. Once recording has
// started, every way out calls stop, so the caller gets the frames played so far even after a
// failure; main saves those for a look.
bool RouteBot::Run(const std::string& scene, engine::InputRecording& recording, std::string& error) {
    auto* input = _runtime.GetModule<engine::InputSystem>();
    // Held through Ref because the hero can vanish during any frame; the loop tests it again
    // before each use.
    engine::Ref<Agent> agent(_runtime.FindObjectOfType<Agent>());
    engine::Ref<Banner> finale(Banner::LevelFinale(_runtime));
    // May be null without ending the run: a switch step then never sees its sequence start and
    // simply runs out its count.
    const auto* data = _runtime.assets.Load<GameManagerDataSO>("data/GameManagerData.json");
    if (!input || !agent || !finale) {
        error = "the scene has no hero or no finale flag";
        return false;
    }
    bool ended = false;
    // The listener writes to a local variable of this call, so stop has to remove it before Run
    // returns, unless the flag has already gone with its scene.
    finale->OnFinaleEvent.AddListener(this, [&ended] { ended = true; });
    // Aligned before recording starts and with the same seed that is stored in the recording, so a
    // replay can set up the same start before its first recorded frame.
    AlignStart(_runtime, _runtime.options().seed);
    input->StartRecording(scene, _runtime.options().seed);
    // The finale loads the next level: the hero and the flag go with their scene.
    auto stop = [&] {
        if (finale) finale->OnFinaleEvent.RemoveListener(this);
        recording = input->StopRecording();
    };

    std::array<bool, KeyCount> held{};
    std::size_t next = 0;
    int direction = 0;       // which way the hero goes to the current point
    int jumpLeft = 0;        // frames the jump key stays down
    bool jumpWanted = false; // a jump waits for the key to come up (and the ground, for "jump")
    bool airJump = false;
    int waitLeft = 0;
    bool fighting = false;
    int fightLeft = 0;
    bool breaking = false;
    int breakLeft = 0;
    const std::vector<Enemy*> enemies = _runtime.FindObjectsOfType<Enemy>();
    const std::vector<engine::Behaviour*> breakables = FindBreakables(_runtime);
    bool waiting = false, climbing = false, climbed = false, inSequence = false, sequenceSeen = false;
    int sinceProgress = 0;
    // Held up on the way (an enemy, a crate): strike, and every third time jump.
    float bestProgress = 0.0f;
    engine::Vector3 lastAt{};
    int blockedFrames = 0, strikes = 0;
    std::array<bool, KeyCount> tap{};

    // The nearest live enemy within reach across (ahead only, when a direction is given) and near in height.
    auto nearestEnemy = [&enemies](engine::Vector3 at, float reach, int ahead) {
        const Enemy* nearest = nullptr;
        float best = reach;
        for (const Enemy* enemy : enemies) {
            if (!enemy->gameObject().activeInHierarchy()) continue;
            const engine::Vector3 e = enemy->transform().position();
            const float across = std::fabs(e.x - at.x);
            // The product is negative when the enemy lies behind. Going left (ahead is -1) with
            // the hero at 100, an enemy at 90 gives 10 and stays, one at 110 gives -10 and is
            // passed over. Zero turns the test off.
            if (ahead != 0 && (e.x - at.x) * static_cast<float>(ahead) < 0.0f) continue;
            if (across < best && std::fabs(e.y - at.y) < reach) {
                best = across;
                nearest = enemy;
            }
        }
        return nearest;
    };
    // The only place where the stuck count starts again, so each step must end here. Clearing
    // direction makes the next walking frame choose its way afresh from where the hero then
    // stands.
    auto advance = [&] {
        ++next;
        direction = 0;
        sinceProgress = 0;
    };
    for (int frame = 0;; ++frame) {
        // Tested before the hero is: the finale may already have taken the scene away, and a
        // missing hero would then be reported as a death instead of a finished level.
        if (ended) break; // the finale has asked for the next level: the recording ends here
        std::array<bool, KeyCount> want{};
        if (!agent) {
            error = "the level was left (the hero died?) on the way to route point " + std::to_string(next + 1) +
                    " near x=" + std::to_string(static_cast<int>(lastAt.x)) +
                    " y=" + std::to_string(static_cast<int>(lastAt.y));
            stop();
            return false;
        }
        const engine::Vector3 at = agent->transform().position();
        // Kept for the message above, since a hero that is gone can no longer be asked where it
        // was.
        lastAt = at;
        StateType state{};
        // state means something only when known is true; each use below tests both.
        const bool known = agent->stateFactory && agent->stateFactory->KindOf(agent->currentState.Get(), state);
        const bool grounded = agent->groundDetector && agent->groundDetector->isGrounded;

        // The settling frames are played and recorded like the rest, just without steering.
        if (frame >= kSettleFrames && !ended && next < _steps.size()) {
            const RouteStep& step = _steps[next];
            // At most one of these modes is on at a time. Each is switched on when its point is
            // reached and leaves the step current until the mode ends, so no other point is
            // pursued meanwhile. As want starts empty, the hero stands still unless the mode asks
            // for a key.
            if (waiting) {
                if (--waitLeft <= 0) {
                    waiting = false;
                    advance();
                }
            } else if (climbing) {
                // Up is held until the hero has been seen climbing and then no longer is. Before
                // the climb begins the state is something else too, which is why climbed has to be
                // remembered.
                want[Up] = true;
                if (known && state == StateType::Climb)
                    climbed = true;
                else if (climbed) {
                    climbing = false;
                    advance();
                }
            } else if (fighting) {
                // Strike at the nearest live enemy, turning to it first, until none is near.
                const Enemy* nearest = nearestEnemy(at, kFightReach, 0);
                if (!nearest || --fightLeft <= 0) {
                    fighting = false;
                    // Reached when no enemy is near or when the count runs out, so an enemy that
                    // cannot be beaten does not hold the route here for good.
                    advance();
                } else if (fightLeft % kStrikeFrames == 0) {
                    const bool right = nearest->transform().position().x >= at.x;
                    const bool facingRight = agent->transform().localScale().x >= 0.0f;
                    // Turning and striking take separate turns: a one-frame press of the direction
                    // key first, then the strike at the next multiple of kStrikeFrames, 16 frames
                    // later.
                    if (right != facingRight)
                        want[right ? Right : Left] = true;
                    else
                        tap[Fire] = true;
                }
            } else if (breaking) {
                // Stand and strike the nearest thing that breaks, turning to it, until none is near.
                // Struck from the ground; the last strike plays out before the hero runs on, so it
                // is not taken for being held up.
                const engine::Behaviour* nearest = NearestBreakable(breakables, at);
                // In the air a missing target does not end the step, as the hero may just have
                // risen out of reach of it; only the count can end it there.
                if ((grounded && !nearest && !agent->AgentIsAttacking()) || --breakLeft <= 0) {
                    breaking = false;
                    advance();
                } else if (nearest && grounded && breakLeft % kStrikeFrames == 0) {
                    const bool right = nearest->transform().position().x >= at.x;
                    const bool facingRight = agent->transform().localScale().x >= 0.0f;
                    if (right != facingRight)
                        want[right ? Right : Left] = true;
                    else
                        tap[Fire] = true;
                }
            } else if (inSequence) {
                const bool active = data && data->GameSequenceActive;
                // Remembers that the pan has begun, because an inactive sequence means "not
                // started" before that and "over" after it.
                sequenceSeen = sequenceSeen || active;
                // The hero stops at the switch before it presses; a press that started nothing is tried again.
                if (!sequenceSeen && (waitLeft % kSwitchRetry) == kSwitchRetry - 1) tap[Switch] = true;
                // With the default of 600 the presses fall at counts 599, 559, 519 and so on,
                // until the sequence is seen. The step ends when the sequence is over or the count
                // is used up, and both lead into the settling wait, which does the advance.
                if ((sequenceSeen && !active) || --waitLeft <= 0) {
                    inSequence = false;
                    waiting = true;
                    waitLeft = kSwitchSettle;
                }
            } else {
                if (direction == 0) {
                    // Chosen once per point and then kept, so a hero that overshoots counts as
                    // arrived instead of turning back and forth around it.
                    direction = step.at.x >= at.x ? 1 : -1;
                    bestProgress = direction * at.x;
                    blockedFrames = 0;
                }
                // Only x is compared. Going right to a point at 100, the hero has arrived from 97
                // on, however far past it is and at whatever height.
                const bool reached = direction > 0 ? at.x >= step.at.x - kReach : at.x <= step.at.x + kReach;
                // An "end" step never counts as arrived: the hero keeps running the same way past
                // its point until the finale fires or the stuck limit is hit.
                if (!reached || step.action == RouteStep::Action::End) {
                    want[direction > 0 ? Right : Left] = true;
                    // An enemy in the way is struck; being held up by anything else, the hero
                    // strikes and every third time jumps.
                    const Enemy* ahead = nearestEnemy(at, kAheadReach, direction);
                    if (ahead && frame % kStrikeFrames == 0) tap[Fire] = true;
                    // Multiplying by direction makes progress grow both ways. Going left from 200,
                    // best is -200; at 193 the value -193 exceeds -194 and counts as progress, at
                    // 195 it does not yet.
                    if (direction * at.x > bestProgress + kBlockedDistance) {
                        bestProgress = direction * at.x;
                        blockedFrames = 0;
                    } else if (++blockedFrames >= kBlockedFrames) {
                        blockedFrames = 0;
                        if (++strikes % 3 == 0) {
                            jumpWanted = true;
                            airJump = false;
                            jumpLeft = kJumpFrames;
                        } else {
                            tap[Fire] = true;
                        }
                    }
                } else {
                    switch (step.action) {
                    case RouteStep::Action::Run:
                        advance();
                        break;
                    case RouteStep::Action::Jump:
                    case RouteStep::Action::AirJump:
                        // Only asks for the jump; the press is made below once the key is up and,
                        // for "jump", the hero stands. The route moves on at once, so the hero
                        // already runs towards the next point while the jump is pending.
                        jumpWanted = true;
                        airJump = step.action == RouteStep::Action::AirJump;
                        jumpLeft = step.frames > 0 ? step.frames : kJumpFrames;
                        advance();
                        break;
                    case RouteStep::Action::Wait:
                        waiting = true;
                        waitLeft = step.frames > 0 ? step.frames : 60;
                        break;
                    case RouteStep::Action::Up:
                        climbing = true;
                        climbed = false;
                        break;
                    case RouteStep::Action::Switch:
                        inSequence = true;
                        sequenceSeen = false;
                        waitLeft = step.frames > 0 ? step.frames : kSequenceFrames;
                        break;
                    case RouteStep::Action::Fight:
                        fighting = true;
                        fightLeft = step.frames > 0 ? step.frames : 600;
                        break;
                    case RouteStep::Action::Break:
                        breaking = true;
                        breakLeft = step.frames > 0 ? step.frames : 300;
                        break;
                    case RouteStep::Action::Throw:
                        tap[Fire] = true;
                        advance();
                        break;
                    case RouteStep::Action::Dash:
                        tap[Dash] = true;
                        advance();
                        break;
                    case RouteStep::Action::End:
                        break;
                    }
                    // A jump keeps the hero going where it went; so does a tap.
                    if (!waiting && !climbing && !inSequence && !fighting && !breaking && next < _steps.size()) {
                        // The step was finished above, so this looks at the next point. With the
                        // hero at 97 and that point at 160, Right stays down; without this, want
                        // would be empty and the run key would come up for one frame.
                        const float ahead = _steps[next].at.x - at.x;
                        want[ahead >= 0 ? Right : Left] = true;
                    }
                }
            }
        }
        if (jumpWanted && !held[Jump] && (airJump || grounded)) {
            jumpWanted = false;
            want[Jump] = true;
        } else if (!jumpWanted && jumpLeft > 0 && held[Jump]) {
            // The frame of the press counts as the first. With 20 frames, the next 19 bring
            // jumpLeft down to 1 with the key held, and the one after reaches 0 and lets go.
            want[Jump] = --jumpLeft > 0;
        }
        if (jumpWanted && held[Jump]) want[Jump] = false; // let go first, so the press counts
        for (int key = 0; key < KeyCount; ++key) {
            // A tap on a key that is still down stays pending: want is false, so the key comes up
            // this frame and the press goes out on the next. A tap lasts one frame, because
            // nothing asks for the key again.
            if (tap[key] && !held[key]) {
                want[key] = true;
                tap[key] = false;
            }
            // Only changes are queued, so a key held for many frames makes one press and one
            // release in the recording.
            if (want[key] != held[key]) input->QueueKey(kKeyNames[key], want[key]);
            held[key] = want[key];
        }
        // Counts every frame since the last finished step, including those spent waiting, fighting
        // or, after the last point, expecting the finale.
        if (++sinceProgress > kStuckFrames && !ended) {
            stop();
            const std::string what = next < _steps.size() ? "'" + _steps[next].text + "'" : "the finale";
            error = "the hero got stuck on the way to route point " + std::to_string(next + 1) + " (" + what +
                    ") at x=" + std::to_string(static_cast<int>(at.x)) + " y=" + std::to_string(static_cast<int>(at.y));
            return false;
        }
        _runtime.Frame(kFrameDelta);
    }
    // Done before stop, so that the releases and their frame are still part of the recording.
    LetGoOfKeys(_runtime, kKeyNames, held); // a player lifts every finger at the flag
    stop();
    return true;
}

void RouteBot::LetGoOfKeys(engine::Runtime& runtime, std::span<const char* const> keyNames,
                           std::span<const bool> held) {
    auto* input = runtime.GetModule<engine::InputSystem>();
    bool releasing = false;
    // Walks only as far as the shorter of the two spans.
    for (std::size_t key = 0; key < keyNames.size() && key < held.size(); ++key) {
        if (!held[key] || !input) continue;
        input->QueueKey(keyNames[key], false);
        releasing = true;
    }
    // Without a key to release no frame runs, so a run that ends with no key down is not made
    // longer.
    if (releasing) runtime.Frame(kFrameDelta);
}
