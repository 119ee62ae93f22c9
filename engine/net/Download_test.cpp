/*
 * Exercises the downloads against a real HTTP server on the loopback address, with a data folder
 * and a server built anew for each test. The server's handlers serve good, large, broken, failing
 * and stalled replies, and its hit counter shows whether a call reached the network or was
 * answered from the cache. Tests compare files byte for byte with what was served and look for
 * leftover temporaries. The last two poll background requests from the test thread while the
 * transfers run on their own.
 */
#include "engine/net/Download.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <zip.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/prefs/AppData.h"
#include "testkit/Files.h"
#include "testkit/TempAppData.h"

namespace fs = std::filesystem;
using eng::Download;
using eng::DownloadRequest;

namespace {

using testkit::ReadAll;

// The bytes of a zip archive with one stored entry, as a bundle download serves them.
std::string ZipOf(const std::string& text) {
    // The process id keeps test programs running side by side from writing the same archive.
    const fs::path path =
        fs::temp_directory_path() / ("download-test-" + std::to_string(::getpid()) + ".zip");
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    // The final 0 leaves the buffer with the caller. libzip reads it as late as zip_close, so text
    // has to live until then, which a reference parameter ensures here.
    zip_source_t* src = zip_source_buffer(z, text.data(), text.size(), 0);
    const zip_int64_t idx = zip_file_add(z, "asset", src, ZIP_FL_ENC_UTF_8);
    // Stored, not deflated: 200000 equal characters would otherwise shrink to a tiny file, and
    // "/bigbundle" would no longer be big.
    zip_set_file_compression(z, static_cast<zip_uint64_t>(idx), ZIP_CM_STORE, 0);
    // The archive is written at this point, so the file can be read only afterwards.
    zip_close(z);
    std::string bytes = ReadAll(path);
    fs::remove(path);
    return bytes;
}

const std::string& BundleBytes() {
    // Built once, so the server and the comparisons use the very same bytes.
    static const std::string bytes = ZipOf("bundle-asset");
    return bytes;
}

// A loopback web server with a few fixed paths; counts the hits per path.
class WebServer {
public:
    // Handlers are registered before the thread starts to listen. Binding comes first and apart
    // from listening, so the port is known to Url, and the constructor returns only once the
    // server is running.
    WebServer() {
        m_Server.Get("/hello", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content("hello world", "text/plain");
        });
        m_Server.Get("/big", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content(std::string(200000, 'x'), "application/octet-stream");
        });
        m_Server.Get("/bundle", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content(BundleBytes(), "application/octet-stream");
        });
        m_Server.Get("/bigbundle", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            static const std::string big = ZipOf(std::string(200000, 'x'));
            res.set_content(big, "application/octet-stream");
        });
        // Begins with the two letters a zip file begins with, so a check of those alone would let
        // it pass.
        m_Server.Get("/notzip", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content("PK-not-a-bundle", "application/octet-stream");
        });
        m_Server.Get("/error", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            // The body sent along lets tests see that the content of an error reply is not passed
            // on as a result.
            res.status = 500;
            res.set_content("boom", "text/plain");
        });
        // Holds its reply until ReleaseSlow. The count is raised before the wait, so a test can
        // tell that its request has arrived.
        m_Server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(m_SlowLock);
            ++slowWaiting;
            m_SlowCv.wait(lock, [this] { return m_bSlowReleased; });
            res.set_content("late", "text/plain");
        });
        m_iPort = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::yield();
    }
    ~WebServer() {
        // Goes first: a handler still waiting on the condition would keep the server's thread from
        // ending, and the join would hang.
        ReleaseSlow();
        m_Server.stop();
        m_Thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_iPort) + path;
    }

    // The flag is set under the lock so that a handler between its check and its sleep cannot miss
    // the wakeup. It stays set, so a second call, as from the destructor, changes nothing.
    void ReleaseSlow() {
        {
            std::lock_guard<std::mutex> lock(m_SlowLock);
            m_bSlowReleased = true;
        }
        m_SlowCv.notify_all();
    }

    // One counter shared by the handlers that raise it; "/slow" and unknown paths leave it alone.
    // Atomic, because handlers run on the server's threads while the test reads it.
    std::atomic<int> hits{0};
    std::atomic<int> slowWaiting{0};

