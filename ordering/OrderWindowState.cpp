/*
 * Holds the process's single selection state, created on the first call.
 */
#include "ordering/OrderWindowState.h"

namespace velmora::ordering {

OrderWindowState& orderWindowState() {
    static OrderWindowState state;
    return state;
}

} // namespace velmora::ordering
