/*
 * Hands the blocking access-server query to the side exchange, whose callback fills the frames and
 * the answered flag. Both members are constructed before the exchange, so they exist whenever the
 * callback writes to them.
 */
#include "game/net/csAccessQuery.h"

#include "game/net/csNetworkManager.h"

csAccessQuery::csAccessQuery(const std::string& host, int32_t port, const std::string& id,
                             const std::string& guestId, int32_t accountType)
    : m_Exchange([this, host, port, id, guestId, accountType](csSideExchange& x) {
          m_arrFrames =
              csNetworkManager::QueryAccessServer(host, port, id, guestId, accountType, &m_bAnswered, &x);
      }) {}
