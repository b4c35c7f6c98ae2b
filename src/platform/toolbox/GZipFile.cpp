/*
 * Copies a file block by block between a plain and a gzip form. Both file classes offer the same
 * read, write and close, so one template serves both directions, chosen by the order of its
 * arguments. Failures travel as exceptions to the caller, or to the log when the job has its own
 * thread.
 */
#include "platform/toolbox/GZipFile.h"

#include <zlib.h>

#include <filesystem>
#include <thread>

#include "engine/io/Log.h"

namespace calm::QXL::Compress::GZip {
namespace {

constexpr unsigned kBufferBytes = 4096;

// Throws with a text put together from the step and the path, such as "cannot open a.txt".
void require(bool condition, const char* what, const std::string& path) {
  if (!condition) throw std::runtime_error(format("cannot {} {}", what, path));
}

class PlainFile {
 public:
  PlainFile(const std::string& path, const char* mode)
      : path_(path), file_(std::fopen(path.c_str(), mode), std::fclose) {
    require(bool(file_), "open", path_);
  }

  unsigned read(char* buffer) {
    const std::size_t count = std::fread(buffer, 1, kBufferBytes, file_.get());
    // A short count can mean the end or an error, and this tells them apart. A plain 0 then ends
    // the copy loop.
    require(!std::ferror(file_.get()), "read", path_);
    return unsigned(count);
  }
  void write(const char* buffer, unsigned count) {
    require(std::fwrite(buffer, 1, count, file_.get()) == count, "write", path_);
  }
  // Closing writes out what is still buffered, so a full disk may show up just here. The pointer
  // is released first, or the destructor would close the file a second time.
  void close() { require(std::fclose(file_.release()) == 0, "write", path_); }

 private:
  std::string path_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

class PackedFile {
 public:
  PackedFile(const std::string& path, const char* mode) : path_(path), file_(gzopen(path.c_str(), mode), gzclose) {
    require(bool(file_), "open", path_);
    // Must come before gzdirect, which already looks into the file and allocates the buffers.
    gzbuffer(file_.get(), kBufferBytes);
    // zlib would pass a file that is not gzip through unchanged.
    require(!gzdirect(file_.get()), "unpack", path_);
  }

  unsigned read(char* buffer) {
    const int count = gzread(file_.get(), buffer, kBufferBytes);
    int status = Z_OK;
    // A gzip file that was cut short can still yield bytes, so the count alone does not prove the
    // data good.
    gzerror(file_.get(), &status);
    require(count >= 0 && status == Z_OK, "unpack", path_);
    return count;
  }
  void write(const char* buffer, unsigned count) {
    require(gzwrite(file_.get(), buffer, count) == int(count), "write", path_);
  }
  // This writes the last compressed data and the gzip trailer, so its result decides whether the
  // file is complete.
  void close() { require(gzclose(file_.release()) == Z_OK, "write", path_); }

 private:
  std::string path_;
  std::unique_ptr<gzFile_s, int (*)(gzFile)> file_;
};

template <class Source, class Destination>
void copy(const Info::FileChangeInfo& job) {
  const GZipFile::CodeProgress progress{job.progressDelegate};
  // Opened before the destination, because "wb" empties an existing file: a missing input must not
  // cost the old output.
  Source source(job.inpath, "rb");
  // When unpacking, this is the packed size, so progress can pass it. 1000 bytes that unpack to
  // 10000 report 4096, 8192 and 10000 of 1000, then 1000 of 1000.
  const auto total = std::int64_t(std::filesystem::file_size(job.inpath));
  std::error_code absent;
  // The error code keeps an output that does not exist yet from throwing; it counts as a different
  // file.
  require(!std::filesystem::equivalent(job.inpath, job.outpath, absent), "write over the input", job.inpath);
  Destination destination(job.outpath, "wb");

  char buffer[kBufferBytes];
  std::int64_t processed = 0;
  while (const unsigned count = source.read(buffer)) {
    destination.write(buffer, count);
    progress.SetProgressPercent(total, processed += count);
  }
  // Closed by hand because the destructor would ignore a failure.
  destination.close();
  progress.SetProgressPercent(total, total);
}

// The job is taken by value and copied into the thread, since the caller may have returned before
// the work starts. The thread is detached, so nothing waits for it. An exception that left the
// thread's function would end the program, hence the catch.
void startThread(void (*work)(const Info::FileChangeInfo&), Info::FileChangeInfo job) {
  std::thread([work, job] {
    try {
      work(job);
    } catch (const std::exception& error) {
      Log::error("gzip: {}", error.what());
    }
  }).detach();
}

}  // namespace

void GZipFile::CodeProgress::SetProgressPercent(std::int64_t fileSize, std::int64_t processSize) const {
  // Calling an empty std::function would throw, and progress is optional.
  if (m_ProgressDelegate) m_ProgressDelegate(fileSize, processSize);
}

void GZipFile::Compress(const Info::FileChangeInfo& job) { copy<PlainFile, PackedFile>(job); }
void GZipFile::DeCompress(const Info::FileChangeInfo& job) { copy<PackedFile, PlainFile>(job); }

void GZipFile::Compress(const std::string& inpath, const std::string& outpath, Info::ProgressDelegate progress) {
  Compress({inpath, outpath, progress});
}

void GZipFile::DeCompress(const std::string& inpath, const std::string& outpath, Info::ProgressDelegate progress) {
  DeCompress({inpath, outpath, progress});
}

void GZipFile::CompressAsync(const std::string& inpath, const std::string& outpath, Info::ProgressDelegate progress) {
  // Compress is overloaded; the parameter type of startThread selects the version that takes a
  // job.
  startThread(Compress, {inpath, outpath, progress});
}

void GZipFile::DeCompressAsync(const std::string& inpath, const std::string& outpath, Info::ProgressDelegate progress) {
  startThread(DeCompress, {inpath, outpath, progress});
}

}  // namespace calm::QXL::Compress::GZip
