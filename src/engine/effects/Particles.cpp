/*
 * Emits particles, moves them and draws each as one quad. begin() opens a run; from then on
 * advance() first emits what the elapsed time and distance call for, then moves and ages the
 * living, and at last may destroy the object. particles_ is the state that emitting, moving and
 * painting share, held in the object's space when `local` and in the world's otherwise, with
 * toWorld() bridging the two for painting and bounds. emitting_ tells whether a run is on, and
 * used_ whether anything has been asked for since the object was last hidden.
 */
#include "engine/effects/Particles.h"

namespace calm {
namespace {

/// As many as one shape can index.
constexpr int kMostParticles = 16000;
constexpr float kGoldenRatio = 0.618034f;

}  // namespace

CALM_EFFECT(Particles, FIELDS(playOnEnable, duration, loop, rate, ratePerDistance, burst, bursts, maxCount,
                              destroyWhenDone, unscaledTime, box, radius, direction, spread, flat, local, lifetime,
                              speed, width, angle, spin, flutter, stretch, gravity, drag, sprites, startColor, colors,
                              sizeOverLife, alphaOverLife, colorOverLife);
            HANDLERS(play, stop, clear, emit))

void Particles::shown() {
  if (playOnEnable) begin();
}

void Particles::hidden() {
  particles_.clear();
  emitting_ = used_ = false;
}

void Particles::begin() {
  if (emitting_) return;
  emitting_ = used_ = true;
  time_ = owed_ = 0;
  // Forgetting the place keeps a move made between two runs from counting towards ratePerDistance.
  lastPosition_.reset();
}

void Particles::play() {
  for (Ref<Particles> each : object()->getAllBelow<Particles>(true)) each->begin();
}

void Particles::stop() {
  for (Ref<Particles> each : object()->getAllBelow<Particles>(true)) each->emitting_ = false;
}

void Particles::clear() {
  for (Ref<Particles> each : object()->getAllBelow<Particles>(true)) each->particles_.clear();
}

// Stepping round by the golden ratio spreads even a handful evenly, where pure chance would leave clumps.
Vec3 Particles::pickHeading() {
  // From 0 the steps give 0.618, 0.236, 0.854. In the flat case with a spread of 90, 0.236 becomes
  // a heading of about -47.5 degrees.
  around_ = repeat(around_ + kGoldenRatio, 1);
  if (flat || onCanvas_) {
    return rotationAround(kForward, lerp(-spread, spread, around_)) * normalized(Vec3(Vec2(direction), 0));
  }
  // Equal slices of a sphere's height have equal area, so drawing the cosine evenly, not the
  // angle, avoids crowding round `direction`. A spread of 60 draws from 0.5 to 1, and 180 from -1
  // to 1.
  const float along = random_.range(std::cos(spread * kToRadians), 1), turn = around_ * 2 * kPi;
  const float aside = std::sqrt(std::max(1 - along * along, 0.f));
  return rotationBetween(kUp, direction) * Vec3(aside * std::cos(turn), along, aside * std::sin(turn));
}

void Particles::emit(int count) { emitAt(object()->position(), count); }

void Particles::emitAt(Vec3 point, int count) {
  if (count <= 0 || !isFinite(point)) return;
  // One draw for each emitter, so that the number of particles has no bearing on a game's own chances.
  if (!std::exchange(seeded_, true)) {
    random_ = Random(rng().next());
    around_ = random_.value();
  }
  used_ = true;
  // World particles take the object's scale and rotation once, at birth. Local ones take neither
  // here, because toWorld() applies them when painting.
  const float scale = local ? 1 : unit();
  const Quat turn = local ? Quat() : object()->rotation();
  const Vec3 origin = local ? object()->toLocal(point) : point;
  for (; count > 0 && this->count() < std::min(maxCount, kMostParticles); --count) {
    const Vec3 heading = pickHeading();
    const Vec3 inBox{random_.range(-0.5f, 0.5f), random_.range(-0.5f, 0.5f), random_.range(-0.5f, 0.5f)};
    // The square root spreads starts evenly over a flat disc: a draw of 0.25 lands at half the
    // radius, which encloses a quarter of the area.
    const Vec3 offset = inBox * box + heading * (radius * std::sqrt(random_.value()));
    // A braced list is evaluated from left to right, so the order of these fields is also the
    // order of the random draws. The floor on the lifetime keeps age / life from dividing by zero.
    particles_.push_back({origin + turn * offset * scale, turn * heading * (pick(speed) * scale), scale, 0,
                          std::max(pick(lifetime), Time::kFrame), pick(width), pick(angle), pick(spin), pick(flutter),
                          colors.empty() ? startColor : startColor * random_.pick(colors),
                          random_.below(int(sprites.size()))});
  }
}

void Particles::emitBursts(float from, float to) {
  // A step that ends at 0 emits nothing, so a loop that lands exactly on its end leaves the
  // opening burst to the next frame. The span includes `from` but not `to`, so neighbouring frames
  // do not both fire a burst on their border.
  if (from == 0 && to > 0) emit(burst);
  for (const Burst& later : bursts) {
    if (later.time >= from && later.time < to) emit(later.count);
  }
}

void Particles::emitFor(float seconds) {
  const Vec3 position = object()->position(), last = lastPosition_.value_or(position);
  lastPosition_ = position;
  // A run that does not loop earns only for the time it has left. The fraction is carried over: at
  // a rate of 30, a step of 0.05 owes 1.5, emits 1 and keeps 0.5.
  owed_ += rate * (loop ? seconds : std::clamp(duration - time_, 0.f, seconds));
  if (ratePerDistance > 0 && unit() > 0 && isFinite(position - last))
    owed_ += ratePerDistance * glm::distance(position, last) / unit();
  owed_ = std::min(owed_, float(kMostParticles));
  // The small allowance lets a debt of 0.9999 count as 1; the remainder then goes slightly below
  // zero and is made up later.
  const int due = int(owed_ + 1e-3f);
  owed_ -= due;
  // Spaced along the path since the last frame, so a fast object leaves a row and not a clump.
  for (int i = 1; i <= due; ++i) emitAt(local ? position : lerp(last, position, float(i) / due), 1);

  emitBursts(time_, time_ + seconds);
  time_ += seconds;
  if (time_ < duration) return;
  emitting_ = loop;
  time_ = duration > 0 ? std::fmod(time_, duration) : 0;
  // With a duration of 1, a step from 0.98 to 1.03 wraps to 0.03, and the new run's bursts before
  // 0.03 go off now.
  if (loop) emitBursts(0, time_);
}

void Particles::move(float seconds) {
  const Vec3 pull = (local ? glm::inverse(object()->rotation()) * gravity : gravity) * seconds;
  // An exponential gives the same loss however time is sliced: a drag of 1 leaves about 37% of the
  // speed after one second.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + pull * particle.unit) * kept;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::advance() {
  const float seconds = unscaledTime ? Time::unscaledDelta() : Time::delta();
  if (seconds <= 0) return;
  if (emitting_) emitFor(seconds);
  if (!particles_.empty()) move(seconds);
  // used_ keeps an effect that has yet to play from destroying its object at once. The effects
  // below must have finished too, as they would go with it.
  if (!destroyWhenDone || !used_ || playing()) return;
  const auto family = object()->getAllBelow<Particles>();
  if (std::ranges::none_of(family, [](Ref<Particles> each) { return each->playing(); })) object()->destroy();
}

void Particles::addQuad(Shape& shape, const Particle& particle, const Mat4& toWorld, const View& view,
                        Color tint) const {
  const float lived = particle.age / particle.life;
  const Sprite* shown = picture(particle.sprite);
  const float scale = glm::length(Vec3(toWorld[0]));
  Vec2 half(particle.width * particle.unit * scale * sizeOverLife.at(lived) / 2);
  if (shown && shown->size.x > 0) half.y *= shown->size.y / shown->size.x;
  // The cosine goes below zero for half of each turn, which flips the picture upside down as if it
  // tumbled.
  half.y *= std::cos(particle.flutter * particle.age * 2 * kPi);

  float turn = (particle.angle + particle.spin * particle.age) * kToRadians;
  if (stretch > 0) {
    const Vec3 velocity = glm::mat3(toWorld) * particle.velocity;
    const Vec2 seen(glm::dot(velocity, view.right), glm::dot(velocity, view.up));
    // Turns the picture's y axis onto the flight as seen on screen, in place of angle and spin. At
    // a speed of 4 and a stretch of 0.1 it grows by 0.4 in all.
    turn = std::atan2(-seen.x, seen.y);
    half.y += glm::length(seen) * stretch / 2;
  }
  const float cosine = std::cos(turn), sine = std::sin(turn);
  const Vec3 x = (view.right * cosine + view.up * sine) * half.x, y = (view.up * cosine - view.right * sine) * half.y;
  const Vec3 center = transformPoint(toWorld, particle.position);
  Color color = tint * particle.color * colorOverLife.at(lived);
  color.a *= alphaOverLife.at(lived);
  shape.quad({{{center - x - y, {0, 0}, color},
               {center - x + y, {0, 1}, color},
               {center + x + y, {1, 1}, color},
               {center + x - y, {1, 0}, color}}});
}

void Particles::paintShapes(Painter& painter, const View& view, Color tint) const {
  const Mat4 matrix = toWorld();
  Shape shape;
  // One pass for each sprite gathers its particles into one draw, so later sprites lie over
  // earlier ones whatever the particles' ages.
  for (int index = 0; index < std::max(int(sprites.size()), 1); ++index) {
    for (const Particle& particle : particles_) {
      if (particle.sprite == index) addQuad(shape, particle, matrix, view, tint);
    }
    draw(painter, picture(index), shape);
  }
}

Bounds Particles::extent() const {
  if (particles_.empty()) return {object()->position(), object()->position()};
  Bounds bounds{particles_[0].position, particles_[0].position};
  for (const Particle& particle : particles_) {
    const float reach = particle.width * particle.unit * sizeOverLife.at(particle.age / particle.life) +
                        glm::length(particle.velocity) * stretch;
    bounds.include(particle.position - reach);
    bounds.include(particle.position + reach);
  }
  return bounds.transformed(toWorld());
}

}  // namespace calm
