/*
 * Draws sixty times from three takes to check that none repeats and all are heard.
 */
#include <gtest/gtest.h>

#include <set>

#include "gameplay/Takes.h"

namespace calm {
namespace {

TEST(Takes, NoTakeFollowsItselfAndEveryOneIsHeard) {
  std::vector<Asset<Clip>> takes;
  EXPECT_FALSE(Takes().next(takes));
  for (int i = 0; i < 3; ++i) takes.push_back(Clip::create(format("take{}", i), {0.f}, 44100));
  Takes sound;
  std::set<const Clip*> heard;
  const Clip* last = nullptr;
  for (int i = 0; i < 60; ++i) {
    const Clip* take = sound.next(takes).get();
    EXPECT_NE(take, last) << i;
    heard.insert(last = take);
  }
  EXPECT_EQ(heard.size(), 3u);
  // With a single take, repeating is allowed, and an index remembered from the longer list must
  // not matter.
  EXPECT_EQ(sound.next({takes[1]}), takes[1]);
}

}  // namespace
}  // namespace calm
