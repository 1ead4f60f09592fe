#pragma once

#include "platform/files/Clock.h"
#include "platform/text/Text.h"

#include <variant>

namespace velmora::platform {

enum class FieldKind { Number, Text, Bool, DateTime };

// A field's value keeps its kind: double, Text, bool or DateTime. A number is a double (an int does not convert
// on its own: pass static_cast<double>(n)); a literal "..." is a Text.
using FieldValue = std::variant<double, Text, bool, DateTime>;

struct FieldDefinition {
    Text name; // GBK, as the files store it
    FieldKind kind = FieldKind::Text;
    int width = 0; // bytes, for text fields; the other kinds have widths of their own
};

} // namespace velmora::platform