private:
    std::mutex m_SlowLock;
    std::condition_variable m_SlowCv;
    bool m_bSlowReleased = false;
    httplib::Server m_Server;
    int m_iPort = 0;
    std::thread m_Thread;
};

// Members are destroyed in reverse order, so the server stops before the data folder object goes.
// Since both are new for each test, hits starts at 0 and can be compared with plain numbers.
class DownloadTest : public ::testing::Test {
protected:
    testkit::TempAppData appData;
    WebServer web;
};

TEST_F(DownloadTest, GetKeepsTheBodyAndReportsFailuresAsValues) {
    const auto ok = Download::Get(web.Url("/hello"));
    EXPECT_TRUE(ok.ok) << ok.error;
    EXPECT_EQ(ok.httpStatus, 200);
    EXPECT_EQ(ok.body, "hello world");

    // Status 0 stands for no HTTP reply at all: a refused connection or a refused scheme.
    struct Case {
        std::string url;
        long status;
    } cases[] = {
        {web.Url("/missing"), 404},     {web.Url("/error"), 500},
        {"http://127.0.0.1:1/none", 0},  // nobody listens
        {"file:///etc/hostname", 0},     // only the web is fetched
        {"ftp://127.0.0.1/x", 0},
    };
    for (const auto& c : cases) {
        const auto r = Download::Get(c.url);
        EXPECT_FALSE(r.ok) << c.url;
        EXPECT_FALSE(r.error.empty()) << c.url;
        // Holds for "/error" too, although the server sent "boom" with it.
        EXPECT_TRUE(r.body.empty()) << c.url;
        EXPECT_EQ(r.httpStatus, c.status) << c.url;
    }
}

TEST_F(DownloadTest, ToFileReportsProgressUpToTheWholeSize) {
    // The "dl" folder does not exist yet, so this also shows that ToFile creates the parent.
    const fs::path dest = appData.Path() / "dl" / "big";
    uint64_t lastNow = 0, lastTotal = 0;
    bool wentBack = false;
    const auto r = Download::ToFile(web.Url("/big"), dest, [&](uint64_t now, uint64_t total) {
        // Progress may repeat a value but must not fall; the last call has to report 200000 of
        // 200000.
        if (now < lastNow) wentBack = true;
        lastNow = now;
        lastTotal = total;
        return true;
    });
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.path, dest);
    EXPECT_FALSE(wentBack);
    EXPECT_EQ(lastTotal, 200000u);
    EXPECT_EQ(lastNow, 200000u);
    EXPECT_EQ(ReadAll(dest), std::string(200000, 'x'));
}

// Covers both ways to fail after the temporary was opened: a bad status once the reply is in, and
// a callback that stops the transfer. In both the old content must survive and no part file may
// remain.
TEST_F(DownloadTest, FailedOrAbortedDownloadLeavesNoFileAndKeepsTheOldOne) {
    const fs::path dest = appData.Path() / "keep";
    std::ofstream(dest) << "old";
    const auto failed = Download::ToFile(web.Url("/error"), dest);
    EXPECT_FALSE(failed.ok);
    const auto aborted = Download::ToFile(web.Url("/big"), dest, [](uint64_t, uint64_t) { return false; });
    EXPECT_FALSE(aborted.ok);
    EXPECT_EQ(aborted.error, "aborted");
    EXPECT_EQ(ReadAll(dest), "old");
    for (const auto& e : fs::directory_iterator(appData.Path()))
        EXPECT_EQ(e.path().filename().string().find(".part"), std::string::npos) << e.path();
}

