// The whole data-table load at production scale, and its floor.
//
// At start the small sample set (fixtures/data) is grown into a data set of
// the size the live game ships: about 300 operators, 1,000 items, 2,000
// mission rows and 500 monsters, each with its own AI script, the other
// tables in proportion. Every copy gets fresh keys so the loader's checks
// pass. The set is packed with the packing tool into bundles, then:
//   BM_DataLoad       the store's load (both steps' work) from filed bundles;
//   BM_DataLoadFloor  the same bytes through the libraries alone, none of the
//                     project's code: libzip reads every asset, OpenSSL's
//                     EVP_DecodeBlock and one reused AES-128-CBC context
//                     decipher it, simdjson parses each JSON text into its
//                     DOM and memchr splits each '|' table into lines and cells.
// After the runs a summary prints the phases, bytes per second, peak memory
// and the ratio of the load to the floor, and beside them the process's first
// load and floor, run before anything else (the cold load a client makes).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <openssl/evp.h>
#include <simdjson.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <new>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "game/data/csBundleentry.h"
#include "game/data/csJsondatas.h"
#include "testkit/EngineTest.h"
#include "tools/csJsoncrypt/csJsoncrypt.h"

// The replaced operator new and delete below pair malloc with free themselves;
// GCC cannot see that once it inlines them into new and delete expressions.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

const char* const kBundles[] = {"systemjsons", "mai", "wave", "scripts", "items"};

// ---- growing the sample set ----

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + p.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A '|' table as text cells.
struct Pipe {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    static std::vector<std::string> Split(const std::string& line) {
        std::vector<std::string> cells;
        size_t start = 0;
        for (;;) {
            const size_t at = line.find('|', start);
            cells.push_back(line.substr(start, at == std::string::npos ? std::string::npos : at - start));
            if (at == std::string::npos) return cells;
            start = at + 1;
        }
    }
    explicit Pipe(const std::string& text) {
        std::istringstream in(text);
        std::string line;
        bool first = true;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty()) continue;
            if (first)
                header = Split(line);
            else
                rows.push_back(Split(line));
            first = false;
        }
    }
    size_t Col(const std::string& name) const {
        const auto it = std::find(header.begin(), header.end(), name);
        if (it == header.end()) throw std::runtime_error("no column " + name);
        return static_cast<size_t>(it - header.begin());
    }
    std::string Text() const {
        std::string out;
        const auto line = [&](const std::vector<std::string>& cells) {
            for (size_t i = 0; i < cells.size(); ++i) out += (i ? "|" : "") + cells[i];
            out += '\n';
        };
        line(header);
        for (const auto& r : rows) line(r);
        return out;
    }
};

// A numeric cell moved by `by`; an empty cell stays empty.
std::string Shift(const std::string& cell, long long by) {
    if (cell.empty()) return cell;
    return std::to_string(std::stoll(cell) + by);
}

// Appends copies 1..copies-1 of the whole table, each key column shifted by
// copy x stride (rows of one key stay together).
void GrowBlocks(Pipe& t, int copies, std::initializer_list<const char*> keys, long long stride) {
    const auto original = t.rows;
    std::vector<size_t> cols;
    for (const char* k : keys) cols.push_back(t.Col(k));
    for (int c = 1; c < copies; ++c)
        for (auto row : original) {
            for (size_t col : cols) row[col] = Shift(row[col], c * stride);
            t.rows.push_back(std::move(row));
        }
}

// Puts copies of each row right after it, keys k x scale + copy: groups and
// key order stay as in the sample.
void GrowInPlace(Pipe& t, int copies, const char* key, long long scale) {
    const size_t col = t.Col(key);
    std::vector<std::vector<std::string>> grown;
    for (const auto& row : t.rows)
        for (int c = 0; c < copies; ++c) {
            auto r = row;
            r[col] = std::to_string(std::stoll(row[col]) * scale + c);
            grown.push_back(std::move(r));
        }
    t.rows = std::move(grown);
}

