// The inventory's actions.
#include "app/client/journey/csActions.h"

namespace {

const journey::Actions kInventory(
    "inventory", 30,
    {
        {"item use",
         "ZGS_USE_PACKAGE_ITEM",
         {},
         nullptr,
         {},
         "the development player's one package (2001, a choice box) is numbered outside the package family "
         "(500000), so its item popup offers no use"},
        {"item refund",
         "ZGS_REFUND_ITEM",
         {},
         nullptr,
         {},
         "the journey does not use the inventory's refund mode yet"},
        {"operator equipment dismantling",
         "ZGS_DROP_OPERATOREQUIPS",
         {},
         nullptr,
         {},
         "the journey does not pick equipment in the inventory's dismantle mode yet"},
        {"spaceship equipment dismantling",
         "ZGS_DROP_SPACESHIPEQUIPS",
         {},
         nullptr,
         {},
         "the journey does not pick equipment in the inventory's dismantle mode yet"},
    });

}  // namespace
