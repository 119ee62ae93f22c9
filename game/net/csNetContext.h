#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace eng {
class GameObject;
}
class csTeagongji;

// What the request and chat clients need of the signed-in player. The
// player's state implements it and sets CURRENT while it lives; the clients
// sit below the state and read it through here. Main thread only.
class csNetContext {
public:
    virtual ~csNetContext() = default;
    virtual int32_t NetUserindex() const = 0;  // 0 before login
    virtual const std::string& NetAccountId() const = 0;
    virtual const std::string& NetNickname() const = 0;
    virtual int32_t NetUserLevel() const = 0;
    virtual std::shared_ptr<csTeagongji> NetNotice() const = 0;  // shared with reply threads
    virtual eng::GameObject* NetOwner() = 0;                     // parent of the connection objects

    inline static csNetContext* CURRENT = nullptr;
};