// Text keys made unique per copy.
void GrowTexts(Pipe& t, int copies, std::initializer_list<const char*> keys) {
    const auto original = t.rows;
    std::vector<size_t> cols;
    for (const char* k : keys) cols.push_back(t.Col(k));
    for (int c = 1; c < copies; ++c)
        for (auto row : original) {
            for (size_t col : cols) row[col] += " #" + std::to_string(c);
            t.rows.push_back(std::move(row));
        }
}

// Appends copies of every element of `arr`, each key field shifted by copy x stride.
void GrowArray(json& arr, int copies, std::initializer_list<const char*> keys, long long stride) {
    if (!arr.is_array()) return;
    const json original = arr;
    for (int c = 1; c < copies; ++c)
        for (json e : original) {
            for (const char* k : keys)
                if (e.contains(k)) e[k] = e[k].get<long long>() + c * stride;
            arr.push_back(std::move(e));
        }
}

constexpr int kOperatorCopies = 150, kStrikerCopies = 30, kShipCopies = 25, kMonsterCopies = 125;
constexpr int kItemCopies = 334, kMissionCopies = 286, kOther = 50;

using Files = std::map<std::string, std::map<std::string, std::string>>;  // bundle -> file -> text

Files GrowSampleSet(const fs::path& src) {
    Files f;
    for (const char* b : kBundles)
        if (fs::is_directory(src / b))
            for (const auto& e : fs::directory_iterator(src / b))
                if (e.is_regular_file()) f[b][e.path().filename().string()] = ReadFile(e.path());

    const auto js = [&](const char* bundle, const char* file, auto&& grow) {
        json j = json::parse(f.at(bundle).at(file));
        grow(j);
        f[bundle][file] = j.dump(1);
    };
    const auto pipe = [&](const char* bundle, const char* file, auto&& grow) {
        Pipe t(f.at(bundle).at(file));
        grow(t);
        f[bundle][file] = t.Text();
    };

    // Operators: 2 -> 300, in every table that names them.
    pipe("systemjsons", "operatorrankup.txt",
         [](Pipe& t) { GrowBlocks(t, kOperatorCopies, {"UNIQINDEX"}, 1000); });
    js("systemjsons", "operators.json", [](json& j) {
        GrowArray(j["SKINDATA"], kOperatorCopies, {"OPERATORINDEX"}, 1000);
        for (json& s : j["STARINFO"]) {
            const json ops = s["OPERATORS"];
            for (int c = 1; c < kOperatorCopies; ++c)
                for (const json& o : ops) s["OPERATORS"].push_back(o.get<long long>() + c * 1000);
        }
    });
    js("systemjsons", "operatorsAwaken.json", [](json& j) {
        for (json& step : j["AWAKEN"]) GrowArray(step["SKILLDATA"], kOperatorCopies, {"OPERATORINDEX"}, 1000);
    });
    pipe("scripts", "operatorskilluitext_eng.txt",
         [](Pipe& t) { GrowBlocks(t, kOperatorCopies, {"UNIQINDEX"}, 1000); });
    pipe("systemjsons", "milestoneskin.txt", [](Pipe& t) {
        GrowBlocks(t, kOperatorCopies, {"UNIQINDEX", "OPERATORINDEX"}, 1000);
    });
    pipe("scripts", "relationships.txt", [](Pipe& t) {
        GrowBlocks(t, kOperatorCopies, {"UNIQINDEX", "GROUPINDEX"}, 1000);
    });

    // Strikers and ships.
    pipe("systemjsons", "strikerrankup.txt",
         [](Pipe& t) { GrowBlocks(t, kStrikerCopies, {"UNIQINDEX"}, 100); });
    js("systemjsons", "Striker_weapons.json",
       [](json& j) { GrowArray(j["WEAPONS"], kStrikerCopies, {"UNIQINDEX"}, 100); });
    js("systemjsons", "StrikerAwaken.json", [](json& j) {
        GrowArray(j["MOVEDATA"], kStrikerCopies, {"STRIKERINDEX"}, 100);
        for (json& step : j["AWAKEN"]) GrowArray(step["SKILLDATA"], kStrikerCopies, {"STRIKERINDEX"}, 100);
    });
    pipe("systemjsons", "spaceshiprankup.txt",
         [](Pipe& t) { GrowBlocks(t, kShipCopies, {"UNIQINDEX"}, 100); });

    // Monsters: 4 -> 500, each with a script of its own.
    std::vector<std::string> scripts;
    for (const auto& [name, text] : f.at("mai")) scripts.push_back(text);
    f["mai"].clear();
    js("systemjsons", "monsters_mode.json", [&](json& j) {
        GrowArray(j["MONSTERS"], kMonsterCopies, {"UNIQINDEX"}, 100);
        size_t k = 0;
        for (json& m : j["MONSTERS"]) {
            const std::string ai = "M" + std::to_string(m["UNIQINDEX"].get<long long>());
            m["AI"] = "json/MonsterAI/" + ai;
            f["mai"][ai + ".json"] = scripts[k++ % scripts.size()];
        }
    });

    // Items and missions. Item indexes run to the millions (the kind is in the leading digits):
    // each copy gets a band of its own above the largest.
    pipe("items", "itemscsv.txt", [](Pipe& t) { GrowBlocks(t, kItemCopies, {"INDEX"}, 2000000); });
    pipe("systemjsons", "missions_mode.txt", [](Pipe& t) {
        GrowBlocks(t, kMissionCopies, {"INDEX", "BOSSINDEX"}, 10000);
    });

    // The rest in proportion.
    js("systemjsons", "missiles.json", [](json& j) {
        for (auto& [name, arr] : j.items()) GrowArray(arr, kOther, {"UNIQINDEX"}, 1000);
    });
    js("systemjsons", "weapons.json", [](json& j) { GrowArray(j["WEAPONS"], kOther, {"UNIQINDEX"}, 100); });
    js("systemjsons", "mails.json", [](json& j) { GrowArray(j["MAILS"], kOther, {"UNIQINDEX"}, 100); });
    js("systemjsons", "chapters_mode.json",
       [](json& j) { GrowArray(j["CHAPTERS"], kOther, {"UNIQINDEX"}, 100); });
    js("systemjsons", "explore_re.json",
       [](json& j) { GrowArray(j["EXPLORE"], kOther, {"UNIQINDEX"}, 100); });
    js("systemjsons", "parts.json", [](json& j) { GrowArray(j["PARTS"], kOther, {"UNIQINDEX"}, 100); });
    js("systemjsons", "op_artifact.json", [](json& j) {
        GrowArray(j["OPERATORARTIFACT"], kOther, {"UNIQINDEX"}, 100);
        GrowArray(j["SKILLS"], kOther, {"SKILLINDEX"}, 100);
    });
    js("systemjsons", "buff.json", [](json& j) { GrowArray(j["BUFFS"], 20, {"UNIQINDEX"}, 100); });
    js("systemjsons", "users.json", [](json& j) {
        json exps = json::array();
        for (int lv = 0; lv < 200; ++lv) exps.push_back(lv * lv * 50);
        j["EXPS"] = exps;
    });
    for (const char* t : {"researches.txt"})
        pipe("systemjsons", t, [](Pipe& p) { GrowBlocks(p, kOther, {"ABILITYINDEX"}, 100); });
    for (const char* t : {"moiwars.txt", "decoycsv.txt"})
        pipe("systemjsons", t, [](Pipe& p) { GrowBlocks(p, kOther, {"INDEX"}, 100); });
    for (const char* t : {"pvpreward.txt", "abyssrank.txt"})
        pipe("systemjsons", t, [](Pipe& p) { GrowBlocks(p, kOther, {"RANKING"}, 100); });
    for (const char* t : {"extrastorecsv.txt", "questcsv.txt", "events.txt", "eventquest.txt", "pvpcsv.txt"})
        pipe("systemjsons", t, [](Pipe& p) { GrowBlocks(p, kOther, {"UNIQINDEX"}, 100); });
    pipe("items", "pvpstore.txt", [](Pipe& p) { GrowBlocks(p, kOther, {"UNIQINDEX"}, 100); });
    pipe("items", "marketplanetcsvs.txt", [](Pipe& p) { GrowBlocks(p, kOther, {"INDEX"}, 100); });
    pipe("scripts", "tutorialtext_eng.txt", [](Pipe& p) { GrowBlocks(p, kOther, {"UNIQINDEX"}, 100); });
    pipe("systemjsons", "paidmissionquestcsv.txt",
         [](Pipe& p) { GrowInPlace(p, kOther, "UNIQINDEX", 1000); });
    pipe("systemjsons", "invasion.txt", [](Pipe& p) { GrowInPlace(p, kOther, "UNIQINDEX", 100); });
    pipe("scripts", "awakenreward.txt", [](Pipe& p) { GrowBlocks(p, kOther, {"STEP"}, 100); });
    pipe("scripts", "popupcodes.txt", [](Pipe& p) { GrowTexts(p, kOther, {"UNIQCODE"}); });
    pipe("scripts", "menunames_eng.txt", [](Pipe& p) { GrowTexts(p, kOther, {"LOCATE"}); });
    pipe("systemjsons", "popupmessage_eng.txt", [](Pipe& p) { GrowTexts(p, kOther, {"CONTENT"}); });
    pipe("systemjsons", "tooltip.txt", [](Pipe& p) { GrowTexts(p, kOther, {"ENG"}); });
    // speeches2 (31 operator slots), uiupgradesound, tavik_except and the
    // settings tables keep their sample size: their shape caps them.
    return f;
}

