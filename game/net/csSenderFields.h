#pragma once
// Fields the request senders fill the same way in every group of requests.

#include <climits>
#include <cstdint>
#include <string>

#include "engine/prefs/PlayerPrefs.h"

namespace senderfields {

// The language the player chose, as the requests carry it.
inline int32_t StoredLanguage() { return eng::PlayerPrefs::GetInt("LANGUAGE", 0); }

// A text's length in UTF-16 units, held to what a length field can say.
inline int32_t Units(const std::u16string& s) {
    return s.size() > static_cast<size_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(s.size());
}

}  // namespace senderfields
