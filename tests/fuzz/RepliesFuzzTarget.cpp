// The service's replies as the client reads them: records and fields split where the separators stand as whole
// characters, joined again they give the reply back; the catalogue, the owned list, the user information and the
// counts take what the field counts allow and nothing else.

#include "app/CatalogEntry.h"
#include "app/CatalogListing.h"
#include "app/SoftwareCatalog.h"
#include "app/UserSoftwareList.h"
#include "login/UserInfoReply.h"
#include "mainwindow/CountReply.h"
#include "service/Reply.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace {

using namespace velmora;
using platform::Text;
using platform::TextList;
using velmora::fuzz::check;

// Splits the text and checks the pieces: they join back to the text, and none holds the separator as a character.
TextList checkedSplit(const Text& text, const Text& separator) {
    const TextList pieces = platform::splitText(text, separator);
    check(pieces.empty() == text.empty());
    Text joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            joined += separator;
        joined += pieces[i];
        check(platform::splitText(pieces[i], separator).size() == (pieces[i].empty() ? 0u : 1u));
    }
    check(joined == text);
    return pieces;
}

void checkCatalogue(const Text& reply, const std::vector<TextList>& records) {
    const app::CatalogReply parsed = app::SoftwareCatalog::parseReply(reply);
    check(parsed.listings.size() == records.size());
    std::size_t entry = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const TextList& fields = records[i];
        const int count = static_cast<int>(fields.size());
        check(parsed.listings[i].has_value() == (count >= app::CatalogListing::kFieldCount));
        if (parsed.listings[i])
            check(parsed.listings[i]->productName == platform::pieceAt(fields, app::CatalogRecord::kProductName));
        if (count >= app::CatalogEntry::kFieldCount) {
            check(entry < parsed.entries.size());
            check(parsed.entries[entry].productTime == platform::pieceAt(fields, app::CatalogRecord::kProductTime));
            check(parsed.entries[entry].productNumber ==
                  service::integerField(fields, app::CatalogRecord::kProductNumber));
            ++entry;
        }
    }
    check(entry == parsed.entries.size());
}

void checkOwnedList(const Text& reply, const std::vector<TextList>& records) {
    const app::UserSoftwareList::Entries owned = app::UserSoftwareList::parseReply(reply);
    std::size_t expected = 0;
    for (const TextList& fields : records)
        if (fields.size() >= 6)
            check(expected < owned.size() && owned[expected++].ownedProductNumber == service::integerField(fields, 3));
    check(expected == owned.size());
}

// Fields 2, 3 and 4 as far as the reply reaches, each whole; the first request's name only when it is not empty.
void checkUserInfo(const Text& reply, const TextList& fields) {
    const login::UserInfo info = login::readUserInfo(reply);
    const std::optional<Text>* read[] = {&info.accountNumber, &info.userTypeText, &info.userName};
    for (int position = 2; position <= 4; ++position) {
        const std::optional<Text>& field = *read[position - 2];
        check(field.has_value() == (static_cast<int>(fields.size()) >= position));
        if (field)
            check(*field == platform::pieceAt(fields, position));
    }
    const std::optional<Text> name = login::readResolvedUserName(reply);
    check(name.has_value() == (info.userName && !info.userName->empty()));
    if (name)
        check(*name == *info.userName);
}

// A count is shown as the number it reads as; what is shown reads back as that number.
void checkCount(const Text& reply) {
    const double count = platform::textToNumber(reply);
    const Text shown = mainwindow::shownCount(reply);
    check(!shown.empty());
    if (std::isfinite(count))
        check(platform::textToNumber(shown) == count);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Text reply(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<TextList> records;
    for (const Text& record : checkedSplit(reply, service::RecordSeparator))
        records.push_back(checkedSplit(record, service::FieldSeparator));
    check(service::splitRecords(reply).size() == records.size());
    checkCatalogue(reply, records);
    checkOwnedList(reply, records);

    // The user information: "#" fields by position.
    const TextList information = checkedSplit(reply, Text("#"));
    check(service::splitHashFields(reply) == information);
    checkUserInfo(reply, information);

    checkCount(reply);
    // Every reply meets a widget as Unicode at last.
    check(Text::fromUtf8(reply.toUtf8()).empty() == reply.empty());
    return 0;
}