struct Asset {
    std::string bundle, name;
    bool json;
};

struct Dataset {
    fs::path dir;
    std::vector<Asset> assets;
    int64_t packedBytes = 0;
};

const Dataset& GetDataset() {
    static const Dataset d = [] {
        Dataset ds;
        const fs::path plain = fs::temp_directory_path() / ("wex-dataload-plain-" + std::to_string(getpid()));
        ds.dir = fs::temp_directory_path() / ("wex-dataload-" + std::to_string(getpid()));
        fs::remove_all(plain);
        for (const auto& [bundle, files] : GrowSampleSet(WEX_FIXTURE_SOURCE)) {
            fs::create_directories(plain / bundle);
            for (const auto& [file, text] : files) {
                std::ofstream(plain / bundle / file, std::ios::binary) << text;
                ds.assets.push_back(
                    {bundle, fs::path(file).stem().string(), fs::path(file).extension() == ".json"});
            }
        }
        std::string error;
        if (!csJsoncrypt::PackFolder(plain.string(), ds.dir.string(), &error))
            throw std::runtime_error("packing the grown set failed: " + error);
        fs::remove_all(plain);
        for (const char* b : kBundles)
            if (fs::exists(ds.dir / b)) ds.packedBytes += static_cast<int64_t>(fs::file_size(ds.dir / b));
        return ds;
    }();
    return d;
}

