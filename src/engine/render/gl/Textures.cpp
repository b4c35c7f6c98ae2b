#include "engine/render/gl/Textures.h"

#include <atomic>
#include <bit>
#include <thread>

#include "engine/io/Log.h"
#include "engine/render/TextureLevels.h"
#include "engine/render/gl/Surface.h"

namespace calm::gl {
namespace {

/// A sprite is sent at the size at which its coarsest part has about a texel for each pixel drawn, never larger than
/// it is. The share is rounded to a step, so that a window resized by a little sends nothing again.
constexpr float kTexelsPerPixelDrawn = 1;
constexpr float kStepsOfShare = 32;
/// Small pictures save little, and are often drawn larger than they are.
constexpr int kFewestTexelsToShrink = 256 * 256;
/// A baked level with this share of the texels wanted along each side is sent as it is, which is far cheaper than
/// shrinking the next finer one to the size wanted: in a window 1080 pixels high, half the resolution is sent where
/// 0.56 was wanted.
constexpr float kLeastShareOfWantedTexels = 0.875f;
/// Coarser levels would mix neighbours in an atlas.
constexpr int kSpriteLevels = 3;

struct Upload : TextureCopy {
  Upload(Int2 size, int levels) : name(makeTexture(GL_RGBA8, size, levels)), size(size), levels(levels) {}
  Bitmap readBack() const override { return {}; }

  TextureName name;
  Int2 size;
  int levels;
  bool opaque = false;
};

void send(const Bitmap& bitmap, int level, Int2 corner = {}) {
  glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.pixels.data());
}

}  // namespace

Bitmap shrink(const Bitmap& whole, Int2 size) {
  if (size == Int2(whole.width, whole.height)) return whole;
  if (size * 2 == Int2(whole.width, whole.height)) return halve(whole);
  // For each texel along an axis: the first one it covers of the larger picture, and how much of each, in 1/256.
  struct Span {
    int first;
    std::vector<std::uint32_t> weights;
  };
  auto spans = [](int from, int to) {
    std::vector<Span> made(to);
    const double step = double(from) / to;
    for (int i = 0; i < to; ++i) {
      const double low = i * step, high = (i + 1) * step;
      made[i].first = int(low);
      std::uint32_t left = 256;
      for (int j = int(low); j < std::min(from, int(std::ceil(high))); ++j) {
        const double covered = std::min(high, j + 1.0) - std::max(low, double(j));
        const auto weight = std::min(left, std::uint32_t(std::lround(covered / step * 256)));
        made[i].weights.push_back(weight);
        left -= weight;
      }
      made[i].weights.back() += left;
    }
    return made;
  };
  const std::vector<Span> across = spans(whole.width, size.x), up = spans(whole.height, size.y);
  std::vector<std::array<std::uint32_t, 4>> rows(std::size_t(whole.height) * size.x);
  for (int y = 0; y < whole.height; ++y) {
    for (int x = 0; x < size.x; ++x) {
      std::array<std::uint32_t, 4> sum{};
      for (std::size_t k = 0; k < across[x].weights.size(); ++k) {
        const Pixel pixel = whole.at(across[x].first + int(k), y);
        const std::uint32_t weight = across[x].weights[k];
        sum[0] += pixel.r * weight, sum[1] += pixel.g * weight, sum[2] += pixel.b * weight, sum[3] += pixel.a * weight;
      }
      rows[std::size_t(y) * size.x + x] = sum;
    }
  }
  Bitmap shrunk(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      std::array<std::uint64_t, 4> sum{};
      for (std::size_t k = 0; k < up[y].weights.size(); ++k) {
        const auto& row = rows[std::size_t(up[y].first + int(k)) * size.x + x];
        for (int channel = 0; channel < 4; ++channel) sum[channel] += std::uint64_t(row[channel]) * up[y].weights[k];
      }
      auto mean = [&](int channel) { return std::uint8_t((sum[channel] + (1 << 15)) >> 16); };
      shrunk.at(x, y) = {mean(0), mean(1), mean(2), mean(3)};
    }
  }
  return shrunk;
}

namespace {

/// Sends level 0 and halves it for the rest. The bitmap is premultiplied.
std::unique_ptr<Upload> uploadLevels(Bitmap bitmap, const Texture::State& state, int levels, Int2 size) {
  bitmap = shrink(bitmap, size);
  auto upload = std::make_unique<Upload>(size, levels);
  upload->opaque = !state.wasEdited && std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.a == 255; });
  send(bitmap, 0);
  for (int level = 1; level < levels; ++level) send(bitmap = halve(bitmap), level);
  return upload;
}

/// What was decoded ahead for one texture, by level; null where nothing was.
using Ahead = std::map<int, Bitmap>*;

