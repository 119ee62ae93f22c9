/*
 * Fills the skill panel for one operator: rank picture, level limit, three skill texts and their
 * icons. SkillText is the shared lookup behind both the panel and MakeSkillText, going from skill
 * type to row to the "SKILLUI" cell. It answers a missing entry with nullptr and leaves the
 * reaction to its callers: MakeSkillText returns an empty string, while InitSkillbox keeps the
 * label's present text.
 */
#include "game/screens/operator/csSkillbox.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/operator/csOperatorKit.h"
#include "game/screens/operator/csOperatorgrades.h"
#include "game/ui/csIcon.h"

namespace {

// Gives the position of a skill type in a kind's list of text rows. The match is exact, and an
// unknown type gives -1, which must be caught before it is used as an index.
int RowOf(std::string_view skilltype) {
    if (skilltype == "WEAPON") return 0;
    if (skilltype == "PASSIVE") return 1;
    if (skilltype == "ACTIVE") return 2;
    return -1;
}

using operatorkit::Popup;

}  // namespace

const csTablecell* csSkillbox::SkillText(int32_t operatorindex, std::string_view skilltype) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const int row = RowOf(skilltype);
    if (db == nullptr || row < 0) return nullptr;
    const auto it = db->m_dicOperatorskilltexts.find(operatorindex);
    // The size is checked before the row is touched, since a kind may have fewer than three rows
    // and a row may itself be null.
    if (it == db->m_dicOperatorskilltexts.end() || static_cast<size_t>(row) >= it->second.size() ||
        !it->second[static_cast<size_t>(row)])
        return nullptr;
    const csTablerow& cells = *it->second[static_cast<size_t>(row)];
    const auto cell = cells.find("SKILLUI");
    // The result points into the loaded tables and is not a copy, so it must not be kept beyond
    // their lifetime.
    return cell == cells.end() ? nullptr : &cell->second;
}

std::string csSkillbox::MakeSkillText(const ZGS_MYOPERATOR& record, int32_t, std::string_view skilltype) {
    const csTablecell* text = SkillText(record.m_iOperatorindex, skilltype);
    return text != nullptr ? *text : std::string();
}

std::string csSkillbox::MakeSkillText(const ZGS_MYOPERATOR& record, int32_t unused,
                                      const jsOperatorskill& skill) {
    // A skill without a type is passed on as an empty one, which matches no row and so yields an
    // empty text.
    return MakeSkillText(record, unused, skill.SKILLTYPE.value_or(""));
}

void csSkillbox::InitSkillbox(const ZGS_MYOPERATOR& record, std::u16string_view rank,
                              std::span<const ZGS_MYPART>, const std::vector<ZGS_MYSPACESHIPEQUIP>*,
                              bool rankprefix) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const int32_t kind = record.m_iOperatorindex;
    const std::string_view entry = csOperatorgrades::Rank(rank);

    if (eng::Image* img = m_imgRank.get()) {
        // A rank that gives no entry clears the picture, so the rank of an operator shown before
        // does not remain.
        img->SetSprite(entry.empty() ? nullptr
                                     : csIcon::LoadSprite("Images/UI/Operator/text-rank-" +
                                                          csOperatorgrades::Lower(entry)));
        if (img->sprite() != nullptr) {
            // The native size is restored before enlarging, so repeated fills do not add up: a
            // picture 40 wide becomes 60 each time, not 60 and then 90.
            img->SetNativeSize();
            if (eng::RectTransform* rt = img->rectTransform()) rt->SetSizeDelta(rt->sizeDelta() * 1.5f);
        }
    }

    // A rank without a level-up row leaves the limit as it was.
    if (eng::Text* limit = m_strLevellimit.get(); limit && db && !entry.empty())
        if (const auto it = db->m_hashOperatorlevelupinfo.find(entry);
            it != db->m_hashOperatorlevelupinfo.end() && it->second) {
            // With rankprefix the text opens with the rank and its wording. The limit itself
            // follows in either case, so a MAXLEVEL of 30 ends the text with " 30".
            std::string text = rankprefix ? std::string(entry) + Popup("csSkillbox1-1") : std::string();
            text += Popup("csSpaceshipStatuis1-2") + " " + std::to_string(it->second->MAXLEVEL);
            limit->SetText(text);
        }

    // A kind with fewer than three text rows keeps the texts it cannot fill.
    const std::array<std::pair<eng::Text*, std::string_view>, 3> texts{
        {{m_textWeapon.get(), "WEAPON"}, {m_textPassive.get(), "PASSIVE"}, {m_textActive.get(), "ACTIVE"}}};
    for (const auto& [label, type] : texts)
        if (const csTablecell* text = SkillText(kind, type); label && text) label->SetText(*text);

    // The backs are shown and the empty covers hidden for all three skills, whether or not a text
    // was found.
    for (const eng::Ref<eng::GameObject>* back : {&m_objWeaponback, &m_objPassiveback, &m_objActiveback})
        csIcon::SetActive(*back, true);
    for (const eng::Ref<eng::Image>* cover : {&m_imgWeaponempty, &m_imgPassiveempty, &m_imgActiveempty})
        if (eng::Image* img = cover->get()) img->gameObject()->SetActive(false);

    for (int i = 0; i < 3; ++i)
        if (eng::Image* mark = m_imgSkillmarks[static_cast<size_t>(i)].get()) {
            // Icon numbers start at 1 and the kind is padded to three digits: kind 3 loads
            // skillicon-003-1 to skillicon-003-3.
            mark->SetSprite(csIcon::LoadSprite(
                eng::Format("Images/UI/Operator/skillicon/skillicon-{0:D3}-{1}", kind, i + 1)));
            // Full white at full opacity shows the icon in its own colours, whatever tint the
            // image had before.
            mark->SetColor(eng::Color(1.f, 1.f, 1.f, 1.f));
        }
}

void csSkillbox::InitSkillbox(std::span<const ZGS_MYOPERATOR>, std::span<const ZGS_MYPART>,
                              std::span<const ZGS_MYOPERATOREQUIP>,
                              const std::vector<ZGS_MYSPACESHIPEQUIP>*) {}
