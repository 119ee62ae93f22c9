#pragma once
// Moved to testkit/NetTest.h; kept only for the tests that still include it here.
#include "testkit/NetTest.h"
