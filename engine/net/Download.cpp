/*
 * Carries out HTTP transfers with libcurl and hands back every outcome as a DownloadResult. Get
 * and ToFile each set up a Sink and pass it to Perform, which runs one blocking transfer and sorts
 * its failures into kinds. ToFile adds a temporary file, a flush to disk and a rename; Bundle adds
 * a cache lookup and an archive check around ToFile. DownloadRequest runs one such call on a
 * detached thread and shares a State with it, so the poller and the worker meet only in that
 * object. ClearStaleParts has to run before the first fetch of the process.
 */
#include "engine/net/Download.h"

#include <curl/curl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/debug/Debug.h"
#include "engine/net/InFlight.h"
#include "engine/prefs/AppData.h"
#include "engine/util/TempNames.h"

namespace eng {

// 30 seconds, read when a transfer starts, so a change applies to later transfers and not to one
// already running.
long Download::s_lTimeoutMs = 30000;

namespace {

// The temporary a download goes to beside its file, until it is whole.
constexpr std::string_view kPartTag = ".part";

// The function-local static makes the first caller run curl's global setup while other threads
// wait for it. Perform calls this before it asks for a handle, since requests may start on several
// threads at once.
void GlobalInit() {
    static const bool once = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)once;
}

// Where the reply goes: the caller sets either body or file. The flags record why OnWrite refused
// data, because curl itself reports just a failed write.
struct Sink {
    std::string* body = nullptr;
    std::FILE* file = nullptr;
    bool tooLong = false;
    bool writeFailed = false;
    int writeErrno = 0;
};

std::string ErrnoText(int err) { return std::generic_category().message(err); }

// Returning fewer bytes than were offered makes curl break off the transfer. The length is checked
// before appending: with 16777000 bytes held, 216 more reach the limit of 16777216 and are kept,
// while 217 set tooLong and add nothing.
size_t OnWrite(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    if (sink->body != nullptr) {
        if (sink->body->size() + n > Download::kMaxBodyBytes) {
            sink->tooLong = true;
            return 0;
        }
        sink->body->append(data, n);
        return n;
    }
    if (sink->file != nullptr && std::fwrite(data, 1, n, sink->file) != n) {
        sink->writeFailed = true;
        // Saved at once, as curl's own calls on the way out may overwrite errno before Perform
        // reads it.
        sink->writeErrno = errno;
        return 0;
    }
    return n;
}

// A nonzero return makes curl stop with CURLE_ABORTED_BY_CALLBACK, so the caller's "go on" (true)
// becomes 0. An empty Progress lets the transfer run on.
int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    const auto* progress = static_cast<const Download::Progress*>(user);
    if (progress == nullptr || !*progress) return 0;
    return (*progress)(static_cast<uint64_t>(now), static_cast<uint64_t>(total)) ? 0 : 1;
}

// Blocks until the transfer ends. Sink and progress are handed to curl as bare pointers, so both
// must outlive this call. The result is ok only for a finished transfer with a 2xx status; the
// caller fills in body or path.
DownloadResult Perform(const std::string& url, Sink& sink, const Download::Progress& progress) {
    GlobalInit();
    DownloadResult r;
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        r.error = "cannot start a transfer";
        return r;
    }
    // Starts empty so that the error branch can tell whether curl wrote a message here, and falls
    // back to the code's general text if not.
    char errbuf[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Addresses come from downloaded lists: nothing but the web is fetched.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects have their own list of schemes: a web address must not lead on to a local file.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Keeps curl from using signals for its timeouts, which would be unsafe with transfers running
    // on several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, Download::s_lTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnWrite);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // Curl leaves the progress callback off by default; without this line neither progress nor
    // abort would work.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &progress);
    const CURLcode code = curl_easy_perform(curl);
    // Must come before the cleanup, which frees the handle. The status stays 0 when no reply came.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.httpStatus);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) {
        // A refused write looks the same to curl whether the body was too long or the disk failed,
        // so the sink's flags are asked before the curl code.
        if (sink.tooLong)
            r.error = "reply too long";
        else if (sink.writeFailed) {
            r.writeError = ErrnoText(sink.writeErrno);
            r.error = "cannot write the file: " + r.writeError;
        } else if (code == CURLE_ABORTED_BY_CALLBACK) {
            r.error = "aborted";
        } else {
            r.error = errbuf[0] != '\0' ? std::string(errbuf) : std::string(curl_easy_strerror(code));
            r.transient = true;
        }
        return r;
    }
    // Curl counts a 404 or 500 as a finished transfer, so the status is judged here. A 404 is
    // final, a 503 is marked transient.
    if (r.httpStatus < 200 || r.httpStatus >= 300) {
        r.error = "HTTP/1.1 " + std::to_string(r.httpStatus);
        r.transient = r.httpStatus >= 500;
        return r;
    }
    r.ok = true;
    return r;
}

}  // namespace

