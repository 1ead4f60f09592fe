#pragma once

#include "platform/text/Text.h"
#include "service/Reply.h"

#include <map>
#include <string>
#include <vector>

namespace velmora::testing {

using platform::Text;

// Catalogue and member's-software replies as the service words them, for cases its data cannot produce.
class ReplyBuilder {
public:
    // A record of `count` fields "f1", "f2", ..., with the given positions (1-based, UTF-8) replaced.
    static Text record(int count, const std::map<int, std::string>& fields = {}) {
        Text joined;
        for (int position = 1; position <= count; ++position) {
            if (position > 1)
                joined += service::FieldSeparator;
            const auto given = fields.find(position);
            if (given == fields.end())
                joined += Text("f") + Text(std::to_string(position));
            else
                joined += Text::fromUtf8(given->second.c_str());
        }
        return joined;
    }
    // A catalogue record of 22 fields.
    static Text product(int id, const std::string& number, const std::string& category, const std::string& name,
                        const std::map<int, std::string>& more = {}) {
        std::map<int, std::string> fields = more;
        fields[1] = std::to_string(id);
        fields[4] = name;
        fields[5] = number;
        fields[6] = category;
        return record(22, fields);
    }
    static Text join(const std::vector<Text>& records) {
        Text reply;
        bool first = true;
        for (const Text& one : records) {
            if (!first)
                reply += service::RecordSeparator;
            first = false;
            reply += one;
        }
        return reply;
    }
};

} // namespace velmora::testing