void FileBundles(csJsondatas& store, const Dataset& d) {
    for (const char* b : kBundles) {
        auto load = eng::AssetBundle::LoadFromFile((d.dir / b).string());
        if (!load) throw std::runtime_error(load.error);
        csBundleentry entry(b, "1");
        entry.m_Bundle = load.bundle;
        store.m_assetDic.insert_or_assign(b, std::move(entry));
    }
}

// ---- memory ----

// Live and peak bytes of the C++ heap (what the records, rows and JSON
// trees take; the zip and cipher libraries' own buffers are not counted).
// Counting costs every allocation a little, and the floor allocates next to
// nothing, so it is on only in a run of its own that nothing times.
std::atomic<long long> g_heapLive{0}, g_heapPeak{0};
std::atomic<bool> g_countHeap{false};

void ResetHeapPeak() { g_heapPeak.store(g_heapLive.load()); }

long long StatusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::atoll(line.c_str() + key.size());
    return -1;
}

// Resets the peak-RSS mark where the kernel allows it.
bool ResetPeak() {
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    return static_cast<bool>(out.flush());
}

long PageFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt + u.ru_majflt;
}

// ---- one run of each ----

struct LoadRun {
    double total = 0;
    double open = 0;  // opening the bundles beforehand (their files are read whole), not in total
    csLoadphaseTimes phases;
    int64_t plainBytes = 0;
    long long peakKb = -1;
    long long heapPeak = 0;  // bytes above the heap at the start
    long faults = 0;         // page faults of the load itself (the opening not included)
    size_t operators = 0, items = 0, missions = 0, missionRows = 0, monsters = 0, scripts = 0;
};

