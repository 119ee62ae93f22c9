#pragma once
// A purchase whose answer was lost (the time-out, the connection gone in its batch, a reply that
// does not read, a batch without the answer) may have gone through: the server may have taken the
// price though the client never heard of it, and bought again blind it is paid twice. A store
// keeps such a purchase in doubt here; before it buys anything again it learns what came of it
// (Learn), and shows what the server holds.
//
//   const csPurse paid = csPurse::Now();
//   ... the purchase's call ...
//   if (outcome.lost()) m_Doubt.Lost(paid);
//   ... and before the next purchase of the store:
//   eng::TaskOf<bool> clear = m_Doubt.ClearToBuy(show);
//   if (!co_await clear) co_return;

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>

#include "engine/core/Task.h"

// What the player pays with: gold, crystal and the owned items (tickets, essence, the arena coin).
struct csPurse {
    int64_t gold = 0;
    int32_t crystal = 0;
    std::unordered_map<int32_t, int32_t> items;

    static csPurse Now();
    // Anything of `before` of which less is held now: a price was taken since.
    bool SpentSince(const csPurse& before) const;
};

class csPurchaseDoubt {
public:
    // Asked once the player's state is the server's again: whether the purchase went through.
    using Taken = std::function<bool()>;

    // The answer was lost: the purchase went through when the purse holds less than `paidwith`
    // (the purse as the purchase was sent), or when `taken` says so.
    void Lost(const csPurse& paidwith);
    void Lost(Taken taken) { m_Taken = std::move(taken); }
    bool InDoubt() const { return static_cast<bool>(m_Taken); }

    // Reads the player's state as the server holds it and ends the doubt: whether the purchase
    // went through. None when the state could not be read (the generic text is shown); the doubt
    // stays then.
    eng::TaskOf<std::optional<bool>> Learn();

    // Before a purchase: true to buy. A purchase in doubt is learnt first, since bought again blind
    // it could be paid twice: false while it cannot be learnt, and false when it went through, after
    // `wentThrough` (which shows it).
    eng::TaskOf<bool> ClearToBuy(std::function<void()> wentThrough = {});

    // The player's state as the server holds it, read again: a login on the game connection, its
    // batch applied with the sign-in and login groups (the wallet, items, collections, teams, mail
    // count). False when it could not be read.
    static eng::TaskOf<bool> ReadServerState();

private:
    Taken m_Taken;
};
