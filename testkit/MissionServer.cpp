/*
 * Turns a JSON fixture into reply values and answers four mission requests with encoded frames.
 * Each responder decodes its request, updates the one MissionPlayer they share and returns a batch
 * of opcode and payload pairs. A start opens the mission, a continue marks it revived, a restart
 * only reads it, and a completion closes it and adds to the totals. ServeMissions ties the four to
 * a server through one shared state, while the Answer functions can also be called directly with a
 * player the caller owns.
 */
#include "testkit/MissionServer.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsMission.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/protocol/zgsShapes.h"

namespace testkit {
namespace {

// Runs fn on a fresh writer and copies out the bytes, since the writer is gone when this returns.
// The value fn returns is taken as the length, so it has to be the byte count of what was written
// from the start of the buffer.
template <class Fn>
std::vector<uint8_t> Encode(Fn fn) {
    proto::Writer w;
    const int64_t n = fn(w);
    return std::vector<uint8_t>(w.Data(), w.Data() + n);
}

// Each element is a two-number array: [[101, 5], [102, 1]] gives two items. A pair that is too
// short, or text in place of a number, throws a json exception, which ParseMissionReplies turns
// into its error.
std::vector<ZGS_MYITEM> Items(const nlohmann::json& list) {
    std::vector<ZGS_MYITEM> out;
    for (const auto& pair : list) out.push_back({pair.at(0).get<int32_t>(), pair.at(1).get<int32_t>()});
    return out;
}

// An absent key leaves the field as it was, which is how defaults survive. A key that is present
// must convert: null or text for a number throws, and so does a list shorter than a fixed-size
// array field.
template <class T>
void Read(const nlohmann::json& obj, const char* key, T& field) {
    if (obj.contains(key)) field = obj.at(key).get<T>();
}

}  // namespace

bool ParseMissionReplies(const std::string& text, MissionReplies& out, std::string& error) {
    try {
        const nlohmann::json j = nlohmann::json::parse(text);
        // Work goes on in a copy that starts from the caller's values, so a failure halfway leaves
        // `out` untouched. The gold and exp totals have no key below and pass through as the
        // caller set them.
        MissionReplies r = out;
        if (j.contains("START")) {
            const auto& s = j.at("START");
            Read(s, "BATTLEKEY", r.battlekey);
            Read(s, "HEARTCOUNT", r.heartcount);
            Read(s, "HEARTREMAINTIME", r.heartremaintime);
            Read(s, "RECVRATES", r.startrates);
            Read(s, "NEWQUESTCOUNTS", r.startquests);
            Read(s, "GOBLIN", r.goblin);
            if (s.contains("ITEMS")) r.startitems = Items(s.at("ITEMS"));
        }
        if (j.contains("CLEAR")) {
            const auto& c = j.at("CLEAR");
            Read(c, "GOLDWON", r.goldwon);
            Read(c, "EXPWON", r.expwon);
            Read(c, "NEWMAILCOUNT", r.newmailcount);
            Read(c, "RECVRATES", r.clearrates);
            Read(c, "MILESTONEPOINT", r.milestonepoint);
            Read(c, "ADVERREWARD", r.adverreward);
            if (c.contains("ITEMS")) r.items = Items(c.at("ITEMS"));
            if (c.contains("FIRSTITEMS")) r.firstitems = Items(c.at("FIRSTITEMS"));
            if (c.contains("MAILITEMS")) r.mailitems = Items(c.at("MAILITEMS"));
        }
        if (j.contains("FAIL")) {
            Read(j.at("FAIL"), "GOLDWON", r.failgold);
            Read(j.at("FAIL"), "EXPWON", r.failexp);
        }
        if (j.contains("CONTINUE")) {
            const auto& c = j.at("CONTINUE");
            // One bare pair such as [7, 2], not a list of pairs as the ITEMS keys take.
            if (c.contains("ITEM"))
                r.continueitem = {c.at("ITEM").at(0).get<int32_t>(), c.at("ITEM").at(1).get<int32_t>()};
            Read(c, "ADVERCOUNT", r.advercount);
        }
        // The limits are inclusive: four start items pass and a fifth refuses the whole text, even
        // when everything else in it is valid.
        if (r.startitems.size() > 4 || r.items.size() > 30 || r.firstitems.size() > 30 ||
            r.mailitems.size() > 5) {
            error = "more items than the replies carry";
            return false;
        }
        out = r;
        return true;
    } catch (const nlohmann::json::exception& ex) {
        // Syntax errors, missing elements and wrong types all arrive here, because the library
        // derives them from this one exception type.
        error = ex.what();
        return false;
    }
}

FakeServer::Batch AnswerMissionStart(const MissionReplies& r, MissionPlayer& p,
                                     const FakeServer::Request& req) {
    // Only a request that decodes opens a mission; the reply below is built from `r` either way. A
    // start while another mission is open replaces it and clears the revived flag, so a revival
    // never carries over to the next mission.
    if (ZGS_MISSION_START ask; csREAD_ZGSProtocol::csREAD_ZGS_MISSION_START(req.m_arrPayload, ask)) {
        p.playing = true;
        p.mission = ask.m_iMissionindex;
        p.team = ask.m_iTeamindex;
        p.battlekey = r.battlekey;
        p.revived = false;
    }
    FakeServer::Batch b;
    // The item count and the list come from the same vector, so the two written values agree.
    b.frames.push_back({proto::Op(ZGSProtocol::ZGS_MISSION_START_SUCC_U), Encode([&](proto::Writer& w) {
                            return csWRITE_ZGSProtocol::WRITE_ZGS_MISSION_START_SUCC_U(
                                w, 0, {}, 0, r.startquests, r.startrates, {}, r.battlekey, r.heartcount,
                                r.heartremaintime, r.goblin, static_cast<int32_t>(r.startitems.size()),
                                r.startitems);
                        })});
    return b;
}

FakeServer::Batch AnswerCompleteWave(const MissionReplies& r, MissionPlayer& p,
                                     const FakeServer::Request& req) {
    FakeServer::Batch b;
    ZGS_COMPLETE_WAVE ask;
    // A request that does not decode returns before anything in `p` changes: an open mission stays
    // open and the totals stand.
    if (!csREAD_ZGSProtocol::csREAD_ZGS_COMPLETE_WAVE(req.m_arrPayload, ask)) {
        b.frames.push_back({proto::Op(ZGSProtocol::ZGS_COMPLETE_WAVE_FAIL_U), Encode([](proto::Writer& w) {
                                return csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_WAVE_FAIL_U(w, 1);
                            })});
        return b;
    }
    p.playing = false;  // over, cleared or not
    const bool cleared = ask.m_iStargrade > 0;
    // This frame is pushed ahead of the wave result and only for a clear, so a clear yields two
    // frames and a mission without a star yields one.
    if (cleared) {
        ZGS_COMPLETE_MISSION_U m;
        m.m_iItemcount = static_cast<int32_t>(r.items.size());
        m.m_arrItems = r.items;
        m.m_iFirstitemcount = static_cast<int32_t>(r.firstitems.size());
        m.m_arrFirstitems = r.firstitems;
        m.m_iMilestonepoint = r.milestonepoint;
        b.frames.push_back({proto::Op(ZGSProtocol::ZGS_COMPLETE_MISSION_U), Encode([&](proto::Writer& w) {
                                return csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_MISSION_U(w, m);
                            })});
    }
    ZGS_COMPLETE_WAVE_SUCC_U rec;
    rec.m_iClear = cleared ? 1 : 0;
    rec.m_iGoldgained = cleared ? r.goldwon : r.failgold;
    rec.m_iExpgained = cleared ? r.expwon : r.failexp;
    // The totals grow before they are copied into the record, so the reply carries the new ones.
    // With 1000 gold and the default goldwon of 350, a clear reports 350 gained and 1350 in total;
    // a failure with the default failgold of 0 reports 0 and 1000.
    p.gold += rec.m_iGoldgained;
    p.exp += rec.m_iExpgained;
    rec.m_lGold = p.gold;
    rec.m_lExp = p.exp;
    rec.m_iNewmailcount = r.newmailcount;
    rec.m_arrRecvrates = r.clearrates;
    if (cleared) rec.m_iAdverrewardnumber = r.adverreward;
    b.frames.push_back({proto::Op(ZGSProtocol::ZGS_COMPLETE_WAVE_SUCC_U), Encode([&](proto::Writer& w) {
                            return csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_WAVE_SUCC_U(w, rec);
                        })});
    return b;
}

FakeServer::Batch AnswerMissionContinue(const MissionReplies& r, MissionPlayer& p,
                                        const FakeServer::Request& req) {
    FakeServer::Batch b;
    ZGS_MISSION_CONTINUE ask;
    const bool ok = csREAD_ZGSProtocol::csREAD_ZGS_MISSION_CONTINUE(req.m_arrPayload, ask);
    // The flag needs an open mission, because a later restart reports it for that mission. The
    // success reply does not depend on it, and a request that did not decode is answered with
    // mission index 0.
    if (ok && p.playing) p.revived = true;
    b.frames.push_back({proto::Op(ZGSProtocol::ZGS_MISSION_CONTINUE_SUCC_U), Encode([&](proto::Writer& w) {
                            return csWRITE_ZGSProtocol::WRITE_ZGS_MISSION_CONTINUE_SUCC_U(
                                w, ok ? ask.m_iMissionindex : 0, {r.continueitem}, r.advercount);
                        })});
    return b;
}

FakeServer::Batch AnswerWaveRestart(const MissionPlayer& p, const FakeServer::Request& req) {
    FakeServer::Batch b;
    ZGS_WAVE_RESTART ask;
    // Decoding has to come first: the later tests are skipped when it fails, so the mission index
    // is compared only once it was read.
    if (!csREAD_ZGSProtocol::csREAD_ZGS_WAVE_RESTART(req.m_arrPayload, ask) || !p.playing ||
        ask.m_iMissionindex != p.mission) {
        b.frames.push_back({proto::Op(ZGSProtocol::ZGS_WAVE_RESTART_FAIL_U), Encode([](proto::Writer& w) {
                                return csWRITE_ZGSProtocol::WRITE_ZGS_WAVE_RESTART_FAIL_U(w, 1);
                            })});
        return b;
    }
    // The wave file name is echoed from the request, while the battle key is the one kept at the
    // start, so a restart goes on under the same key.
    b.frames.push_back({proto::Op(ZGSProtocol::ZGS_WAVE_RESTART_SUCC_U), Encode([&](proto::Writer& w) {
                            return csWRITE_ZGSProtocol::WRITE_ZGS_WAVE_RESTART_SUCC_U(
                                w, ask.m_strWavefilename, 0, {}, p.battlekey, p.revived ? 1 : 0);
                        })});
    return b;
}

namespace {

// Replies and player sit in one object so that a single shared pointer keeps both alive for the
// responders.
struct MissionState {
    MissionReplies r;
    MissionPlayer p;
};

}  // namespace

std::shared_ptr<const MissionPlayer> ServeMissions(FakeServer& server, const MissionReplies& replies) {
    // The responders run one at a time under the server's lock.
    auto state = std::make_shared<MissionState>();
    // A copy: changes the caller makes to its replies afterwards do not reach the answers.
    state->r = replies;
    state->p.gold = replies.gold;
    state->p.exp = replies.exp;
    // Each responder captures the shared pointer by value, so the state lives as long as any of
    // them does, even if the caller drops the returned pointer.
    server.ScriptWith(proto::Op(ZGSProtocol::ZGS_MISSION_START), [state](const FakeServer::Request& req) {
        return AnswerMissionStart(state->r, state->p, req);
    });
    server.ScriptWith(proto::Op(ZGSProtocol::ZGS_COMPLETE_WAVE), [state](const FakeServer::Request& req) {
        return AnswerCompleteWave(state->r, state->p, req);
    });
    server.ScriptWith(proto::Op(ZGSProtocol::ZGS_MISSION_CONTINUE), [state](const FakeServer::Request& req) {
        return AnswerMissionContinue(state->r, state->p, req);
    });
    server.ScriptWith(proto::Op(ZGSProtocol::ZGS_WAVE_RESTART),
                      [state](const FakeServer::Request& req) { return AnswerWaveRestart(state->p, req); });
    // Points at the player but shares ownership of the whole state, so the player stays valid for
    // as long as the caller holds it.
    return std::shared_ptr<const MissionPlayer>(state, &state->p);
}

}  // namespace testkit