DownloadResult Download::Get(const std::string& url, const Progress& progress) {
    std::string body;
    Sink sink;
    sink.body = &body;
    DownloadResult r = Perform(url, sink, progress);
    // The body is handed over only on success; the text of an error page is dropped.
    if (r.ok) r.body = std::move(body);
    return r;
}

// Local faults are found before the network is touched: the place is cleared, the folder made and
// the temporary opened first. After that each failing path removes the temporary, and dest changes
// only through the final rename.
DownloadResult Download::ToFile(const std::string& url, const std::filesystem::path& dest,
                                const Progress& progress) {
    namespace fs = std::filesystem;
    DownloadResult r;
    std::error_code ec;
    // Changes the r of the enclosing function and also returns a copy, so it serves both as a
    // return value and, after the flush, as a plain statement.
    const auto localFault = [&r](std::string what, std::string why) {
        r.ok = false;
        r.error = std::move(what) + ": " + why;
        r.writeError = std::move(why);
        return r;
    };
    // A folder where the file belongs would refuse the rename on every start: it is cleared,
    // whatever it holds. (A link is replaced by the rename, its target left alone.)
    if (fs::is_directory(fs::symlink_status(dest, ec))) {
        const std::uintmax_t removed = fs::remove_all(dest, ec);
        if (ec)
            return localFault("cannot clear the folder " + dest.string(),
                              dest.string() + ": " + ec.message());
        Debug::LogWarning("download: a folder stood where {} belongs ({} entries); cleared", dest.string(),
                          removed);
    }
    // Looking up a file that does not exist yet may leave an error in ec. Without a parent folder
    // nothing would overwrite it, and the next check would take it for a failed create.
    ec.clear();
    if (dest.has_parent_path()) fs::create_directories(dest.parent_path(), ec);
    if (ec) return localFault("cannot create " + dest.parent_path().string(), ec.message());
    // One temporary name per transfer (an abandoned transfer to the same place may still run) and
    // per process (another client on the same data folder may be fetching the same bundle).
    static std::atomic<uint64_t> serial{0};
    const fs::path temp = tempnames::Own(dest, kPartTag, ++serial);
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (f == nullptr) return localFault("cannot write " + temp.string(), ErrnoText(errno));
    Sink sink;
    sink.file = f;
    r = Perform(url, sink, progress);
    // On disk before the rename, so a crash never leaves a cut file under the final name.
    errno = 0;
    // fflush moves the stdio buffer to the system and fsync moves it to the disk, so the order
    // matters.
    const bool synced = std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
    const int syncErrno = errno;
    // fclose stands first so that the file is closed even when the flush failed. The flush's errno
    // was saved before it and is preferred, being the earlier cause.
    const bool closed = std::fclose(f) == 0 && synced;
    const int closeErrno = syncErrno != 0 ? syncErrno : errno;
    // Only a good transfer is turned into a write fault here; one that already failed keeps its
    // own error.
    if (r.ok && !closed) localFault("cannot write " + temp.string(), ErrnoText(closeErrno));
    if (!r.ok) {
        fs::remove(temp, ec);
        return r;
    }
    // The temporary lies in the same folder, so this replaces an old file in one step and readers
    // see the old content or the new, not a mixture.
    fs::rename(temp, dest, ec);
    if (ec) {
        // The text is taken first because the remove reuses ec.
        const std::string why = ec.message();
        fs::remove(temp, ec);
        return localFault("cannot move the download into " + dest.string(), why);
    }
    r.path = dest;
    return r;
}

std::size_t Download::ClearStaleParts() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path root = AppData::Dir() / "bundles";
    // Paths are gathered first and removed afterwards, so that the folder walk is not disturbed by
    // deletions.
    std::vector<fs::path> stale;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The last tag counts, as a bundle's own name may contain ".part". For "mai.part-12-3" the
        // tag is at 3 and the prefix passed on is the first 8 characters, "mai.part".
        const size_t tag = name.rfind(kPartTag);
        std::error_code type;
        if (tag == std::string::npos || !it->is_regular_file(type)) continue;
        if (tempnames::Stale(name, std::string_view(name).substr(0, tag + kPartTag.size()), true))
            stale.push_back(it->path());
    }
    std::size_t removed = 0;
    for (const fs::path& p : stale) {
        std::error_code gone;
        if (fs::remove(p, gone)) {
            ++removed;
            Debug::LogWarning("download: {} left by an earlier run removed", p.string());
        }
    }
    return removed;
}