// What a run measures beside its time: the load's phases and its heap each
// cost the load a little, so the timed runs measure neither.
enum class Also { Nothing, Phases, Heap };

LoadRun RunLoad(const Dataset& d, Also also = Also::Nothing) {
    testkit::ResetEngine();
    LoadRun r;
    {
        eng::GameObject* go = eng::GameObject::Create("Jsondatas");
        csJsondatas* store = go->AddComponent<csJsondatas>();
        const auto opened = Clock::now();
        FileBundles(*store, d);
        r.open = std::chrono::duration<double>(Clock::now() - opened).count();
        if (also == Also::Phases) store->m_pPhaseTimes = &r.phases;
        const bool peak = ResetPeak();
        const long long before = StatusKb("VmRSS");
        g_countHeap.store(also == Also::Heap);
        const long long heapBefore = g_heapLive.load();
        ResetHeapPeak();
        const long faultsBefore = PageFaults();
        const auto t0 = Clock::now();
        const bool ok = store->LoadAllTables();
        r.total = std::chrono::duration<double>(Clock::now() - t0).count();
        r.faults = PageFaults() - faultsBefore;
        r.heapPeak = g_heapPeak.load() - heapBefore;
        g_countHeap.store(false);
        if (peak && before >= 0) r.peakKb = StatusKb("VmHWM") - before;
        if (!ok)
            throw std::runtime_error("the grown set did not load: table " + store->m_strLoadFailedTable +
                                     " row " + std::to_string(store->m_iLoadFailedRow) + ": " +
                                     store->m_strLoadError);
        r.operators = store->m_hashOperators.size();
        r.items = store->m_hashIteminfo.size();
        r.missions = store->m_hashMissionCsvs.size();
        for (const auto& [k, rows] : store->m_hashMissionCsvs) r.missionRows += rows.size();
        r.monsters = store->m_hashMonsters.size();
        r.scripts = store->m_hashAidatas.size();
        store->m_pPhaseTimes = nullptr;
        store->UnloadAssetbundle();
    }
    testkit::ResetEngine();
    return r;
}

struct FloorRun {
    double total = 0, reads = 0, decipher = 0, parse = 0, split = 0;
    double open = 0;  // opening the zips beforehand, not in total
    int64_t plainBytes = 0;
};

// The floor's own reader of one bundle file.
struct Zip {
    zip_t* z = nullptr;
    explicit Zip(const fs::path& p) {
        int code = 0;
        z = zip_open(p.string().c_str(), ZIP_RDONLY, &code);
        if (!z) throw std::runtime_error("libzip cannot open " + p.string());
    }
    ~Zip() { zip_discard(z); }
    Zip(const Zip&) = delete;
    Zip& operator=(const Zip&) = delete;
    void Read(const std::string& name, std::string& out) const {
        zip_stat_t st;
        zip_stat_init(&st);
        const zip_int64_t at = zip_name_locate(z, name.c_str(), 0);
        if (at < 0 || zip_stat_index(z, static_cast<zip_uint64_t>(at), 0, &st) != 0)
            throw std::runtime_error("libzip finds no " + name);
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(at), 0);
        if (!f) throw std::runtime_error("libzip cannot open " + name);
        out.resize(static_cast<size_t>(st.size));
        const zip_int64_t n = zip_fread(f, out.data(), st.size);
        zip_fclose(f);
        if (n != static_cast<zip_int64_t>(st.size)) throw std::runtime_error("libzip cannot read " + name);
    }
};

