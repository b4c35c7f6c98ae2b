/*
 * Plays pointer drags against two scrollers and checks where they come to rest and what they
 * report. Pager runs a UScrollPage from a fixture and reads the centred page off the content's
 * position. ItemScroller builds a widgets::ScrollView in the world, whose messages a
 * ScrollListener collects into one string, so that their order is checked as well.
 */
#include "driver/Testing.h"
#include "shell/widgets/ScrollView.h"
#include "shell/widgets/UScrollPage.h"

namespace calm {

struct ScrollListener : Component {
  std::string heard;

  void Began(Ref<Object> scroller) { heard += "begin " + scroller->name + ";"; }
  void Scrolled() { heard += "scroll;"; }
  void Ended() { heard += "end;"; }
};
CALM_COMPONENT(ScrollListener) { HANDLERS(Began, Scrolled, Ended); }

namespace {

using namespace testing;

const Vec2 kMiddle(540, 960);

class Pager : public Test {
 protected:
  /// The page that is centred once the glide is over.
  float swipe(Vec2 by, float seconds) {
    game.drag(kMiddle - by / 2.f, kMiddle + by / 2.f, seconds);
    game.wait(2);
    // Page 0 is centred with the content at x -400, and each further page 800 to the left of that:
    // -1200 gives (1200 - 400) / 800 = 1. The glide ends exactly on its destination, so the result
    // can be compared for equality.
    return -(pages->localPosition().x + 400) / 800;
  }

  Fixture game;
  const Ref<UScrollPage> pager = game.spawn("widgets-fixtures/pager")->getBelow<UScrollPage>();
  const Ref<Object> pages = game.find("*/Pages");
};

TEST_F(Pager, SettlesOnTheNearestPageOrTheNextAfterAFlick) {
  // Each swipe starts from the page the one before it reached. 300 falls short of half a page's
  // 800 and 500 passes it, both too long in time for a flick; 50 in 0.25 s is brief enough but too
  // slow. Flicks beyond either end stay on the end page.
  const std::tuple<float, float, int> swipes[] = {
      {200, 0.2f, 0},  {-300, 0.6f, 0}, {-50, 0.25f, 0}, {-500, 0.6f, 1},
      {-200, 0.2f, 2}, {-200, 0.2f, 2}, {200, 0.2f, 1},
  };
  for (const auto& [pixels, seconds, page] : swipes) {
    EXPECT_EQ(swipe({pixels, 0}, seconds), page) << pixels << " pixels in " << seconds << " s";
    // The lit mark lies in a background within its dot, so the dot is two parents up.
    EXPECT_EQ(game.find("*/Mark")->parent()->parent()->siblingIndex(), page);
  }
}

TEST_F(Pager, ANestedListKeepsOnlyDragsAlongItsOwnAxis) {
  const Ref<Object> rows = game.find("*/Rows");
  EXPECT_EQ(swipe({-200, 500}, 0.2f), 0);
  const float scrolled = rows->localPosition().y;
  EXPECT_GT(scrolled, 400);
  EXPECT_EQ(swipe({-500, 200}, 0.2f), 1);
  EXPECT_EQ(rows->localPosition().y, scrolled);
}

TEST_F(Pager, TellsWhichPagesComeAndGo) {
  std::string heard;
  pager->onAppearPage = [&](int, Ref<Object> page) { heard += "+" + page->name; };
  pager->onDisappearPage = [&](int, Ref<Object> page) { heard += "-" + page->name; };
  swipe({-500, 0}, 0.6f);
  pager->MoveNext();
  game.frames();
  // In one update the pages that appear are told before those that go, hence Third before Second
  // after the jump.
  EXPECT_EQ(heard, "+Second-First+Third-Second");
}

TEST_F(Pager, PagesAndIndicatorsComeAndGoTogether) {
  auto dots = [&] {
    game.frames();
    std::vector<float> places;
    for (const Ref<Object>& dot : game.findAll("*/Indicator"))
      places.push_back(dot->anchoredPosition().x / dot->size().x);
    return places;
  };
  EXPECT_THAT(dots(), ElementsAre(-1.5f, -0.5f, 0.5f));
  pager->onDisappearPage = [](int, Ref<Object> page) { EXPECT_TRUE(page); };
  pager->SetCurrentIndex(2);
  game.frames();
  EXPECT_FALSE(pager->RemovePage(3));
  const Ref<Object> third = pager->RemovePage(2);
  EXPECT_THAT(dots(), ElementsAre(-1, 0));
  // The removed page was the centred one, which leaves its neighbour at index 1 the nearest.
  EXPECT_EQ(pager->CurrentIndex(), 1);

  while (pager->PageCount() > 0) pager->RemovePage(0);
  pager->MoveNext();
  EXPECT_EQ(pager->CurrentIndex(), -1);
  EXPECT_EQ(pages->size(), Vec2(800, 1000));
  pager->AddPage(third);
  EXPECT_THAT(dots(), SizeIs(1));
  EXPECT_THAT(game.pointOf(third), IsNear(kMiddle, 0.01f));
}

/// Three items one unit apart, seen at 100 pixels to the unit, starting on the middle one.
class ItemScroller : public Test {
 protected:
  void pull(Vec2 units) {
    game.down(0, kMiddle);
    // Lets press() record the starting point before the pointer moves.
    game.frames(2);
    game.move(0, kMiddle + units * 100.f);
    game.frames(2);
  }
  void letGo() {
    game.up(0);
    // Outlasts the longest settle here, 0.7 units at a speed of 1, which takes about 0.84 s.
    game.wait(1.2f);
  }
  float rowX() { return game.find("*/Row")->localPosition().x; }
  std::string heard() { return std::exchange(root->get<ScrollListener>()->heard, ""); }

