/*
 * Fills one row of the power list from an operator record. The operator's table row gives the name
 * and the weapon skill, the tables work out the power from them, and the number is returned so
 * that the caller can use it as well as the label.
 */
#include "game/ui/csPowerinfoitem.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/data/csTableError.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csTreeBuilder.h"

float csPowerinfoitem::InitPowerinfoitem(const ZGS_MYOPERATOR& record) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    std::shared_ptr<const jsOperatordata> data;
    if (db != nullptr) {
        const auto it = db->m_hashOperators.find(record.m_iOperatorindex);
        if (it != db->m_hashOperators.end()) data = it->second;
    }
    float power = 0.f;
    if (db != nullptr && data) {
        // Stays null when the record's awaken step, its "WEAPON" entry or the first skill in it is
        // missing. Otherwise it points into the table row, which data keeps alive.
        const jsOperatorskill* skill = nullptr;
        if (const auto step = data->AWAKENDATA.find(record.m_iAwaken); step != data->AWAKENDATA.end()) {
            if (const auto weapon = step->second.find("WEAPON");
                weapon != step->second.end() && !weapon->second.empty())
                skill = &weapon->second.front();
        }
        // A row the stat tables lack must not take the whole popup down.
        try {
            if (eng::Text* t = m_strPower.get())
                t->SetText(db->GetOperatorBasicPowerText(skill, nullptr, *data, record));
            power = db->GetOperatorBasicPower(skill, nullptr, *data, record);
        } catch (const csTableError& e) {
            eng::Debug::LogError("csPowerinfoitem: no power for operator {}: {}", record.m_iOperatorindex,
                                 e.what());
            // The label may already be set when the second call throws, so it is overwritten to
            // agree with the 0 returned.
            if (eng::Text* t = m_strPower.get()) t->SetText("0");
            power = 0.f;
        }
    }
    // Also reached without a table row: the icon then gets null data, the name is cleared and the
    // result is 0.
    if (csOperatoricon* icon = m_Operatoricon.get()) icon->InitIcon(record, data, false, false);
    if (eng::Text* t = m_strName.get()) t->SetText(data && data->NAME ? *data->NAME : std::string());
    return power;
}

eng::GameObject* csPowerinfoitem::Build(eng::GameObject* parent) {
    csTreeBuilder root = csTreeBuilder::Root(parent, "Powerinfoitem");
    auto* item = root.Add<csPowerinfoitem>();
    item->m_Operatoricon = csOperatoricon::Build(root)->GetComponent<csOperatoricon>();
    item->m_strPower = root.Label("Power");
    item->m_strName = root.Label("Name");
    return root;
}
