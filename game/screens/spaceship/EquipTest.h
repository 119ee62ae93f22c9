/*
 * Supplies equipment tests with pieces, ships that carry them and the server's answers. Piece
 * makes a record, Hold files it with the user and links it to its ship, Fly puts a ship into a
 * team, and EquipSucc and Fail wrap replies. SetUp adds its rows to the store and user state that
 * the base fixture has already prepared, so the base has to run first.
 */
#pragma once
// Test-only: the spaceship screen test with the equipment tables. Rank C: levels 1..5 with the
// thresholds 100, 200, 350, 550, 800 and material values 10..50 by level; rank B: levels 1..3
// with 300, 600, 900, material values 100, 200 (none for level 3). Stat kind 1 ("HP") gives
// 10 x level, kind 2 ("ATK", percent) 0.5 x level, both for C and B. Chips 102001..102006 give
// 50, 100, 0 (a broken row), 200, 300, 400. Ships A (901, kind 1) and B (902, kind 1).

#include <utility>

#include "game/protocol/zgsSpaceshipequip.h"
#include "game/screens/spaceship/SpaceshipTest.h"

namespace shiptest {

// The defaults give a piece that no ship carries and that is not locked. The type is also the slot
// number when Hold links the piece, and SetUp has artifact rows for types 0 to 2.
inline ZGS_MYSPACESHIPEQUIP Piece(int32_t id, int32_t type, std::u16string_view rank, int32_t exp,
                                  int32_t ship = 0, int32_t lock = 0,
                                  std::array<int32_t, 4> options = {1, 2, 0, 0}) {
    ZGS_MYSPACESHIPEQUIP p;
    p.m_iUniqindex = id;
    p.m_iArtifactindex = type;
    p.m_arrOptions = options;
    p.m_iExp = exp;
    p.m_strRank.assign(rank.begin(), rank.end());
    p.m_iSpaceshipuniqindex = ship;
    p.m_iLock = lock;
    return p;
}

class EquipTest : public SpaceshipTest {
protected:
    // The same number as kOwned in the base fixture, which files this ship; change both together.
    // Ship B is added at the end of SetUp.
    static constexpr int32_t kShipA = 901;
    static constexpr int32_t kShipB = 902;

    void SetUp() override {
        SpaceshipTest::SetUp();
        csJsondatas& db = Store();
        // MATERIALEXPS counts from 0 while levels count from 1, so level 3 of rank C is entry 2,
        // worth 30.
        auto equips = std::make_shared<jsSpaceshipequipArray>();
        equips->TIERINFO = std::vector<jsSpaceshipequipData>(2);
        (*equips->TIERINFO)[0].RANK = "C";
        (*equips->TIERINFO)[0].LEVELMAXCOUNT = 5;
        (*equips->TIERINFO)[0].MATERIALEXPS = std::vector<int32_t>{10, 20, 30, 40, 50};
        (*equips->TIERINFO)[1].RANK = "B";
        (*equips->TIERINFO)[1].LEVELMAXCOUNT = 3;
        (*equips->TIERINFO)[1].MATERIALEXPS = std::vector<int32_t>{100, 200};
        db.m_Spaceshipequips = equips;
        db.m_hashSpaceshipequipLevelexps["C"] = {{1, 100}, {2, 200}, {3, 350}, {4, 550}, {5, 800}};
        db.m_hashSpaceshipequipLevelexps["B"] = {{1, 300}, {2, 600}, {3, 900}};
        // Both ranks get five levels here, so rank B has stat rows for levels 4 and 5 beyond its
        // maximum of 3. At level 3, kind 1 gives 30 and kind 2 gives 1.5.
        for (size_t kind : {1u, 2u}) {
            db.m_hashSpaceshipequipdatas[kind].emplace();
            for (const char* rank : {"C", "B"})
                for (int32_t level = 1; level <= 5; ++level)
                    (*db.m_hashSpaceshipequipdatas[kind])[rank][level] =
                        kind == 1 ? 10.f * static_cast<float>(level) : 0.5f * static_cast<float>(level);
        }
        const char* names[3] = {"Engine", "Fcs", "Armor"};
        for (int32_t t = 0; t < 3; ++t) {
            auto a = std::make_shared<jsSpaceshipequipArtifact>();
            a->TYPE = t;
            a->NAME_ENG = names[t];
            a->ICON = std::string("equip-") + std::to_string(t) + "-";
            db.m_hashSpaceshipArtifacts[t] = a;
        }
        const int32_t chipexp[6] = {50, 100, 0, 200, 300, 400};
        for (int32_t i = 0; i < 6; ++i) {
            // Item creates the row that the next line writes to, so it must come first. For i = 2
            // this is item 102003, the one with 0.
            Item(102001 + i, "Chip", "Gameitem/chip");
            db.m_hashIteminfo[102001 + i]->DATA1 = chipexp[i];
        }
        // UNIQINDEX rises with the rank, from 1 for C to 5 for SS.
        int32_t order = 1;
        for (const char* rank : {"C", "B", "A", "S", "SS"}) {
            auto row = std::make_shared<jsOperatorlevelupinfo>();
            row->UNIQINDEX = order++;
            row->RANKING = rank;
            db.m_arrOperatorlevelupinfo.push_back(row);
        }
        db.m_Popupcodes.AddText("csSpaceshipequipinfo1-1", "HP");
        db.m_Popupcodes.AddText("csSpaceshipequipinfo1-2", "ATK");
        um->m_hashMyspaceships[kShipB] = Ship(kShipB, 1, u"C", 3);
    }

    // Links both ends: Piece(5, 1, u"C", 0, 901) is filed under 5, and slot 1 of ship 901 then
    // holds 5. The ship should already be filed. A second piece put in the same slot replaces the
    // number there, but the first piece still names the ship.
    void Hold(const ZGS_MYSPACESHIPEQUIP& p) {
        um->m_hashMyspaceshipquips[p.m_iUniqindex] = p;
        if (p.m_iSpaceshipuniqindex > 0)
            um->m_hashMyspaceships[p.m_iSpaceshipuniqindex]
                .m_arrEquipuniqindexes[static_cast<size_t>(p.m_iArtifactindex)] = p.m_iUniqindex;
    }
    // Fleet team t flies the ship.
    void Fly(csTeamloadout& team, int32_t ship) {
        // The lookup below uses at(), which throws for a ship the user does not have.
        team.m_iSpaceshipid = ship;
        team.m_Spaceship = um->m_hashMyspaceships.at(ship);
    }
    static PacketEntry EquipSucc(int32_t ship, int32_t slot, int32_t piece) {
        ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U rec;
        rec.m_iMyspaceshipindex = ship;
        rec.m_iEquiptype = slot;
        rec.m_iEquipindex = piece;
        return testkit::Reply(ZGSProtocol::ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U, rec);
    }
    // Inside the tests of this fixture, this member hides the namespace function of the same name;
    // both write the same four bytes.
    static PacketEntry Fail(ZGSProtocol op, int32_t code) {
        return testkit::Frame(op, [&](proto::Writer& w) { w.PutBytes(&code, 4); });
    }
};

}  // namespace shiptest
