#pragma once
// Requests on their way: sent to a server and neither answered nor failed yet, counted across the
// process (game-server batches, exchanges with side servers, chat questions, downloads). Whoever
// must see an answer land on the same frame however loaded the machine is (a headless run that
// replays, the tests' stepping) waits for the count before it lets frame time move on.
//
//   eng::InFlight::Begin();   // as the request leaves, on the thread that sends it
//   ...                       // the answer came, or the request failed for good
//   eng::InFlight::End();     // on any thread
//   eng::InFlight::WaitForNone(std::chrono::seconds(30));   // between frames

#include <chrono>

namespace eng {

class InFlight {
public:
    static void Begin();
    // One request ended; an End without its Begin is ignored.
    static void End();
    static int Count();
    // Waits until no request is on its way or the budget ran out; whether none is.
    static bool WaitForNone(std::chrono::milliseconds budget);
};

}  // namespace eng
