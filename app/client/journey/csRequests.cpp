/*
 * Sorts request names by exact lookup in two fixed tables, start and listing; a name in neither
 * falls through to action. The sender list is pulled in from an include, and the action list is
 * derived from it by the same lookup, so a new sender counts as an action until a table names it.
 */
#include "app/client/journey/csRequests.h"

#include <algorithm>
#include <set>

namespace journey {

namespace {

constexpr std::string_view kStart[] = {"ZGS_LOGIN", "ZGS_REGIST_ACCOUNT", "ZGS_PING"};

// What a screen asks to show itself, and changes nothing a player holds.
constexpr std::string_view kListings[] = {
    "ZGS_ENTER_HEALINGROOM",
    "ZGS_ENTER_INVASION",
    "ZGS_GET_ABYSSDATA",
    "ZGS_GET_ABYSSRANKING",
    "ZGS_GET_EVENTQUEST",
    "ZGS_GET_GONGJICONTENT",
    "ZGS_GET_GONGJIS",
    "ZGS_GET_MOSUNG_MAP",
    "ZGS_GET_MYEXPLORE",
    "ZGS_GET_MYEXTRASTORE_ITEMS",
    "ZGS_GET_MYMAIL_CONTENT",
    "ZGS_GET_MYMAILS",
    "ZGS_GET_MYMARKETPLANET_ITEMS",
    "ZGS_GET_MYMONEYHISTORY",
    "ZGS_GET_MYPAIDMISSIONS",
    "ZGS_GET_MYQUEST",
    "ZGS_GET_MYRELATIONSHIPS",
    "ZGS_GET_PICKUPGACHYA_SKYCOUNT",
    "ZGS_GET_PVPINFOS",
    "ZGS_GET_PVPRANKING",
    "ZGS_GET_PVPSTOREITEMS",
    "ZGS_GET_PVPUSERTEAM",
    "ZGS_GET_USERINFO",
    "ZGS_LEAVE_INVASION",
    "ZGS_WAR_GETUSERINFO",
};

bool In(std::string_view request, const auto& list) {
    return std::find(std::begin(list), std::end(list), request) != std::end(list);
}

}  // namespace

const std::vector<Sender>& Senders() {
    // Built on the first call and kept for the run, so the returned reference stays valid.
    static const std::vector<Sender> senders = {
#include "ClientRequests.inc"
    };
    return senders;
}

RequestKind KindOf(std::string_view request) {
    if (In(request, kStart)) return RequestKind::Start;
    if (In(request, kListings)) return RequestKind::Listing;
    // The wording of a name decides nothing: ZGS_GET_MYMAIL_RECVITEM reads like a get but is in
    // neither table, so it comes out as Action.
    return RequestKind::Action;
}

std::vector<std::string_view> ListingRequests() { return {std::begin(kListings), std::end(kListings)}; }

std::vector<std::string> ActionRequests() {
    // The set drops a request that several senders share and gives the name order.
    std::set<std::string> out;
    for (const Sender& s : Senders())
        if (KindOf(s.request) == RequestKind::Action) out.insert(s.request);
    return {out.begin(), out.end()};
}

}  // namespace journey