// A download goes through a temporary of its own process ("<file>.part-<pid>-<n>"), so that two
// clients on one data folder never move or delete each other's; what a killed run left, empty or
// half written, is cleared by the next start, and a running client's stays.
TEST_F(DownloadTest, PartFilesAreEachProcesssOwnAndAStartClearsOnlyStaleOnes) {
    const fs::path dir = appData.Path() / "bundles" / "7";
    fs::create_directories(dir);
    std::vector<std::string> during;
    // The temporary is opened before the transfer starts, so the first progress call already finds
    // it. The folder is new, hence exactly one entry is expected.
    const auto r = Download::ToFile(web.Url("/big"), dir / "mai", [&](uint64_t, uint64_t) {
        if (during.empty())
            for (const auto& e : fs::directory_iterator(dir)) during.push_back(e.path().filename().string());
        return true;
    });
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(during.size(), 1u);
    // rfind with position 0 matches only at the start, so this is a prefix test that leaves the
    // serial number open.
    EXPECT_EQ(during[0].rfind("mai.part-" + std::to_string(::getpid()) + "-", 0), 0u) << during[0];

    const std::string gone = std::to_string(testkit::GonePid()), live = std::to_string(testkit::LivePid());
    // Names the start-up cleanup meets, each with whether it must survive. The process id inside
    // the name decides for the newer form; "mai.partial" contains the tag but is not a temporary's
    // name.
    const struct {
        std::string name;
        bool stays;
    } files[] = {
        {"mai.part3", false},  // the names of before, numbered in each process
        {"wave.part-" + gone + "-1", false},
        {"mai.part-" + std::to_string(::getpid()) + "-9", false},  // an earlier run of the same id
        {"mai.part-" + live + "-2", true},
        {"mai.partial", true},  // nobody's temporary
        {"mai", true},
    };
    // Creates empty files, and empties the "mai" downloaded above; from here on only their
    // existence matters.
    for (const auto& f : files) std::ofstream(dir / f.name);
    fs::create_directories(appData.Path() / "bundles" / "0");
    std::ofstream(appData.Path() / "bundles" / "0" / ("access_100.part-" + gone + "-4")) << "half";
    // Three from folder "7" (the numbered one, the gone process's and the one with our own id)
    // plus the one in folder "0", which shows that the walk covers each version's folder.
    EXPECT_EQ(Download::ClearStaleParts(), 4u);
    for (const auto& f : files) EXPECT_EQ(fs::exists(dir / f.name), f.stays) << f.name;
    EXPECT_TRUE(fs::is_empty(appData.Path() / "bundles" / "0"));
}

// The same name under version 7 and then 8 gives two separate files. The counter goes 1, 1, 2: the
// repeat is served from disk, the new version is fetched.
TEST_F(DownloadTest, BundlesAreCachedPerVersion) {
    const auto first = Download::Bundle(web.Url("/bundle"), "systemjsons", 7);
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_FALSE(first.fromCache);
    EXPECT_EQ(first.path, appData.Path() / "bundles" / "7" / "systemjsons");
    EXPECT_EQ(ReadAll(first.path), BundleBytes());

    const auto again = Download::Bundle(web.Url("/bundle"), "systemjsons", 7);
    EXPECT_TRUE(again.ok);
    EXPECT_TRUE(again.fromCache);
    EXPECT_EQ(web.hits.load(), 1);

    const auto newer = Download::Bundle(web.Url("/bundle"), "systemjsons", 8);
    EXPECT_TRUE(newer.ok);
    EXPECT_FALSE(newer.fromCache);
    EXPECT_EQ(web.hits.load(), 2);
}

