#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace calm::QXL::Compress {
namespace Info {

/// The input file's size, and the uncompressed bytes so far. A job that succeeds ends by reporting the size twice.
using ProgressDelegate = std::function<void(std::int64_t fileSize, std::int64_t processSize)>;

struct FileChangeInfo {
  std::string inpath, outpath;
  ProgressDelegate progressDelegate;
};

}  // namespace Info

namespace GZip {

/// Packs a file into a gzip file, or unpacks one, replacing what is at `outpath`.
struct GZipFile {
  struct CodeProgress {
    Info::ProgressDelegate m_ProgressDelegate;

    void SetProgressPercent(std::int64_t fileSize, std::int64_t processSize) const;
    void SetProgress(std::int64_t /*inSize*/, std::int64_t /*outSize*/) const {}
  };

  // These throw std::runtime_error when the job fails.
  static void Compress(const Info::FileChangeInfo& job);
  static void DeCompress(const Info::FileChangeInfo& job);
  static void Compress(const std::string& inpath, const std::string& outpath, Info::ProgressDelegate progress = {});
  static void DeCompress(const std::string& inpath, const std::string& outpath, Info::ProgressDelegate progress = {});

  // These run on a thread of their own, where `progress` is called too, and log a failure.
  static void CompressAsync(const std::string& inpath, const std::string& outpath,
                            Info::ProgressDelegate progress = {});
  static void DeCompressAsync(const std::string& inpath, const std::string& outpath,
                              Info::ProgressDelegate progress = {});
};

}  // namespace GZip
}  // namespace calm::QXL::Compress
