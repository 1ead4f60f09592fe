// The database file reader, plain and protected variants: what reads is what the writer writes back.

#include "platform/db/PlainFormat.h"
#include "platform/db/ProtectedFormat.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstdint>
#include <optional>

namespace {

using namespace velmora::platform;
using velmora::fuzz::check;

constexpr char kPassword[] = "618094";

// Gives the position that a kind's value has in the FieldValue variant, so the cases must follow
// the order of its alternatives. The 4 after the switch stands for a kind outside the four listed.
std::size_t kindIndex(FieldKind kind) {
    switch (kind) {
    case FieldKind::Number:
        return 0;
    case FieldKind::Text:
        return 1;
    case FieldKind::Bool:
        return 2;
    case FieldKind::DateTime:
        return 3;
    }
    return 4;
}

// Reads a plain file the way the engine does; what reads must be what the writer writes back.
bool readPlain(std::string_view bytes) {
    // Most inputs are no valid table; being turned down here is a normal outcome and not a
    // finding.
    const std::optional<TableImage> table = PlainFormat::decode(bytes);
    if (!table)
        return false;
    // Compared byte for byte, so the reader may not accept anything that the writer would write
    // differently.
    check(PlainFormat::encode(*table) == bytes);
    for (std::size_t record = 0; record < table->recordCount(); ++record) {
        // Record numbers count from 1 while positions count from 0.
        check(table->recordNumber(record) == record + 1);
        for (std::size_t field = 0; field < table->fields().size(); ++field) {
            const FieldValue value = table->value(record, static_cast<int>(field));
            check(value.index() == kindIndex(table->fields()[field].kind));
            // A text must fit the width its field declares and may not carry a zero byte.
            if (const Text* text = std::get_if<Text>(&value))
                check(text->size() <= table->fields()[field].width && text->bytes().find('\0') == std::string::npos);
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A view of the fuzzer's own buffer, without a copy; it has a length and need not end in a
    // zero byte.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (readPlain(bytes)) {
        // A readable plain file seals and opens again unchanged.
        const std::optional<ProtectedFormat::Key> key = ProtectedFormat::deriveKey(kPassword, ProtectedFormat::Salt{});
        check(key.has_value());
        const std::optional<Bytes> sealed = ProtectedFormat::seal(bytes, *key);
        check(sealed.has_value());
        const std::optional<ProtectedFormat::Envelope> envelope = ProtectedFormat::parse(*sealed);
        check(envelope.has_value());
        check(ProtectedFormat::open(*envelope, *key) == Bytes(bytes));
    }
    // Tried on the raw input as well, whether or not it read as a plain file. Here the salt comes
    // from the input, and a key must be derivable from whatever salt parse() lets through.
    if (const std::optional<ProtectedFormat::Envelope> envelope = ProtectedFormat::parse(bytes)) {
        const std::optional<ProtectedFormat::Key> key = ProtectedFormat::deriveKey(kPassword, envelope->salt);
        check(key.has_value());
        // Failing to open is expected for made-up envelopes. What does open need not be a table,
        // so the result of readPlain is dropped; its checks still apply if it reads.
        if (const std::optional<Bytes> plain = ProtectedFormat::open(*envelope, *key))
            readPlain(*plain);
    }
    // Tells libFuzzer that the input was handled; broken rules are reported through check() and
    // not through this value.
    return 0;
}
