#include "engine/render/gl/MeshDeformer.h"

namespace calm::gl {
namespace {

/// Below this many, the rasteriser's threads would only be crowded by another.
constexpr unsigned kFewestProcessors = 4;

}  // namespace

MeshDeformer::MeshDeformer() {
  if (std::thread::hardware_concurrency() >= kFewestProcessors)
    thread_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
}

const MeshDeformer::Job& MeshDeformer::add(const MeshPose& pose, std::span<const std::uint32_t> vertices) {
  Job* job = nullptr;
  {
    const std::scoped_lock lock(mutex_);
    job = &jobs_.emplace_back(pose, vertices);
  }
  if (!thread_.joinable()) {
    pose.deform(vertices, job->result_);
    job->done_ = true;
    ++next_;
  }
  wake_.notify_one();
  return *job;
}

const std::vector<MeshPose::Vertex>& MeshDeformer::result(const Job& job) const {
  job.done_.wait(false, std::memory_order_acquire);
  return job.result_;
}

void MeshDeformer::reset() {
  std::unique_lock lock(mutex_);
  if (!jobs_.empty()) {
    Job& last = jobs_.back();
    lock.unlock();
    last.done_.wait(false, std::memory_order_acquire);
    lock.lock();
  }
  jobs_.clear();
  next_ = 0;
}

void MeshDeformer::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (true) {
    if (!wake_.wait(lock, stop, [&] { return next_ < jobs_.size(); })) return;
    Job& job = jobs_[next_++];
    lock.unlock();
    job.pose_.deform(job.vertices_, job.result_);
    // Under the lock, so that reset() cannot free the job before it has been told.
    lock.lock();
    job.done_.store(true, std::memory_order_release);
    job.done_.notify_one();
  }
}

}  // namespace calm::gl
