#pragma once
// A shield drone: it stops enemy bullets until it has taken its share of hits,
// then stays broken for its recovery time.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

class csShielddron : public eng::Component {
public:
    int32_t m_iBreakhits = 0;
    float m_fRecovertime = 0;
    std::string m_strIdle, m_strBroken;
    int32_t m_iHits = 0;
    bool m_bBroken = false;

    void InitDron(int32_t breakhits, float recovertime, std::string idle, std::string broken);
    void OnTriggerEnter2D(eng::Collider2D* other) override;

private:
    void Play(const std::string& animation, bool loop);
    eng::Task CoRecover();
};