TEST_F(DownloadTest, ADamagedCachedBundleIsFetchedAgainOnce) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut short", BundleBytes().substr(0, BundleBytes().size() / 2)},
        {"empty", ""},
        {"not a zip", "PK-not-a-bundle"},
    };
    // Raised before use, so the cases get versions 21, 22 and 23 and do not see each other's
    // files.
    int version = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path cached = Download::CachePath(++version, "items");
        fs::create_directories(cached.parent_path());
        std::ofstream(cached, std::ios::binary) << c.bytes;
        // The counter runs on through the loop, so each case measures from its own start: one
        // fetch for the damaged copy, none for the repeat.
        const int before = web.hits.load();
        const auto r = Download::Bundle(web.Url("/bundle"), "items", version);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_FALSE(r.fromCache);
        EXPECT_EQ(web.hits.load(), before + 1);
        EXPECT_EQ(ReadAll(cached), BundleBytes());
        const auto again = Download::Bundle(web.Url("/bundle"), "items", version);
        EXPECT_TRUE(again.fromCache);  // the good copy is kept
        EXPECT_EQ(web.hits.load(), before + 1);
    }
}

// A data folder that takes no file says so apart from the network's faults. A path through a
// regular file fails for every user, root included, whatever the permission bits say.
TEST_F(DownloadTest, AFolderThatTakesNoFileIsToldApartFromTheNetwork) {
    // A regular file used as a folder makes create_directories fail with "Not a directory", before
    // a connection is opened.
    const fs::path file = appData.Path() / "a-file";
    std::ofstream(file) << "not a folder";
    const auto toFile = Download::ToFile(web.Url("/hello"), file / "dl" / "hello");
    EXPECT_FALSE(toFile.ok);
    EXPECT_EQ(toFile.writeError, "Not a directory");
    EXPECT_EQ(web.hits.load(), 0) << "nothing is fetched that could not be kept";

    eng::AppData::SetDir(file / "wexclient");
    const auto bundle = Download::Bundle(web.Url("/bundle"), "items", 3);
    // Put back before the checks, so that the data folder is right again whatever they find.
    eng::AppData::SetDir(appData.Path());
    EXPECT_FALSE(bundle.ok);
    EXPECT_EQ(bundle.writeError, "Not a directory");
    EXPECT_NE(bundle.error.find("Not a directory"), std::string::npos) << bundle.error;

    // The opposite side: a server error and a refused connection must leave writeError empty, or a
    // caller would blame the disk.
    for (const std::string& url : {web.Url("/error"), std::string("http://127.0.0.1:1/none")}) {
        const auto r = Download::ToFile(url, appData.Path() / "dl" / "x");
        EXPECT_FALSE(r.ok) << url;
        EXPECT_TRUE(r.writeError.empty()) << url << ": " << r.writeError;
    }
}

// Whatever stands where a bundle belongs is cleared and the bundle fetched into its place; a link
// is replaced, never followed into what it points at.
TEST_F(DownloadTest, WhateverStandsWhereABundleBelongsMakesWayForIt) {
    // The target of the folder link below. Its file must still be there at the end, which fails if
    // the cleanup or the rename follows the link.
    const fs::path outside = appData.Path() / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "keep") << "not the cache's";
    // Each entry builds one obstacle at the cache path. Folders are cleared by ToFile, while links
    // pass that check and are replaced by the rename.
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"an empty folder", [](const fs::path& p) { fs::create_directories(p); }},
        {"a folder with files and folders",
         [](const fs::path& p) {
             fs::create_directories(p / "sub" / "deeper");
             std::ofstream(p / "file") << "x";
             std::ofstream(p / "sub" / "deeper" / "file") << "y";
         }},
        {"a link to a folder", [&](const fs::path& p) { fs::create_directory_symlink(outside, p); }},
        {"a link to nowhere", [&](const fs::path& p) { fs::create_symlink(appData.Path() / "none", p); }},
    };
    int version = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path cached = Download::CachePath(++version, "mai");
        fs::create_directories(cached.parent_path());
        c.make(cached);
        const auto r = Download::Bundle(web.Url("/bundle"), "mai", version);
        ASSERT_TRUE(r.ok) << r.error;
        // symlink_status looks at the entry itself, so a link to a good file would not pass.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(cached)));
        EXPECT_EQ(ReadAll(cached), BundleBytes());
        // The second call proves that the replacement is usable as a cache entry.
        EXPECT_TRUE(Download::Bundle(web.Url("/bundle"), "mai", version).fromCache);
    }
    EXPECT_EQ(ReadAll(outside / "keep"), "not the cache's");
}

