#include "quorin/platform/rx/Map.hpp"
#include "quorin/platform/skell/Request.hpp"

#include "tests/platform/skell/Requests.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <latch>
#include <string>
#include <thread>
#include <vector>

namespace quorin::skell {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

void echo(const ReceivedRequest& request, Connection& connection) { connection.send(answer(200, request.body)); }

TEST(Request, YieldsTheResponseAndCompletes) {
    const FaultServer server(echo);
    std::vector<std::string> seen;
    std::promise<void> end;
    Request::GET(server.url("/a"))
        .response()
        .subscribe({.next = [&](const Response& response) { seen.push_back(std::to_string(response.status())); },
                    .completed =
                        [&] {
                            seen.push_back("completed");
                            end.set_value();
                        }});
    end.get_future().wait();
    EXPECT_THAT(seen, ElementsAre("200", "completed"));
}

TEST(Request, SendsNothingThatItWasNotGiven) {
    const FaultServer server(echo);
    EXPECT_TRUE(performed(Request{.url = server.url("/a/b?c=d#e"), .headers = {{"X-One", "1"}}}));
    const ReceivedRequest received = server.requests().at(0);
    EXPECT_EQ(received.method + " " + received.target, "GET /a/b?c=d");
    EXPECT_THAT(received.headers, UnorderedElementsAre(Pair("Host", "127.0.0.1:" + std::to_string(server.port())),
                                                       Pair("X-One", "1"), Pair("Accept-Encoding", "gzip, br")));
}

TEST(Request, SendsEachMethodByItsName) {
    const FaultServer server(echo);
    for (const std::string_view name : HTTPMethod::rawValues) {
        ASSERT_TRUE(performed(Request::make(*HTTPMethod::fromRawValue(name), server.url("/")))) << name;
        EXPECT_EQ(server.requests().back().method, name);
    }
}

TEST(Request, HasAConstructorForEachMethod) {
    const auto url = [] { return std::string("http://h/"); };
    const std::vector<Request> all{Request::CONNECT(url()), Request::DELETE(url()), Request::HEAD(url()),
                                   Request::OPTIONS(url()), Request::PATCH(url()),  Request::POST(url()),
                                   Request::PUT(url()),     Request::TRACE(url()),  Request::GET(url())};
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].method.rawValue(), HTTPMethod::rawValues[i]);
        EXPECT_EQ(all[i].url, url());
    }
}

TEST(Request, SendsItsBodyWithTheMethodsThatTakeOne) {
    const FaultServer server(echo);
    for (const HTTPMethod method : {HTTPMethod::GET, HTTPMethod::DELETE, HTTPMethod::OPTIONS, HTTPMethod::PATCH,
                                    HTTPMethod::POST, HTTPMethod::PUT}) {
        const auto response =
            performed(Request{.method = method, .url = server.url("/"), .body = RequestBody::bytes("the body")});
        ASSERT_TRUE(response) << method.rawValue();
        EXPECT_EQ(response->body(), "the body");
        EXPECT_EQ(server.requests().back().header("Content-Type"), std::nullopt);
    }
}

TEST(Request, SendsABodyWithHEADAndExpectsNone) {
    const FaultServer server([](const ReceivedRequest&, Connection& connection) {
        connection.send("HTTP/1.1 200 OK\r\nContent-Length: 400\r\n\r\n");
    });
    EXPECT_EQ(
        performed(Request{.method = HTTPMethod::HEAD, .url = server.url("/"), .body = RequestBody::bytes("asked")})
            ->body(),
        "");
    EXPECT_EQ(server.requests().at(0).method, "HEAD");
    EXPECT_EQ(server.requests().at(0).body, "asked");
}

TEST(Request, AnnouncesAnEmptyBodyWhereTheMethodAsksForOne) {
    const FaultServer server(echo);
    for (const HTTPMethod method : {HTTPMethod::POST, HTTPMethod::PUT, HTTPMethod::PATCH}) {
        EXPECT_TRUE(performed(Request::make(method, server.url("/"))));
        EXPECT_EQ(server.requests().back().header("Content-Length"), "0") << method.rawValue();
    }
    EXPECT_TRUE(performed(Request::DELETE(server.url("/"))));
    EXPECT_EQ(server.requests().back().header("Content-Length"), std::nullopt);
}

TEST(Request, SendsABodyOfFiftyMebibytesWhole) {
    const FaultServer server([](const ReceivedRequest& request, Connection& connection) {
        connection.send(answer(200, std::to_string(request.body.size())));
    });
    const auto body = RequestBody::bytes(std::string(std::size_t{50} << 20, 'x'));
    const auto response = performed(Request{.method = HTTPMethod::POST, .url = server.url("/"), .body = body});
    EXPECT_EQ(response->body(), std::to_string(body.text().size()));
    EXPECT_EQ(server.requests().at(0).header("Expect"), std::nullopt);
}

