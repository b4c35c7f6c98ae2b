/*
 * Runs small scenes frame by frame and compares what the components did with an exact list of
 * calls. Probe writes its callbacks to the shared list `calls`, and takeCalls() returns and
 * empties it, so each check sees only what happened since the last one. Through Probe::actions a
 * test can interfere in the middle of a callback. The tests cover the order of callbacks,
 * destruction, cloning, template mistakes, tasks, poses and scene changes.
 */
#include "driver/Testing.h"

namespace calm {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::vector<std::string> calls;
std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

}  // namespace

/// Notes its callbacks as "object:callback", and runs `actions[callback]`.
struct Probe : Component {
  struct Pair {
    Ref<Object> object;
    int weight = 1;
    CALM_RECORD(object, weight);
  };

  // The callbacks of every frame are noted only when this is set, so that they do not drown the
  // others.
  bool chatty = false;
  int number = 0;
  Ref<Object> link;
  Ref<Probe> other;
  std::vector<Pair> pairs;
  Event<int> fired;
  // The keys are whole notes, such as "a:wake". The map is shared by all probes.
  static inline std::map<std::string, Action> actions;

  void note(const std::string& what) {
    // Noted before the action runs, so whatever the action triggers appears after its cause.
    calls.push_back(object()->name + ":" + what);
    if (const auto action = actions.find(calls.back()); action != actions.end()) action->second();
  }
  void onWake() override { note("wake"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void onPhysicsStep() override { chatty ? note("step") : void(); }
  void onUpdate() override { chatty ? note("update") : void(); }
  void onLateUpdate() override { chatty ? note("late") : void(); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void Add(int amount) { number += amount; }
  void Point(Ref<Object> target) { link = target; }

  // Counts once at the start and once after each wait, and has no end of its own: it must be
  // stopped or its component hidden.
  Task count(float seconds) {
    for (;;) {
      ++number;
      co_await waitSeconds(seconds);
    }
  }
  Task inner() {
    co_await waitRealSeconds(0.5f);
    note("inner");
  }
  Task outer() {
    co_await inner();
    note("outer");
    // With `link` left empty this throws, so the note after it is not reached.
    link->setActive(true);
    note("past the dead link");
  }
};

CALM_COMPONENT(Probe) {
  FIELDS(chatty, number, link, other, pairs, fired);
  HANDLERS(Add, Point);
}

namespace {

// The top object is inactive, so nothing wakes on spawning. The object d has a disabled component,
// and e is inactive itself and links to c by way of its parent.
constexpr const char* kFamily = R"({"name": "a", "active": false, "Probe": {}, "children": [
  {"name": "b", "Probe": {}, "children": [{"name": "c", "Probe": {}}]},
  {"name": "d", "Probe": {"enabled": false}},
  {"name": "e", "active": false, "Probe": {"link": "../b/c"}}]})";

TEST(Lifecycle, ActivationWakesParentsFirstInsideTheCallAndStartsLater) {
  Fixture game;
  const Ref<Object> a = game.spawn(kFamily);
  a->name = "a";
  EXPECT_THAT(takeCalls(), IsEmpty());
  EXPECT_EQ(a->find("e")->get<Probe>()->link, a->find("b/c"));

  // Showing an object that is only waiting for its turn does not wake it early; showing a hidden one does.
  Probe::actions["a:wake"] = [&] { a->find("b")->setActive(true); };
  // e is inactive by its own flag, so it wakes and enables inside b's wake, ahead of b's own
  // enable.
  Probe::actions["b:wake"] = [&] { a->find("e")->setActive(true); };
  a->setActive(true);
  // d wakes although its component is disabled, but it gets no enable and therefore no start
  // below.
  EXPECT_THAT(takeCalls(), ElementsAre("a:wake", "a:enable", "b:wake", "e:wake", "e:enable", "b:enable", "c:wake",
                                       "c:enable", "d:wake"));
  game.frames();
  // Starts follow the order of enabling, which is why e comes before b.
  EXPECT_THAT(takeCalls(), ElementsAre("a:start", "e:start", "b:start", "c:start"));

  a->find("b")->setActive(false);
  a->find("b")->setActive(true);
  game.frames();
  // Hiding and showing again repeats neither wake nor start.
  EXPECT_THAT(takeCalls(), ElementsAre("b:disable", "c:disable", "b:enable", "c:enable"));
}

TEST(Lifecycle, AFrameRunsInOrderAndScaleZeroStopsOnlyThePhysicsSteps) {
  Fixture game;
  Object::create("a")->add<Probe>([](Probe& probe) { probe.chatty = true; });
  game.frames();
  EXPECT_EQ(Time::now(), 0);
  EXPECT_THAT(takeCalls(), ElementsAre("a:wake", "a:enable", "a:start", "a:update", "a:late"));
  game.frames(60);
  // Sixty frames make one second of game time, which holds 50 physics steps of 0.02 seconds.
  EXPECT_EQ(std::ranges::count(takeCalls(), "a:step"), 50);
  Time::setScale(0);
  game.frames(2);
  EXPECT_THAT(takeCalls(), ElementsAre("a:update", "a:late", "a:update", "a:late"));
}

/// Of the frame's callbacks, has only the late update.
struct LateOnly : Component {
  void onLateUpdate() override { calls.push_back(object()->name + ":late"); }
};

TEST(Lifecycle, EachFrameCallbackReachesThoseThatHaveItInTheOrderOfEnablingAlsoWhenEnabledAgain) {
  Fixture game;
  // Stops the physics steps, which chatty probes would note as well.
  Time::setScale(0);
  const auto chatty = [](Probe& probe) { probe.chatty = true; };
  const Ref<Object> a = Object::create("a"), late = Object::create("l");
  a->add<Probe>(chatty);
  late->add<LateOnly>();
  Object::create("b")->add<Probe>(chatty);
  game.frames(2);
  takeCalls();
  game.frames();
  // All updates come before the first late update, and l takes its turn between a and b although
  // it has no update.
  EXPECT_THAT(takeCalls(), ElementsAre("a:update", "b:update", "a:late", "l:late", "b:late"));

  // Hidden for a frame, they come back after the others; enabled again within the frame, they keep their turn.
  a->setActive(false);
  late->setActive(false);
  // This frame passes with both hidden, which is what costs them their place in the order.
  game.frames();
  late->setActive(true);
  a->setActive(true);
  // Off and on again with no frame between, so a stays behind l in the late updates instead of
  // joining anew.
  a->get<Probe>()->setEnabled(false);
  a->get<Probe>()->setEnabled(true);
  takeCalls();
  // Two frames, to show that the new order lasts.
  game.frames(2);
  EXPECT_THAT(takeCalls(), ElementsAre("b:update", "a:update", "b:late", "l:late", "a:late", "b:update", "a:update",
                                       "b:late", "l:late", "a:late"));
}

TEST(Lifecycle, DestroyIsDeferredHarmlessTwiceAndKillsHandles) {
  Fixture game;
  const Ref<Object> a = game.spawn(kFamily), b = a->find("b"), d = a->find("d");
  const Ref<Probe> probe = b->get<Probe>();
  a->setActive(true);
  game.frames();
  takeCalls();

  // Destroys b again from its child's callback, while b is already being destroyed; no callback
  // may run twice.
  Probe::actions["c:destroy"] = [&] { b->destroyNow(); };
  b->destroy();
  b->destroy();
  d->destroy(0.5f);
  // The destruction waits for the end of the frame, so the handle still holds here.
  EXPECT_TRUE(b);
  game.frames();
  // The whole subtree is disabled before the first destroy callback.
  EXPECT_THAT(takeCalls(), ElementsAre("b:disable", "c:disable", "b:destroy", "c:destroy"));
  EXPECT_FALSE(b || probe);
  EXPECT_THROW(probe->Add(1), std::logic_error);
  // New objects reuse the freed slots under a higher generation: a handle that remembers
  // generation 1 stays dead when its slot goes on with 2.
  for (int i = 0; i < 10; ++i) Object::create("takes a freed slot");
  EXPECT_FALSE(b || probe);
  EXPECT_TRUE(d);
  game.wait(0.5f);
  EXPECT_FALSE(d);
}

TEST(Lifecycle, AnErrorAbandonsOneCallbackAndAnObjectMayDestroyItselfInIt) {
  Fixture game;
  game.expectedErrors = 1;
  const Ref<Object> a = Object::create("a");
  for (Ref<Object> object : {a, Object::create("b")}) object->add<Probe>()->chatty = true;
  game.frames();
  takeCalls();
  Probe::actions["a:update"] = [&] {
    a->destroyNow();
    // The handle died on the line before, so this throws: the one expected error. It ends only
    // this callback, and b still gets its update.
    a->setActive(true);
  };
  game.frames();
  EXPECT_THAT(takeCalls(), ElementsAre("a:update", "a:disable", "a:destroy", "b:update", "b:late"));
}

TEST(Cloning, RemapsLinksAndBindingsInsideAndKeepsThoseOutside) {
  Fixture game;
  // Both kinds of link appear: "/" leads to root, outside the part to be cloned, and "leaf" lies
  // inside it.
  const Ref<Object> root = game.spawn(R"({"name": "root", "Probe": {}, "children": [
    {"name": "part", "active": false, "children": [{"name": "leaf", "Probe": {}}],
     "Probe": {"other": "/", "pairs": [{"object": "leaf", "weight": 4}], "fired": [
       {"target": "leaf", "call": "Probe.Add"}, {"target": "/", "call": "Probe.Add", "with": 100},
       {"call": "Probe.Point", "with": "#leaf"}]}}]})");
  const Ref<Object> part = root->find("part");
  part->get<Probe>()->number = 7;
  // Bindings from the template are copied, but a listener added in code is not; it would fail the
  // test when the copy fires.
  part->get<Probe>()->fired.add(root, [](int) { ADD_FAILURE() << "a listener was cloned"; });
  part->find("leaf")->add<Probe>();
  takeCalls();

  // The copy goes below its own original, so a copy made by walking the growing tree would contain
  // itself. The child count of 1 below rules that out.
  const Ref<Object> copy = instantiate(part, {.parent = part});
  const Ref<Probe> probe = copy->get<Probe>();
  EXPECT_EQ(copy->name, "part(Clone)");
  EXPECT_THAT(takeCalls(), IsEmpty());
  EXPECT_EQ(copy->childCount(), 1);
  EXPECT_EQ(copy->find("leaf")->getAll<Probe>().size(), 2u);
  EXPECT_EQ(probe->number, 7);
  EXPECT_EQ(probe->other, root->get<Probe>());
  EXPECT_EQ(probe->pairs.at(0).object, copy->find("leaf"));

  // The copied leaf receives the fired 5, root receives the bound 100 instead, and the binding
  // without a target reaches the probe itself, which sets its link.
  probe->fired(5);
  EXPECT_EQ(copy->find("leaf")->get<Probe>()->number, 5);
  // Still 0, so the copy's binding no longer points at the original's leaf.
  EXPECT_EQ(part->find("leaf")->get<Probe>()->number, 0);
  EXPECT_EQ(root->get<Probe>()->number, 100);
  EXPECT_EQ(probe->link, copy->find("leaf"));
  EXPECT_EQ(probe->fired.boundCount(), 3);
}

