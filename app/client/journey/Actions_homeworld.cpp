// The home world's actions.
#include "app/client/journey/csActions.h"

namespace {

const journey::Actions kHomeworld("homeworld", 60,
                                  {
                                      {"decoy battle",
                                       "ZGS_DECOY_START",
                                       {},
                                       {},
                                       {"ZGS_COMPLETE_DECOYWAVE"},
                                       "no screen opens the decoy screens yet (csDecoyselectview, "
                                       "csStartDecoyinfo), and the development server refuses a placement"},
                                  });

}  // namespace