FloorRun RunFloor(const Dataset& d) {
    FloorRun r;
    std::map<std::string, std::unique_ptr<Zip>> zips;
    const auto opened = Clock::now();
    for (const char* b : kBundles)
        if (fs::exists(d.dir / b)) zips[b] = std::make_unique<Zip>(d.dir / b);
    r.open = std::chrono::duration<double>(Clock::now() - opened).count();
    const auto* key = reinterpret_cast<const unsigned char*>(build_settings::kTableKey);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx || EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, key, key) != 1)
        throw std::runtime_error("no AES-128-CBC");
    simdjson::dom::parser parser;
    std::string text, bytes;
    int64_t cells = 0;
    const auto t0 = Clock::now();
    for (const Asset& a : d.assets) {
        const auto t1 = Clock::now();
        zips.at(a.bundle)->Read(a.name, text);
        const auto t2 = Clock::now();
        // Base64 (the packer writes no line breaks), then the cipher in place.
        bytes.resize(text.size() / 4 * 3 + simdjson::SIMDJSON_PADDING);
        auto* out = reinterpret_cast<unsigned char*>(bytes.data());
        int n = EVP_DecodeBlock(out, reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
        if (n < 0) throw std::runtime_error("EVP_DecodeBlock refused " + a.name);
        n -= text.size() >= 1 && text.back() == '='
                 ? (text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1)
                 : 0;
        int n1 = 0, n2 = 0;
        if (EVP_DecryptInit_ex(ctx, nullptr, nullptr, nullptr, key) != 1 ||
            EVP_DecryptUpdate(ctx, out, &n1, out, n) != 1 || EVP_DecryptFinal_ex(ctx, out + n1, &n2) != 1)
            throw std::runtime_error("cannot decipher " + a.name);
        const size_t plain = static_cast<size_t>(n1 + n2);
        r.plainBytes += static_cast<int64_t>(plain);
        const auto t3 = Clock::now();
        r.reads += std::chrono::duration<double>(t2 - t1).count();
        r.decipher += std::chrono::duration<double>(t3 - t2).count();
        if (a.json) {
            simdjson::dom::element doc;
            if (parser.parse(bytes.data(), plain, false).get(doc) != simdjson::SUCCESS)
                throw std::runtime_error("simdjson refused " + a.name);
            benchmark::DoNotOptimize(doc);
            r.parse += std::chrono::duration<double>(Clock::now() - t3).count();
        } else {
            // Lines at '\n', cells at '|'.
            const char* p = bytes.data();
            const char* const end = p + plain;
            while (p < end) {
                const char* eol =
                    static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
                if (!eol) eol = end;
                for (const char* q = p; q < eol; ++cells) {
                    const char* bar =
                        static_cast<const char*>(std::memchr(q, '|', static_cast<size_t>(eol - q)));
                    q = bar ? bar + 1 : eol;
                }
                p = eol + 1;
            }
            r.split += std::chrono::duration<double>(Clock::now() - t3).count();
        }
    }
    r.total = std::chrono::duration<double>(Clock::now() - t0).count();
    benchmark::DoNotOptimize(cells);
    EVP_CIPHER_CTX_free(ctx);
    return r;
}

