#include "game/battle/skills/csStrikerRemovemissile.h"

#include <utility>

#include "game/battle/csStriker.h"

void csStrikerRemovemissile::InitRemovemissile(std::shared_ptr<const jsStrikerskill> row, csStriker* striker,
                                               csHero* hero) {
    Keep(std::move(row), striker, striker, hero);
}

void csStrikerRemovemissile::ShowStriker() {
    StopCoroutine(kRemoveTask);
    m_bRemove = true;
    // A row of no time counts no whole second: like every other window, it then stays open.
    if (MT0Time() > 0.f && CanRun()) StartCoroutine(CoRemovewindow(), kRemoveTask);
    if (csStriker* s = m_lpStriker.get()) ShowEffect(Data3(), s->gameObject(), Data1());
}

eng::Task csStrikerRemovemissile::CoRemovewindow() {
    int32_t seconds = 0;
    while (static_cast<float>(seconds) < MT0Time()) {
        co_await eng::WaitSeconds(1.f);
        ++seconds;
    }
    m_bRemove = false;
}