  Fixture game;
  const Ref<Object> root = game.spawn(R"({"ScrollListener": {}, "children": [
      {"name": "Camera", "position": [0, 0, -10], "Camera": {"orthographic": true, "orthographicSize": 9.6}},
      {"name": "Shelf", "BoxCollider": {"size": [8, 4, 1]},
       "widgets::ScrollView": {"itemRoot": "Row", "items": ["Row/A", "Row/B", "Row/C"], "currentIndex": 1, "margin": 0.1,
           "targetObject": "/", "messageScrollBegin": "Began", "messageScroll": "Scrolled", "messageScrollEnd": "Ended"},
       "children": [{"name": "Row", "children": [{"name": "A"}, {"name": "B", "position": [1, 0]}, {"name": "C", "position": [2, 0]}]}]}]})");
  const Ref<widgets::ScrollView> scroller = root->getBelow<widgets::ScrollView>();
};

TEST_F(ItemScroller, FollowsADragAndSettles) {
  struct Case {
    int from;
    Vec2 drag;
    float rowWhileHeld;
    int to;
    const char* messages;
  };
  // Item i rests with the row at x -i. A pull of 0.2 stays under the quarter of a step that
  // release() asks for, and 0.3 passes it. 1.1 passes the whole step while held, so the row
  // settles then and once more on release. The last drag passes the margin but leaves the row
  // still, its cosine to the row being about 0.33.
  const Case cases[] = {
      {1, {-0.05f, 0}, -1, 1, "end;"},
      {1, {-0.2f, 0}, -1.2f, 1, "scroll;end;"},
      {1, {-0.3f, 0}, -1.3f, 2, "scroll;scroll;end;"},
      {1, {0.3f, 0}, -0.7f, 0, "scroll;scroll;end;"},
      {1, {-1.1f, 0}, -2, 2, "scroll;scroll;end;end;"},
      {0, {0.6f, 0}, 0.3f, 0, "scroll;end;"},
      {1, {-0.07f, 0.2f}, -1, 1, "scroll;end;"},
  };
  game.frames();
  for (const Case& test : cases) {
    SCOPED_TRACE(PrintToString(test.drag));
    scroller->SetScrollIndex(test.from, 0);
    heard();
    pull(test.drag);
    EXPECT_NEAR(rowX(), test.rowWhileHeld, 1e-3f);
    letGo();
    EXPECT_EQ(scroller->GetScrollIndex(), test.to);
    EXPECT_NEAR(rowX(), -test.to, 1e-3f);
    EXPECT_EQ(heard(), std::string("begin Shelf;") + test.messages);
  }
}

TEST_F(ItemScroller, APressEndsASettleButOnlyOnTheScroller) {
  // onStart() has to be over, or it would cut short the glide begun below.
  game.frames();
  scroller->SetScrollIndex(10, 5);
  heard();
  game.down(0, kMiddle);
  game.frames();
  EXPECT_EQ(heard(), "end;begin Shelf;");
  EXPECT_EQ(rowX(), -2);
  letGo();
  // This is 760 pixels, or 7.6 units, from the middle, while the collider reaches only 2 units up
  // and down.
  game.drag({540, 200}, {800, 200}, 0.2f);
  EXPECT_EQ(scroller->GetScrollIndex(), 2);
  EXPECT_THAT(heard(), Not(HasSubstr("begin")));
}

}  // namespace
}  // namespace calm