Bitmap takeAhead(Ahead ahead, int level, const std::function<Bitmap()>& make) {
  if (ahead) {
    if (const auto found = ahead->find(level); found != ahead->end()) {
      Bitmap taken = std::move(found->second);
      ahead->erase(found);
      return taken;
    }
  }
  return make();
}

Bitmap pictureOf(const Texture::State& state, Ahead ahead) {
  return state.bitmap ? *state.bitmap : takeAhead(ahead, 0, state.decode);
}

std::unique_ptr<Upload> uploadWhole(const Texture::State& state, int levels, Int2 size, Ahead ahead) {
  Bitmap bitmap = pictureOf(state, ahead);
  premultiply(bitmap);
  return uploadLevels(std::move(bitmap), state, levels, size);
}

/// From the baked levels, starting at `first`: those that are sent as they are where `first` has the size sent,
/// otherwise `first` shrunk to it and halved. Level 0 is the picture itself, premultiplied here. Empty when the file
/// is damaged, or where level 0 would have to be shrunk, which the picture itself does as well.
std::unique_ptr<Upload> uploadBaked(const Texture::State& state, int first, int levels, Int2 size, Ahead ahead) {
  if (first == 0 && size != state.size) return {};
  try {
    std::optional<std::string> file;
    auto level = [&](int index) {
      return takeAhead(ahead, index, [&] {
        if (!file) file = Resources::readFile(state.levelsFile);
        return decodeLevel(*file, index);
      });
    };
    if (size != levelSize(state.size, first)) return uploadLevels(level(first), state, levels, size);
    auto upload = std::make_unique<Upload>(size, levels);
    for (int index = 0; index < levels; ++index) {
      Bitmap bitmap;
      if (first + index == 0) {
        bitmap = pictureOf(state, ahead);
        premultiply(bitmap);
      } else {
        bitmap = level(first + index);
      }
      if (index == 0) {
        upload->opaque = std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.a == 255; });
      }
      send(bitmap, index);
    }
    return upload;
  } catch (const DataError& error) {
    Resources::logFailure(state.levelsFile, error);
    return {};
  }
}

/// The coarsest baked level that is at least `least`, give or take the texel that rounding adds.
int bakedLevelFor(Int2 whole, Int2 least) {
  int level = 0;
  while (level + 1 < levelCount(whole) && glm::all(glm::greaterThanEqual(levelSize(whole, level + 1) + 1, least))) {
    ++level;
  }
  return level;
}

void uploadPart(const Upload& upload, const Bitmap& whole, PixelBox box) {
  Bitmap part(box.size().x, box.size().y);
  for (int y = 0; y < part.height; ++y) {
    std::copy_n(&whole.pixels[std::size_t(box.low.y + y) * whole.width + box.low.x], part.width, &part.at(0, y));
  }
  premultiply(part);
  bindTexture(kWorkUnit, upload.name, 0);
  send(part, 0, box.low);
}

}  // namespace

