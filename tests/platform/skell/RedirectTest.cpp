#include "tests/platform/skell/Requests.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quorin::skell {
namespace {

using testing::ElementsAre;

/// "/redirects/N" leads to the next smaller N, down to 0, which is the end; anything else leads to `location`.
FaultServer::Handler leadingTo(int status, std::string location) {
    return [=](const ReceivedRequest& request, Connection& connection) {
        const bool isChain = request.target.starts_with("/redirects/");
        const int left = isChain ? std::stoi(request.target.substr(11)) : 0;
        const std::string next = isChain ? "/redirects/" + std::to_string(left - 1) : location;
        const bool isEnd = isChain ? left == 0 : request.target == "/end";
        connection.send(isEnd ? answer(200, "end") : answer(status, "", "Location: " + next + "\r\n"));
    };
}

Request full(HTTPMethod method, std::string url) {
    return {.method = method,
            .url = std::move(url),
            .headers = {{"Authorization", "secret"},
                        {"Cookie", "secret"},
                        {"Content-Type", "text/plain"},
                        {"User-Agent", "test"},
                        {"Accept", "any"},
                        {"X-Own", "own"}},
            .body = RequestBody::bytes("the body")};
}

/// Method and body of the request that follows when one with a body is redirected on the same origin.
std::string followedBy(HTTPMethod method, int status) {
    const FaultServer server(leadingTo(status, "/end"));
    const auto response = performed(full(method, server.url("/")));
    const ReceivedRequest last = server.requests().back();
    return last.method + " " + last.body + (last.header("Content-Type") ? "" : " untyped");
}

std::string failureOfLocation(const std::string& location) {
    const FaultServer server(leadingTo(302, location));
    return failureKind(server.url("/"));
}

TEST(Redirect, IsFollowedUpToTenTimes) {
    const FaultServer server(leadingTo(302, ""));
    EXPECT_EQ(performed(server.url("/redirects/10"))->body(), "end");
    EXPECT_EQ(failureKind(server.url("/redirects/11")), "redirects");
}

TEST(Redirect, IsFollowedAsOftenAsTheTransportAllows) {
    const FaultServer server(leadingTo(302, ""));
    EXPECT_EQ(failureKind(with({.maxRedirects = 2}, Request::GET(server.url("/redirects/2")))), "none");
    EXPECT_EQ(failureKind(with({.maxRedirects = 2}, Request::GET(server.url("/redirects/3")))), "redirects");
    EXPECT_EQ(failureKind(with({.maxRedirects = 0}, Request::GET(server.url("/redirects/1")))), "redirects");
}

TEST(Redirect, TellsTheFinalURL) {
    const FaultServer server(leadingTo(301, "../end"));
    EXPECT_EQ(performed(server.url("/a/b?c"))->url(), server.url("/end"));
}

TEST(Redirect, EscapesWhatMayNotStandInALocation) {
    const FaultServer server([](const ReceivedRequest& request, Connection& connection) {
        connection.send(request.target == "/" ? answer(302, "", "Location: /a b/\xC3\xA9%20|\r\n") : answer(200));
    });
    EXPECT_EQ(failureKind(server.url("/")), "none");
    EXPECT_EQ(server.requests().at(1).target, "/a%20b/%C3%A9%20%7C");
}

TEST(Redirect, IsAResponseWhereNoLocationIsNamed) {
    const FaultServer server({{"/", answer(302, "text")}});
    EXPECT_EQ(performed(server.url("/"))->status(), 302);
}

TEST(Redirect, ChangesTheMethodAsItsStatusSays) {
    EXPECT_EQ(followedBy(HTTPMethod::POST, 301), "GET  untyped");
    EXPECT_EQ(followedBy(HTTPMethod::POST, 302), "GET  untyped");
    EXPECT_EQ(followedBy(HTTPMethod::PUT, 303), "GET  untyped");
    EXPECT_EQ(followedBy(HTTPMethod::PUT, 302), "PUT the body");
    EXPECT_EQ(followedBy(HTTPMethod::POST, 307), "POST the body");
    EXPECT_EQ(followedBy(HTTPMethod::POST, 308), "POST the body");
}

TEST(Redirect, KeepsHEAD) {
    const FaultServer server(leadingTo(303, "/end"));
    EXPECT_EQ(failureKind(Request::HEAD(server.url("/"))), "none");
    EXPECT_EQ(server.requests().back().method, "HEAD");
}

TEST(Redirect, KeepsHeadersOnTheSameOrigin) {
    const FaultServer server(leadingTo(302, "/end"));
    EXPECT_EQ(failureKind(full(HTTPMethod::POST, server.url("/"))), "none");
    EXPECT_EQ(server.requests().back().header("Authorization"), "secret");
    EXPECT_EQ(server.requests().back().header("X-Own"), "own");
}

TEST(Redirect, TakesLittleToAnotherOrigin) {
    const FaultServer other(leadingTo(302, ""));
    const FaultServer server(leadingTo(307, other.url("/end")));
    EXPECT_EQ(failureKind(full(HTTPMethod::POST, server.url("/"))), "none");
    const ReceivedRequest received = other.requests().at(0);
    EXPECT_EQ(received.method + received.body, "GET");
    std::vector<std::string> names;
    for (const auto& [name, value] : received.headers) names.push_back(name);
    EXPECT_THAT(names, testing::UnorderedElementsAre("Host", "Accept", "User-Agent", "Accept-Encoding"));
}

TEST(Redirect, TakesLittleBackToTheFirstOrigin) {
    std::string first;
    const FaultServer other([&](const ReceivedRequest&, Connection& connection) {
        connection.send(answer(302, "", "Location: " + first + "\r\n"));
    });
    const FaultServer server(leadingTo(307, other.url("/back")));
    first = server.url("/end");
    EXPECT_EQ(failureKind(full(HTTPMethod::POST, server.url("/"))), "none");
    EXPECT_EQ(server.requests().back().header("Authorization"), std::nullopt);
}

TEST(Redirect, TakesNoUserInfoToAnotherOrigin) {
    const FaultServer other(leadingTo(302, ""));
    const FaultServer server(leadingTo(302, other.url("/end")));
    EXPECT_EQ(failureKind("http://user:pass@127.0.0.1:" + std::to_string(server.port()) + "/"), "none");
    EXPECT_EQ(other.requests().at(0).header("Authorization"), std::nullopt);
}

TEST(Redirect, IsNotFollowedToOtherSchemesOrNowhere) {
    for (const char* location : {"file:///etc/passwd", "ftp://127.0.0.1/", "javascript:alert(1)", "data:text/plain,x",
                                 "http://", "http://h:port/", "http://[::1/"}) {
        EXPECT_EQ(failureOfLocation(location), "redirects") << location;
    }
}

}  // namespace
}  // namespace quorin::skell
