/*
 * Manages a picture from its file to its CPU copy, and the sprites cut from it. Loading finds out
 * the size and leaves a decode function in the shared State, which bitmap() runs when pixels are
 * first needed. Edits gather in one rectangle there until apply() passes it on for upload. Sprites
 * refer to a region of a texture, and loading one also records its pixel density on that texture.
 */
#include "engine/render/TextureState.h"

#include "engine/render/TextureLevels.h"

namespace calm {
namespace {

/// A picture that turns out to be damaged is logged and stays clear.
Bitmap decodeFile(const std::string& file, Int2 size) {
  try {
    Bitmap bitmap = Bitmap::decodePng(Resources::readFile(file));
    // The size was fixed at load time and may already be in use, so a picture of another size is
    // refused and replaced by a clear one of the expected size.
    if (Int2(bitmap.width, bitmap.height) != size) throw DataError("its size has changed");
    return bitmap;
  } catch (const DataError& error) {
    Resources::logFailure(file, error);
    return Bitmap(size.x, size.y);
  }
}

// Rounds the corners, not the size, so regions that share an edge still meet. From 0.4 with a
// width of 1.2 the box runs from 0 to 2.
PixelBox texelsOf(Rect region) { return {glm::round(region.min()), glm::round(region.max())}; }

std::uint64_t newVersion() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

Texture::Texture() : state_(std::make_unique<State>()) { state_->version = newVersion(); }
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::load(const std::string& path) {
  std::shared_ptr<Texture> texture(new Texture);
  State& state = texture->state();
  const std::string file = path + ".png";
  // The .png wins where both files exist.
  if (!Resources::hasFile(file) && Resources::hasFile(path + ".sprite")) {
    const Asset<Sprite> sprite = Resources::require<Sprite>(path);
    state.size = texelsOf(sprite->region).size();
    state.decode = [sprite] { return sprite->copyPixels(); };
  } else {
    state.size = sizeOfPng(Resources::readStart(file, kPngStartBytes));
    state.decode = [file, size = state.size] { return decodeFile(file, size); };
    state.file = file;
    if (Resources::hasFile(path + kLevelsExtension)) state.levelsFile = path + kLevelsExtension;
  }
  return texture;
}

std::shared_ptr<Texture> Texture::fromJson(const Json& json) {
  requireKnownMembers(json, "size, name");
  std::shared_ptr<Texture> texture(new Texture);
  const Int2 size = decode<Int2>(json["size"]);
  // Clamping leaves just the sizes in range unchanged; a side of 0 would become 1 and differ.
  if (size != glm::clamp(size, 1, kLargestTextureSide)) throw DataError("a render target's size is out of range");
  texture->state().size = size;
  texture->state().isTarget = true;
  return texture;
}

Asset<Texture> Texture::create(Bitmap bitmap) {
  // Keeps at least one pixel, since pixel() clamps to width - 1 and height - 1.
  if (bitmap.pixels.empty()) bitmap = Bitmap(1, 1);
  std::shared_ptr<Texture> texture(new Texture);
  texture->state().size = {bitmap.width, bitmap.height};
  texture->state().bitmap = std::move(bitmap);
  return texture;
}

Asset<Texture> Texture::createTarget(int width, int height) {
  // Sides below 1 are raised here, but too large ones still throw in fromJson.
  return fromJson(Json::object({{"size", Json::array({std::max(width, 1), std::max(height, 1)})}}));
}

int Texture::width() const { return state_->size.x; }
int Texture::height() const { return state_->size.y; }

const Bitmap& Texture::bitmap() const {
  State& state = *state_;
  // After drawing on the GPU, the CPU copy is replaced before it is returned. Clearing the flag
  // lets later calls reuse the copy until the next drawing.
  if (std::exchange(state.drawnSinceRead, false)) state.bitmap = state.copy->readBack();
  if (!state.bitmap) state.bitmap = state.decode ? state.decode() : Bitmap(width(), height());
  return *state.bitmap;
}

Color Texture::pixel(int x, int y) const {
  return bitmap().at(std::clamp(x, 0, width() - 1), std::clamp(y, 0, height() - 1)).color();
}

void Texture::setPixel(int x, int y, Color color) {
  if (x >= 0 && y >= 0 && x < width() && y < height()) edit(x, y, 1, 1).at(x, y) = Pixel::from(color);
}

Bitmap& Texture::edit(int x, int y, int width, int height) {
  // Makes sure that the CPU copy exists and is current, as the return below dereferences it.
  bitmap();
  state_->wasEdited = true;
  state_->version = newVersion();
  // Only the recorded rectangle is clipped; the caller gets the whole bitmap. An edit at x = -2
  // with a width of 5 records columns 0 to 2.
  state_->edited.include(PixelBox{{x, y}, {x + width, y + height}}.within({{}, state_->size}));
  return *state_->bitmap;
}

void Texture::apply() {
  // Joins changes still waiting for upload, and empties `edited` so that the next apply() starts
  // afresh.
  state_->toUpload.include(std::exchange(state_->edited, {}));
  state_->version = newVersion();
}

std::shared_ptr<Sprite> Sprite::load(const std::string& path) {
  const Json json = Json::parse(Resources::readFile(path + ".sprite"));
  const std::string& texturePath = json["texture"].asText();
  // Checked first because Texture::load would otherwise fall back to a .sprite of the same name,
  // possibly this very one.
  if (!Resources::hasFile(texturePath + ".png")) throw DataError("its texture " + texturePath + " is missing");

  auto sprite = std::make_shared<Sprite>();
  sprite->texture = Resources::require<Texture>(texturePath);
  Texture::State& texture = sprite->texture->state();
  sprite->region = decode(json, "region", Rect{0, 0, float(texture.size.x), float(texture.size.y)});
  sprite->size = decode(json, "size", sprite->region.size());
  sprite->pivot = decode(json, "pivot", sprite->pivot);
  sprite->border = decode(json, "border", sprite->border);
  const PixelBox texels = texelsOf(sprite->region);
  // Clipping changes a box only if it sticks out. The rounded box is compared, so an edge at 64.3
  // still fits a texture 64 wide.
  if (texels.empty() || texels.within({{}, texture.size}) != texels) throw DataError("it lies outside its texture");

  const float density = sprite->region.width / sprite->size.x;
  // Texels per natural pixel: a region 200 wide with size 100 gives 2. The lowest value among the
  // sprites loaded from this texture wins.
  texture.density = texture.density > 0 ? std::min(texture.density, density) : density;
  return sprite;
}

Asset<Sprite> Sprite::create(Asset<Texture> texture, Rect region, Vec2 pivot) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::move(texture);
  sprite->region = region;
  sprite->size = region.size();
  sprite->pivot = pivot;
  return sprite;
}

Asset<Sprite> Sprite::create(Asset<Texture> texture) {
  return create(texture, {0, 0, float(texture->width()), float(texture->height())});
}

Bitmap Sprite::copyPixels() const {
  // One small sprite should not keep its whole atlas in memory.
  const Texture::State& state = texture->state();
  // If the texture has no CPU copy yet, the pixels are decoded into a local that is dropped on
  // return; calling bitmap() would store them for good.
  const bool isStored = state.decode && !state.bitmap;
  const Bitmap decoded = isStored ? state.decode() : Bitmap();
  const Bitmap& whole = isStored ? decoded : texture->bitmap();

  // Sprite::create does not check its region, so it is clipped here before the pixels are read.
  const PixelBox texels = texelsOf(region).within({{}, state.size});
  Bitmap part(texels.size().x, texels.size().y);
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < part.width; ++x) part.at(x, y) = whole.at(texels.low.x + x, texels.low.y + y);
  }
  return part;
}

Vec2 Sprite::uv(Vec2 fraction) const { return (region.min() + fraction * region.size()) / Vec2(texture->state().size); }

}  // namespace calm
