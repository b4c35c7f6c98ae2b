#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "gameplay/Takes.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"
#include "toys/book/Book.h"

namespace calm {
namespace {

constexpr int kFewestPages = 100, kMostPages = 200;
/// The share of the inner pages that are written on.
constexpr float kWritten = 0.8f;
constexpr int kTurnMilliseconds = 6;

}  // namespace

/// A thick book of a hundred to two hundred pages, most of them written, leafed through one spread at a time. The
/// edges of the pages read and of those still to read stand out under the two sides as the reading goes on.
class Libro : public Component {
 public:
  Ref<Book> book;
  Ref<Text> testo;
  std::vector<Asset<Clip>> suoni;
  /// Their heights are the lowest and the highest that the stacks of page edges reach.
  Ref<Object> posSotto, posSopra;
  Ref<Object> sottoSX, sottoDX;
  Asset<Sprite> copertina, pagSXvuota, pagDXvuota, pagSX, pagDX, copertinaBack;

  void CreaLibro() {
    const int drawn = rng().between(kFewestPages, kMostPages - 1);
    const int count = drawn + drawn % 2;
    std::vector<Asset<Sprite>> pages(static_cast<std::size_t>(count));
    pages.at(0) = copertina;
    pages.at(1) = pagSXvuota;
    pages.at(2) = pagDX;
    for (int i = 3; i <= count - 3; ++i) {
      const bool written = rng().value() < kWritten;
      const bool left = i % 2 == 1;
      pages.at(std::size_t(i)) = left ? (written ? pagSX : pagSXvuota) : (written ? pagDX : pagDXvuota);
    }
    pages.at(std::size_t(count - 2)) = pagDXvuota;
    pages.at(std::size_t(count - 1)) = copertinaBack;
    book->bookPages = std::move(pages);
  }

  void AA() {
    MyGameManager::Vibrate(kTurnMilliseconds);
    const int page = book->currentPage, count = book->TotalPageCount();
    testo->text = std::to_string(page / 2 + 1);
    if (page != 0) GestoreSuoni::Instance()->Play(takes_.next(suoni), {.randomPitch = 0.1f});
    sottoSX->setActive(page != 0 && page != 2);
    sottoDX->setActive(page != count && page != count - 2);
    const float t = count > 0 ? float(page) / float(count) : 0;
    const float low = posSotto->localPosition().y, high = posSopra->localPosition().y;
    sottoSX->setLocalPosition({sottoSX->localPosition().x, std::lerp(high, low, t), sottoSX->localPosition().z});
    sottoDX->setLocalPosition({sottoDX->localPosition().x, std::lerp(low, high, t), sottoDX->localPosition().z});
  }

 protected:
  void onWake() override {
    Input::setMultiTouch(false);
    CreaLibro();
  }
  void onStart() override { AA(); }

 private:
  Takes takes_;
};

CALM_COMPONENT(Libro) {
  FIELDS(book, testo, suoni, posSotto, posSopra, sottoSX, sottoDX, copertina, pagSXvuota, pagDXvuota, pagSX, pagDX,
         copertinaBack);
  HANDLERS(CreaLibro, AA);
}

}  // namespace calm
