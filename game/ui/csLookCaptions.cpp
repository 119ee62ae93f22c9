/*
 * Turns an object's place in the UI hierarchy, or a sprite's path, into words a person can read.
 * Find collects up to three names from the object upwards and hands them to Lookup, which joins
 * them into a key and searches a hash table, trying the longest key first. The tables are built
 * from constant arrays on first use and only read afterwards, so calls share no changing state and
 * need no set-up call. FindPicture works apart from them: it scans its own short array for a
 * matching start of the path and appends what is left of it.
 */
#include "game/ui/csLookCaptions.h"

#include <cctype>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/ui/Look.h"

namespace {

// One line of a table. All three arrays use this type, but the key is read in two ways: kRows and
// kBlankRows match it whole against joined object names, while kPictures matches it as the start
// of a sprite's path.
struct Row {
    // Matching is exact and case-sensitive, which is why both "Rightexit" and "RightExit" have
    // rows. Write names without "(Clone)", since the object's names are compared without it. Only
    // the object's own trailing number can be dropped in a look-up, never a parent's, so
    // "Buff0/Type", "Buff1/Type" and "Buff2/Type" each need a row.
    const char* key;    // the object's name, or "Parent/Name", "Grandparent/Parent/Name"
    // Must not be empty in the name tables: Find takes empty words for "no row" and would go on
    // searching. The literal lives as long as the program, which lets the tables and the callers
    // hold plain views of it. In kPictures the words end in a space, because the rest of the path
    // is appended directly.
    const char* words;  // what a person reads there
};

// Add a row where a screen shows an object's name (the --screenshots words name it, with its
// path): the object's name, or the last names of its path where one name means different things.
// Keep each part of the game together, in the order a person meets it.
constexpr Row kRows[] = {
    // The title screen and the lobby
    {"UserManager/Canvas", "Start"},
    {"Lobby", "Lobby"},
    {"btnMyicon", "Lead operator"},
    {"Header/Gold", "Gold"},
    {"Header/Crystal", "Crystal"},
    {"Userlevel", "Level"},
    {"btnFleetenergy", "Fleet energy"},
    {"btnMail", "Mail"},
    {"btnQuest", "Quests"},
    {"btnEventquest", "Event quests"},
    {"btnAttendance", "Attendance"},
    {"btnMilestone", "Milestones"},
    {"btnPatchnote", "Notices"},
    {"btnChat", "Chat"},
    {"btnUnits", "Team"},
    {"btnPvp", "Arena"},
    {"btnEventabyss", "Abyss"},
    {"btnExplore", "Exploration"},
    {"btnPaidmission", "Paid missions"},
    {"btnMarketplanet", "Market"},
    {"btnGachyagate", "Gacha"},
    {"btnPickupgate", "Pickup gacha"},
    {"btnExtrastore", "Extra store"},
    {"btnPvpstore", "Arena store"},
    {"btnLibrary", "Library"},
    {"btnMosung", "Home world"},
    {"btnWorldmap", "World map"},
    {"btnFleet", "Fleet"},
    {"btnMothership", "Mothership"},
    {"btnInventory", "Inventory"},
    {"GameStart", "Start the next mission"},
    {"GameStart/Buff", "Buffs"},
    // Shared words
    {"Cancel", "Cancel"},
    {"Confirm", "Confirm"},
    {"OK", "OK"},
    {"btnOK", "OK"},
    {"Skip", "Skip"},
    {"Next", "Next"},
    {"Change", "Change"},
    {"Remove", "Remove"},
    {"Upgrade", "Upgrade"},
    {"Levelup", "Level up"},
    {"Levelsup", "Level up"},
    {"Rankup", "Rank up"},
    {"Expup", "Raise experience"},
    {"Mentalup", "Raise mental"},
    {"Mentalplus", "Raise mental"},
    {"Awaken", "Awaken"},
    {"Awakenview", "Awakening"},
    {"Itemuse", "Use the items"},
    {"Autocheck", "Pick by itself"},
    {"Autoselect", "Pick by itself"},
    {"Autoadd", "Add by itself"},
    {"Sortnumber", "By number"},
    {"Sortlevel", "By level"},
    {"Sorttier", "By grade"},
    {"Sortelemental", "By element"},
    {"Sortstar", "By stars"},
    {"Sortrank", "By rank"},
    {"Shapesort", "By slot shape"},
    {"Sort", "Sort"},
    {"Rightexit", "Back"},
    {"RightExit", "Back"},
    {"Release", "Release"},
    {"Releasebutton", "Release"},
    {"Detail", "Details"},
    {"Buy", "Buy"},
    {"Purchase", "Buy"},
    {"Start", "Start"},
    {"Fight", "Fight"},
    {"Reset", "Reset"},
    {"Reroll", "Reroll"},
    {"Down", "Level down"},
    {"ViewUI", "Hide the controls"},
    {"ViewOperator", "Show the operator"},
    {"Viewoperator", "Show the operator"},
    {"Fullview", "Full view"},
    {"Lobbyedit", "Lobby look"},
    {"Operatoredit", "Edit operators"},
    {"Changeoperator", "Change the operator"},
    {"Senior", "Senior operator"},
    {"Senioroperator", "Senior operator"},
    {"Select", "Select"},
    {"Story", "Story"},
    {"Log", "Log"},
    {"Heartstore", "Heart store"},
    {"Marketplanetitem", "Market"},
    {"Opening", "Open"},
    {"Open", "Open"},
    {"Showskin", "Show the skin"},
    {"Claim", "Claim"},
    {"Apply", "Apply"},
    {"Batch", "Place"},
    {"Startbatch", "Place the decoys"},
    {"Battlestart", "Start the battle"},
    {"Giveup", "Give up"},
    {"Continue", "Continue"},
    {"Donotagain", "Do not show again"},
    {"Createchip", "Make a chip"},
    {"Rewrite", "Write again"},
    {"Todayview", "Not again today"},
    {"Stophealing", "Stop healing"},
    {"Dropparts", "Scrap parts"},
    {"Enable", "Enable"},
    {"Agree", "Agree"},
    {"Push", "Notifications"},
    {"Withdrawal", "Delete the account"},
    {"Registaccount", "Link an account"},
    {"Quit", "Quit"},
    {"Question", "Ask support"},
    {"Moneyhistory", "Purchase history"},
    {"Logout", "Log out"},
    {"Coupon", "Coupon"},
    {"Changename", "Change the name"},
    {"Region", "Region"},
    {"English", "English"},
    {"Arabi", "Arabic"},
    {"1More", "Draw again"},
    {"Viewinfo", "Player info"},
    {"Buff0/Type", "Buff"},
    {"Buff1/Type", "Buff"},
    {"Buff2/Type", "Buff"},
    {"Bossoperator", "Boss"},
    {"Bossship", "Boss"},
    {"Model", "Model"},
    {"Skin", "Skin"},
    {"Boost", "Boost"},
    {"Weapon", "Weapon"},
    {"Rankfilter", "Rank filter"},
    {"Stat0/Toggle", "On"},
    {"Stat1/Toggle", "On"},
    {"Stat2/Toggle", "On"},
    {"Stat3/Toggle", "On"},
    {"Stat4/Toggle", "On"},
    {"Ranks/Rank", "Rank"},
    {"Teamsettingviewer/Team", "Team"},
    {"Decoyselectview/Menu", "Decoy"},
    {"Healingmenu/Chipitem", "Chip"},
    {"Autoalimpopup/Confirm", "Confirm"},
    {"Infowindow/Equipback", "Equipment"},
    {"Exit", "Back"},
    {"Left", "◀ Previous"},
    {"Right", "Next ▶"},
    {"Gold", "Gold"},
    {"Crystal", "Crystal"},
    {"Price", "Price"},
    {"Plus", "+"},
    {"Minus", "−"},
    {"Count", "Count"},
    {"Adver", "Watch an advert"},
    {"Marketplanet", "Market"},
    {"Teamsetting", "Team"},
    {"Text3", "Price"},
    {"Time", "Time"},
    {"Remaintime", "Time left"},
    {"Tickettime", "Tickets refill in"},
    {"Selected", "selected"},
    {"Isnew", "new"},
    {"Newtag", "new"},
    {"Lock", "locked"},
    {"Lock2", "locked"},
    {"Teamset", "in team"},
    {"Claimtag", "not owned"},
    {"Awakennumber", "Awakening"},
    {"Healingtime", "Healed"},
    {"Mentalgauge", "Mental"},
    {"Progress", "Progress"},
    {"Gauge", "Progress"},
    {"BGMSlider", "Music volume"},
    {"EffectSlider", "Effects volume"},
    {"Itemcount", "How many"},
    {"Operatoricon/Skill1", "in team, skill 1"},
    {"Operatoricon/Skill2", "in team, skill 2"},
    {"Operatoricon/Skill3", "in team, skill 3"},
    {"Minusmental/Row/Mental", "Mental"},
    {"Minusmental/Row/Loss", "Spent"},
    {"Char", "Operator"},
    {"Art", "Operator"},
    {"Operator/Char", "Operator"},
    {"Operator/Art", "Operator"},
    // The fleet's figures (team total status)
    {"TotalStatus/Status0", "Long-range armour"},
    {"TotalStatus/Status1", "Short-range armour"},
    {"TotalStatus/Status2", "HP"},
    {"TotalStatus/Status3", "Damage reduction"},
    {"TotalStatus/Status4", "Speed"},
    {"TotalStatus/Status5", "Dash cool time"},
    {"TotalStatus/Status6", "Critical rate"},
    {"TotalStatus/Status7", "Critical damage"},
    {"TotalStatus/StatusEx0", "Team power"},
    {"TotalStatus/StatusEx1", "Striker show time"},
    {"TotalStatus/StatusEx2", "Striker cool time"},
    {"TotalStatus/StatusEx5", "Healing bonus"},
    {"TotalStatus/CriticalCap", "Before the cap"},
    // The team panel
    {"Teamsetting/Teamcombobox", "Choose a ship"},
    {"Teamsetting/Team1", "Team 1"},
    {"Teamsetting/Team2", "Team 2"},
    {"Teamsetting/Team3", "Team 3"},
    // Mission briefing and start
    {"StartMissioninfo", "Mission briefing"},
    {"Startmissioninfo", "Mission start"},
    {"Chapternum", "Chapter"},
    {"Missionnum", "Mission"},
    {"Missionnum2", "Mission"},
    {"Wavecount", "Waves"},
    {"Bosscount", "Bosses"},
    {"StartMissioninfo/Sweep", "Sweep"},
    {"Startmissioninfo/Sweep", "Sweep"},
    {"Allitems", "All drops"},
    {"Startbattle", "Start the battle"},
    {"TeamSetting", "Team"},
    {"StartMissioninfo/Fleetenergy", "Fleet energy"},
    {"Startmissioninfo/Fleetenergy", "Fleet energy"},
    {"Automode", "Auto pilot"},
    {"Loopplay", "Repeat"},
    {"2xspeed", "Double speed"},
    {"Economy", "Economy mode"},
    // World map and exploration
    {"Worldmap2", "World map"},
    {"Missionitem2/Mission", "Briefing"},
    {"Missionbottom/Explore", "Exploration"},
    {"Missionbottom/Moiwar", "Moi war"},
    {"Explorebottom/Mission", "Missions"},
    {"Explorebottom/Recvall", "Claim every finished exploration"},
    {"Exploretable/Name", "Exploration"},
    {"Exploretable/State", "Time left"},
    {"Exploretable/Getreward", "Set up"},
    {"Running/Reducetime", "Speed up"},
    {"Running/Stop", "Stop"},
    {"Complete/Getend", "Claim the rewards"},
    {"Exploreinfo", "Exploration"},
    {"Exploreinfo/Title", "Exploration"},
    {"Exploreinfo/Time", "Takes"},
    {"Exploreinfo/Start", "Start the exploration"},
    {"Reducetimeexploreview", "Speed up the exploration"},
    {"Reducetimeexploreview/Time", "Time left"},
    {"Reducetimeexploreview/Reduce", "Speeds up by"},
    {"Reqreducetime", "Speed up"},
    // Lead operator picker, chat, mail, quests, attendance, milestones, notices
    {"ChangeoperatorView", "Lead operator"},
    {"ChatView", "Chat"},
    {"Chatitem/Portrait", "Player"},
    {"Portrait/Level", "Level"},
    {"Timeparent/Time", "Sent"},
    {"ChatView/Send", "Send"},
    {"Maillistview", "Mail"},
    {"Mailitem/List", "Open"},
    {"Mailitem/Recv", "Receive"},
    {"Recvall", "Claim all"},
    {"Delall", "Delete the read mails"},
    {"Total", "Mails"},
    {"Maillistview/Mailcount", "Mails"},
    {"Questview", "Quests"},
    {"Questview/Leftmenus/Tab1", "Quest type 1"},
    {"Questview/Leftmenus/Tab2", "Quest type 2"},
    {"Questview/Leftmenus/Tab3", "Quest type 3"},
    {"Progresstext", "Progress"},
    {"Questitem/Reward", "Claim"},
    {"Mainquest/Reward", "Claim"},
    {"Eventquestlist", "Event quests"},
    {"Eventquestlist/Leftmenus/Tab1", "Day 1"},
    {"Eventquestlist/Leftmenus/Tab2", "Day 2"},
    {"Eventquestlist/Leftmenus/Tab3", "Day 3"},
    {"Eventquestlist/Leftmenus/Tab4", "Day 4"},
    {"Eventquestlist/Leftmenus/Tab5", "Day 5"},
    {"Eventquestlist/Leftmenus/Tab6", "Day 6"},
    {"Eventquestlist/Leftmenus/Tab7", "Day 7"},
    {"Segment/Threshold", "Points"},
    {"Gaugecount", "Points"},
    {"Gaugetext", "Points"},
    {"Rewardlist", "Rewards"},
    {"Attendanceview", "Attendance"},
    {"Cumul/Cumul0", "Reward for 1 stage"},
    {"Cumul/Cumul1", "Reward for 2 stages"},
    {"Cumul/Cumul2", "Reward for 3 stages"},
    {"Cumul/Cumul3", "Reward for 4 stages"},
    {"Milestoneview", "Milestones"},
    {"Milestoneview/Mission", "Go to the mission"},
    {"Recvskin", "Claim the skin"},
    {"Gongjipopup", "Notices"},
    // Team screen and fleet hub
    {"Battleshipsetting", "Team setting"},
    {"Battleshipsetting/Tab1", "Operators"},
    {"Battleshipsetting/Tab2", "Spaceships"},
    {"Battleshipsetting/Tab3", "Parts"},
    {"Battleshipsetting/Tab4", "Strikers"},
    {"Numbersort", "By number"},
    {"Levelsort", "By level"},
    {"Tiersort", "By rank"},
    {"Elementalsort", "By element"},
    {"Powerinfo", "Team power"},
    {"Changeview", "Change view"},
    {"Battleshipsetting/Skin", "Skin"},
    {"StrikerHub", "Fleet"},
    {"Battleshipsettingcell/Battleshipsetting", "Team setting"},
    {"Spaceshipmanagecell/Spaceshipmanage", "Spaceships"},
    {"Operatormanagecell/Operatormanage", "Operators"},
    {"Partsmanagecell/Partsmanage", "Parts"},
    {"Strikerlistcell/Strikerlist", "Strikers"},
    // Arena and abyss
    {"Arenaselectview", "Arena"},
    {"Solobattle", "Solo arena"},
    {"Soloscore", "Solo arena points"},
    {"3on3score", "Three-on-three points"},
    {"3on3battle", "Three-on-three arena"},
    {"AbyssView", "Abyss"},
    {"AbyssView/Start", "Enter the abyss"},
    {"Rewardinfo", "Rewards"},
    {"Showrank", "Ranking"},
    {"AbyssrewardalimView", "Abyss rewards"},
    {"AbyssrewardalimView/Operator0", "Operator"},
    {"AbyssrewardalimView/Operator1", "Operator"},
    {"AbyssrewardalimView/Operator2", "Operator"},
    {"AbyssrewardalimView/Operator3", "Operator"},
    {"AbyssrewardalimView/Show0", "Show the operator"},
    {"AbyssrewardalimView/Show1", "Show the operator"},
    {"Arenastoreview", "Arena store"},
    {"Arenacoin", "Arena coins"},
    {"Arenastoreitem", "Buy"},
    // Mothership, research, essence, fleet energy, home world
    {"Mothership", "Mothership"},
    {"Mothership/Gachya", "Gacha"},
    {"Mothership/Pickupgate", "Pickup gacha"},
    {"Mothership/Arenastore", "Arena store"},
    {"Mothership/Library", "Library"},
    {"Mothership/Relation", "Relationships"},
    {"Mothership/Extrastore", "Extra store"},
    {"Mothership/Study", "Research room"},
    {"Mothership/Essence", "Essence research"},
    {"Mothership/Fleetenergy", "Fleet energy"},
    {"Mothership/Healing", "Healing room"},
    {"Researchroom", "Research room"},
    {"Mypoint", "Research points"},
    {"Researchstart", "Research"},
    {"Researchhistory", "History"},
    {"EssenceResearch", "Essence research"},
    {"Publicchip", "Shared chips"},
    {"FleetenergyView", "Fleet energy"},
    {"Excute", "Use"},
    {"Mosungview", "Home world"},
    {"Mosungtile/Element", "Element"},
    {"Decoybatch/Withdraw", "Withdraw"},
    {"Decoybatch/Battle", "Defend"},
    {"Decoy/Char", "Decoy"},
    {"Batchcount", "Decoys placed"},
    {"Decoyselect", "Place a decoy"},
    // Stores and gacha
    {"Extrastore", "Extra store"},
    {"Traderdetail", "Trader"},
    {"Traderinfo/Exp slider", "Trader experience"},
    {"Traderinfo/Reward slider", "Next reward"},
    {"Extrastore/Refresh", "New goods"},
    {"Saledeco/Saleper", "Sale"},
    {"Bottoms/Package", "Packages"},
    {"Bottoms/Monthly", "Monthly"},
    {"Bottoms/Money", "Crystals"},
    {"Bottoms/Skin", "Skins"},
    {"Recall", "Restore purchases"},
    {"Item0/Button", "Buy"},
    {"Gachyagate", "Gacha"},
    {"Normal1", "Draw 1"},
    {"Normal10", "Draw 10"},
    {"Special1", "Special: draw 1"},
    {"Special10", "Special: draw 10"},
    {"Limited1", "Limited: draw 1"},
    {"Limited10", "Limited: draw 10"},
    {"Parts1", "Parts: draw 1"},
    {"Parts10", "Parts: draw 10"},
    {"Pickupgate", "Pickup gacha"},
    {"Pickupgate/Gachyagate", "Gacha"},
    {"Pickup1", "Draw 1"},
    {"Pickup10", "Draw 10"},
    {"Pickupinfo", "About the pickup"},
    {"Pickuprate", "Rates"},
    {"SelectOperator", "Choose the operator"},
    {"SelectAccessary", "Choose the equipment"},
    {"PaidmissionView", "Paid missions"},
    {"Paidmissionitem/Reward", "Claim"},
    // Library
    {"LibraryLogView", "Library: logs"},
    {"Tabs/Story", "Story"},
    {"Tabs/Abyss", "Abyss"},
    {"LibrarySelectView", "Library"},
    {"LibrarySelectView/Operators", "Operators"},
    {"LibrarySelectView/Units", "Units"},
    {"LibrarySelectView/Log", "Logs"},
    // Inventory
    {"Inventory", "Inventory"},
    {"Dropitem", "Refund items"},
    {"Sorts/Sort0", "By number"},
    {"Sorts/Sort1", "By amount"},
    {"Sorts/Sort2", "By level"},
    {"Sorts/Sort3", "By rank"},
    {"Sorts/Sort4", "By element"},
    {"Sorts/Sort5", "By kind"},
    // The battle
    {"Dash", "Dash"},
    {"Rightui/btn2xspeed", "Double speed"},
    {"Rightui/btnAutomodeinfo", "Auto pilot"},
    {"AutoRightback/Operator", "Operator skill"},
    {"ui/OptionButton", "Settings"},
    {"Waveinfo", "Wave"},
    {"Automodeinfo", "Auto repeat"},
    {"Recvrate1", "Rewards kept"},
    {"Recvrate2", "Rewards kept"},
    {"Automodeinfo/Setting", "Settings"},
    {"Automodeinfo/Stop", "Stop repeating"},
    {"IngameSetting", "Battle settings"},
    {"Camerashock", "Camera shake"},
    {"Vibration", "Vibration"},
    {"Noshowboss", "Skip the boss entrance"},
    {"Showballoon", "Speech balloons"},
    {"Fontsize0", "Small text"},
    {"Fontsize1", "Medium text"},
    {"Fontsize2", "Large text"},
    {"BGMMute", "Music off"},
    {"EffectMute", "Sound effects off"},
    {"Dpadpos", "Stick on the right"},
    {"Endmission", "Leave the mission"},
    {"Speedup", "Double speed"},
    {"Battleclear", "Cleared"},
    {"Battleclear/Time", "Time"},
    {"Battleclear/Kill", "Kills"},
    {"Battleclear/Gold", "Gold"},
    {"Battleclear/Score", "Score"},
    {"Battleclear/OK", "OK"},
    {"Rewardad/Adver", "Double the rewards with an advert"},
    {"Itemrecvpopup", "Received"},
};

// Pictures only art explains, by the start of their sprite's path: the words, before what follows
// in the path (a number, a rank's letter).
constexpr Row kPictures[] = {
    {"Images/UI/Operator/icon-elemental-small-", "Element "},
    {"Images/UI/Mosung/tile-elemental-0", "Element "},
    {"Images/UI/Operator/text-rank-", "Rank "},
    {"Images/UI/Operator/iconframe-rank-", "Rank "},
    {"Images/UI/Mission/parts-", "Slot shape "},
};

// Words for a control only while it shows nothing else: a cell with nothing in it.
constexpr Row kBlankRows[] = {
    {"Inventoryitems/Cell", "empty"},
    {"Storelist/Slot", "empty"},
    {"Icons/Icon", "empty"},
    {"EssenceResearch/Operatoricon", "empty"},
    {"Rewards/Questrewardcell", "reward"},
    {"Reward/Icon", "reward"},
    {"Itemlist/Itemcell", "item"},
    {"Cell", "empty"},
    {"Chips/Chip", "empty"},
};

// Lets the table, whose keys are std::string, be searched with a std::string_view. The
// is_transparent mark here and the one in std::equal_to<> are both needed: without either, find
// would accept only a std::string, and each look-up would have to build one.
struct Hash {
    using is_transparent = void;
    // A stored std::string key converts to a view on its way in, so a key and a view with the same
    // characters hash alike and land in the same bucket.
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

using Table = std::unordered_map<std::string, std::string_view, Hash, std::equal_to<>>;

// Copies the rows into a hash table. The keys become owned strings, while the words stay views of
// the literals. The count is passed separately because an array handed over as a pointer no longer
// knows its size.
Table Build(const Row* rows, std::size_t n) {
    Table t;
    // emplace leaves an existing key alone and reports false, so a second row with the same key
    // would be dropped silently and its words never shown. Throwing with the key's name makes such
    // a slip visible at the first look-up instead. Keys that differ only in case or in their
    // parents are different keys and may stand side by side.
    for (std::size_t i = 0; i < n; ++i)
        if (!t.emplace(rows[i].key, rows[i].words).second)
            throw std::logic_error(std::string("the stand-in captions name '") + rows[i].key + "' twice");
    return t;
}

// The table for every control, blank or not. It is built on the first call, and the language makes
// that initialization happen once even when threads race for it. If Build throws, the static stays
// uninitialized, so the next call builds again and throws again rather than serving half a table.
const Table& Rows() {
    static const Table table = Build(kRows, std::size(kRows));
    return table;
}

// Kept apart from Rows so that a general key such as "Cell" can say "empty" without putting that
// word on a control that does show something. It is built only once a caller asks for a blank
// control.
const Table& BlankRows() {
    static const Table table = Build(kBlankRows, std::size(kBlankRows));
    return table;
}

// Strips digits from the end only: "Slot12" becomes "Slot", "2xspeed" is unchanged, and a name
// made of digits alone becomes empty, which the caller has to check for. The result is a view into
// the same characters, so it lives no longer than the name passed in.
std::string_view WithoutNumber(std::string_view name) {
    while (!name.empty() && name.back() >= '0' && name.back() <= '9') name.remove_suffix(1);
    return name;
}

// The row of the longest path ending in `names[0]` (names from the object up).
std::string_view Lookup(const Table& table, const std::string_view* names, int n) {
    // Scratch space on the stack, so joining names needs no allocation. It is never
    // null-terminated; only the first `at` characters belong to the key.
    char key[256];
    // Longest key first, so a specific row wins over a general one. For an object "Time" under
    // "Timeparent", the two-name key "Timeparent/Time" gives "Sent" before the plain "Time" row is
    // reached. Counting upwards would make the longer rows unreachable wherever a short one
    // exists.
    for (int len = n; len >= 1; --len) {
        std::size_t at = 0;
        bool fits = true;
        // The names are stored from the object up but a key reads from the outermost parent down,
        // so the parts are copied from the highest index to 0. With len = 2, names[1] "Timeparent"
        // fills 10 characters, the slash makes 11, and names[0] "Time" ends the key at 15.
        for (int i = len - 1; i >= 0 && fits; --i) {
            const std::string_view part = names[i];
            // Checked before copying, so memcpy never writes past the buffer. The extra 1 keeps
            // room for the slash that may follow; it is counted for the last part too, so the
            // longest key that can be joined has 255 characters.
            if (at + part.size() + 1 > sizeof key) {
                fits = false;
                break;
            }
            std::memcpy(key + at, part.data(), part.size());
            at += part.size();
            // No slash after the object's own name, as the keys in the tables have none at the
            // end.
            if (i > 0) key[at++] = '/';
        }
        // A path too long for the buffer is skipped, not cut, since a cut key could match some
        // other row. The loop goes on with one parent fewer, which may still fit.
        if (!fits) continue;
        // The length is given explicitly because the buffer holds leftovers of longer attempts
        // after the key.
        if (auto it = table.find(std::string_view(key, at)); it != table.end()) return it->second;
    }
    // A default view is empty, and that is how Find learns that no length of the path has a row.
    return {};
}

// Limits how far Find climbs. A row whose key joins four names would be accepted by Build and yet
// never match, so this number must grow together with the longest key, for instance
// "Questview/Leftmenus/Tab1" with its three.
constexpr int kDepth = 3;  // names in the longest key

}  // namespace

namespace csLookCaptions {

// The order of attempts is: ordinary rows with the full name, ordinary rows with the number
// dropped, then, for a blank control only, the same two steps in the blank rows. A blank "Slot5"
// under "Storelist" fails the first three and gets "empty" from "Storelist/Slot". The returned
// view points at a string literal, so it stays valid after the object is gone.
std::string_view Find(const eng::GameObject& g, bool blank) {
    // The path's names from the object up, kept as views: a look-up allocates nothing.
    std::string_view names[kDepth];
    int n = 0;
    // Starts at the object itself, so names[0] is its own name. The climb ends early at a root,
    // and then n is below kDepth and only shorter keys are tried.
    for (const eng::GameObject* p = &g; p && n < kDepth; p = p->parent())
        names[n++] = eng::Look::BareName(*p);
    if (n == 0) return {};
    // The order of this list is the priority: a row that says what a control is beats one that
    // merely calls it empty. A null entry stands for the blank rows when they are not wanted, and
    // BlankRows is then not called at all.
    for (const Table* table : {&Rows(), blank ? &BlankRows() : nullptr}) {
        if (!table) continue;
        // The full name goes first at every length of path, so numbered objects can have rows of
        // their own: "Normal10" is "Draw 10" and never falls back to a row for "Normal".
        if (const std::string_view w = Lookup(*table, names, n); !w.empty()) return w;
        // One of a numbered set ("Slot3"): the row for the set.
        const std::string_view whole = names[0];
        // Replaced in place so that Lookup joins the shortened name with the same parents. Only
        // the object's own name changes; numbers in the parents' names stay.
        names[0] = WithoutNumber(whole);
        // Searches again only if a number was really dropped, since the same key would fail again,
        // and only if something is left: a name like "7" would otherwise turn into a key that ends
        // in a slash, or an empty one.
        const std::string_view w = names[0].size() < whole.size() && !names[0].empty()
                                       ? Lookup(*table, names, n)
                                       : std::string_view{};
        // Put back before the next table is tried. Otherwise the blank rows would see "Slot" where
        // the object is called "Slot5", and a blank row for one exact number could not match.
        names[0] = whole;
        if (!w.empty()) return w;
    }
    return {};
}

// Replaces whatever `out` held when a row matches and leaves it untouched when none does, so
// callers have to look at the result before using the text.
bool FindPicture(std::string_view spritePath, std::string& out) {
    // The first matching row wins, unlike the name tables where the longest key does. If one start
    // ever begins with another, the longer one has to stand earlier in kPictures.
    for (const Row& r : kPictures) {
        const std::string_view start = r.key;
        // The path must be longer than the start, not just equal to it:
        // "Images/UI/Operator/text-rank-" with nothing after it would give the words "Rank " with
        // no rank, so it counts as no match.
        if (spritePath.size() <= start.size() || spritePath.substr(0, start.size()) != start) continue;
        // Leading zeros are dropped next, but the last character always stays: "02" becomes "2",
        // "10" is unchanged and "00" ends as "0" instead of nothing.
        std::string_view rest = spritePath.substr(start.size());
        while (rest.size() > 1 && rest.front() == '0') rest.remove_prefix(1);
        out = r.words;
        // Raises the letters of a rank and leaves digits and signs as they are, so "text-rank-c+"
        // reads "Rank C+". The cast to unsigned char is required because toupper is undefined for
        // negative values other than EOF, which a plain char can hold for non-ASCII bytes.
        for (const char c : rest) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return true;
    }
    return false;
}

}  // namespace csLookCaptions
