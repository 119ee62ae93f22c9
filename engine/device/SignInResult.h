#pragma once

#include <string>

namespace eng {

struct SignInResult {
    bool ok = false;
    std::string userId;
    std::string token;
    std::string error;
};

}  // namespace eng