TEST(Templates, MistakesNameTheObjectAndTheField) {
  Fixture game;
  // Each pair holds one wrong member and the start of its complaint. The link "/" does lead to an
  // object, but the top one has no Probe.
  const std::pair<const char*, const char*> cases[] = {
      {R"("Prob": {})", "Prob: unknown component"},
      {R"("Probe": {"numbr": 1})", "Probe.numbr: unknown field"},
      {R"("Probe": {"number": 1.5})", "Probe.number: expected a whole number"},
      {R"("Probe": {"link": "#nobody"})", "Probe.link: the link"},
      {R"("Probe": {"other": "/"})", "Probe.other: the link"},
      {R"("Probe": {"pairs": [{"wait": 1}]})", "Probe.pairs: unknown member"},
      {R"("Probe": {"fired": [{"call": "Probe.Subtract"}]})", "Probe.fired: there is no handler"},
      {R"("Probe": {"fired": [{"call": "Probe.Point"}]})", "Probe.fired: \"Probe.Point\" needs"},
      {R"("Image": {"sprite": "../../etc/passwd"})", "Image.sprite: "},
      {R"("layer": "Nowhere")", "layer: there is no layer"},
  };
  for (const auto& [member, complaint] : cases) {
    // Doubled braces come out as single ones; the last {} takes the member.
    const Json json = Json::parse(format(R"({{"name": "top", "children": [{{"name": "bad", {}}}]}})", member));
    // ElementsAre with one matcher also demands that there is no second complaint.
    EXPECT_THAT(Template::fromJson(json)->mistakes(), ElementsAre(HasSubstr(format("/top/bad: {}", complaint))));
  }
  EXPECT_EQ(Scene::objectCount(), 0);
}

TEST(Tasks, RunAtOnceFollowGameTimeAndEndWithHiding) {
  Fixture game;
  const Ref<Probe> probe = Object::create("a")->add<Probe>();
  game.frames();
  RunningTask task = probe->run(probe->count(0.1f));
  // The task runs up to its first wait inside run(), so the count is 1 before any frame.
  EXPECT_EQ(probe->number, 1);
  game.frames(12);
  // Twelve frames are 0.2 seconds, enough for two waits of 0.1: 1 + 2 = 3.
  EXPECT_EQ(probe->number, 3);
  Time::setScale(0);
  game.frames(12);
  EXPECT_EQ(probe->number, 3);
  Time::setScale(1);
  // Stopped first, so that only the new task can add to the count.
  task.stop();
  task = probe->run(probe->count(0.1f));
  probe->object()->setActive(false);
  probe->object()->setActive(true);
  game.frames(12);
  // The new task counted once at its start, 3 + 1 = 4. Hiding ended it, and showing the object
  // again does not resume it.
  EXPECT_EQ(probe->number, 4);
  EXPECT_TRUE(task.done());
}

TEST(Tasks, AwaitEachOtherAndEndAtAnError) {
  Fixture game;
  game.expectedErrors = 1;
  const Ref<Probe> probe = Object::create("a")->add<Probe>();
  game.frames();
  takeCalls();
  // inner() waits in real seconds, so it must go on although game time stands still.
  Time::setScale(0);
  const RunningTask task = probe->run(probe->outer());
  // At 60 frames a second, 0.5 seconds end with the 30th frame, one after these.
  game.frames(29);
  EXPECT_THAT(takeCalls(), IsEmpty());
  game.frames();
  // outer() goes on in the same frame in which inner() ends.
  EXPECT_THAT(takeCalls(), ElementsAre("a:inner", "a:outer"));
  EXPECT_TRUE(task.done());
}

TEST(Space, EulerAnglesApplyZThenXThenYAndReadBackFolded) {
  // Y first would leave up where it is, and X alone could not bring it to the right, so only the
  // order X, then Y passes.
  EXPECT_THAT(fromEuler({90, 90, 0}) * kUp, IsNear(kRight, 1e-5));
  EXPECT_THAT(fromEuler({0, 90, 90}) * kRight, IsNear(kUp, 1e-5));
  // Angles read back from 0 up to 360: -10 becomes 350 and 380 becomes 20. 100 about X folds to 80
  // with the other two turned by 180. A tiny negative angle must read as 0, not as nearly 360.
  const std::pair<Vec3, Vec3> cases[] = {{{-10, -20, 380}, {350, 340, 20}},
                                         {{100, 0, 0}, {80, 180, 180}},
                                         {{90, 30, 0}, {90, 30, 0}},
                                         {{0, 0, -1e-5f}, {}}};
  for (const auto& [written, read] : cases) EXPECT_THAT(toEuler(fromEuler(written)), IsNear(read, 1e-2));
  // A vector without length stays zero instead of being divided by its length.
  EXPECT_EQ(normalized(Vec3()), Vec3());
  EXPECT_THAT(lookRotation({0, 3, 0}) * kForward, IsNear(kUp, 1e-5));
}

TEST(Space, ReparentingKeepsOrDropsTheWorldPoseAndAnchorsFollowTheParent) {
  Fixture game;
  const Ref<Object> root = game.spawn(R"({"children": [
    {"name": "frame", "position": [10, 0], "rotation": 90, "scale": 2, "size": [200, 100], "children": [
      {"name": "corner", "anchor": [1, 1], "position": [-5, -5]}, {"name": "inlay", "anchor": [0, 0, 1, 1], "size": -20}]},
    {"name": "loose", "position": [10, 4]}]})");
  const Ref<Object> frame = root->find("frame"), loose = root->find("loose");
  loose->setParent(frame);
  // From the frame, loose lies 4 up; undoing the turn of 90 makes that (4, 0), and the scale of 2
  // halves it to (2, 0).
  EXPECT_THAT(loose->localPosition(), IsNear(Vec3(2, 0, 0), 1e-5));
  EXPECT_THAT(loose->localScale(), IsNear(Vec3(0.5f), 1e-5));
  // Without keeping the world pose, the local (2, 0, 0) is carried over and now counts from root.
  loose->setParent(root, false);
  EXPECT_THAT(loose->position(), IsNear(Vec3(2, 0, 0), 1e-5));
  // An object cannot go below its own descendant, which would close the tree into a ring.
  EXPECT_THROW(root->setParent(frame), std::logic_error);

  frame->setSize({400, 300});
  // Around the centred pivot the corner of 400 by 300 is at (200, 150); the kept offset of -5
  // gives (195, 145).
  EXPECT_EQ(frame->find("corner")->localPosition(), Vec3(195, 145, 0));
  // Anchors at opposite corners stretch it with the frame: 400 - 20 and 300 - 20.
  EXPECT_EQ(frame->find("inlay")->size(), Vec2(380, 280));
}

TEST(Scenes, LoadInTheBackgroundAndSpareKeptObjects) {
  Fixture game;
  const Ref<Object> kept = Object::create("kept"), lost = Object::create("lost");
  kept->keepAcrossScenes();
  // Queues nothing, so `lost` is still there after the three frames below.
  Scene::load("no such scene");
  SceneLoad load = Scene::loadInBackground(0);
  load.allowActivation(false);
  game.frames(3);
  EXPECT_TRUE(lost);
  // Its frame has come, but it is held back, so progress stops short of 1.
  EXPECT_FLOAT_EQ(load.progress(), 0.9f);
  load.allowActivation(true);
  game.frames();
  EXPECT_TRUE(load.done() && kept && !lost);
  // The kept object alone would make 1, so more shows that the scene brought its own.
  EXPECT_GT(Scene::objectCount(), 1);
}

}  // namespace
}  // namespace calm
