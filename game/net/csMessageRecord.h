#pragma once

#include "engine/core/Ref.h"

// A decoded message record carried as the argument of a by-name engine
// message (SendMessage takes engine objects, not arbitrary records).
// Handlers take `const csMessageRecord<CHS_CHAT_M>*` and copy what they keep:
// the record lives only for the call.
template <class T>
class csMessageRecord : public eng::Object {
public:
    T m_Record{};
    bool m_bDecoded = false;  // false: the decoder refused it; fields as far as read
};