Textures::Textures() : white_(Texture::create(Bitmap(1, 1, Pixel::from({})))) {
  constexpr GLint kShrinking[] = {GL_NEAREST, GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
  for (std::size_t i = 0; i < samplers_.size(); ++i) {
    glSamplerParameteri(samplers_[i], GL_TEXTURE_MIN_FILTER, kShrinking[i / 2]);
    glSamplerParameteri(samplers_[i], GL_TEXTURE_MAG_FILTER, Filter(i / 2) == Filter::Nearest ? GL_NEAREST : GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      glSamplerParameteri(samplers_[i], axis, i % 2 ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
  }
}

namespace {

std::atomic<int> picturesDecodedAhead = 0;
/// Fewer pictures than this are decoded where they are sent: threads would cost more than they save.
constexpr std::size_t kFewestToDecodeAhead = 2;
constexpr unsigned kMostDecodingThreads = 6;

}  // namespace

int Textures::decodedAhead() { return picturesDecodedAhead; }

void Textures::decodeAhead(std::span<const Texture* const> textures) {
  struct Job {
    const Texture::State* state;
    int level;
    std::shared_ptr<const std::string> file;
    std::optional<Bitmap> decoded;
  };
  std::vector<Job> jobs;
  for (const Texture* texture : textures) {
    const Texture::State& state = texture->state();
    if (state.copy || state.isTarget || state.bitmap || state.file.empty() || ahead_.contains(&state)) continue;
    if (std::ranges::any_of(jobs, [&](const Job& job) { return job.state == &state; })) continue;
    // The same choice as prepare() makes: the levels that it would decode, 0 being the picture itself.
    const auto [size, levels, isBaked, first] = planFor(*texture);
    std::vector<int> wanted;
    if (!isBaked || (first == 0 && size != state.size)) {
      wanted = {0};
    } else if (size != levelSize(state.size, first)) {
      wanted = {first};
    } else {
      for (int level = first; level < first + levels; ++level) wanted.push_back(level);
    }
    // The files are read here, since sources need not be safe to read from several threads; only decoding is shared.
    std::shared_ptr<const std::string> picture, levelsFile;
    try {
      for (int level : wanted) {
        std::shared_ptr<const std::string>& file = level == 0 ? picture : levelsFile;
        if (!file)
          file = std::make_shared<std::string>(Resources::readFile(level == 0 ? state.file : state.levelsFile));
        jobs.push_back({&state, level, file, {}});
      }
    } catch (const DataError&) {
      // Decoded where it is sent, which reports what is wrong.
      std::erase_if(jobs, [&](const Job& job) { return job.state == &state; });
    }
  }
  if (jobs.size() < kFewestToDecodeAhead) return;

  std::atomic<std::size_t> next = 0;
  auto work = [&] {
    for (std::size_t index; (index = next++) < jobs.size();) {
      Job& job = jobs[index];
      try {
        Bitmap bitmap = job.level == 0 ? Bitmap::decodePng(*job.file) : decodeLevel(*job.file, job.level);
        if (job.level > 0 || Int2(bitmap.width, bitmap.height) == job.state->size) job.decoded = std::move(bitmap);
      } catch (const DataError&) {
        // As above.
      }
    }
  };
  const unsigned others = std::min(
      {unsigned(jobs.size()) - 1, std::max(std::thread::hardware_concurrency(), 2u) - 1, kMostDecodingThreads});
  std::vector<std::jthread> threads;
  for (unsigned i = 0; i < others; ++i) threads.emplace_back(work);
  work();
  threads.clear();
  for (Job& job : jobs) {
    if (!job.decoded) continue;
    ahead_[job.state][job.level] = std::move(*job.decoded);
    ++picturesDecodedAhead;
  }
}

Binding Textures::forPainting(const Texture* texture) {
  return prepare(texture ? *texture : *white_, Filter::NearestLevel, false);
}

Binding Textures::forMesh(const Texture* texture, bool repeats) {
  return prepare(texture ? *texture : *white_, Filter::BetweenLevels, repeats);
}

Int2 Textures::sentSize(const Texture::State& state, bool isFixed) const {
  if (!isFixed || state.density <= 0 || state.size.x * state.size.y < kFewestTexelsToShrink) return state.size;
  const float wanted = kTexelsPerPixelDrawn * pictureScale_ / state.density;
  const float share = std::clamp(std::ceil(wanted * kStepsOfShare) / kStepsOfShare, 0.f, 1.f);
  return glm::max(Int2(glm::round(Vec2(state.size) * share)), 1);
}

Textures::Plan Textures::planFor(const Texture& texture) const {
  const Texture::State& state = texture.state();
  const bool isSprite = state.density > 0, isFixed = !state.wasEdited && texture.smooth;
  Int2 size = sentSize(state, isFixed);
  const bool isBaked = isFixed && !state.levelsFile.empty();
  const int bakedLevel =
      isBaked ? bakedLevelFor(state.size, glm::max(Int2(Vec2(size) * kLeastShareOfWantedTexels), 1)) : 0;
  if (isBaked && glm::all(glm::lessThanEqual(levelSize(state.size, bakedLevel), size + 1))) {
    size = levelSize(state.size, bakedLevel);
  }
  const bool shrunk = size != state.size;
  int levels = isFixed ? int(std::bit_width(unsigned(std::max(size.x, size.y)))) : 1;
  if (isSprite) levels = std::min(levels, kSpriteLevels + !shrunk);
  return {size, levels, isBaked, bakedLevel};
}

Binding Textures::prepare(const Texture& texture, Filter filter, bool repeats) {
  Texture::State& state = texture.state();
  repeats |= texture.repeats;
  if (!texture.smooth) filter = Filter::Nearest;
  const GLuint oneLevel = sampler(std::min(filter, Filter::Linear), repeats);
  if (state.isTarget) return state.copy ? Binding{Surface::of(texture).texture(), oneLevel} : Binding{};

  const auto [size, levels, isBaked, bakedLevel] = planFor(texture);
  auto* upload = static_cast<Upload*>(state.copy.get());
  const PixelBox changed = std::exchange(state.toUpload, {});
  if (!upload || upload->size != size || upload->levels != levels) {
    const auto found = ahead_.find(&state);
    const Ahead ahead = found == ahead_.end() ? nullptr : &found->second;
    state.copy = isBaked ? uploadBaked(state, bakedLevel, levels, size, ahead) : nullptr;
    if (!state.copy) state.copy = uploadWhole(state, levels, size, ahead);
    if (ahead) ahead_.erase(found);
    upload = static_cast<Upload*>(state.copy.get());
  } else if (!changed.empty()) {
    uploadPart(*upload, *state.bitmap, changed);
  }
  return {upload->name, levels > 1 ? sampler(filter, repeats) : oneLevel, upload->opaque && !state.wasEdited};
}

}  // namespace calm::gl
