/*
 * Turns the callbacks of 2D and 3D physics into one list of text events that a test can compare.
 * Contacts that begin pass through begin(), which stores their details, and then meet(); triggers
 * that are entered go straight to meet(). Ends and exits only add their text, and stays only raise
 * a counter.
 */
#pragma once

#include "driver/Testing.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics.h"

namespace calm {

/// For tests: notes what the physics tells its object.
class Recorder : public Component,
                 public ContactHandler,
                 public ContactHandler2D,
                 public TriggerHandler,
                 public TriggerHandler2D {
 public:
  /// "begin Floor", "exit Coin", ...; stays are only counted.
  std::vector<std::string> events;
  int stays = 0;
  /// Of the last contact that began.
  std::string otherBody;
  // Vectors from 2D contacts get a z of 0. Triggers leave all three as the last contact set them.
  Vec3 normal, relativeVelocity, impulse;
  std::function<void(Ref<Object> other)> onMeeting;

  void onContactBegin(const Contact& c) override {
    begin(c.object, c.colliderObject, c.normal, c.relativeVelocity, c.impulse);
  }
  void onContactBegin(const Contact2D& c) override {
    begin(c.object, c.colliderObject, {c.normal, 0}, {c.relativeVelocity, 0}, {c.impulse, 0});
  }
  void onContactStay(const Contact&) override { ++stays; }
  void onContactStay(const Contact2D&) override { ++stays; }
  // Bypasses meet(), so onMeeting does not run when things part.
  void onContactEnd(const Contact& contact) override { events.push_back("end " + contact.colliderObject->name); }
  void onContactEnd(const Contact2D& contact) override { events.push_back("end " + contact.colliderObject->name); }
  void onTriggerEnter(Ref<Collider> other) override { meet("enter ", other->object()); }
  void onTriggerEnter(Ref<Collider2D> other) override { meet("enter ", other->object()); }
  void onTriggerStay(Ref<Collider>) override { ++stays; }
  void onTriggerStay(Ref<Collider2D>) override { ++stays; }
  void onTriggerExit(Ref<Collider> other) override { events.push_back("exit " + other->object()->name); }
  void onTriggerExit(Ref<Collider2D> other) override { events.push_back("exit " + other->object()->name); }

 private:
  void begin(Ref<Object> body, Ref<Object> collider, Vec3 away, Vec3 approach, Vec3 received) {
    // This is the body's object, while the event names the collider's; the two differ when the
    // collider sits on a child.
    otherBody = body->name;
    normal = away;
    relativeVelocity = approach;
    impulse = received;
    // Comes last so that onMeeting can already read the details of this contact.
    meet("begin ", collider);
  }

  void meet(const std::string& how, Ref<Object> other) {
    events.push_back(how + other->name);
    // The event is in the list before the callback runs, and an empty callback is skipped.
    if (onMeeting) onMeeting(other);
  }
};

}  // namespace calm
