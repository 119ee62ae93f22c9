#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Signal.h"
#include "game/net/csWexnet.h"

// The chat client: a listening connection to the chat server. What it
// receives becomes named notifications for the components of its own object
// (the user manager's), raised on the main thread during the per-step drain.
class csStreamingNetwork : public csWexnet {
public:
    csStreamingNetwork();

    int32_t m_iChatsession = 0;

    // A ping was answered (the focus watchdog listens); raised in the drain.
    inline static eng::Signal<> onPingAnswered;

    void OnConnected() override;
    void OnReceivePacket(const PacketEntry& entry) override;
    void OnDisconnected() override;

    // Each returns false when nothing could be sent (no open chat socket);
    // answers come through the dispatch.
    bool GetChathistory(int32_t chatindex);
    bool Chat(const std::string& text, int32_t operatorindex, int32_t param1, int32_t param2);
    bool LoginChatserver();
    bool Ping();

private:
    template <class Rec, class Decode>
    void Raise(const char* name, const PacketEntry& entry, Decode decode, bool takeSession);
};
