#pragma once

#include "platform/ui/Control.h"

#include <initializer_list>

namespace velmora::app {

// A box whose text goes into a request, and the label that names it on its window.
struct SendableField {
    platform::Control box;
    platform::Control label;
};

// True when every box's text reaches the service as typed. Otherwise tells the member, naming the field by its label,
// that the first box holding a character GBK cannot hold (an emoji, for instance) cannot be sent, and answers false:
// the caller sends nothing.
bool fieldsSendable(std::initializer_list<SendableField> fields);

} // namespace velmora::app
