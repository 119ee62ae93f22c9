// The JSON tables of the loading sequence and the tables derived from them.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/debug/Debug.h"
#include "engine/util/Clock.h"
#include "game/data/csAESCrypto.h"
#include "game/data/csEmplaceNew.h"
#include "game/data/csJsondatas.h"
#include "game/data/csTableError.h"
#include "game/data/jsRead.h"

namespace {

using Clock = std::chrono::steady_clock;

// Works on the steady clock, so a change of the system time during loading cannot bend a measured
// phase.
double PhaseSeconds(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// Puts the table's name in front of the message. Being noreturn, it lets callers check a value and
// then use it on the next line without an else branch.
[[noreturn]] void Fail(std::string_view table, const std::string& what) {
    throw csTableError("table '" + std::string(table) + "': " + what);
}

// Inserts once; a key already present is a broken table.
template <class Map, class Key, class Value>
void AddUnique(Map& map, const Key& key, Value&& value, std::string_view table) {
    // A false result means the key was already there. Integral keys are turned into text for the
    // message, while any other key is quoted as it stands.
    if (!csEmplaceNew(map, key, std::forward<Value>(value))) {
        if constexpr (std::is_integral_v<Key>)
            Fail(table, "key " + std::to_string(key) + " occurs twice");
        else
            Fail(table, "key \"" + std::string(key) + "\" occurs twice");
    }
}

// A text key that the table must give.
jsTextView KeyText(const jsText& v, std::string_view table, std::string_view field) {
    if (!v) Fail(table, "an entry has no " + std::string(field));
    return *v;
}

// One record of a wrapper, sharing the wrapper's lifetime.
template <class T, class W>
csShared<T> Share(const csShared<W>& owner, T& record) {
    // Uses the aliasing constructor: the pointer leads to the record, but the reference count is
    // the wrapper's. Holding one record therefore keeps its whole table in memory, and the vector
    // that holds the record must not grow or shrink afterwards, or the pointer dangles.
    return csShared<T>(owner, &record);
}

}  // namespace

// Reads and parses in one step for tables that have their own asset. LoadMonsterAi calls
// ParseJsonTable itself, because it fetches and deciphers its texts on its own.
template <class Wrapper>
csShared<Wrapper> csJsondatas::ReadJsonTable(std::string_view bundle, std::string_view asset) {
    return ParseJsonTable<Wrapper>(ReadTableText(bundle, asset), asset);
}

// Turns plain JSON text into a filled wrapper or throws; it does not return null. The fast reader
// is tried first, and the second one runs only when the first gave no usable result.
template <class Wrapper>
csShared<Wrapper> csJsondatas::ParseJsonTable(const std::string& plain, std::string_view asset) {
    // The clock is read only when someone collects phase times; otherwise t0 is a dummy that
    // nothing uses.
    const auto t0 = m_pPhaseTimes ? Clock::now() : Clock::time_point{};
    auto out = std::make_shared<Wrapper>();
    // Read straight from simdjson's document; a text it refuses, or one whose
    // reading met a key given twice, goes through nlohmann, which gives its
    // own verdict (and keeps the last of the two).
    bool read = false;
    if (simdjson::dom::element root; jsParseDomForReading(plain, root)) {
        // The flag outlives a single read, so it has to be cleared here. Left set by an earlier
        // table, it would send this one through the second parser for no reason.
        jsRepeatedKeyRead = false;
        try {
            const jsDomValue j(root);
            if (!j.is_object()) Fail(asset, "the text is not a JSON object");
            from_json(j, *out);
        } catch (...) {
            // Without a repeated key the error is real and goes on to the caller. With one it is
            // swallowed, and the second parser decides whether the table can be read.
            if (!jsRepeatedKeyRead) throw;  // the repeat may be what went wrong
        }
        // A read that finished without an exception is still thrown away if a key was repeated,
        // since the two parsers may settle on different values.
        read = !jsRepeatedKeyRead;
    }
    if (!read) {
        // The first attempt may have filled part of the wrapper before it stopped, so the second
        // one starts from an empty one.
        out = std::make_shared<Wrapper>();
        // Throws on malformed text, which is how a text refused by the fast reader ends up as a
        // load error.
        const nlohmann::json j = nlohmann::json::parse(plain);
        if (!j.is_object()) Fail(asset, "the text is not a JSON object");
        from_json(j, *out);
    }
    // Reached only on success; a table that throws adds nothing to the JSON time.
    if (m_pPhaseTimes) m_pPhaseTimes->m_dJson += PhaseSeconds(t0);
    return out;
}

// Derived work is timed apart from parsing.
namespace {
// Adds the time from its construction to the end of the enclosing scope, including when Fail
// unwinds through it. The initialiser of t0 reads times, so times must stay declared first.
struct DerivedTimer {
    csLoadphaseTimes* times;
    Clock::time_point t0 = times ? Clock::now() : Clock::time_point{};
    ~DerivedTimer() {
        if (times) times->m_dDerived += PhaseSeconds(t0);
    }
};
}  // namespace

// Files the missiles of nine separate arrays under one set of keys, so a UNIQINDEX must be unique
// across all nine and not just within its own array.
void csJsondatas::LoadMissiles() {
    auto w = ReadJsonTable<jsMissiledataArray>(SYSTEMJSON, "missiles");
    // The order of this list is the numbering of TYPE: GENERAL is 0, LASER is 1 and DANCEMISSILE
    // is 8. Moving an entry renumbers the missiles in it.
    std::optional<std::vector<jsMissiledata>>* arrays[] = {
        &w->GENERAL,     &w->LASER,    &w->USERLASER,  &w->STRIKEAREA,  &w->SPEEDDOWNAREA,
        &w->CIRCLEKNIFE, &w->LANDMINE, &w->BEAMPANNEL, &w->DANCEMISSILE};
    for (int32_t k = 0; k < 9; ++k) {
        if (!*arrays[k]) continue;
        for (jsMissiledata& m : **arrays[k]) {
            // Overrides whatever TYPE the file gives. A record in LASER that says 7 ends up with
            // 1.
            m.TYPE = k;
            AddUnique(m_hashMissiles, m.UNIQINDEX, Share(w, m), "missiles");
        }
    }
}

// Keeps the whole wrapper in m_pOperatorsTable, because LoadOperatorsAfterRanks and LoadWeapons
// read further sections of the same table later on.
void csJsondatas::LoadOperators() {
    auto w = ReadJsonTable<jsOperatordataArray>(SYSTEMJSON, "operators");
    m_pOperatorsTable = w;
    m_fElementUp = w->ELEMENTUP;
    m_fSpecialUp = w->SPECIALUP;
    m_iPickoveresse = w->PICKOVERESSE;
    m_strOperatorbackcolors = w->INGAMEBACKCOLORS;
    if (w->SKINDATA) {
        for (jsSkinData& s : *w->SKINDATA) {
            // Stays null when the entry lists no resources. The operator's key is still added, so
            // a lookup finds it and must then check the pointer.
            csShared<std::vector<jsSkinResources>> res;
            if (s.SKINRESOURCES) res = Share(w, *s.SKINRESOURCES);
            AddUnique(m_hashOperatorSkindatas, s.OPERATORINDEX, std::move(res), "operators");
        }
    }
    if (w->LEVELUP)
        for (jsSpaceshipLevelupinfo& l : *w->LEVELUP)
            AddUnique(m_hashOperatortierinfo, KeyText(l.RANKING, "operators", "RANKING"), Share(w, l),
                      "operators");
}

// Second half of the operators table. It uses m_pOperatorsTable without a check, so LoadOperators
// must have run before.
void csJsondatas::LoadOperatorsAfterRanks() {
    const auto& w = m_pOperatorsTable;
    if (w->LEVELUPINFO) {
        for (jsOperatorlevelupinfo& l : *w->LEVELUPINFO) {
            auto p = Share(w, l);
            AddUnique(m_hashOperatorlevelupinfo, KeyText(l.RANKING, "operators", "RANKING"), p, "operators");
            // The map took a copy of the pointer above and the list takes the original, so both
            // lead to the same record.
            m_arrOperatorlevelupinfo.push_back(std::move(p));
        }
    }
    // BuildLevelTable carries values from one band into the next, so the order of the list changes
    // the result. The stable sort leaves bands that compare equal in file order.
    std::stable_sort(m_arrOperatorlevelupinfo.begin(), m_arrOperatorlevelupinfo.end(), &CompareLevelupinfo);
    if (w->SKILLNAMES) {
        for (jsSkillname& s : *w->SKILLNAMES) {
            const std::string& code = KeyText(s.CODE, "operators", "CODE");
            // A skill without an English name gets an empty text, so each code in SKILLNAMES has
            // an entry in both maps.
            AddUnique(m_hashSkillnames, code, s.NAME_ENG.value_or(std::string{}), "operators");
            AddUnique(m_hashSkillinfos, code, Share(w, s), "operators");
        }
    }
    DerivedTimer timer{m_pPhaseTimes};
    m_hashOperatorexpinfo = BuildLevelTable(m_arrOperatorlevelupinfo, "operators");
}

// Unlike the operators' bands, the strikers' bands are not sorted, and the level table follows the
// file's order. Bands C, C+, A with UNIQINDEX 2, 3, 1 are worked through as written; sorting them
// would give other experience values.
void csJsondatas::LoadStrikerWeapons() {
    auto w = ReadJsonTable<jsStrikerdataArray>(SYSTEMJSON, "Striker_weapons");
    m_StrikerWeapondata = w;
    if (w->LEVELUPINFO) {
        for (jsStrikerlevelupinfo& l : *w->LEVELUPINFO) {
            auto p = Share(w, l);
            AddUnique(m_hashStrikerlevelupinfo, KeyText(l.RANKING, "Striker_weapons", "RANKING"), p,
                      "Striker_weapons");
            m_arrStrikerlevelupinfo.push_back(std::move(p));
        }
    }
    if (w->WEAPONS)
        for (jsStrikerWeapondata& d : *w->WEAPONS)
            AddUnique(m_hashStrikerWeapons, d.UNIQINDEX, Share(w, d), "Striker_weapons");
    // The loop below indexes nine entries without further checks, so a shorter list has to stop
    // here. Entries after the ninth are ignored.
    if (!w->TIERINFO || w->TIERINFO->size() < 9) Fail("Striker_weapons", "TIERINFO has fewer than 9 entries");
    for (size_t i = 0; i < 9; ++i) {
        jsStrikerTierinfo& t = (*w->TIERINFO)[i];
        AddUnique(m_hashStrikerWeapontierinfo, KeyText(t.RANKING, "Striker_weapons", "RANKING"), Share(w, t),
                  "Striker_weapons");
    }
    DerivedTimer timer{m_pPhaseTimes};
    m_hashStrikerexpinfo = BuildLevelTable(m_arrStrikerlevelupinfo, "Striker_weapons");
}

namespace {

// A later awakening step changes only what its record gives (values above 0,
// matching status tags); everything else comes from step 0.
void ApplyStrikerStep(const jsStrikerskill& O, jsStrikerskill& P, int32_t step, int32_t striker) {
    const auto fail = [&](const std::string& what) {
        Fail("StrikerAwaken",
             "step " + std::to_string(step) + ", striker " + std::to_string(striker) + ": " + what);
    };
    // A value of 0 or less means that the step leaves this one alone, so a step cannot set a value
    // back to 0.
    if (O.ATTACKDATA1 > 0) P.ATTACKDATA1 = O.ATTACKDATA1;
    if (O.ATTACKDATA2 > 0) P.ATTACKDATA2 = O.ATTACKDATA2;
    if (!O.MISSILETYPE) return;
    if (O.MISSILETYPE->empty()) fail("an empty MISSILETYPE");
    // A later step can only adjust a missile that step 0 already has; it cannot add one. The check
    // also makes both front() calls below valid.
    if (!P.MISSILETYPE || P.MISSILETYPE->empty()) fail("MISSILETYPE without a step-0 missile");
    // Only the first missile of each list takes part; further ones in the later step are ignored,
    // and further ones from step 0 stay as copied.
    const jsAttackMissile& M = O.MISSILETYPE->front();
    jsAttackMissile& N = P.MISSILETYPE->front();
    if (M.POWER > 0) N.POWER = M.POWER;
    if (M.TIME > 0) N.TIME = M.TIME;
    if (M.DIST > 0) N.DIST = M.DIST;
    if (!M.WEIRD || !N.WEIRD) return;
    std::vector<jsWeirdtag>& nw = *N.WEIRD;
    for (size_t i = 0; i < M.WEIRD->size(); ++i) {
        const jsWeirdtag& t = (*M.WEIRD)[i];
        // TYPE must be equal. The other three fields count only if the later tag sets them: a tag
        // without IFWEIRD fits any step-0 tag in that respect, while one with it needs the same
        // value.
        const bool matched = std::any_of(nw.begin(), nw.end(), [&](const jsWeirdtag& u) {
            return u.TYPE == t.TYPE && (!t.DELWEIRD || u.DELWEIRD == t.DELWEIRD) &&
                   (!t.PLUSWEIRD || u.PLUSWEIRD == t.PLUSWEIRD) && (!t.IFWEIRD || u.IFWEIRD == t.IFWEIRD);
        });
        if (!matched) continue;
        // The value is written at the tag's own position, so a later step with more matching tags
        // than step 0 would write past the end of the list.
        if (i >= nw.size()) fail("WEIRD tag " + std::to_string(i) + " has no step-0 tag at its position");
        nw[i].CALCUL = t.CALCUL;
    }
}

}  // namespace

// Completes the skills of each later step inside the shared records, so the map entries made at
// the start show the finished data.
void csJsondatas::LoadStrikerAwaken() {
    auto w = ReadJsonTable<jsStrikerAwakenArray>(SYSTEMJSON, "StrikerAwaken");
    if (w->AWAKEN)
        for (jsStrikerAwaken& a : *w->AWAKEN)
            AddUnique(m_hashStrikerAwakens, a.STEP, Share(w, a), "StrikerAwaken");
    {
        DerivedTimer timer{m_pPhaseTimes};
        const auto s0 = m_hashStrikerAwakens.find(0);
        if (s0 == m_hashStrikerAwakens.end()) Fail("StrikerAwaken", "no step 0");
        const int32_t count = static_cast<int32_t>(m_hashStrikerAwakens.size());
        // Keys are unique and step 0 exists, so looking up 1 to count - 1 proves that the steps
        // have no gap. With steps 0, 1 and 3 the count is 3, and the lookup of 2 fails.
        for (int32_t s = 1; s < count; ++s) {
            const auto it = m_hashStrikerAwakens.find(s);
            if (it == m_hashStrikerAwakens.end())
                Fail("StrikerAwaken", "step " + std::to_string(s) + " is missing");
            jsStrikerAwaken& Es = *it->second;
            // Each step starts from step 0 and not from the step before it. If step 1 raises a
            // POWER from 100 to 150 and step 2 does not mention it, step 2 has 100 again.
            std::optional<std::vector<jsStrikerskilldata>> C = s0->second->SKILLDATA;  // deep copy
            // Guards the C-> accesses in the loop below. A step with no skills of its own is fine
            // without step-0 data, as the loop then never touches C.
            if (Es.SKILLDATA && !Es.SKILLDATA->empty() && !C)
                Fail("StrikerAwaken", "step 0 has no SKILLDATA for step " + std::to_string(s));
            if (Es.SKILLDATA) {
                for (const jsStrikerskilldata& R : *Es.SKILLDATA) {
                    const auto q = std::find_if(C->begin(), C->end(), [&](const jsStrikerskilldata& x) {
                        return x.STRIKERINDEX == R.STRIKERINDEX;
                    });
                    // Strikers that step 0 does not know are dropped, so each step ends up with
                    // exactly step 0's strikers in step 0's order.
                    if (q == C->end()) continue;
                    // Pointers to members let one loop handle all five skill slots of both
                    // records.
                    std::optional<jsStrikerskill> jsStrikerskilldata::*const slots[] = {
                        &jsStrikerskilldata::PASSIVE1, &jsStrikerskilldata::PASSIVE2,
                        &jsStrikerskilldata::PASSIVE3, &jsStrikerskilldata::PASSIVE4,
                        &jsStrikerskilldata::ACTIVE};
                    for (const auto slot : slots) {
                        const std::optional<jsStrikerskill>& O = R.*slot;
                        // A slot the step leaves out keeps the skill copied from step 0.
                        if (!O) continue;
                        std::optional<jsStrikerskill>& P = (*q).*slot;
                        if (!P)
                            Fail("StrikerAwaken", "step " + std::to_string(s) + ", striker " +
                                                      std::to_string(R.STRIKERINDEX) +
                                                      ": a skill step 0 lacks");
                        ApplyStrikerStep(*O, *P, s, R.STRIKERINDEX);
                    }
                }
            }
            // Must come after the loop, which still reads the step's own records. A step without
            // SKILLDATA simply receives the copy of step 0.
            Es.SKILLDATA = std::move(C);
        }
    }
    if (w->MOVEDATA)
        for (jsStrikermovedata& m : *w->MOVEDATA) {
            AddUnique(m_hashStrikermovedata, m.STRIKERINDEX, Share(w, m), "StrikerAwaken");
            m_arrStrikermovedata.push_back(Share(w, m));
        }
    if (w->WEIRDDATA) {
        static constexpr std::pair<std::string_view, int32_t> kTypes[] = {
            {"FIRE", 1},     {"BLEED", 2},   {"ELECTRONIC", 3}, {"OVERLOAD", 4}, {"DAMAGE", 5},
            {"FREEZING", 6}, {"HACKING", 7}, {"CONFUSION", 8},  {"SHOCK", 9}};
        for (jsStrikerWeird& d : *w->WEIRDDATA) {
            const std::string& type = KeyText(d.TYPE, "StrikerAwaken", "TYPE");
            // Names in the list override the file's TYPEINDEX; a name that is not in it, such as
            // GRAVITY, keeps the index from the file.
            for (const auto& [name, index] : kTypes)
                if (type == name) d.TYPEINDEX = index;
            AddUnique(m_hashStrikerweirddata, type, Share(w, d), "StrikerAwaken");
        }
    }
}

// Sets m_Services, which LoadOperatorsAwaken needs, and reports at most one running event to the
// listeners of onEventFound.
void csJsondatas::LoadServices() {
    auto w = ReadJsonTable<jsServiceArray>(SYSTEMJSON, "services");
    m_Services = w;
    if (!w->ELEMENTCOLOR) Fail("services", "no ELEMENTCOLOR");
    // The colours are stored from index 1 on; index 0 is not set here.
    m_Elementcolors[1] = w->ELEMENTCOLOR->HUMAN;
    m_Elementcolors[2] = w->ELEMENTCOLOR->HIVE;
    m_Elementcolors[3] = w->ELEMENTCOLOR->ADVANCED;
    m_Elementcolors[4] = w->ELEMENTCOLOR->SOLID;

    const eng::DateTime now = eng::Clock::UtcNow();
    // Packs the UTC day into one number whose order is calendar order, the form the table's date
    // fields are compared in. The fifth day of the third month ends in 0305.
    const int32_t today = now.Year() * 10000 + now.Month() * 100 + now.Day();
    // Both ends of the range count as running. This event lasts until its REWARDDATE, the quest
    // event until its ENDDATE, and the quest event is considered only when this one is not
    // running.
    if (w->ABYSSEVENT && w->ABYSSEVENT->STARTDATE <= today && today <= w->ABYSSEVENT->REWARDDATE) {
        onEventFound.Invoke(csEventNews{w->ABYSSEVENT->REWARDDATE,
                                        w->ABYSSEVENT->EVENTNAME.value_or(std::string{}), "ABYSS"});
    } else if (w->QUESTEVENT && w->QUESTEVENT->STARTDATE <= today && today <= w->QUESTEVENT->ENDDATE) {
        onEventFound.Invoke(
            csEventNews{w->QUESTEVENT->ENDDATE, w->QUESTEVENT->EVENTNAME.value_or(std::string{}), "QUEST"});
    }
}

// Needs the operators and the services table loaded first. It first hands each skill to its
// operator by step and type, then fills in what the later steps leave out, so that a reader can
// look at one step without searching back.
void csJsondatas::LoadOperatorsAwaken() {
    auto w = ReadJsonTable<jsOperatorawakenArray>(SYSTEMJSON, "operatorsAwaken");
    m_iAwakenskinindexes = w->AWAKENSKIN;
    if (w->AWAKEN) {
        for (jsOperatorawaken& a : *w->AWAKEN) {
            AddUnique(m_hashOperatorAwakens, a.STEP, Share(w, a), "operatorsAwaken");
            if (!a.SKILLDATA) continue;
            for (const jsOperatorskill& k : *a.SKILLDATA) {
                const auto op = m_hashOperators.find(k.OPERATORINDEX);
                // Skills of an operator that is not in m_hashOperators are passed over and are not
                // an error.
                if (op == m_hashOperators.end()) continue;
                op->second->AWAKENDATA[a.STEP][KeyText(k.SKILLTYPE, "operatorsAwaken", "SKILLTYPE")]
                    .push_back(k);
            }
        }
    }

    DerivedTimer timer{m_pPhaseTimes};
    // OPERATORAWAKENMAX comes from that table and decides how many steps are filled.
    if (!m_Services) Fail("operatorsAwaken", "the services table is not loaded");
    const int32_t maxStep = m_Services->OPERATORAWAKENMAX;
    static const std::string kTypes[] = {"WEAPON", "PASSIVE", "ACTIVE"};
    using Skills = std::vector<jsOperatorskill>;
    for (auto& [index, op] : m_hashOperators) {
        auto& steps = op->AWAKENDATA;
        const auto zero = steps.find(0);
        if (zero == steps.end())
            Fail("operatorsAwaken", "operator " + std::to_string(index) + " has no step-0 awakening skills");
        // The list each type inherits from, by type, where it stands in an earlier step (map nodes
        // stay put); none where no list is carried.
        const Skills* carry[std::size(kTypes)] = {};
        for (const auto& [type, list] : zero->second) {
            if (list.empty()) continue;
            // The type named by the first skill wins over the key the list is stored under; the
            // key serves only when that skill names none.
            const std::string& name = list.front().SKILLTYPE ? *list.front().SKILLTYPE : type;
            for (std::size_t t = 0; t < std::size(kTypes); ++t)
                if (kTypes[t] == name) carry[t] = &list;
        }
        for (int32_t j = 1; j <= maxStep; ++j) {
            // Creates the step if the operator has no skills in it, so steps the file leaves out
            // exist afterwards too, up to maxStep.
            auto& table = steps[j];
            for (std::size_t t = 0; t < std::size(kTypes); ++t) {
                const std::string& type = kTypes[t];
                // One search serves both purposes: it tells whether the step has its own list, and
                // otherwise gives the place to insert the inherited one.
                const auto own = table.lower_bound(type);
                if (own == table.end() || own->first != type) {
                    // The step gets a full copy of the carried list. If nothing is carried either,
                    // the type stays absent from this step, and readers must expect that.
                    if (carry[t]) table.emplace_hint(own, type, *carry[t]);
                    continue;
                }
                if (!carry[t])
                    Fail("operatorsAwaken", "operator " + std::to_string(index) + ", step " +
                                                std::to_string(j) + ": " + type +
                                                " skills with nothing to inherit from");
                Skills& list = own->second;
                // The step's own skills take precedence, and only attack types it lacks are
                // appended. With HPUP and ARMORUP carried and a new HPUP in the step, the list
                // becomes the new HPUP followed by the old ARMORUP.
                for (const jsOperatorskill& c : *carry[t]) {
                    const bool present = std::any_of(list.begin(), list.end(), [&](const jsOperatorskill& x) {
                        return x.ATTACKTYPE == c.ATTACKTYPE;
                    });
                    if (!present) list.push_back(c);
                }
                // From here on later steps inherit the completed list, so a value changed in step
                // 1 also holds in step 3 unless a step between changes it again.
                carry[t] = &list;
            }
        }
        // the lists grew by doubling and stay as they are for the process's life
        for (auto& [step, table] : steps)
            for (auto& [type, list] : table) list.shrink_to_fit();
    }
}

// Needs the operators in place: the stars and attack values come from STARINFO in their table,
// while the tiers come from this one.
void csJsondatas::LoadWeapons() {
    auto w = ReadJsonTable<jsWeapondataArray>(SYSTEMJSON, "weapons");
    // Plain pointers into the wrapper's records, in file order. They are good only while w lives,
    // which covers their use in this method.
    std::vector<const jsTierinfo*> tiers;
    if (w->TIERINFO) {
        for (jsTierinfo& t : *w->TIERINFO) {
            AddUnique(m_hashWeapontierinfo, KeyText(t.RANKING, "weapons", "RANKING"), Share(w, t), "weapons");
            tiers.push_back(&t);
        }
    }
    if (w->WEAPONS)
        for (jsWeapondata& d : *w->WEAPONS) AddUnique(m_hashWeapons, d.UNIQINDEX, Share(w, d), "weapons");

    DerivedTimer timer{m_pPhaseTimes};
    // Without STARINFO the weapons themselves are loaded, but no operator gets a STAR here and
    // m_hashWeaponstats gets no entries.
    if (!m_pOperatorsTable || !m_pOperatorsTable->STARINFO) return;
    for (const jsStarinfo& s : *m_pOperatorsTable->STARINFO) {
        if (s.OPERATORS) {
            for (int32_t index : *s.OPERATORS) {
                const auto op = m_hashOperators.find(index);
                if (op == m_hashOperators.end())
                    Fail("operators",
                         "STARINFO names operator " + std::to_string(index) + ", which does not exist");
                op->second->STAR = s.STAR;
            }
        }
        // ATK is the only base value, so each level holds a list of one number. The error names
        // the operators table because the repeated STAR would be found there.
        AddUnique(m_hashWeaponstats, s.STAR, BuildTieredStats({s.ATK}, tiers), "operators");
    }
}

void csJsondatas::LoadSpaceships() {
    auto w = ReadJsonTable<jsSpaceshipArray>(SYSTEMJSON, "spaceships");
    if (w->TIERINFO)
        for (jsTierinfo& t : *w->TIERINFO)
            AddUnique(m_hashSpaceshiptierinfo, KeyText(t.RANKING, "spaceships", "RANKING"), Share(w, t),
                      "spaceships");
    if (w->LEVELUP)
        for (jsSpaceshipLevelupinfo& l : *w->LEVELUP)
            AddUnique(m_hashSpaceshiplevelup, KeyText(l.RANKING, "spaceships", "RANKING"), Share(w, l),
                      "spaceships");
    m_pSpaceshipsTable = w;
}

void csJsondatas::LoadParts() {
    auto w = ReadJsonTable<jsPartsArray>(SYSTEMJSON, "parts");
    m_Partsdatas = w;
    // Points into the wrapper and stays as it was when the table has no REINFORCEINFO.
    if (w->REINFORCEINFO) m_PartsReinforceinfo = Share(w, *w->REINFORCEINFO);
    if (w->PARTS)
        for (jsParts& p : *w->PARTS) AddUnique(m_hashPartses, p.UNIQINDEX, Share(w, p), "parts");
    if (w->TIERINFO)
        for (jsPartsTierinfo& t : *w->TIERINFO)
            AddUnique(m_hashPartsTierinfos, t.UNIQINDEX, Share(w, t), "parts");
    if (w->UIINFO) {
        for (jsPartsUIinfo& u : *w->UIINFO) {
            // The two kinds go into separate maps, so SHAPE and RANK may use the same INDEX.
            // Entries of any other TYPE are not kept.
            if (u.TYPE == "SHAPE")
                AddUnique(m_hashPartsdescripts1, u.INDEX, Share(w, u), "parts");
            else if (u.TYPE == "RANK")
                AddUnique(m_hashPartsdescripts2, u.INDEX, Share(w, u), "parts");
        }
    }
}

// Gives each monster a BASEDATAS list of exactly three records in the order NORMAL, ACE, LEGEND,
// so the position alone tells the mode.
void csJsondatas::LoadMonsters() {
    auto w = ReadJsonTable<jsMonsterdataArray>(SYSTEMJSON, "monsters_mode");
    m_fMonstergrowrate = w->GROWTHRATE;
    m_fMonsterhprate = w->HPRATE;
    if (!w->MONSTERS) return;
    for (jsMonsterdata& m : *w->MONSTERS) {
        // An absent mode reads as a record of zeros rather than nothing.
        std::vector<jsMonsterBase>& bases = m.BASEDATAS.emplace();
        bases.reserve(3);
        for (const std::optional<jsMonsterBase>* mode : {&m.NORMAL, &m.ACE, &m.LEGEND})
            if (*mode)
                bases.push_back(**mode);
            else
                bases.emplace_back();
        AddUnique(m_hashMonsters, m.UNIQINDEX, Share(w, m), "monsters_mode");
    }
}

// Works through m_hashMonsters, so the monsters must be loaded first. Each script is deciphered,
// parsed and prepared once, however many monsters name it.
void csJsondatas::LoadMonsterAi() {
    static constexpr std::string_view kPrefix = "json/MonsterAI/";
    std::string error;
    m_strLoadingBundle = MONSTERAI;
    eng::AssetBundle* bundle = GetBundle(MONSTERAI, &error);
    if (!bundle) throw csTableError(error);
    for (auto& [index, monster] : m_hashMonsters) {
        if (!monster->AI) continue;
        // Writes the short name back to the monster, since m_hashAidatas is keyed by it:
        // "json/MonsterAI/M001" becomes "M001". This happens even if the script turns out not to
        // exist.
        if (monster->AI->starts_with(kPrefix)) monster->AI = monster->AI->substr(kPrefix.size());
        const std::string name = *monster->AI;
        // one script serves every monster that names it; the search's place files a new one
        const auto slot = m_hashAidatas.lower_bound(name);
        if (slot != m_hashAidatas.end() && slot->first == name) continue;
        m_strLoadingTable = name;
        std::string text;
        if (!bundle->ReadTextAsset(name, text)) continue;  // a monster may have no script
        auto ai = ParseJsonTable<jsAidataArray>(DecipherTableText(text, name), name);
        {
            DerivedTimer timer{m_pPhaseTimes};
            // Running once per script matters, because this step changes the data in place: a
            // ROTTIMER action with SPEED 4 leaves it with 2, and a second pass would halve it
            // again.
            SetAiActiontypes(*ai);
        }
        // Nothing has been inserted since the search, so the place found then is still the right
        // hint.
        m_hashAidatas.emplace_hint(slot, name, std::move(ai));
    }
    m_strLoadingTable = "monster AI";
}

void csJsondatas::LoadMails() {
    auto w = ReadJsonTable<jsMailArray>(SYSTEMJSON, "mails");
    if (w->MAILS)
        for (jsMailinfo& m : *w->MAILS) AddUnique(m_hashMails, m.UNIQINDEX, Share(w, m), "mails");
}

void csJsondatas::LoadChapters() {
    auto w = ReadJsonTable<jsChapterdataArray>(SYSTEMJSON, "chapters_mode");
    m_Chapters = w;
    if (w->CHAPTERS)
        for (jsChapter& c : *w->CHAPTERS)
            AddUnique(m_hashChapters, c.UNIQINDEX, Share(w, c), "chapters_mode");
}

void csJsondatas::LoadUsers() { m_Userinfos = ReadJsonTable<jsUsersArray>(SYSTEMJSON, "users"); }

void csJsondatas::LoadExplore() {
    auto w = ReadJsonTable<jsExploreArray>(SYSTEMJSON, "explore_re");
    if (w->EXPLORE)
        for (jsExploretable& e : *w->EXPLORE)
            AddUnique(m_hashExploretables, e.UNIQINDEX, Share(w, e), "explore_re");
    m_iExploreworkcount = w->WORKMAXCOUNT;
}

// Builds the running experience total per level. Level 1 costs 0, and each level n adds FUNCDATA2
// times n.
void csJsondatas::LoadExtrastore() {
    auto w = ReadJsonTable<jsExtrastoreArray>(ITEMS, "extrastore");
    m_Extrastore = w;
    DerivedTimer timer{m_pPhaseTimes};
    if (!w->NPCINFO || !w->NPCINFO->LEVELUPINFO) Fail("extrastore", "no NPCINFO.LEVELUPINFO");
    const jsOperatorlevelupinfo& info = *w->NPCINFO->LEVELUPINFO;
    int64_t total = 0;
    m_hashExtrastoreNpcexps.emplace(1, 0);
    for (int32_t n = 2; n <= info.MAXLEVEL; ++n) {
        const float step = info.FUNCDATA2 * static_cast<float>(n);
        // Converting a float that is not finite or does not fit into int64_t is undefined, so it
        // is refused first. The limit lies just below 2 to the power of 63.
        if (!std::isfinite(step) || std::fabs(step) >= 9.2e18f)
            Fail("extrastore", "level " + std::to_string(n) + " gives an experience value out of range");
        // The fraction is cut off at each step and not from the sum. With FUNCDATA2 at 2.5 the
        // steps are 5, 7, 10 and 12, giving totals of 5, 12, 22 and 34.
        total += static_cast<int64_t>(step);
        m_hashExtrastoreNpcexps.emplace(n, total);
    }
}

void csJsondatas::LoadOpArtifact() {
    auto w = ReadJsonTable<jsOperatorequipsArray>(SYSTEMJSON, "op_artifact");
    m_Operatorequips = w;
    if (w->OPERATORARTIFACT)
        for (jsOperatorArtifact& a : *w->OPERATORARTIFACT)
            AddUnique(m_hashOperatorequips, a.UNIQINDEX, Share(w, a), "op_artifact");
    if (w->NEEDEXP)
        for (jsOperatorequipNeedexp& n : *w->NEEDEXP)
            AddUnique(m_hashOperatorequipNeedexp, KeyText(n.RANK, "op_artifact", "RANK"), Share(w, n),
                      "op_artifact");
    if (w->SKILLS)
        for (jsOperatorequipSkill& s : *w->SKILLS)
            AddUnique(m_hashOperatorequipSkillinfo, s.SKILLINDEX, Share(w, s), "op_artifact");
}

void csJsondatas::LoadSpArtifact() {
    auto w = ReadJsonTable<jsSpaceshipequipArray>(SYSTEMJSON, "sp_artifact");
    m_Spaceshipequips = w;
    DerivedTimer timer{m_pPhaseTimes};
    // Tables 1 to 7 exist even when the file has no TIERINFO; table 0 is never created here.
    for (size_t k = 1; k <= 7; ++k) m_hashSpaceshipequipdatas[k].emplace();
    if (w->TIERINFO) {
        for (const jsSpaceshipequipData& e : *w->TIERINFO) {
            const std::string& rank = KeyText(e.RANK, "sp_artifact", "RANK");
            // The leading 0 is filler that makes the position in this array equal to the number of
            // the table it feeds.
            const float values[8] = {0,
                                     e.HPDATA,
                                     e.ATTACKDATA,
                                     e.LONGARMORDATA,
                                     e.SHORTARMORDATA,
                                     e.CRITICALDAMAGEDATA,
                                     e.DASHDATA,
                                     e.DAMAGEREDUCEDATA};
            for (size_t k = 1; k <= 7; ++k) {
                const float v = values[k];
                csIntTable<float> levels;
                float value = v;
                levels.emplace(1, value);
                for (int32_t n = 2; n <= e.LEVELMAXCOUNT; ++n) {
                    // Growth is linear, because the amount added depends on the base v and not on
                    // the current value. A base of 100 with GROWUPDATA 1.25 gives 100, 125, 150,
                    // 175.
                    value = value + v * (e.GROWUPDATA - 1.0f);
                    levels.emplace(n, value);
                }
                AddUnique(*m_hashSpaceshipequipdatas[k], rank, std::move(levels), "sp_artifact");
            }
        }
        // The first loop has already refused entries without a RANK, so this one can dereference
        // it directly.
        for (const jsSpaceshipequipData& e : *w->TIERINFO) {
            const int64_t exp = e.EXPDATA;
            const float product = static_cast<float>(e.EXPDATA) * e.GROWUPDATA;
            if (!std::isfinite(product) || std::fabs(product) > 2.0e9f)
                Fail("sp_artifact", "rank " + *e.RANK + " gives an experience step out of range");
            // The extra cost per level, rounded to a whole number. 10 times 1.25 is 12.5, which
            // rounds to 12 and gives 2; 6 times 1.75 is 10.5, which rounds to 10 and gives 4.
            const int64_t d = static_cast<int64_t>(std::nearbyint(product)) - exp;  // halves to even
            csIntTable<int32_t> levels;
            int64_t value = exp;
            if (value < INT32_MIN || value > INT32_MAX)
                Fail("sp_artifact", "rank " + *e.RANK + ": experience out of range");
            levels.emplace(1, static_cast<int32_t>(value));
            for (int32_t n = 2; n <= e.LEVELMAXCOUNT; ++n) {
                // Each level adds the base plus (n - 1) times d. For a base of 10 and d of 2 the
                // additions are 12, 14 and 16, so the totals run 10, 22, 36, 52.
                value += exp + static_cast<int64_t>(n - 1) * d;
                // The sum is kept in 64 bits and tested before it is narrowed, so an oversized
                // curve becomes a load error and not a wrapped number.
                if (value < INT32_MIN || value > INT32_MAX)
                    Fail("sp_artifact",
                         "rank " + *e.RANK + ", level " + std::to_string(n) + ": experience out of range");
                levels.emplace(n, static_cast<int32_t>(value));
            }
            AddUnique(m_hashSpaceshipequipLevelexps, *e.RANK, std::move(levels), "sp_artifact");
        }
    }
    if (w->ITEMINFO)
        for (jsSpaceshipequipArtifact& a : *w->ITEMINFO)
            AddUnique(m_hashSpaceshipArtifacts, a.TYPE, Share(w, a), "sp_artifact");
}

// Spreads the buffs over numbered slots in proportion to SHOWRATE, so that a number from 0 to
// m_iTotalbuffR - 1 leads to one buff. Rates of 2, 0 and 3 give slots 0 and 1 to the first buff, 2
// to 4 to the third, and a total of 5.
void csJsondatas::LoadBuff() {
    auto w = ReadJsonTable<jsBuffArray>(SYSTEMJSON, "buff");
    m_Buffs = w;
    m_iTotalbuffR = 0;
    if (!w->BUFFS) return;
    for (jsBuffData& b : *w->BUFFS) {
        AddUnique(m_hashBuffs, b.UNIQINDEX, Share(w, b), "buff");
        if (b.SHOWRATE < 0) Fail("buff", "buff " + std::to_string(b.UNIQINDEX) + " has a negative SHOWRATE");
        // Written as a subtraction because adding first could overflow before the test. The line
        // above has ruled out negative rates.
        if (b.SHOWRATE > INT32_MAX - m_iTotalbuffR) Fail("buff", "the SHOWRATE total is out of range");
        for (int32_t i = 0; i < b.SHOWRATE; ++i)
            AddUnique(m_dicBuffrates, m_iTotalbuffR + i, b.UNIQINDEX, "buff");
        // The total is also the first free slot for the next buff, so it may move on only after
        // this buff's slots are filled.
        m_iTotalbuffR += b.SHOWRATE;
    }
}

// One entry can list several items that share its VALUE; each item gets its own key. An item
// listed twice, even with the same value, is a broken table.
void csJsondatas::LoadDecoy() {
    auto w = ReadJsonTable<jsDecoyArray>(SYSTEMJSON, "decoy");
    m_Decoys = w;
    if (!w->USEITEMS) return;
    for (const jsDecoyitem& u : *w->USEITEMS)
        if (u.INDEX)
            for (int32_t item : *u.INDEX) AddUnique(m_hashDecoyfuels, item, u.VALUE, "decoy");
}

void csJsondatas::LoadAttendance() {
    m_Attendances = ReadJsonTable<jsAttendanceArray>(SYSTEMJSON, "attendance");
}

void csJsondatas::LoadBuffupgrade() {
    auto w = ReadJsonTable<jsBuffupgradesArray>(SYSTEMJSON, "buffupgrade");
    if (w->UPGRADE)
        for (jsBuffupgrades& u : *w->UPGRADE)
            AddUnique(m_hashBuffupgrades, u.STEP, Share(w, u), "buffupgrade");
}
