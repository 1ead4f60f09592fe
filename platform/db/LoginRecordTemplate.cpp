#include "platform/db/LoginRecordTemplate.h"

#include "platform/db/PlainFormat.h"
#include "platform/db/ProtectedFormat.h"

namespace velmora::platform {
namespace {

Bytes makeTemplate() {
    const std::optional<TableImage> table = TableImage::withFields({
        {"类型"_gbk, FieldKind::Number},
        {"名称"_gbk, FieldKind::Text, 128},
        {"密码"_gbk, FieldKind::Text, 128},
        {"记住密码"_gbk, FieldKind::Bool},
        {"验证用户"_gbk, FieldKind::Bool},
        {"最后登陆时间"_gbk, FieldKind::DateTime},
    });
    // A fixed salt and nonce keep the template the same bytes in every build; each later save of the file seals
    // it under a fresh nonce.
    constexpr ProtectedFormat::Salt kSalt{0x56, 0x65, 0x6c, 0x6d, 0x6f, 0x72, 0x61, 0x2d,
                                          0x6c, 0x6f, 0x67, 0x69, 0x6e, 0x73, 0x2d, 0x31};
    constexpr ProtectedFormat::Nonce kNonce{0x74, 0x65, 0x6d, 0x70, 0x6c, 0x61, 0x74, 0x65, 0x2d, 0x76, 0x2d, 0x31};
    const std::optional<ProtectedFormat::Key> key = ProtectedFormat::deriveKey("618094", kSalt);
    if (!table || !key)
        return {};
    return ProtectedFormat::seal(PlainFormat::encode(*table), *key, kNonce).value_or(Bytes());
}

} // namespace

const Bytes& loginRecordTemplate() {
    static const Bytes bytes = makeTemplate();
    return bytes;
}

} // namespace velmora::platform
