#pragma once

#include "tools/devservice/ServiceData.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace velmora::devservice {

// How the service misbehaves, so that tests can show the client under a broken service.
enum class FailureMode {
    None,
    Slow,        // answers after the slow delay
    Never,       // holds the request until the service stops
    EmptyBody,   // status 200 and no body
    Malformed,   // status 200 and a server script error page in place of the reply
    ServerError, // status 500 with an error page
};

struct QueryValue {
    std::string key;
    std::string value;    // GBK-decoded, as UTF-8
    std::string rawValue; // the bytes after percent-decoding, as sent (GBK)
};

struct LoggedRequest {
    std::string page;              // the path, e.g. "/vpx/User.asp" or "/forum/vbs/fz.asp"
    std::vector<QueryValue> query; // in the order sent
    std::string target;            // path and query as they arrived on the wire

    // The query as it arrived on the wire, before any decoding ("%D5%C5" stays six characters); "" without one.
    std::string rawQuery() const;
    std::vector<std::string> keys() const;
    // The first value sent under `key` (keys compare without case, as the service's pages read them); "" if none.
    std::string value(const std::string& key) const;
    bool has(const std::string& key) const;
};

// The stand-in for the web service and its forum site (under /forum), on 127.0.0.1. Replies are GBK texts in the
// formats the client reads. Requests are handled on the server's threads; every member is safe to call from any
// thread.
class DevService {
public:
    explicit DevService(ServiceData data);
    ~DevService();
    DevService(const DevService&) = delete;
    DevService& operator=(const DevService&) = delete;

    // Port 0 takes a free port. False when the port cannot be bound.
    bool start(int port = 0);
    // Releases held requests and waits for the server to finish.
    void stop();
    int port() const { return m_port; }
    std::string serviceAddress() const;
    std::string forumAddress() const;

    std::vector<LoggedRequest> requests() const;
    void clearRequests();
    // Runs for every request as it arrives, on the server's thread.
    void setRequestObserver(std::function<void(const LoggedRequest&)> observer);

    // A switch for one page (its path as logged), or with an empty page for every page without one of its own.
    void setFailure(FailureMode mode, const std::string& page = {});
    void setSlowDelay(std::chrono::milliseconds delay);
    void clearFailures();

    // A fixed reply (GBK bytes, status 200) for one page (its path as logged) in place of the service's own, for
    // replies its data cannot make; the failure switches still come first.
    void setPageReply(const std::string& page, std::string gbkBody);
    void clearPageReplies();

    // The last code of the verification-code page, "" before the first.
    std::string verificationCode() const;
    // The data as requests have left it: orders, registrations, forum points.
    ServiceData data() const;

private:
    struct Reply {
        int status = 200;
        std::string body; // GBK
        std::string contentType = "text/html; charset=gb2312";
    };

    void handle(const httplib::Request& request, httplib::Response& response);
    FailureMode failureFor(const std::string& page) const;
    // Waits for `delay`, or for ever with a negative one; false when the service stopped first.
    bool holdRequest(std::chrono::milliseconds delay);
    Reply route(const LoggedRequest& request);

    Reply loginOrLogout(const LoggedRequest& request);
    Reply userInfo(const LoggedRequest& request);
    Reply catalogue() const;
    Reply userSoftware(const LoggedRequest& request);
    Reply verificationCodePage(const LoggedRequest& request);
    Reply registration(const LoggedRequest& request);
    Reply order(const LoggedRequest& request);
    Reply forumPoints(const LoggedRequest& request);
    Reply shopPage(const LoggedRequest& request);
    Reply testItemInfo(const LoggedRequest& request);
    Reply testInfoSubmission(const LoggedRequest& request);
    Reply picture(const ServiceData::Product& product);

    ServiceData::Member* memberBy(const std::string& loginTypeKey, const std::string& name);
    ServiceData::Member* memberByAnyName(const std::string& name);
    const ServiceData::Product* productByNumber(int number) const;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    ServiceData m_data;
    const std::string m_catalogueBody; // the products never change
    std::vector<LoggedRequest> m_log;
    std::function<void(const LoggedRequest&)> m_observer;
    std::map<std::string, FailureMode> m_failures;    // lower-cased page, "" for every page
    std::map<std::string, std::string> m_pageReplies; // lower-cased page
    std::chrono::milliseconds m_slowDelay{2000};
    std::string m_verificationCode;
    std::mt19937 m_random{std::random_device{}()};

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_listener;
    int m_port = 0;
};

} // namespace velmora::devservice
