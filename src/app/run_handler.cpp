#include "app/run_handler.h"

#include <exception>

#include "app/messages.h"

namespace quendal {

bool runHandler(WindowFront& front, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        // The box sits over what the failed handler left, as every other box sits over the
        // state of its moment.
        front.showState();
        front.unexpectedErrorBox(messages::unexpectedErrorText(error));
        return false;
    }
    front.showState();
    return true;
}

}  // namespace quendal