// The transfer itself succeeds with status 200, and only the archive check turns it into an error.
// Neither the final file nor a temporary may remain, or the bad reply would sit in the cache.
TEST_F(DownloadTest, ADownloadThatIsNoBundleIsAnErrorAndNotCached) {
    const auto r = Download::Bundle(web.Url("/notzip"), "wave", 4);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("is not a bundle"), std::string::npos) << r.error;
    EXPECT_FALSE(fs::exists(Download::CachePath(4, "wave")));
    for (const auto& e : fs::recursive_directory_iterator(appData.Path()))
        EXPECT_EQ(e.path().filename().string().find(".part"), std::string::npos) << e.path();
}

TEST_F(DownloadTest, BundleNamesThatLeaveTheCacheAreRefusedUnfetched) {
    // "/abs" matters because joining an absolute path would discard the cache folder in front of
    // it. The empty name and "." would name a folder and not a file.
    for (const char* name : {"", ".", "..", "../prefs", "a/b", "a\\b", "x..y", "/abs"}) {
        EXPECT_FALSE(Download::ValidName(name)) << name;
        EXPECT_TRUE(Download::CachePath(1, name).empty()) << name;
        const auto r = Download::Bundle(web.Url("/bundle"), name, 1);
        EXPECT_FALSE(r.ok) << name;
    }
    // No refused name reached the server, so the check comes before the fetch.
    EXPECT_EQ(web.hits.load(), 0);
    for (const char* name : {"items", "access_100", "wave.v2"})
        EXPECT_TRUE(Download::ValidName(name)) << name;
}

// Runs a success and a failure at the same time; result is read only after isDone is true for
// both, as the class requires.
TEST_F(DownloadTest, BackgroundRequestEndsWithItsResult) {
    auto ok = DownloadRequest::StartBundle(web.Url("/bigbundle"), "mai", 3);
    auto bad = DownloadRequest::StartGet(web.Url("/missing"));
    while (!ok->isDone() || !bad->isDone()) std::this_thread::yield();
    EXPECT_TRUE(ok->result().ok) << ok->result().error;
    EXPECT_FLOAT_EQ(ok->downloadProgress(), 1.f);
    EXPECT_FALSE(bad->result().ok);
    EXPECT_EQ(bad->result().httpStatus, 404);
    // Dropping a request mid-way never waits for it.
    auto dropped = DownloadRequest::StartGet(web.Url("/big"));
    // Drops the last handle, which raises the abort flag and returns while the worker may still be
    // busy.
    dropped.reset();
}

TEST_F(DownloadTest, AbortReturnsAtOnceAndTheRequestEndsAsAborted) {
    auto req = DownloadRequest::StartGet(web.Url("/slow"));
    while (web.slowWaiting.load() == 0) std::this_thread::yield();
    // The wait above makes sure the transfer is already stalled on the server. Curl calls the
    // progress callback even while no data moves, which is how the flag gets noticed.
    req->Abort();  // returns while the server still holds the reply
    EXPECT_FALSE(req->isDone());
    while (!req->isDone()) std::this_thread::yield();
    EXPECT_FALSE(req->result().ok);
    EXPECT_EQ(req->result().error, "aborted");
    // Released only after the request is done, so it was the abort that ended it and not a late
    // reply.
    web.ReleaseSlow();
}

}  // namespace
