#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One bonus card taken in the running mission, as the snapshot keeps it.
struct csSavedBuffcard {
    int32_t INDEX = 0;  // card kind, 1 to 14
    int32_t TIER = 0;   // index into the card's values
    int32_t DATA1 = 0;  // the operator index for kinds 12 to 14
    bool DATA2 = false;

    bool operator==(const csSavedBuffcard&) const = default;
};

// The battle resume snapshot kept in the preference store while a mission runs.
namespace csResumeSnapshot {

// At most this many saved cards are read or written. A mission hands out one card a wave
// from the card screen and a few operator cards per team operator, far below this; the
// bound only keeps a corrupt count from walking the store for millions of keys.
inline constexpr int32_t kMaxBuffcards = 1000;

// The store key of a snapshot entry: the signed-in user's number (0 before login), then "."
// and the name ("GAMING.HP" -> "1234.GAMING.HP"), so that two accounts on one device never
// read each other's snapshot. The second form appends n to the name.
std::string Key(std::string_view name);
std::string Key(std::string_view name, int32_t n);
// The same for a given user number.
std::string UserKey(int32_t userindex, std::string_view name);

// A snapshot stored by an older client under the device-wide keys ("GAMING.HP", ...) is
// taken over, once, by the user whose mission index key names a mission: its values move
// to that user's keys and the old keys are zeroed. True when a snapshot moved.
bool MigrateLegacy(int32_t userindex);

// Zeroes the wave, buff count, gold and hull of the snapshot and the reward counts of both
// buckets: nothing is offered for resume afterwards.
void Clear();

// A continue asked of the server and its answer not yet taken: the snapshot holds the fleet as the
// continue revives it (`hp`) and says a continue was asked, so that a client stopped meanwhile
// resumes the mission, which the server may hold revived; the resume learns whether it does.
void AskContinue(double hp);
bool ContinueAsked();
// The continue's answer taken: revived, the fleet's own state stays; otherwise the fleet is down
// again, as it fell.
void ContinueAnswered(bool revived);

// The snapshot holds a card count (possibly 0).
bool HasBuffcards();

// The saved cards in the order they were taken. Cards that cannot be applied (a kind
// outside 1..14 or missing from the card table, a tier outside the card's values, an
// operator card naming an operator the tables do not hold, a missing kind key) are left
// out with a warning; a count below 0 reads as none, one above kMaxBuffcards as the first
// kMaxBuffcards. Empty without the data tables.
std::vector<csSavedBuffcard> ReadBuffcards();

// Appends a card: the count grows by one and the card's four keys take the new number.
// A full snapshot (kMaxBuffcards) keeps the card out, with a warning.
void AddBuffcard(const csSavedBuffcard& card);

}  // namespace csResumeSnapshot
