#pragma once

#include "platform/text/Text.h"

namespace velmora::platform {

// The login-record file as it is first written: an empty protected database under the password "618094" with
// the fields 类型 (number), 名称 (text, 128 bytes), 密码 (text, 128 bytes), 记住密码 (bool), 验证用户 (bool) and
// 最后登陆时间 (date-time). The same bytes every time.
const Bytes& loginRecordTemplate();

} // namespace velmora::platform