bool Download::ValidName(std::string_view name) {
    // Two dots are refused anywhere in the name, so "x..y" fails as well as "..", while "wave.v2"
    // passes.
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        if (c == '/' || c == '\\' || c == '\0') return false;
    }
    return true;
}

std::filesystem::path Download::CachePath(int32_t version, std::string_view name) {
    // The empty path is the sign of refusal that Bundle and StartFile's job test for.
    if (!ValidName(name)) return {};
    return AppData::Dir() / "bundles" / std::to_string(version) / std::string(name);
}

// Answers from the cache if a valid archive lies there, otherwise fetches through ToFile and
// checks the new file the same way.
DownloadResult Download::Bundle(const std::string& url, std::string_view name, int32_t version,
                                const Progress& progress) {
    DownloadResult r;
    const std::filesystem::path path = CachePath(version, name);
    if (path.empty()) {
        r.error = "refused bundle name '" + std::string(name) + "'";
        return r;
    }
    std::error_code ec;
    std::string why;
    if (std::filesystem::is_regular_file(path, ec)) {
        if (AssetBundle::IsArchive(path.string(), &why)) {
            r.ok = true;
            r.fromCache = true;
            r.path = path;
            // Tells the caller it is complete; the answer is ignored, since there is no transfer
            // left to abort.
            if (progress) progress(1, 1);
            return r;
        }
        // A cut or damaged copy would fail every start: drop it and fetch the bundle again.
        Debug::LogWarning("bundle cache: {} is damaged ({}); fetching it again", path.string(), why);
        std::filesystem::remove(path, ec);
    }
    r = ToFile(url, path, progress);
    // A 2xx reply may still carry something else, such as a web page. It is removed again so that
    // it does not stay in the cache, and path is cleared because no file is left there.
    if (r.ok && !AssetBundle::IsArchive(path.string(), &why)) {
        std::filesystem::remove(path, ec);
        r.ok = false;
        r.error = "bundle '" + std::string(name) + "' from " + url + " is not a bundle: " + why;
        r.path.clear();
    }
    return r;
}

std::shared_ptr<DownloadRequest> DownloadRequest::StartGet(std::string url) {
    // The constructor is private, which rules out make_shared here. The job takes its strings by
    // value because it runs after this function has returned.
    std::shared_ptr<DownloadRequest> req(new DownloadRequest());
    req->Run([url = std::move(url)](const Download::Progress& p) { return Download::Get(url, p); });
    return req;
}

std::shared_ptr<DownloadRequest> DownloadRequest::StartFile(std::string url, std::filesystem::path dest) {
    std::shared_ptr<DownloadRequest> req(new DownloadRequest());
    req->Run([url = std::move(url), dest = std::move(dest)](const Download::Progress& p) {
        // An empty dest, as CachePath gives for a bad name, ends as an ordinary failed result that
        // the poller sees.
        if (dest.empty()) {
            DownloadResult r;
            r.error = "refused file name";
            return r;
        }
        return Download::ToFile(url, dest, p);
    });
    return req;
}

std::shared_ptr<DownloadRequest> DownloadRequest::StartBundle(std::string url, std::string name,
                                                              int32_t version) {
    std::shared_ptr<DownloadRequest> req(new DownloadRequest());
    req->Run([url = std::move(url), name = std::move(name), version](const Download::Progress& p) {
        return Download::Bundle(url, name, version, p);
    });
    return req;
}

void DownloadRequest::Run(std::function<DownloadResult(const Download::Progress&)> job) {
    // The thread owns what it writes, so it may outlive this handle.
    InFlight::Begin();
    // Copying the shared pointer keeps the State alive until the thread ends, even if the request
    // is destroyed first.
    std::thread([state = m_State, job = std::move(job)] {
        // With 50000 of 200000 bytes this stores 0.25; an unknown total leaves the value alone.
        // The return value carries Abort to curl through OnProgress.
        const Download::Progress progress = [&state](uint64_t now, uint64_t total) {
            if (total > 0)
                state->progress.store(
                    static_cast<float>(static_cast<double>(now) / static_cast<double>(total)),
                    std::memory_order_relaxed);
            return !state->abort.load(std::memory_order_relaxed);
        };
        state->result = job(progress);
        // Covers replies whose size was unknown, which would otherwise end at 0.
        if (state->result.ok) state->progress.store(1.f, std::memory_order_relaxed);
        // Must follow the last write to result: the release store pairs with the acquire load in
        // isDone, so a poller that sees true also sees the whole result.
        state->done.store(true, std::memory_order_release);
        InFlight::End();
    }).detach();
}

// Only raises the flag and does not join; the worker keeps its own hold on the State.
DownloadRequest::~DownloadRequest() { Abort(); }

}  // namespace eng