TEST(Request, SendsNULBytesInItsBody) {
    const FaultServer server(echo);
    const std::string body("a\0b", 3);
    EXPECT_EQ(performed(Request{.method = HTTPMethod::POST, .url = server.url("/"), .body = RequestBody::bytes(body)})
                  ->body(),
              body);
}

TEST(Request, SendsHeadersAsTheyAreGiven) {
    const FaultServer server(echo);
    EXPECT_TRUE(performed(
        Request{.url = server.url("/"),
                .headers = {{"accept", "a"}, {"Accept", "b"}, {"X-Empty", ""}, {"X-Blank", " "}, {"Cookie", "c=d"}}}));
    const ReceivedRequest received = server.requests().at(0);
    EXPECT_THAT(received.headers, testing::IsSupersetOf({Pair("accept", "a"), Pair("Accept", "b"), Pair("X-Empty", ""),
                                                         Pair("X-Blank", ""), Pair("Cookie", "c=d")}));
}

TEST(Request, SendsUserInfoAsBasicCredentials) {
    const FaultServer server(echo);
    EXPECT_TRUE(performed("http://user:pass@127.0.0.1:" + std::to_string(server.port()) + "/"));
    EXPECT_EQ(server.requests().at(0).header("Authorization"), "Basic dXNlcjpwYXNz");
}

TEST(Request, IsSentOnceForEachSubscription) {
    const FaultServer server(echo);
    const auto stream = Request::GET(server.url("/")).response();
    EXPECT_EQ(server.acceptedConnections(), 0);
    EXPECT_TRUE(rx::wait(stream));
    EXPECT_TRUE(rx::wait(stream));
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST(Request, ReusesItsConnection) {
    const FaultServer server(echo);
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(performed(server.url("/")));
    EXPECT_EQ(server.requests().size(), 50u);
    EXPECT_EQ(server.acceptedConnections(), 1);
}

TEST(Request, RunsBesideOthers) {
    std::atomic<int> waiting = 0;
    const FaultServer server([&](const ReceivedRequest&, Connection& connection) {
        ++waiting;
        while (waiting < 10) std::this_thread::yield();  // none is answered before all have come
        connection.send(answer(200));
    });
    std::latch ended(10);
    for (int i = 0; i < 10; ++i) {
        Request::GET(server.url("/")).response().subscribe({.completed = [&] { ended.count_down(); }});
    }
    ended.wait();
    EXPECT_EQ(server.acceptedConnections(), 10);
}

TEST(Request, MayBeMadeInsideAHandler) {
    const FaultServer server(echo);
    std::promise<int> status;
    Request::GET(server.url("/")).response().subscribe({.next = [&](const Response&) {
        Request::GET(server.url("/second")).response().subscribe({.next = [&](const Response& response) {
            status.set_value(response.status());
        }});
    }});
    EXPECT_EQ(status.get_future().get(), 200);
}

TEST(Request, DeliversOnOneThreadThatIsNotTheSubscribers) {
    const FaultServer server(echo);
    std::vector<std::thread::id> threads;
    for (int i = 0; i < 2; ++i) {
        threads.push_back(*rx::wait(rx::map(Request::GET(server.url("/")).response(),
                                            [](const Response&) { return std::this_thread::get_id(); })));
    }
    EXPECT_EQ(threads.at(0), threads.at(1));
    EXPECT_NE(threads.at(0), std::this_thread::get_id());
}

TEST(Request, UsesTheStandardTransportWhereItNamesNone) {
    const FaultServer server({{"/", answer(200, "12345")}});
    const Transport before = Transport::standard();
    Transport::setStandard({.maxBody = 4});
    EXPECT_EQ(failureKind(server.url("/")), "tooLarge");
    EXPECT_EQ(failureKind(with({.maxBody = 5}, Request::GET(server.url("/")))), "none");
    Transport::setStandard(before);
    EXPECT_EQ(failureKind(server.url("/")), "none");
}

TEST(Request, IsNotSentTwiceWhereThatCouldDoHarm) {
    const FaultServer server([](const ReceivedRequest& request, Connection& connection) {
        if (request.target == "/first")
            connection.send(answer(200));
        else
            connection.close();
    });
    ASSERT_TRUE(performed(server.url("/first")));
    EXPECT_EQ(failureKind(Request::POST(server.url("/second"))), "network");
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST(Request, IsSentAgainWhenTheReusedConnectionBreaksAndNoHarmIsDone) {
    std::atomic<int> asked = 0;
    const FaultServer server([&](const ReceivedRequest&, Connection& connection) {
        if (++asked == 2)
            connection.close();
        else
            connection.send(answer(200));
    });
    ASSERT_TRUE(performed(server.url("/")));
    EXPECT_TRUE(performed(server.url("/")));
    EXPECT_EQ(asked, 3);
}

}  // namespace
}  // namespace quorin::skell
