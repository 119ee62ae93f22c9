#pragma once
// A run-time copy of an ailment tag that a hit carries, with the attacker's
// power and the factor it is rolled with.
#include <optional>
#include <string>

class csWeirdtag {
public:
    std::optional<std::string> TYPE;
    std::optional<std::string> DELWEIRD, PLUSWEIRD, IFWEIRD;
    float ADDDMG = 0, MULTIPLEDMG = 0;
    float m_fPower = 0;  // attacker's power p
    float m_fRate = 0;   // power factor f
};
