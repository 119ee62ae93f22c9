#pragma once

// HTTP downloads over libcurl: a GET into memory, a download to a file with
// progress, and bundle downloads cached per version under the app's data
// folder (AppData::Dir()/bundles/<version>/<name>). Only http and https
// addresses are fetched. Failures are values, never exceptions.
//
// DownloadRequest runs one of these on a thread of its own so that a task can
// poll isDone() frame by frame without blocking the loop.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

struct DownloadResult {
    bool ok = false;
    long httpStatus = 0;         // 0 when no reply came
    std::string error;           // empty when ok
    std::string body;            // Get only
    std::filesystem::path path;  // ToFile / Bundle: where the file is
    bool fromCache = false;
    // ToFile / Bundle: why the file could not be written on this side (a full disk, a read-only or
    // foreign folder, a file where a folder should be); empty when the fault, if any, was not ours.
    std::string writeError;
    // The transfer broke off or the server failed for the moment (a 5xx): asking again may succeed.
    bool transient = false;
};

class Download {
public:
    // (bytes so far, total or 0 when unknown); return false to abort.
    using Progress = std::function<bool(uint64_t now, uint64_t total)>;

    // Largest body Get keeps in memory; a longer reply is an error.
    static constexpr uint64_t kMaxBodyBytes = 16ull * 1024 * 1024;
    static long s_lTimeoutMs;  // whole-transfer limit, per request

    static DownloadResult Get(const std::string& url, const Progress& progress = {});
    // Writes to a temporary file beside `dest` ("<dest>.part-<pid>-<n>", its own to the process and
    // the transfer), renamed into place only when the whole body arrived with a 2xx status.
    static DownloadResult ToFile(const std::string& url, const std::filesystem::path& dest,
                                 const Progress& progress = {});

    // Removes the temporaries of downloads in the bundle cache that a run which is gone left (a
    // client killed in a download leaves its part files): those of a client still running on the
    // same folder stay. Called at start, before this process fetches anything; how many went.
    static std::size_t ClearStaleParts();

    // A cache name is one plain path component: no '/', '\\', "..", not empty.
    static bool ValidName(std::string_view name);
    // AppData::Dir()/bundles/<version>/<name>; empty for an invalid name.
    static std::filesystem::path CachePath(int32_t version, std::string_view name);
    // The cached copy for (name, version) when there is one, else a download
    // into the cache. An invalid name is refused before any fetch.
    static DownloadResult Bundle(const std::string& url, std::string_view name, int32_t version,
                                 const Progress& progress = {});
};

// One download in the background. Abort (or dropping the last handle) asks the
// transfer to stop and returns at once: the frame loop never waits for the
// network. The transfer's thread ends on its own soon after.
class DownloadRequest {
public:
    static std::shared_ptr<DownloadRequest> StartGet(std::string url);
    // Always fetched afresh (no cache), into `dest`.
    static std::shared_ptr<DownloadRequest> StartFile(std::string url, std::filesystem::path dest);
    static std::shared_ptr<DownloadRequest> StartBundle(std::string url, std::string name, int32_t version);
    ~DownloadRequest();
    DownloadRequest(const DownloadRequest&) = delete;
    DownloadRequest& operator=(const DownloadRequest&) = delete;

    bool isDone() const { return m_State->done.load(std::memory_order_acquire); }
    // 0..1; 0 while the size is unknown.
    float downloadProgress() const { return m_State->progress.load(std::memory_order_relaxed); }
    // Valid once isDone().
    const DownloadResult& result() const { return m_State->result; }
    void Abort() { m_State->abort.store(true, std::memory_order_relaxed); }

private:
    struct State {
        std::atomic<bool> done{false};
        std::atomic<bool> abort{false};
        std::atomic<float> progress{0.f};
        DownloadResult result;
    };
    DownloadRequest() : m_State(std::make_shared<State>()) {}
    void Run(std::function<DownloadResult(const Download::Progress&)> job);

    std::shared_ptr<State> m_State;
};

}  // namespace eng
