/*
 * Runs the static PlayerPrefs store against real files in a temporary data folder, checking both
 * what a read returns and what bytes lie on disk. The fixture opens the store on that folder and
 * captures log lines; a test then sets values, writes them, and usually closes and opens again so
 * that later reads must come from the file. Damage tests take the bytes of a good store, cut or
 * alter them, write them back while the store is closed, and check what Open keeps, reports and
 * sets aside. The store and its flush hook are process-wide, so a test that installs a hook has to
 * clear it again. Other clients are imitated by direct writes to the file and by a second open of
 * the lock file.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/debug/Debug.h"
#include "engine/prefs/AppData.h"
#include "engine/prefs/PrefsFile.h"
#include "testkit/Files.h"
#include "testkit/TempAppData.h"

namespace {

namespace fs = std::filesystem;
using eng::PlayerPrefs;

using testkit::ReadAll;

// Binary mode and truncation make the file hold exactly these bytes, NUL and CR included. The
// stream closes on return, so an Open that follows sees the whole text.
void WriteAll(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The capture starts before the store is opened, so whatever opening reports lands in the log
    // too.
    void SetUp() override {
        eng::Debug::SetCaptureForTests(&log);
        ASSERT_TRUE(app.OpenPrefs());
    }
    // The capture holds a pointer to this fixture's log, so it is taken away before the fixture
    // dies; a later message would otherwise go through a dangling pointer.
    void TearDown() override { eng::Debug::SetCaptureForTests(nullptr); }

    fs::path File() const { return app.Path() / "prefs.dat"; }
    // The temporary this process writes the store to.
    fs::path OwnTemp() const { return app.Path() / ("prefs.dat.tmp-" + std::to_string(::getpid())); }
    // Close writes pending changes and forgets every key, so what a test reads afterwards was
    // loaded from disk. The ASSERT also demands that the file reads undamaged; when it fails it
    // leaves only this helper, and the calling test runs on.
    void Reopen() {
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(app.Path()));
    }
    bool LoggedError(const std::string& part) const {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: the line must be an error, and the part may stand anywhere in that same line.
        for (const auto& l : log)
            if (l.rfind("[error]", 0) == 0 && l.find(part) != std::string::npos) return true;
        return false;
    }

    testkit::TempAppData app;
    std::vector<std::string> log;
};

// Texts that break naive line or key=value formats.
const std::vector<std::string> kAwkwardTexts = {
    "",
    "plain",
    "a=b=c",
    "line1\nline2\r\n",
    "tab\there",
    "back\\slash\\n not a newline",
    "설정 값 한국어",
    std::string("nul\0inside", 10),
    "END 0 00000000",
    "WEXPREFS 1",
};

TEST_F(PlayerPrefsTest, EveryTypeRoundTripsInMemoryAndThroughTheFile) {
    PlayerPrefs::SetInt("INT", -123456);
    PlayerPrefs::SetInt("INTMIN", std::numeric_limits<int>::min());
    PlayerPrefs::SetInt64("INT64", std::numeric_limits<std::int64_t>::max());
    PlayerPrefs::SetInt64("INT64MIN", std::numeric_limits<std::int64_t>::min());
    PlayerPrefs::SetFloat("FLOAT", 0.1f);
    // The smallest denormal is lost by a text form with too few digits or a reader that rounds
    // tiny values to zero. The checks below compare floats exactly for the same reason.
    PlayerPrefs::SetFloat("FLOATTINY", std::numeric_limits<float>::denorm_min());
    PlayerPrefs::SetDouble("DOUBLE", 1.0 / 3.0);
    PlayerPrefs::SetDouble("DOUBLENEG", -1e300);
    PlayerPrefs::SetBool("BOOLT", true);
    PlayerPrefs::SetBool("BOOLF", false);
    // Each text is tried as a value and as part of a key, since both are fields of a line. The
    // suffix gives even the empty text a usable key, and the value's index shows when two keys are
    // mixed up.
    for (std::size_t i = 0; i < kAwkwardTexts.size(); ++i) {
        PlayerPrefs::SetString("S" + std::to_string(i), kAwkwardTexts[i]);
        PlayerPrefs::SetString(kAwkwardTexts[i] + "#key", "v" + std::to_string(i));
    }

    // The first pass reads the values from memory; the Reopen at its end makes the second pass
    // read the same values from the file.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after Close/Open");
        EXPECT_EQ(PlayerPrefs::GetInt("INT"), -123456);
        EXPECT_EQ(PlayerPrefs::GetInt("INTMIN"), std::numeric_limits<int>::min());
        EXPECT_EQ(PlayerPrefs::GetInt64("INT64"), std::numeric_limits<std::int64_t>::max());
        EXPECT_EQ(PlayerPrefs::GetInt64("INT64MIN"), std::numeric_limits<std::int64_t>::min());
        EXPECT_EQ(PlayerPrefs::GetFloat("FLOAT"), 0.1f);
        EXPECT_EQ(PlayerPrefs::GetFloat("FLOATTINY"), std::numeric_limits<float>::denorm_min());
        EXPECT_EQ(PlayerPrefs::GetDouble("DOUBLE"), 1.0 / 3.0);
        EXPECT_EQ(PlayerPrefs::GetDouble("DOUBLENEG"), -1e300);
        EXPECT_TRUE(PlayerPrefs::GetBool("BOOLT"));
        // The default is the opposite of the stored value, so false can only come from the store.
        EXPECT_FALSE(PlayerPrefs::GetBool("BOOLF", true));
        for (std::size_t i = 0; i < kAwkwardTexts.size(); ++i) {
            EXPECT_EQ(PlayerPrefs::GetString("S" + std::to_string(i)), kAwkwardTexts[i]) << i;
            EXPECT_EQ(PlayerPrefs::GetString(kAwkwardTexts[i] + "#key"), "v" + std::to_string(i)) << i;
        }
        Reopen();
    }
}

TEST_F(PlayerPrefsTest, MissingKeysGiveTheDefault) {
    EXPECT_EQ(PlayerPrefs::GetInt("NONE", 2), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("NONE"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt64("NONE", -7), -7);
    EXPECT_EQ(PlayerPrefs::GetFloat("NONE", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetDouble("NONE", 2.5), 2.5);
    EXPECT_TRUE(PlayerPrefs::GetBool("NONE", true));
    EXPECT_EQ(PlayerPrefs::GetString("NONE", "DENY"), "DENY");
    EXPECT_EQ(PlayerPrefs::GetString("NONE"), "");
    EXPECT_FALSE(PlayerPrefs::HasKey("NONE"));
}

TEST_F(PlayerPrefsTest, ReadingAnotherTypeGivesTheReadsDefault) {
    PlayerPrefs::SetInt("I", 5);
    PlayerPrefs::SetInt64("L", 5);
    PlayerPrefs::SetFloat("F", 5.0f);
    PlayerPrefs::SetDouble("D", 5.0);
    PlayerPrefs::SetString("S", "5");
    // Each list leaves out the key whose type the read would match. The stored values are all 5 or
    // "5", so a silent conversion would give 5 instead of the default -1.
    for (const char* key : {"L", "F", "D", "S"}) EXPECT_EQ(PlayerPrefs::GetInt(key, -1), -1) << key;
    for (const char* key : {"I", "F", "D", "S"}) EXPECT_EQ(PlayerPrefs::GetInt64(key, -1), -1) << key;
    for (const char* key : {"I", "L", "D", "S"}) EXPECT_EQ(PlayerPrefs::GetFloat(key, -1.f), -1.f) << key;
    for (const char* key : {"I", "L", "F", "S"}) EXPECT_EQ(PlayerPrefs::GetDouble(key, -1.0), -1.0) << key;
    for (const char* key : {"I", "L", "F", "D"}) EXPECT_EQ(PlayerPrefs::GetString(key, "x"), "x") << key;
    for (const char* key : {"L", "F", "D", "S"}) EXPECT_TRUE(PlayerPrefs::GetBool(key, true)) << key;
    // Bools are ints 1/0, so the two read each other.
    PlayerPrefs::SetBool("B", true);
    EXPECT_EQ(PlayerPrefs::GetInt("B"), 1);
    PlayerPrefs::SetInt("I0", 0);
    // The stored 0 has to win over a default of true, which proves that the int was read as a bool
    // and not passed over as another type.
    EXPECT_FALSE(PlayerPrefs::GetBool("I0", true));
    EXPECT_TRUE(PlayerPrefs::GetBool("I", false));
    // A set with a new type replaces the old value.
    PlayerPrefs::SetString("I", "text");
    EXPECT_EQ(PlayerPrefs::GetInt("I", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("I"), "text");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllPersist) {
    PlayerPrefs::SetInt("A", 1);
    PlayerPrefs::SetInt("B", 2);
    PlayerPrefs::SetInt("C", 3);
    PlayerPrefs::DeleteKey("B");
    // Deleting a key that is not there must do nothing, and the keys around it stay.
    PlayerPrefs::DeleteKey("NOT-THERE");
    EXPECT_TRUE(PlayerPrefs::HasKey("A"));
    EXPECT_FALSE(PlayerPrefs::HasKey("B"));
    Reopen();
    EXPECT_TRUE(PlayerPrefs::HasKey("A"));
    EXPECT_FALSE(PlayerPrefs::HasKey("B"));
    EXPECT_EQ(PlayerPrefs::GetInt("C"), 3);
    // A and C are in the file by now, so DeleteAll has to count as a change and reach the disk.
    // The write must not take them back from the old file as if another client had stored them.
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("A"));
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("A"));
    EXPECT_FALSE(PlayerPrefs::HasKey("C"));
}

TEST_F(PlayerPrefsTest, FlushWritesOnlyWhenSomethingChanged) {
    // Opening an empty folder is not a change, so a flush right after it creates no file.
    PlayerPrefs::FlushIfDirty();
    EXPECT_FALSE(fs::exists(File())) << "nothing changed yet";

    PlayerPrefs::SetInt("LANGUAGE", 1);
    EXPECT_TRUE(PlayerPrefs::IsDirty());
    PlayerPrefs::FlushIfDirty();
    EXPECT_FALSE(PlayerPrefs::IsDirty());
    ASSERT_TRUE(fs::exists(File()));

    // With the file gone, only a real change may bring it back.
    fs::remove(File());
    // The file's existence serves as the probe from here on: any write would recreate it. Neither
    // a clean store, a set to the value already held, nor a delete of an absent key may do so.
    PlayerPrefs::FlushIfDirty();
    PlayerPrefs::SetInt("LANGUAGE", 1);  // same value
    PlayerPrefs::DeleteKey("NOT-THERE");
    PlayerPrefs::FlushIfDirty();
    EXPECT_FALSE(fs::exists(File()));

    PlayerPrefs::SetInt("LANGUAGE", 2);
    PlayerPrefs::FlushIfDirty();
    EXPECT_TRUE(fs::exists(File()));
}

TEST_F(PlayerPrefsTest, FileIsOwnerOnlyEvenWithAPermissiveUmask) {
    // A umask of 0 strips no permission bits from new files, so owner-only access has to come from
    // the mode the store itself asks for.
    const mode_t old = ::umask(0);
    PlayerPrefs::SetString("ACCOUNTID", "secret");
    // The result is kept and asserted only after the umask is restored. A failing ASSERT returns
    // at once and would leave the process-wide mask at 0 for the tests that follow.
    const bool saved = PlayerPrefs::Save();
    ::umask(old);
    ASSERT_TRUE(saved);
    struct stat st {};
    ASSERT_EQ(::stat(File().c_str(), &st), 0);
    // The mode also carries the file type, so only the nine permission bits are compared.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(PlayerPrefsTest, OpenCreatesAMissingFolderOwnerOnly) {
    // Two levels are missing, so Open has to create the parent as well. The store is already open
    // on the fixture's folder, and this Open moves it to the new one.
    const fs::path dir = app.Path() / "nested" / "data";
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    PlayerPrefs::SetInt("X", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::exists(dir / "prefs.dat"));
    EXPECT_EQ(fs::status(dir).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(PlayerPrefsTest, ABrokenFileIsReportedSetAsideAndNeverOverwritten) {
    PlayerPrefs::SetInt("A", 1);
    PlayerPrefs::SetString("NAME", "한국어=값");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    const std::string good = ReadAll(File());
    ASSERT_GT(good.size(), 20u);

    std::string flipped = good;
    // The offset skips the key and its tab and lands on the value, turning A's 1 into 7. The line
    // still parses as an int, so only a checksum can tell that it is wrong.
    flipped[good.find("A\t") + 2] = '7';
    std::string badCount = good;
    // Only the entry count is false here: both entry lines are untouched, so both are expected to
    // survive.
    badCount.replace(badCount.find("END 2"), 5, "END 3");
    // This runs from NAME's line to the end of the file, so it lacks the header and A's line but
    // keeps the end marker.
    const std::string nameLine = good.substr(good.find("s\tNAME"));
    // Whatever is damaged, each line that reads whole is kept: its own checksum vouches for it.
    struct Case {
        const char* name;
        std::string text;
        bool keepsA, keepsName;
    };
    // The cuts are measured from the end marker. Four bytes before END is inside NAME's line, its
    // newline and three more bytes gone, so NAME is lost while A's complete line stays. Dropping
    // just the final newline damages the file but no entry.
    const std::vector<Case> cases = {
        {"garbage", "not a preference file", false, false},
        {"binary", std::string("\0\1\2\3", 4), false, false},
        {"cut before end marker", good.substr(0, good.find("END")), true, true},
        {"cut inside end marker", good.substr(0, good.size() - 3), true, true},
        {"no final newline", good.substr(0, good.size() - 1), true, true},
        {"cut inside the last entry", good.substr(0, good.find("END") - 4), true, false},
        {"value changed", flipped, false, true},
        {"count changed", badCount, true, true},
        {"header lost", nameLine, false, true},
        {"future version", "WEXPREFS 3\n" + good.substr(good.find('\n') + 1), true, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(File(), c.text);
        log.clear();
        // False means that damage was found, not that the store is empty or closed: the entries
        // kept are readable and later saves work.
        EXPECT_FALSE(PlayerPrefs::Open(app.Path()));
        ++n;
        // The set-aside copies are not removed between cases, so each damaged file takes the next
        // free number and n follows it.
        const fs::path aside = app.Path() / ("prefs.dat.corrupt-" + std::to_string(n));
        EXPECT_TRUE(LoggedError("prefs.dat"));
        EXPECT_EQ(ReadAll(aside), c.text) << "the broken file is kept as it was";
        EXPECT_EQ(PlayerPrefs::HasKey("A"), c.keepsA);
        if (c.keepsA) {
            EXPECT_EQ(PlayerPrefs::GetInt("A"), 1);
        }
        EXPECT_EQ(PlayerPrefs::GetString("NAME", "none"), c.keepsName ? "한국어=값" : "none");
        // A later save makes a fresh store and leaves the set-aside copy alone.
        PlayerPrefs::SetInt("B", 2);
        EXPECT_TRUE(PlayerPrefs::Save());
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("B"), 2);
        EXPECT_EQ(PlayerPrefs::HasKey("NAME"), c.keepsName);
        EXPECT_EQ(ReadAll(aside), c.text);
        PlayerPrefs::Close();
        fs::remove(app.Path() / "prefs.dat.bak");  // each case on its own
    }
}

// What a damaged store lost comes back from the backup, the file as it was before the last
// write: the guest id is never dropped while a readable copy of it exists.
TEST_F(PlayerPrefsTest, ADamagedStoreTakesWhatItLostFromTheBackup) {
    PlayerPrefs::SetInt("ACCOUNTTYPE", 1);
    PlayerPrefs::SetString("USERID", "guest-1234");
    PlayerPrefs::SetInt("ZLAST", 5);  // written last: the first a cut loses
    ASSERT_TRUE(PlayerPrefs::Save());
    // ZLAST is 5 in the backup and 6 in the file, so its value later tells which of the two an
    // entry came from.
    PlayerPrefs::SetInt("ZLAST", 6);
    ASSERT_TRUE(PlayerPrefs::Save());  // the first file is now the backup
    PlayerPrefs::Close();
    const std::string good = ReadAll(File());
    const std::string backup = ReadAll(app.Path() / "prefs.dat.bak");
    ASSERT_NE(backup.find("ZLAST\t5"), std::string::npos);

    const std::size_t idLine = good.find("s\tUSERID");
    std::string damagedId = good;
    // Offset 7 in "guest-1234" is the 2, so the id becomes guest-1x34: still a well-formed string,
    // which must be rejected by its checksum and not handed out as an id.
    damagedId[good.find("guest-1234") + 7] = 'x';
    struct Case {
        const char* name;
        std::string text;
        bool withBackup;
        const char* userid;  // nullptr: none
        int zlast;           // 0: none
    };
    // A cut 4 past the newline's index keeps the id's whole line and three bytes of ZLAST's, so
    // ZLAST comes from the backup as 5, or is gone without one. A cut at idLine + 12 ends after
    // "gue", so the id comes from the backup too. With just the id altered, ZLAST is still the
    // file's own 6.
    const std::vector<Case> cases = {
        {"cut after the guest id", good.substr(0, good.find('\n', idLine) + 4), true, "guest-1234", 5},
        {"cut after the guest id, no backup", good.substr(0, good.find('\n', idLine) + 4), false,
         "guest-1234", 0},
        {"cut inside the guest id", good.substr(0, idLine + 12), true, "guest-1234", 5},
        {"guest id changed", damagedId, true, "guest-1234", 6},
        {"guest id changed, no backup", damagedId, false, nullptr, 6},
        {"nothing readable", "garbage", true, "guest-1234", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(File(), c.text);
        // The backup is put back or removed for each case, so that writes made in an earlier round
        // cannot decide this one. Removing a file that is not there is no error.
        if (c.withBackup)
            WriteAll(app.Path() / "prefs.dat.bak", backup);
        else
            fs::remove(app.Path() / "prefs.dat.bak");
        EXPECT_FALSE(PlayerPrefs::Open(app.Path()));
        EXPECT_EQ(PlayerPrefs::GetInt("ACCOUNTTYPE"), 1);
        EXPECT_EQ(PlayerPrefs::HasKey("USERID"), c.userid != nullptr);
        if (c.userid) {
            EXPECT_EQ(PlayerPrefs::GetString("USERID"), c.userid);
        }
        // GetInt's default is 0, which is why 0 stands for "none" in the table.
        EXPECT_EQ(PlayerPrefs::GetInt("ZLAST"), c.zlast);
        // What was kept and taken back is whole on disk by the next start.
        PlayerPrefs::FlushIfDirty();
        Reopen();
        if (c.userid) {
            EXPECT_EQ(PlayerPrefs::GetString("USERID"), c.userid);
        }
        PlayerPrefs::Close();
        for (const auto& e : fs::directory_iterator(app.Path()))
            if (e.path().filename().string().find("corrupt") != std::string::npos) fs::remove(e.path());
    }
}

// A file whose line ends became CR LF (copied through a text-mode transfer) reads as written:
// each line as the line without its CR.
TEST_F(PlayerPrefsTest, LinesThatEndInCrLfReadAsTheLinesWithoutTheirCr) {
    PlayerPrefs::SetInt("ACCOUNTTYPE", 1);
    PlayerPrefs::SetString("USERID", "guest-1234");
    PlayerPrefs::SetString("NOTE", "two\r\nlines");  // escaped in the file: no raw CR
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    const std::string good = ReadAll(File());
    // Puts a CR before each LF whose index lies in [from, to). For "a\nb\n" with the range 0 to 3
    // only the LF at 1 is changed, giving "a\r\nb\n"; this is how the last line is left out below.
    const auto crlf = [](const std::string& text, std::size_t from, std::size_t to) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n' && i >= from && i < to) out += '\r';
            out += text[i];
        }
        return out;
    };
    const std::size_t idLine = good.find("s\tUSERID");
    const std::string every = crlf(good, 0, good.size());
    struct Case {
        const char* name;
        std::string text;
        bool whole;
    };
    const std::vector<Case> cases = {
        {"every line", every, true},
        {"the guest id's line only", crlf(good, idLine, good.find('\n', idLine) + 1), true},
        {"every line but the last", crlf(good, 0, good.size() - 1), true},
        {"every line, cut before the end marker", every.substr(0, every.find("END")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(File(), c.text);
        // CRs alone are not damage, so Open succeeds; only the copy that lacks its end marker is
        // reported, and its entries are still read.
        EXPECT_EQ(PlayerPrefs::Open(app.Path()), c.whole);
        EXPECT_EQ(PlayerPrefs::GetString("USERID"), "guest-1234");
        EXPECT_EQ(PlayerPrefs::GetInt("ACCOUNTTYPE"), 1);
        EXPECT_EQ(PlayerPrefs::GetString("NOTE"), "two\r\nlines");
        // Written back with plain line ends by the next flush.
        PlayerPrefs::FlushIfDirty();
        // The bytes match in every case, so a store read with CRs counts as changed even though
        // Open returned true: nothing is set before this flush.
        EXPECT_EQ(ReadAll(File()), good);
        PlayerPrefs::Close();
        for (const auto& e : fs::directory_iterator(app.Path()))
            if (e.path().filename() != "prefs.dat") fs::remove(e.path());
    }
}

// The folder's lock is one process's at a time (another open of the lock file stands for another
// client), what the file holds now is taken into the store, and a write keeps what another client
// stored since.
TEST_F(PlayerPrefsTest, TheFolderLockIsHeldByOneAtATimeAndTheFileIsReadAgain) {
    // A flock belongs to the open file description, not to the process, so a second open conflicts
    // with the store's lock just as another process would. LOCK_NB makes the attempt fail instead
    // of blocking the test. Closing the descriptor drops the lock again, so the probe leaves
    // nothing held.
    const auto otherTakes = [this] {
        const int fd = ::open((app.Path() / "prefs.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        const bool took = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (fd >= 0) ::close(fd);
        return took;
    };
    ASSERT_TRUE(PlayerPrefs::TryLockFolder());
    EXPECT_TRUE(PlayerPrefs::TryLockFolder()) << "held here already";
    EXPECT_FALSE(otherTakes());
    PlayerPrefs::UnlockFolder();
    EXPECT_TRUE(otherTakes());
    {
        const int fd = ::open((app.Path() / "prefs.lock").c_str(), O_RDWR | O_CLOEXEC);
        // This descriptor now plays the other client and keeps the lock until it is closed further
        // down.
        ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        EXPECT_FALSE(PlayerPrefs::TryLockFolder());
        // Meanwhile a flush waits for a later frame rather than for the other client.
        PlayerPrefs::SetInt("WAITING", 1);
        PlayerPrefs::FlushIfDirty();
        EXPECT_TRUE(PlayerPrefs::IsDirty());
        EXPECT_EQ(ReadAll(File()).find("WAITING"), std::string::npos);
        ::close(fd);
        // The first call after the lock is free has to write. Waiting for the lock must therefore
        // not count as a failed write, whose back-off could skip this call.
        PlayerPrefs::FlushIfDirty();
        EXPECT_FALSE(PlayerPrefs::IsDirty());
        EXPECT_NE(ReadAll(File()).find("WAITING"), std::string::npos);
        EXPECT_TRUE(PlayerPrefs::TryLockFolder());
        PlayerPrefs::Close();  // lets it go
        EXPECT_TRUE(otherTakes());
        ASSERT_TRUE(PlayerPrefs::Open(app.Path()));
    }

    // The file holds WAITING but no USERID, and a key that the file lacks gives false.
    EXPECT_FALSE(PlayerPrefs::TakeFromFile("USERID")) << "no file yet";
    PlayerPrefs::SetInt("MINE", 1);
    eng::prefsfile::Entries theirs;
    theirs.emplace("USERID", std::string("guest-of-the-other"));
    std::string text;
    eng::prefsfile::Serialize(theirs, text);
    // The whole file is replaced by the other client's single entry, while MINE exists only in
    // this store's memory. TakeFromFile must therefore bring in one key and not reload the store.
    WriteAll(File(), text);
    EXPECT_FALSE(PlayerPrefs::TakeFromFile("NONE"));
    EXPECT_TRUE(PlayerPrefs::TakeFromFile("USERID"));
    EXPECT_EQ(PlayerPrefs::GetString("USERID"), "guest-of-the-other");
    EXPECT_EQ(PlayerPrefs::GetInt("MINE"), 1) << "the rest of the store stays";

    // Another client stores keys after this store read the file: this one's write keeps them, but
    // not one it deleted itself.
    PlayerPrefs::DeleteKey("GONE");
    theirs.emplace("THEIRS", std::string("kept"));
    // This store never held GONE, so its earlier DeleteKey is all that keeps the key out. Deletes
    // have to be remembered even for keys that were absent at the time.
    theirs.emplace("GONE", std::int32_t{3});
    // Both sides have MINE now, 9 in the file and 1 here; the store's own value wins when it
    // writes.
    theirs.emplace("MINE", std::int32_t{9});
    eng::prefsfile::Serialize(theirs, text);
    WriteAll(File(), text);
    PlayerPrefs::SetInt("LATER", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Save puts the other client's key into memory as well as into the file, so it can be read
    // before any reopen.
    EXPECT_EQ(PlayerPrefs::GetString("THEIRS"), "kept");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("THEIRS"), "kept");
    EXPECT_EQ(PlayerPrefs::GetString("USERID"), "guest-of-the-other");
    EXPECT_EQ(PlayerPrefs::GetInt("LATER"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("MINE"), 1) << "a key this store holds is its own";
    EXPECT_FALSE(PlayerPrefs::HasKey("GONE"));
}

// The file's checksum, as the store writes it, for lines a test makes up.
std::string WithEndLine(const std::string& body, std::size_t entries) {
    // This is the common reflected CRC-32, worked bit by bit: it starts with all bits set and is
    // inverted at the end. It covers the whole body, header line included, but not the END line
    // itself.
    std::uint32_t crc = 0xFFFFFFFFu;
    // The bytes are taken as unsigned because a plain char may be negative for UTF-8 bytes such as
    // 0xEA, and sign extension would then disturb the upper bits of the checksum.
    for (unsigned char ch : body) {
        crc ^= ch;
        for (int k = 0; k < 8; ++k) crc = (crc & 1u) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    // The longest line needs 35 bytes: 4 for "END ", up to 20 digits, a space, 8 hex digits, the
    // newline and the terminating NUL.
    char tail[48];
    std::snprintf(tail, sizeof tail, "END %zu %08x\n", entries, crc ^ 0xFFFFFFFFu);
    return body + tail;
}

TEST_F(PlayerPrefsTest, ALineThatDoesNotReadUnderAGoodChecksumCostsOnlyThatEntry) {
    // The out-of-range value 99999999999 is all digits but exceeds the 32-bit maximum of
    // 2147483647, so it must be refused and not wrapped or clamped.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"int not a number", "i\tBAD\tabc\n"}, {"int out of range", "i\tBAD\t99999999999\n"},
        {"unknown tag", "x\tBAD\t1\n"},        {"bad escape", "s\tBAD\tback\\qslash\n"},
        {"no value field", "i\tBAD\n"},
    };
    int n = 0;
    for (const auto& [name, line] : cases) {
        SCOPED_TRACE(name);
        // The bad line sits between good ones, so reading has to go on after it and not stop
        // there.
        const std::string body =
            "WEXPREFS 1\ni\tACCOUNTTYPE\t1\n" + line + "s\tID\t\xea\xb0\x80 id\nl\tSEEN\t42\n";
        // The count of 4 includes the bad line and the checksum is computed over it, so the END
        // line is correct and only the parsing of that one line can fail.
        const std::string text = WithEndLine(body, 4);
        WriteAll(File(), text);
        log.clear();
        EXPECT_FALSE(PlayerPrefs::Open(app.Path())) << "reported";
        EXPECT_TRUE(LoggedError("BAD") || LoggedError("line 2"));
        EXPECT_EQ(PlayerPrefs::GetInt("ACCOUNTTYPE"), 1);
        EXPECT_EQ(PlayerPrefs::GetString("ID"), "\xea\xb0\x80 id");
        EXPECT_EQ(PlayerPrefs::GetInt64("SEEN"), 42);
        EXPECT_FALSE(PlayerPrefs::HasKey("BAD"));
        ++n;
        EXPECT_EQ(ReadAll(app.Path() / ("prefs.dat.corrupt-" + std::to_string(n))), text)
            << "the damaged file is kept as it was";
        // The good entries reach the new file without being set again.
        PlayerPrefs::FlushIfDirty();
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("ACCOUNTTYPE"), 1);
        EXPECT_EQ(PlayerPrefs::GetInt64("SEEN"), 42);
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsTest, EveryTruncationOfAStoreIsDetectedAndKeepsTheLinesBeforeTheCut) {
    PlayerPrefs::SetInt("A", 1);
    PlayerPrefs::SetString("B", "two\nlines");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    const std::string good = ReadAll(File());
    // The position is one past the newline, so a cut of at least this length contains A's whole
    // line. One byte less loses the newline, and the entry with it.
    const std::size_t endOfA = good.find('\n', good.find("i\tA")) + 1;
    const std::size_t endOfB = good.find('\n', good.find("s\tB")) + 1;
    // The loop covers the empty file and stops one byte short of the full one, so each length
    // tried is a damaged store.
    for (std::size_t len = 0; len < good.size(); ++len) {
        WriteAll(File(), good.substr(0, len));
        EXPECT_FALSE(PlayerPrefs::Open(app.Path())) << "cut at " << len;
        EXPECT_EQ(PlayerPrefs::HasKey("A"), len >= endOfA) << "cut at " << len;
        EXPECT_EQ(PlayerPrefs::GetString("B", "none"), len >= endOfB ? "two\nlines" : "none")
            << "cut at " << len;
        // The store is abandoned, not closed, so the recovered lines are not written out. The
        // files beside it are then removed, as a backup left there could give back entries that
        // the next cut is expected to lose.
        PlayerPrefs::AbandonForTests();
        for (const auto& entry : fs::directory_iterator(app.Path()))
            if (entry.path().filename() != "prefs.dat") fs::remove(entry.path());
    }
}

TEST_F(PlayerPrefsTest, ACrashMidFlushKeepsTheOldStoreWhole) {
    PlayerPrefs::SetInt("A", 1);
    PlayerPrefs::SetString("NOTE", "old");
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::SetInt("A", 2);
    PlayerPrefs::SetString("NOTE", std::string(4000, 'n'));
    PlayerPrefs::SetInt("NEW", 3);
    // Stopping at half of the bytes leaves a partial temporary and no rename, so the old file has
    // not been touched.
    PlayerPrefs::SetFlushHookForTests([](std::size_t total) { return total / 2; });
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::exists(OwnTemp())) << "the half-written temporary";
    EXPECT_TRUE(PlayerPrefs::IsDirty());

    // The process dies here; the next run loads what was there before.
    PlayerPrefs::AbandonForTests();
    PlayerPrefs::SetFlushHookForTests(nullptr);
    log.clear();
    ASSERT_TRUE(PlayerPrefs::Open(app.Path()));
    // A leftover temporary is normal after a crash and must not be reported as an error about the
    // store.
    EXPECT_TRUE(log.empty() || !LoggedError("prefs"));
    EXPECT_EQ(PlayerPrefs::GetInt("A"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("NOTE"), "old");
    EXPECT_FALSE(PlayerPrefs::HasKey("NEW"));
    // The temporary carries this process's own id, which is still running. Open has to clear it
    // all the same, since a store that is only now opening cannot have written it.
    EXPECT_FALSE(fs::exists(OwnTemp()));
}

TEST_F(PlayerPrefsTest, AFailedFlushIsRetriedAndCloseStillSaves) {
    PlayerPrefs::SetInt("A", 1);
    // Zero bytes allowed makes every write fail until the hook is cleared.
    PlayerPrefs::SetFlushHookForTests([](std::size_t) { return std::size_t{0}; });
    PlayerPrefs::FlushIfDirty();
    EXPECT_TRUE(PlayerPrefs::IsDirty());
    EXPECT_FALSE(fs::exists(File()));
    PlayerPrefs::SetFlushHookForTests(nullptr);

    // The next frames back off, but the change is not lost.
    for (int frame = 0; frame < 120 && PlayerPrefs::IsDirty(); ++frame) PlayerPrefs::FlushIfDirty();
    // The loop above does not sleep, so the back-off has to run out within 120 calls.
    EXPECT_FALSE(PlayerPrefs::IsDirty());
    PlayerPrefs::SetInt("A", 2);
    PlayerPrefs::SetFlushHookForTests([](std::size_t) { return std::size_t{0}; });
    // This failure starts the back-off again, so that the Close inside Reopen is tested while a
    // retry is still being held off.
    PlayerPrefs::FlushIfDirty();
    PlayerPrefs::SetFlushHookForTests(nullptr);
    Reopen();  // Close flushes at once, back-off or not
    EXPECT_EQ(PlayerPrefs::GetInt("A"), 2);
}

// The file gone while its backup stays (deleted, or its folder's entry lost): the backup is read,
// as it is for a file cut short, and the store is whole on disk again at the next flush.
TEST_F(PlayerPrefsTest, AMissingFileBesideItsBackupTakesTheBackup) {
    PlayerPrefs::SetString("USERID", "guest-1234");
    PlayerPrefs::SetInt("ZLAST", 5);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("ZLAST", 6);
    ASSERT_TRUE(PlayerPrefs::Save());  // the first file is now the backup
    PlayerPrefs::Close();
    const std::string backup = ReadAll(app.Path() / "prefs.dat.bak");
    // The cut backup ends right before the name ZLAST, leaving that line's start without a key, so
    // only the id is recovered and ZLAST reads as 0.
    const struct {
        const char* name;
        std::optional<std::string> backup;  // none: no backup either
        const char* userid;                 // nullptr: a new store
        int zlast;
    } cases[] = {
        {"a whole backup", backup, "guest-1234", 5},
        {"a backup cut after the guest id", backup.substr(0, backup.find("ZLAST")), "guest-1234", 0},
        {"a backup that does not read", std::string("garbage"), nullptr, 0},
        {"no backup", std::nullopt, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything goes, the store file, its backup and any set-aside copy, so each case starts
        // with the backup it names and nothing else.
        for (const auto& e : fs::directory_iterator(app.Path())) fs::remove_all(e.path());
        if (c.backup) WriteAll(app.Path() / "prefs.dat.bak", *c.backup);
        log.clear();
        // Open fails only when something was recovered. With no backup, or one from which nothing
        // reads, the folder counts as a new store and opening it succeeds.
        EXPECT_EQ(PlayerPrefs::Open(app.Path()), c.userid == nullptr);
        EXPECT_EQ(PlayerPrefs::GetString("USERID", "none"), c.userid ? c.userid : "none");
        EXPECT_EQ(PlayerPrefs::GetInt("ZLAST"), c.zlast);
        if (c.userid) {
            EXPECT_TRUE(LoggedError("prefs.dat is missing"));
        }
        PlayerPrefs::FlushIfDirty();
        // Recovered entries count as unsaved and are written by the flush, while a new empty store
        // has nothing to write and creates no file.
        EXPECT_EQ(fs::exists(File()), c.userid != nullptr);
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetString("USERID", "none"), c.userid ? c.userid : "none");
        PlayerPrefs::Close();
    }
}

// Two clients on one data folder write through temporaries of their own; a start clears those a
// run that is gone left (and those of the names of before), never a running client's.
TEST_F(PlayerPrefsTest, TemporariesAreEachProcesssOwnAndAStartClearsOnlyStaleOnes) {
    PlayerPrefs::SetInt("A", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    const std::string gone = std::to_string(testkit::GonePid()), live = std::to_string(testkit::LivePid());
    // Names that end in a process id are kept only when that process is another one still running.
    // The last name shares the beginning of a temporary's name but has no dash and id, so matching
    // by prefix alone would delete too much.
    const struct {
        std::string name;
        bool stays;
    } files[] = {
        {"prefs.dat.tmp", false},
        {"prefs.dat.bak.new", false},
        {"prefs.dat.tmp-" + gone, false},
        {"prefs.dat.bak.new-" + gone, false},
        {OwnTemp().filename().string(), false},  // an earlier run of the same id
        {"prefs.dat.tmp-" + live, true},
        {"prefs.dat.bak.new-" + live, true},
        {"prefs.dat.tmpfile", true},  // nobody's temporary
    };
    for (const auto& f : files) WriteAll(app.Path() / f.name, "");
    ASSERT_TRUE(PlayerPrefs::Open(app.Path()));
    for (const auto& f : files) EXPECT_EQ(fs::exists(app.Path() / f.name), f.stays) << f.name;
    // This process's writes go through its own name and leave the other's alone.
    bool own = false;
    // The hook runs when the temporary has been created but not yet renamed, the one moment at
    // which its name can be observed. Returning the total lets the write finish.
    PlayerPrefs::SetFlushHookForTests([&](std::size_t total) {
        own = fs::exists(OwnTemp());
        return total;
    });
    PlayerPrefs::SetInt("A", 2);
    EXPECT_TRUE(PlayerPrefs::Save());
    // The hook refers to the local variable own, so it must be gone before this test returns.
    PlayerPrefs::SetFlushHookForTests(nullptr);
    EXPECT_TRUE(own);
    EXPECT_TRUE(fs::exists(app.Path() / ("prefs.dat.tmp-" + live)));
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("A"), 2);
}

// A write that fails for good (here its temporary's name is taken by a folder with something in
// it) is kept as the store's write fault from the first failure on; the next start forgets it.
TEST_F(PlayerPrefsTest, TheFirstFailedWriteIsKept) {
    EXPECT_EQ(PlayerPrefs::WriteFault(), "");
    PlayerPrefs::SetInt("A", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // A folder with something in it cannot be opened for writing nor removed by a plain remove, so
    // each Save fails until the whole tree is deleted.
    fs::create_directories(OwnTemp() / "inside");
    PlayerPrefs::SetInt("A", 2);
    EXPECT_FALSE(PlayerPrefs::Save());
    const std::string fault = PlayerPrefs::WriteFault();
    // The fault names the store file, not the temporary on which the write failed, followed by the
    // system's text for the error.
    EXPECT_EQ(fault, File().string() + " (Is a directory)");
    PlayerPrefs::SetInt("A", 3);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::WriteFault(), fault);
    fs::remove_all(OwnTemp());
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::WriteFault(), fault) << "what changed meanwhile may have been lost";
    // Opening again starts with an empty fault, and the value saved after the obstacle was gone is
    // the one loaded.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("A"), 3);
    EXPECT_EQ(PlayerPrefs::WriteFault(), "");
}

// A plain TEST without the fixture, because the fixture's SetUp would open the store.
TEST(PlayerPrefsMemoryOnly, WithoutOpenValuesLiveInMemoryAndNothingIsWritten) {
    testkit::TempAppData app;  // starts closed
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    PlayerPrefs::SetString("K", "v");
    EXPECT_EQ(PlayerPrefs::GetString("K"), "v");
    // With no file to write to, Save reports failure and the value stays readable in memory.
    EXPECT_FALSE(PlayerPrefs::Save());
    PlayerPrefs::FlushIfDirty();
    EXPECT_TRUE(fs::is_empty(app.Path()));
    // The data folder in force is the one just found empty, so the check above did not pass merely
    // because files went elsewhere.
    EXPECT_EQ(eng::AppData::Dir(), app.Path());
}

}  // namespace
