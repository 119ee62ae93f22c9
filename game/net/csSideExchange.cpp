#include "game/net/csSideExchange.h"

#include "engine/net/InFlight.h"
#include "game/net/csSocket.h"

csSideExchange::csSideExchange(Body body) {
    eng::InFlight::Begin();  // on this thread, so that a wait between frames already sees it
    m_Thread = std::thread([this, body = std::move(body)] {
        body(*this);
        m_bDone.store(true, std::memory_order_release);
        eng::InFlight::End();
    });
}

csSideExchange::~csSideExchange() {
    Cancel();
    if (m_Thread.joinable()) m_Thread.join();
}

void csSideExchange::Cancel() {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_bCancelled.store(true, std::memory_order_release);
    if (m_Socket) m_Socket->Shutdown();
}

std::shared_ptr<csSocket> csSideExchange::Connect(const std::string& host, int32_t port, std::string* error) {
    if (IsCancelled()) {
        if (error != nullptr) *error = "cancelled";
        return nullptr;
    }
    std::shared_ptr<csSocket> socket =
        csSocket::ConnectWithWait(host, port, csSocket::kConnectWaitMicros, error);
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Socket = socket;
    // A cancel that came during the connect still ends the exchange.
    if (socket && IsCancelled()) socket->Shutdown();
    return socket;
}
