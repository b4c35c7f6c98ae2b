#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/render/MeshPose.h"

namespace calm::gl {

/// Works out the vertices of skinned and shaped meshes on a thread of its own, in the order in which they are asked
/// for, while the drawing thread sends the triangles that come before them. The software rasteriser sets up every
/// triangle on the drawing thread, so that thread is often what a picture waits for.
class MeshDeformer {
 public:
  class Job {
   public:
    Job(const MeshPose& pose, std::span<const std::uint32_t> vertices) : pose_(pose), vertices_(vertices) {}

   private:
    friend class MeshDeformer;
    const MeshPose& pose_;
    std::span<const std::uint32_t> vertices_;
    std::vector<MeshPose::Vertex> result_;
    std::atomic<bool> done_ = false;
  };

  MeshDeformer();
  MeshDeformer(const MeshDeformer&) = delete;
  MeshDeformer& operator=(const MeshDeformer&) = delete;

  /// The pose and the vertices must stay as they are until reset().
  const Job& add(const MeshPose& pose, std::span<const std::uint32_t> vertices);
  /// Waits for the job.
  const std::vector<MeshPose::Vertex>& result(const Job& job) const;
  /// Waits for every job, and forgets them.
  void reset();

 private:
  void work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Job> jobs_;
  std::size_t next_ = 0;
  /// None on a machine with few processors, where the jobs are done when they are added. Stopped first.
  std::jthread thread_;
};

}  // namespace calm::gl
