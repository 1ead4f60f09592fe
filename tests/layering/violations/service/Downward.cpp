// Only includes that run down: nothing to report here.
#include "platform/text/Text.h"
#include "service/Reply.h"
#include <queue>