void BM_DataLoad(benchmark::State& state) {
    const Dataset& d = GetDataset();
    csLoadphaseTimes sum;
    for (auto _ : state) {
        state.PauseTiming();
        testkit::ResetEngine();
        eng::GameObject* go = eng::GameObject::Create("Jsondatas");
        csJsondatas* store = go->AddComponent<csJsondatas>();
        FileBundles(*store, d);
        store->m_pPhaseTimes = &sum;
        state.ResumeTiming();
        if (!store->LoadAllTables()) {
            state.SkipWithError(("load failed at " + store->m_strLoadFailedTable).c_str());
            break;
        }
        state.PauseTiming();
        store->m_pPhaseTimes = nullptr;
        store->UnloadAssetbundle();
        testkit::ResetEngine();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    if (n > 0) {
        state.counters["decipher_ms"] = sum.m_dDecipher / n * 1e3;
        state.counters["json_ms"] = sum.m_dJson / n * 1e3;
        state.counters["pipe_ms"] = sum.m_dPipe / n * 1e3;
        state.counters["derived_ms"] = sum.m_dDerived / n * 1e3;
    }
    state.SetBytesProcessed(state.iterations() * d.packedBytes);
}
BENCHMARK(BM_DataLoad)->Unit(benchmark::kMillisecond);

void BM_DataLoadFloor(benchmark::State& state) {
    const Dataset& d = GetDataset();
    for (auto _ : state) {
        const FloorRun r = RunFloor(d);
        state.SetIterationTime(r.total);
    }
    state.SetBytesProcessed(state.iterations() * d.packedBytes);
}
BENCHMARK(BM_DataLoadFloor)->UseManualTime()->Unit(benchmark::kMillisecond);

// The process's first load and first floor, before any other: a client loads
// once a start, on a heap that has yet to take its pages from the system.
struct FirstRound {
    double load = 0, floor = 0;
    long faults = 0;  // page faults of the load itself
};
FirstRound g_first;

void RunFirstRound() {
    const Dataset& d = GetDataset();
    const LoadRun first = RunLoad(d);
    g_first.load = first.total;
    g_first.faults = first.faults;
    g_first.floor = RunFloor(d).total;
}

// The first load of a process of its own, as a client starting does it: this
// process's own first round follows the growing of the data set, whose freed
// heap it partly reuses. The median of a few started one after the other.
struct FreshRound {
    double load = -1;
    long faults = 0;
};

FreshRound RunFreshRounds(const Dataset& d) {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    std::vector<FreshRound> runs;
    for (int i = 0; i < 5; ++i) {
        const std::string cmd = "'" + self.string() + "' --load-only '" + d.dir.string() + "'";
        FILE* child = popen(cmd.c_str(), "r");
        if (!child) return {};
        FreshRound r;
        const int got = std::fscanf(child, "%lf %ld", &r.load, &r.faults);
        if (pclose(child) != 0 || got != 2) return {};
        runs.push_back(r);
    }
    std::sort(runs.begin(), runs.end(),
              [](const FreshRound& a, const FreshRound& b) { return a.load < b.load; });
    return runs[runs.size() / 2];
}

// The child's side: one load of the packed set in `dir`, its time and faults.
int LoadOnly(const char* dir) {
    Dataset d;
    d.dir = dir;
    const LoadRun r = RunLoad(d);
    std::printf("%.9f %ld\n", r.total, r.faults);
    return 0;
}

void PrintSummary() {
    const Dataset& d = GetDataset();
    // Runs of each in turn, so both see the same load on the machine; the
    // median run of each is shown, and the ratio of the medians.
    constexpr int kRuns = 11;
    std::vector<LoadRun> loads;
    std::vector<FloorRun> floors;
    for (int i = 0; i < kRuns; ++i) {
        loads.push_back(RunLoad(d));
        floors.push_back(RunFloor(d));
    }
    const auto byTotal = [](const auto& a, const auto& b) { return a.total < b.total; };
    std::sort(loads.begin(), loads.end(), byTotal);
    std::sort(floors.begin(), floors.end(), byTotal);
    LoadRun med = loads[kRuns / 2];
    med.phases = RunLoad(d, Also::Phases).phases;
    const LoadRun counted = RunLoad(d, Also::Heap);
    med.peakKb = counted.peakKb;
    med.heapPeak = counted.heapPeak;
    const FloorRun& floor = floors[kRuns / 2];
    const double mb = static_cast<double>(d.packedBytes) / 1e6;
    std::printf(
        "\nData set: %zu assets, %.2f MB packed, %.2f MB deciphered; %zu operators, %zu items, "
        "%zu missions (%zu rows), %zu monsters, %zu AI scripts\n",
        d.assets.size(), mb, static_cast<double>(floor.plainBytes) / 1e6, med.operators, med.items,
        med.missions, med.missionRows, med.monsters, med.scripts);
    std::printf("Load (median of %d): %.1f ms total, %.1f MB/s of packed bundles\n", kRuns, med.total * 1e3,
                mb / med.total);
    std::printf(
        "  Base64 + decipher %.1f ms, JSON %.1f ms, pipe tables %.1f ms, derived %.1f ms, "
        "asset reads and the rest %.1f ms\n",
        med.phases.m_dDecipher * 1e3, med.phases.m_dJson * 1e3, med.phases.m_dPipe * 1e3,
        med.phases.m_dDerived * 1e3,
        (med.total - med.phases.m_dDecipher - med.phases.m_dJson - med.phases.m_dPipe -
         med.phases.m_dDerived) *
            1e3);
    // The resident set says little once the allocator has pages to reuse, so
    // it is shown only where the heap is not counted.
    if (med.heapPeak > 0)
        std::printf("  peak heap during the load: %.1f MB above the start\n",
                    static_cast<double>(med.heapPeak) / 1e6);
    else if (med.peakKb >= 0)
        std::printf("  peak heap not counted in this build; resident set grew by %.1f MB\n",
                    med.peakKb / 1024.0);
    else
        std::printf("  peak memory not measurable in this build\n");
    std::printf(
        "Floor (median of %d, libraries only): %.1f ms = libzip reads %.1f ms + Base64 and decipher %.1f ms "
        "+ "
        "simdjson DOM %.1f ms + memchr split %.1f ms\n",
        kRuns, floor.total * 1e3, floor.reads * 1e3, floor.decipher * 1e3, floor.parse * 1e3,
        floor.split * 1e3);
    std::printf("ratio (load / floor): %.2f median, %.2f best; %ld page faults in the median load\n",
                med.total / floor.total, loads.front().total / floors.front().total, loads[kRuns / 2].faults);
    std::printf(
        "First round of the process: load %.1f ms (%ld page faults), floor %.1f ms; "
        "ratio to the median floor %.2f\n",
        g_first.load * 1e3, g_first.faults, g_first.floor * 1e3, g_first.load / floor.total);
    if (const FreshRound fresh = RunFreshRounds(d); fresh.load >= 0)
        std::printf(
            "First load of a process of its own (median of 5): load %.1f ms (%ld page faults); ratio to the "
            "median floor %.2f\n",
            fresh.load * 1e3, fresh.faults, fresh.load / floor.total);
    else
        std::printf("First load of a process of its own: could not be run\n");
    std::printf(
        "Opening the bundles beforehand, in neither figure: load %.1f ms (the files read whole), "
        "floor %.1f ms\n",
        med.open * 1e3, floor.open * 1e3);
    std::error_code ec;
    fs::remove_all(d.dir, ec);
}

}  // namespace

// Counting allocations fights the sanitizers' own allocator: those builds
// report no heap peak.
#if !defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (p == nullptr) throw std::bad_alloc();
    if (!g_countHeap.load(std::memory_order_relaxed)) return p;
    const long long live = g_heapLive.fetch_add(static_cast<long long>(malloc_usable_size(p))) +
                           static_cast<long long>(malloc_usable_size(p));
    long long peak = g_heapPeak.load();
    while (live > peak && !g_heapPeak.compare_exchange_weak(peak, live)) {
    }
    return p;
}
void operator delete(void* p) noexcept {
    if (p == nullptr) return;
    if (g_countHeap.load(std::memory_order_relaxed))
        g_heapLive.fetch_sub(static_cast<long long>(malloc_usable_size(p)));
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
#endif

int main(int argc, char** argv) {
    eng::Debug::SetMinLevel(eng::LogLevel::Warning);  // the loader names every table it reads
    if (argc == 3 && std::strcmp(argv[1], "--load-only") == 0) {
        try {
            return LoadOnly(argv[2]);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "data_load_bench: %s\n", e.what());
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    try {
        RunFirstRound();
        benchmark::RunSpecifiedBenchmarks();
        PrintSummary();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "data_load_bench: %s\n", e.what());
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
