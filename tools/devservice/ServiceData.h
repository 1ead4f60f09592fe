#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora::devservice {

// What the stand-in service knows, read from its data file. Texts are UTF-8 here; the service answers in GBK.
struct ServiceData {
    struct Member {
        std::string account;
        std::string name;
        std::string email;
        std::string password;       // plain; empty for members registered while the service runs
        std::string passwordDigest; // what the login page compares the sent digest with
        std::string type;
        double coins = 0;
        std::vector<int> owned;
    };
    struct ForumUser {
        std::string name;
        std::string password;
        double points = 0;
    };
    struct Product {
        int id = 0;
        int number = 0;
        std::string name;
        std::string category;
        std::string description;
        std::string picture;
        std::string price;
        std::string download;
        std::string program;
        std::string args;
        std::string time;
    };
    struct Project {
        int id = 0;
        std::string user;
        std::string name;
        std::string type;
        std::string version;
        std::string summary;
    };

    int onlineCount = 0;
    int totalCount = 0;
    std::vector<Member> members;
    std::vector<ForumUser> forumUsers;
    std::vector<Product> products;
    std::vector<Project> projects;

    // Adds `count` made-up products after the others, spread over the six categories of the client's menus or all
    // in the first; each catalogue record of them is about 340 bytes, as the service's are.
    void addGeneratedProducts(int count, bool oneCategory);

    // Nothing on a missing or unreadable file; `error` says why.
    static std::optional<ServiceData> load(const std::string& path, std::string* error = nullptr);
    static std::optional<ServiceData> fromJson(const std::string& json, std::string* error = nullptr);
};

} // namespace velmora::devservice
